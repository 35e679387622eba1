import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A PIN field: at most 4 characters shown as dots; Enter ends editing, drops the focus and
// hands the text to `completed`.
TextField {
    id: field
    property bool invalid: false
    signal completed(string text)

    height: 50
    maximumLength: 4
    echoMode: TextInput.Password
    passwordCharacter: "•"
    placeholderText: "****"
    placeholderTextColor: AppColors.hint
    horizontalAlignment: TextInput.AlignHCenter
    inputMethodHints: Qt.ImhDigitsOnly
    color: "white"
    font.family: AppFonts.family
    font.pixelSize: 20
    font.letterSpacing: 20
    background: Rectangle {
        color: AppColors.panel
        radius: 4
        border.width: 1
        border.color: field.invalid ? AppColors.error : AppColors.faintBorder
    }
    onAccepted: {
        focus = false
        completed(text)
    }
}

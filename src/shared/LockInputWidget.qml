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
        // The control's own placeholder hides in a centred field that has the focus, which a
        // PIN prompt always gives it.
        Text {
            objectName: "pinHint"
            anchors.centerIn: parent
            visible: field.length === 0 && field.preeditText === ""
            text: "****"
            color: AppColors.hint
            font: field.font
        }
    }
    onAccepted: {
        focus = false
        completed(text)
    }
}

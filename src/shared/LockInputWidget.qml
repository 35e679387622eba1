import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A PIN field: at most 4 digits shown as dots, kept in ASCII whatever script they are typed or
// pasted in (anything else is dropped); Enter ends editing, drops the focus and hands the text
// to `completed`.
TextField {
    id: field
    property bool invalid: false
    signal completed(string text)

    height: 50
    // No maximumLength: it would count what is typed before the filter below drops it (a
    // control character, one half of a digit outside the first plane); the filter keeps four.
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
    onTextChanged: {
        const digits = AppUtil.pinDigits(text)
        if (digits !== text) {
            text = digits
            cursorPosition = digits.length
        }
    }
    onAccepted: {
        focus = false
        completed(text)
    }
}

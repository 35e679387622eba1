import QtQuick
import Velmora

// The PIN prompt's content: the PIN field, the red line after a wrong PIN, OK and CANCEL.
FocusScope {
    id: root
    objectName: "pinCodeWidget"
    property PinCodeChecker checker
    property int dialogId: 0
    readonly property bool wrong: root.checker !== null && root.checker.wrong

    function check() {
        if (!root.checker)
            return
        const entered = field.text
        if (!root.checker.check(entered)) {
            field.text = ""
            field.forceActiveFocus()
        }
    }

    Column {
        anchors.fill: parent
        spacing: 18

        LockInputWidget {
            id: field
            objectName: "pinField"
            width: parent.width
            focus: true
            invalid: root.wrong
            onCompleted: root.check()
        }
        Text {
            textFormat: Text.PlainText
            objectName: "wrongPinLine"
            width: parent.width
            height: 20
            text: root.wrong ? "Please Introduce Correct PIN" : ""
            color: AppColors.error
            font: AppFonts.bodyMedium
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            NormalBtn {
                objectName: "pinOkButton"
                text: qsTrId("ok").toUpperCase()
                btnWidth: 120
                btnHeight: 36
                borderColor: AppColors.faintBorder
                onClicked: root.check()
            }
            NormalBtn {
                objectName: "pinCancelButton"
                text: qsTrId("cancel").toUpperCase()
                btnWidth: 120
                btnHeight: 36
                borderColor: AppColors.faintBorder
                onClicked: DialogService.close(root.dialogId)
            }
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: field.forceActiveFocus()
    }
}

import QtQuick
import Velmora

// The parental PIN change: the current PIN, the new one and its confirmation. Enter in a
// field goes on to the next; in the last it runs OK. A field that failed its check is red.
FocusScope {
    id: root
    objectName: "settingLockWidget"
    property SettingLockModel dialogModel
    property int dialogId: 0

    function accept() {
        if (root.dialogModel)
            root.dialogModel.changeLockCode(current.text, next.text, confirm.text)
    }

    Connections {
        target: root.dialogModel
        function onFinished() {
            current.text = ""
            next.text = ""
            confirm.text = ""
            DialogService.close(root.dialogId)
        }
    }

    Column {
        anchors.fill: parent
        spacing: 10

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("password")
            color: "white"
            font: AppFonts.bodyLarge
        }
        LockInputWidget {
            id: current
            objectName: "currentPinField"
            width: parent.width
            focus: true
            invalid: root.dialogModel !== null && root.dialogModel.currentWrong
            onCompleted: next.forceActiveFocus()
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("net_pass")
            color: "white"
            font: AppFonts.bodyLarge
        }
        LockInputWidget {
            id: next
            objectName: "newPinField"
            width: parent.width
            invalid: root.dialogModel !== null && root.dialogModel.newWrong
            onCompleted: confirm.forceActiveFocus()
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("confirm_password")
            color: "white"
            font: AppFonts.bodyLarge
        }
        LockInputWidget {
            id: confirm
            objectName: "confirmPinField"
            width: parent.width
            invalid: root.dialogModel !== null && root.dialogModel.confirmWrong
            onCompleted: root.accept()
        }
        Item { width: 1; height: 10 }
        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            readonly property real buttonWidth: (root.width - spacing) / 2 - 10
            NormalBtn {
                objectName: "okButton"
                text: qsTrId("ok").toUpperCase()
                btnWidth: buttons.buttonWidth
                btnHeight: 36
                borderColor: AppColors.faintBorder
                onClicked: root.accept()
            }
            NormalBtn {
                objectName: "cancelButton"
                text: qsTrId("cancel").toUpperCase()
                btnWidth: buttons.buttonWidth
                btnHeight: 36
                borderColor: AppColors.faintBorder
                onClicked: DialogService.close(root.dialogId)
            }
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: current.forceActiveFocus()
    }
}

import QtQuick
import Velmora

// A framed message with one OK button: something the user should know that needs no choice.
FocusScope {
    id: root
    objectName: "messageWidget"
    property string message
    property int dialogId: 0

    Keys.onReturnPressed: DialogService.close(root.dialogId)
    Keys.onEnterPressed: DialogService.close(root.dialogId)

    Text {
        objectName: "messageText"
        anchors.top: parent.top
        anchors.bottom: okButton.top
        anchors.bottomMargin: 16
        width: parent.width
        text: root.message
        // Messages carry file names and reasons from the system.
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: AppColors.text
        font: AppFonts.bodyMedium
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }
    NormalBtn {
        id: okButton
        objectName: "messageOkButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("ok").toUpperCase()
        btnWidth: 120
        btnHeight: 36
        borderColor: AppColors.faintBorder
        focus: true
        onClicked: DialogService.close(root.dialogId)
    }

    AfterLayoutMixin {
        onAfterFirstLayout: okButton.forceActiveFocus()
    }
}

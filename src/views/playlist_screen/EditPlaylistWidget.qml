import QtQuick
import Velmora

// The add/edit form of a playlist: its name and address, OK and CANCEL. A field that failed
// its check is red and the message shows below the fields.
FocusScope {
    id: root
    objectName: "editPlaylistWidget"
    property EditPlaylistModel dialogModel
    property int dialogId: 0

    function accept() {
        if (root.dialogModel)
            root.dialogModel.editPlaylist(nameField.text, urlField.text)
    }

    Connections {
        target: root.dialogModel
        function onFinished() { DialogService.close(root.dialogId) }
    }

    Column {
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: 10 }
        spacing: 10

        NormalInputWidget {
            id: nameField
            objectName: "playlistNameField"
            width: parent.width
            focus: true
            label: qsTrId("playlist_name")
            hint: "Name"
            text: root.dialogModel ? root.dialogModel.name : ""
            invalid: root.dialogModel !== null && !root.dialogModel.nameValid
        }
        NormalInputWidget {
            id: urlField
            objectName: "playlistUrlField"
            width: parent.width
            label: qsTrId("enter_m3u")
            hint: "http://server_domain:8080"
            text: root.dialogModel ? root.dialogModel.url : ""
            invalid: root.dialogModel !== null && !root.dialogModel.urlValid
            field.height: 100
            field.wrapMode: TextInput.WrapAnywhere
            field.verticalAlignment: TextInput.AlignTop
            field.topPadding: 10
        }
        Text {
            objectName: "formMessage"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            visible: root.dialogModel !== null && (!root.dialogModel.nameValid || !root.dialogModel.urlValid)
            text: root.dialogModel ? root.dialogModel.message : ""
            color: AppColors.error
            font: AppFonts.bodyMedium
        }
    }

    Row {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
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

    AfterLayoutMixin {
        onAfterFirstLayout: nameField.field.forceActiveFocus()
    }
}

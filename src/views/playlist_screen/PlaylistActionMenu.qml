import QtQuick
import Velmora

// What can be done with the highlighted playlist: Connect, Edit, Delete. Up and Down move
// between the buttons, Enter presses one.
FocusScope {
    id: root
    objectName: "playlistActionMenu"
    property PlaylistScreenModel screen
    property int dialogId: 0

    Column {
        anchors.centerIn: parent
        spacing: 16
        NormalBtn {
            id: connectButton
            objectName: "connectButton"
            focus: true
            btnWidth: 260
            btnHeight: 50
            background: AppColors.accent
            text: qsTrId("connect")
            KeyNavigation.down: editButton
            onClicked: root.screen.connectHighlighted()
        }
        NormalBtn {
            id: editButton
            objectName: "editButton"
            btnWidth: 260
            btnHeight: 50
            background: AppColors.accent
            text: qsTrId("edit")
            KeyNavigation.up: connectButton
            KeyNavigation.down: deleteButton
            onClicked: root.screen.goToEdit()
        }
        NormalBtn {
            id: deleteButton
            objectName: "deleteButton"
            btnWidth: 260
            btnHeight: 50
            background: AppColors.accent
            text: qsTrId("delete")
            KeyNavigation.up: editButton
            onClicked: root.screen.showDeleteAlert()
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: connectButton.forceActiveFocus()
    }
}

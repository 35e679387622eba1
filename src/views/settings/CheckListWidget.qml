import QtQuick
import Velmora

// A settings dialog's check list with OK and CANCEL: Up and Down move the cursor, Enter and
// Space check (or toggle) the entry under it, Tab reaches the buttons. OK stores through the
// model and closes; CANCEL closes without storing.
FocusScope {
    id: root
    objectName: "checkListWidget"
    property CheckListModel dialogModel
    property int dialogId: 0
    readonly property real rowHeight: 50

    function accept() {
        if (root.dialogModel && root.dialogModel.accept())
            DialogService.close(root.dialogId)
    }
    function step(delta) {
        if (!root.dialogModel)
            return
        root.dialogModel.moveCursor(delta)
        list.positionViewAtIndex(root.dialogModel.cursor, ListView.Contain)
    }

    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onReturnPressed: if (root.dialogModel) root.dialogModel.chooseCursor()
    Keys.onEnterPressed: if (root.dialogModel) root.dialogModel.chooseCursor()
    Keys.onSpacePressed: if (root.dialogModel) root.dialogModel.chooseCursor()
    // From the list to the buttons and back, whatever else the window holds.
    Keys.onTabPressed: okButton.forceActiveFocus()

    ListView {
        id: list
        objectName: "checkList"
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: 15 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.dialogModel
        delegate: CheckItem {
            objectName: "checkRow"
            required property int index
            required property string label
            required checked
            required current
            width: ListView.view.width
            // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
            height: root.rowHeight // qmllint disable unqualified
            text: label
            activeFocusOnTab: false
            onSelected: root.dialogModel.choose(index) // qmllint disable unqualified
        }
    }

    NumberAnimation {
        id: scrollAnimation
        target: list
        property: "contentY"
        duration: 300
        easing.type: Easing.OutCubic
    }

    Row {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 20
        // NormalBtn adds 10 to its btnWidth; both buttons share the row.
        readonly property real buttonWidth: (root.width - spacing) / 2 - 10
        NormalBtn {
            id: okButton
            objectName: "okButton"
            KeyNavigation.tab: cancelButton
            KeyNavigation.backtab: root
            text: qsTrId("ok").toUpperCase()
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            onClicked: root.accept()
        }
        NormalBtn {
            id: cancelButton
            objectName: "cancelButton"
            KeyNavigation.tab: root
            KeyNavigation.backtab: okButton
            text: qsTrId("cancel").toUpperCase()
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            onClicked: DialogService.close(root.dialogId)
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: {
            root.forceActiveFocus()
            const row = root.dialogModel ? root.dialogModel.firstRowShown() : -1
            if (row < 0)
                return
            // Flickable stops at its end, so a row near the end may stay lower.
            const end = Math.max(0, list.contentHeight - list.height)
            scrollAnimation.to = list.originY + Math.min(row * root.rowHeight, end)
            scrollAnimation.start()
        }
    }
}

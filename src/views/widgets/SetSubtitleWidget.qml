import QtQuick
import Velmora

// The audio or subtitle track picker inside its framed dialog: a check row per offered track,
// then OK and CANCEL. Up and Down move the mark, Enter is OK, Escape is CANCEL.
FocusScope {
    id: root
    objectName: "setSubtitleWidget"
    property SetSubtitleModel picker
    property int dialogId: 0
    readonly property real rowHeight: 50

    function accept() {
        if (root.picker)
            root.picker.accept()
    }
    function cancel() {
        DialogService.close(root.dialogId)
    }
    function step(delta) {
        if (!root.picker)
            return
        root.picker.moveSelection(delta)
        list.positionViewAtIndex(root.picker.selectedIndex, ListView.Contain)
    }

    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onReturnPressed: accept()
    Keys.onEnterPressed: accept()
    Keys.onEscapePressed: cancel()

    ListView {
        id: list
        objectName: "trackList"
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            bottom: buttons.top
            bottomMargin: 15
        }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.picker ? root.picker.labels : []
        delegate: CheckItem {
            objectName: "trackRow"
            required property int index
            required property string modelData
            width: ListView.view.width
            // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
            height: root.rowHeight // qmllint disable unqualified
            text: modelData
            checked: root.picker !== null && index === root.picker.selectedIndex // qmllint disable unqualified
            onSelected: root.picker.selectedIndex = index // qmllint disable unqualified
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
            objectName: "trackOkButton"
            text: qsTrId("ok").toUpperCase()
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            onClicked: root.accept()
        }
        NormalBtn {
            objectName: "trackCancelButton"
            text: qsTrId("cancel").toUpperCase()
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            onClicked: root.cancel()
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: {
            root.forceActiveFocus()
            const row = root.picker ? root.picker.firstRowShown() : -1
            if (row < 0)
                return
            // Flickable stops at its end, so a row near the end may stay lower.
            const end = Math.max(0, list.contentHeight - list.height)
            scrollAnimation.to = list.originY + Math.min(row * root.rowHeight, end)
            scrollAnimation.start()
        }
    }
}

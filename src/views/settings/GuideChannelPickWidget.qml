import QtQuick
import Velmora

// Picks the guide channel of one playlist channel: the guide's channels matching what is
// typed, a page at a time as the list scrolls. Down goes from the field into the list, Up
// from its first row back; Enter or a click picks and closes. "Match automatically" drops an
// earlier pick.
FocusScope {
    id: root
    objectName: "guideChannelPickWidget"
    property GuideChannelPickModel dialogModel
    property int dialogId: 0

    function pick(row) {
        if (root.dialogModel && root.dialogModel.pick(row))
            DialogService.close(root.dialogId)
    }
    function step(delta) {
        if (!root.dialogModel)
            return
        if (!root.dialogModel.moveCursor(delta)) {
            if (delta < 0) {
                root.dialogModel.cursor = -1
                search.field.forceActiveFocus()
            }
            return
        }
        list.forceActiveFocus()
        list.positionViewAtIndex(root.dialogModel.cursor, ListView.Contain)
    }

    Text {
        id: current
        objectName: "guidePickCurrent"
        textFormat: Text.PlainText
        anchors { top: parent.top; left: parent.left; right: parent.right }
        horizontalAlignment: Text.AlignLeft
        text: root.dialogModel && root.dialogModel.chosenId !== ""
              ? qsTrId("guide_channel_chosen").arg(root.dialogModel.chosenId)
              : qsTrId("guide_pick_hint")
        color: AppColors.hint
        font: AppFonts.bodyMedium
        wrapMode: Text.Wrap
    }
    NormalInputWidget {
        id: search
        objectName: "guidePickSearch"
        anchors { top: current.bottom; topMargin: 10; left: parent.left; right: parent.right }
        hint: qsTrId("guide_search_guide")
        onChanged: text => root.dialogModel.search(text)
        field.Keys.onDownPressed: root.step(1)
        field.Keys.onReturnPressed: root.pick(Math.max(0, root.dialogModel.cursor))
        field.Keys.onEnterPressed: root.pick(Math.max(0, root.dialogModel.cursor))
        tabTo: list
    }
    ListView {
        id: list
        objectName: "guidePickResults"
        anchors { top: search.bottom; topMargin: 10; left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: 10 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.dialogModel ? root.dialogModel.results : null
        activeFocusOnTab: true
        KeyNavigation.tab: automaticButton
        Keys.onUpPressed: root.step(-1)
        Keys.onDownPressed: root.step(1)
        Keys.onReturnPressed: root.pick(root.dialogModel.cursor)
        Keys.onEnterPressed: root.pick(root.dialogModel.cursor)
        Keys.onSpacePressed: root.pick(root.dialogModel.cursor)
        Text {
            objectName: "guidePickNone"
            textFormat: Text.PlainText
            visible: list.count === 0
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("guide_no_matches")
            color: AppColors.hint
            font: AppFonts.bodyLarge
        }
        delegate: Rectangle {
            id: resultRow
            required property int index
            required property string guideId
            required property string name
            required property string otherNames
            objectName: "guidePickRow" + index
            width: ListView.view.width
            height: 50
            radius: 4
            // qmllint disable unqualified
            readonly property bool current: root.dialogModel && root.dialogModel.cursor === index
            // qmllint enable unqualified
            color: current || rowArea.containsMouse ? Qt.rgba(1, 1, 1, 0.16) : "transparent"
            border.width: current ? 1 : 0
            border.color: AppColors.accent
            Column {
                anchors { left: parent.left; leftMargin: 10; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "guidePickName"
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: resultRow.name
                    color: "white"
                    font: AppFonts.bodyLarge
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: resultRow.guideId
                          + (resultRow.otherNames !== "" ? " · " + resultRow.otherNames : "")
                    color: AppColors.hint
                    font: AppFonts.bodySmall
                    elide: Text.ElideRight
                }
            }
            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.pick(resultRow.index) // qmllint disable unqualified
            }
        }
    }
    Row {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 20
        readonly property real buttonWidth: (root.width - spacing) / 2 - 10
        NormalBtn {
            id: automaticButton
            objectName: "guidePickAutomatic"
            visible: root.dialogModel !== null && root.dialogModel.chosenId !== ""
            text: qsTrId("guide_match_automatically")
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            KeyNavigation.tab: cancelButton
            onClicked: {
                root.dialogModel.matchAutomatically()
                DialogService.close(root.dialogId)
            }
        }
        NormalBtn {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTrId("cancel").toUpperCase()
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            KeyNavigation.tab: search.field
            onClicked: DialogService.close(root.dialogId)
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: search.field.forceActiveFocus()
    }
}

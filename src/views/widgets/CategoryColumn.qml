import QtQuick
import QtQuick.Window
import Velmora

// A category column over a CategoryListModel: the chosen entry marked, the keyboard cursor
// highlighted, and entries the screen calls movable picked up by a long press (500 ms) and
// dragged up or down onto another movable entry. The screen decides what a choice and a
// drop do.
ListView {
    id: column
    property int selectedIndex: -1
    // Entries from this position on may be dragged and dropped upon; -1: none.
    property int firstMovable: -1
    // Draws the chosen entry highlighted even without the keyboard.
    property bool forceHighlight: false
    signal chosen(int index)
    signal moved(int from, int to)

    clip: true
    activeFocusOnTab: true
    currentIndex: selectedIndex
    highlightFollowsCurrentItem: false
    // The keyboard's entry stays in view.
    onCurrentIndexChanged: if (activeFocus && currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
    boundsBehavior: Flickable.StopAtBounds
    // Set while an entry is dragged to a new place.
    property int dragFrom: -1

    delegate: CategoryItem {
        id: entry
        required property string recordId
        required title
        required property int itemCount
        required property int index
        objectName: "category" + index
        width: ListView.view.width
        categoryId: recordId
        count: itemCount
        // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
        selected: index === column.selectedIndex // qmllint disable unqualified
        highlighted: (ListView.isCurrentItem && ListView.view.activeFocus)
                     || (selected && column.forceHighlight) // qmllint disable unqualified
        opacity: index === column.dragFrom ? 0 : 1 // qmllint disable unqualified
        onClicked: column.chosen(index) // qmllint disable unqualified
        onPressAndHold: column.startDrag(index, entry) // qmllint disable unqualified
        onDragMoved: pos => column.dragTo(pos) // qmllint disable unqualified
        onDragDropped: pos => column.drop(pos) // qmllint disable unqualified
    }

    function canMove(index) {
        return firstMovable >= 0 && index >= firstMovable && index < count
    }
    function startDrag(index, entry) {
        if (!canMove(index))
            return
        dragFrom = index
        interactive = false
        ghost.text = entry.shownName()
        ghost.y = entry.y - contentY
    }
    function dragTo(scenePos) {
        if (dragFrom < 0)
            return
        const at = mapFromItem(null, scenePos.x, scenePos.y)
        ghost.y = Math.max(0, Math.min(at.y - ghost.height / 2, height - ghost.height))
    }
    function drop(scenePos) {
        const from = dragFrom
        dragFrom = -1
        interactive = true
        if (from < 0 || scenePos.x < 0)
            return
        const at = mapFromItem(null, scenePos.x, scenePos.y)
        const to = indexAt(at.x + contentX, at.y + contentY)
        if (to >= 0 && to !== from && canMove(to))
            moved(from, to)
    }

    Keys.onReturnPressed: chosen(currentIndex)
    Keys.onEnterPressed: chosen(currentIndex)

    // The dragged entry's image, in a box at least 100 wide, at most 15 % of the window, at
    // least 50 high.
    Rectangle {
        id: ghost
        objectName: "dragImage"
        property alias text: ghostText.text
        parent: column
        visible: column.dragFrom >= 0
        anchors.left: parent.left
        z: 2
        width: Math.max(100, Math.min(column.width, Window.width * 0.15))
        height: 50
        radius: 6
        color: Qt.rgba(1, 0.65, 0.15, 0.85)
        Text {
            id: ghostText
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.leftMargin: 10
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: AppColors.windowBase
            font: AppFonts.titleMedium
        }
    }
}

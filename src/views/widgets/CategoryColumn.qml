import QtQuick
import QtQuick.Window
import Velmora

// A page's category column over its CategoryColumnModel: the chosen entry marked, the
// keyboard cursor highlighted, a tap or Enter handed to the model (which asks for the PIN of an
// adult entry), and entries the model calls movable picked up by a long press (500 ms) and
// dragged up or down onto another movable entry.
ListView {
    id: column
    required property CategoryColumnModel categories
    readonly property int selectedIndex: categories.selectedIndex
    // Draws the chosen entry highlighted even without the keyboard.
    property bool forceHighlight: false
    // The dragged entry's box is at most this share of the window's width.
    property real dragImageShare: 0.15

    model: categories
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
        onClicked: column.categories.click(index) // qmllint disable unqualified
        onPressAndHold: column.startDrag(index, entry) // qmllint disable unqualified
        onDragMoved: pos => column.dragTo(pos) // qmllint disable unqualified
        onDragDropped: pos => column.drop(pos) // qmllint disable unqualified
    }

    function startDrag(index, entry) {
        if (!column.categories.isMovable(index))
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
        if (to >= 0 && to !== from && column.categories.isMovable(to))
            column.categories.move(from, to)
    }

    Keys.onReturnPressed: column.categories.click(currentIndex)
    Keys.onEnterPressed: column.categories.click(currentIndex)

    // The dragged entry's image, in a box at least 100 wide, at most the given share of the
    // window, at least 50 high.
    Rectangle {
        id: ghost
        objectName: "dragImage"
        property alias text: ghostText.text
        parent: column
        visible: column.dragFrom >= 0
        anchors.left: parent.left
        z: 2
        width: Math.max(100, Math.min(column.width, Window.width * column.dragImageShare))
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

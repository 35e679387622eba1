import QtQuick
import Velmora

// One entry of a category column: its name, the number of items it holds and a bar that is
// orange while it is the chosen one. The screen decides what a tap does (the PIN for an adult
// category is its view model's business).
Item {
    id: root
    property string categoryId
    property string title
    property int count: 0
    property bool selected: false
    // The keyboard cursor, or a forced highlight.
    property bool highlighted: false
    readonly property bool hovered: area.containsMouse
    signal clicked()
    // A press held for 500 ms; the moves and the release that follow it, in scene
    // coordinates, make a drag.
    signal pressAndHold()
    signal dragMoved(point scenePos)
    signal dragDropped(point scenePos)

    implicitHeight: 50

    // The special categories are named in the interface language.
    function shownName() {
        switch (root.categoryId) {
        case "all": return qsTrId("all")
        case "recent": return qsTrId("recently_viewed")
        case "continue-watching": return qsTrId("resume_to_watch")
        case "favorites": return qsTrId("favorite")
        }
        return root.title
    }

    // Orange at the start edge, whichever side that is.
    readonly property bool mirrored: LayoutMirroring.enabled
    Rectangle {
        anchors.fill: parent
        visible: root.hovered || root.highlighted
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: root.mirrored ? "transparent" : AppColors.accent }
            GradientStop { position: 1.0; color: root.mirrored ? AppColors.accent : "transparent" }
        }
    }

    ScrollingText {
        id: name
        objectName: "categoryName"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        maxWidth: root.width - 20 - countText.implicitWidth - 5 - 24
        text: root.shownName()
        running: root.selected || root.hovered
        color: root.hovered ? "#FF3E2723" : root.selected ? "white" : Qt.rgba(1, 1, 1, 0.6)
        font.family: AppFonts.family
        font.pixelSize: 16
        font.bold: root.selected
        visible: root.selected || root.hovered
    }
    Text {
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: name.maxWidth
        visible: !name.visible
        text: name.text
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        color: name.color
        font: name.font
    }
    Text {
        id: countText
        textFormat: Text.PlainText
        objectName: "categoryCount"
        anchors.right: bar.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.count
        // The hover gradient has faded out at this end: dark text would vanish on it.
        color: root.selected || root.hovered ? "white" : Qt.rgba(1, 1, 1, 0.6)
        font.family: AppFonts.family
        font.pixelSize: 14
    }
    Rectangle {
        id: bar
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 5
        height: 30
        radius: 2
        color: root.selected ? AppColors.accent : "transparent"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        pressAndHoldInterval: 500
        property bool holding: false
        preventStealing: holding
        onClicked: root.clicked()
        onPressAndHold: {
            holding = true
            root.pressAndHold()
        }
        onPositionChanged: mouse => {
            if (holding)
                root.dragMoved(mapToItem(null, mouse.x, mouse.y))
        }
        onReleased: mouse => {
            if (!holding)
                return
            holding = false
            root.dragDropped(mapToItem(null, mouse.x, mouse.y))
        }
        onCanceled: {
            if (holding) {
                holding = false
                root.dragDropped(Qt.point(-1, -1))
            }
        }
    }
}

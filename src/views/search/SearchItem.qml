import QtQuick
import QtQuick.Window
import Velmora

// A movie or series tile of the search rows: the poster with rounded corners (framed white
// when selected) and the title below it, scrolling sideways when selected.
Item {
    id: root
    property string title
    property string icon
    property bool selected: false
    // The picture a detail screen's poster flies from.
    readonly property Item posterItem: poster
    // The mouse entered the tile, at this point of the window.
    signal hovered(point at)
    signal clicked()

    readonly property bool large: AppUtil.isFullScreen(Window.width, Window.height)

    Item {
        id: box
        anchors.fill: parent
        anchors.margins: 5

        RoundedPicture {
            id: poster
            objectName: "poster"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: root.height - 100
            radius: root.large ? 6 : 4
            url: root.icon
            placeholder: Component { ContentDefaultImage {} }
        }
        Rectangle {
            anchors.fill: poster
            radius: poster.radius
            color: "transparent"
            border.width: 2
            border.color: "white"
            visible: root.selected
        }
        // Only the selected tile lays out the scrolling copy of its title.
        Loader {
            anchors { left: parent.left; top: poster.bottom; topMargin: 8 }
            active: root.selected
            sourceComponent: ScrollingText {
                // The engine sees ids from outside a component; Qt 6.4's qmllint does not.
                maxWidth: box.width // qmllint disable unqualified
                text: root.title // qmllint disable unqualified
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 17
                font.bold: true
                running: root.selected // qmllint disable unqualified
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "title"
            visible: !root.selected
            anchors { left: parent.left; right: parent.right; top: poster.bottom; topMargin: 8 }
            text: root.title
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: 17
            font.bold: true
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: if (containsMouse) root.hovered(mapToItem(null, mouseX, mouseY))
        onClicked: root.clicked()
    }
}

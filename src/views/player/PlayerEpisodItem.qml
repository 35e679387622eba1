import QtQuick
import Velmora

// One episode tile of the strip: picture with a border (red under the pointer, white when
// highlighted) and the title, scrolling when it does not fit.
Item {
    id: tile
    property string title
    property string icon
    property bool highlighted: false
    signal clicked()
    readonly property bool hovered: area.containsMouse

    Rectangle {
        id: frame
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: width / 1.2
        radius: 8
        color: "black"
        border.width: 2
        border.color: tile.hovered ? "red" : tile.highlighted ? "white" : Qt.rgba(1, 1, 1, 0.2)
        NetworkImage {
            anchors { fill: parent; margins: 2 }
            url: tile.icon
            fillMode: Image.PreserveAspectCrop
        }
    }
    ScrollingText {
        anchors { top: frame.bottom; topMargin: 10; left: parent.left }
        maxWidth: tile.width
        text: tile.title
        color: "white"
        font.bold: true
        font.pixelSize: 16
        speed: 50
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.clicked()
    }
}

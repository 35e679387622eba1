import QtQuick
import Velmora

// One film of a filmography: the poster in a rounded card, framed in white while highlighted,
// with the title on a dark band along its bottom.
Item {
    id: tile
    property string title
    property string icon
    property real pictureWidth: 150
    property real pictureHeight: 210
    property bool large: false
    property bool highlighted: false
    signal entered()
    signal clicked()

    width: pictureWidth + 10 + 2 * (large ? 10 : 7)
    height: pictureHeight + 10 + 10

    Rectangle {
        id: card
        anchors {
            fill: parent
            leftMargin: (tile.large ? 10 : 7) + (tile.highlighted ? 0 : 5)
            rightMargin: (tile.large ? 10 : 7) + (tile.highlighted ? 0 : 5)
            topMargin: 5 + (tile.highlighted ? 0 : 5)
            bottomMargin: 5 + (tile.highlighted ? 0 : 5)
        }
        radius: 10
        color: "black"
        border.width: 2
        border.color: tile.highlighted ? "white" : "#FF202020"
        RoundedPicture {
            anchors { fill: parent; margins: 2 }
            radius: 8
            url: tile.icon
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
            height: tile.large ? 50 : 45
            color: Qt.rgba(0, 0, 0, 0.45)
            Text {
                textFormat: Text.PlainText
                anchors { fill: parent; margins: 4 }
                text: tile.title
                color: "white"
                font { family: AppFonts.family; pixelSize: tile.large ? 15 : 13 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: tile.entered()
        onClicked: tile.clicked()
    }
}

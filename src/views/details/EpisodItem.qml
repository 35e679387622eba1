import QtQuick
import Velmora

// One episode tile: its picture (the series' poster while it loads and when it fails) framed
// in white when selected or under the pointer, the watched share as a red bar, the label
// ("S2 E5") with the running time, the title and the overview.
Item {
    id: tile
    property string seriesPoster
    property string icon
    property string title
    property string overview
    property string label
    property int minutes: 0
    property real progress: 0
    property bool selected: false
    signal clicked()
    readonly property bool hot: area.containsMouse || selected

    Rectangle {
        id: frame
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.max(60, tile.height - 95)
        radius: 10
        color: "black"
        border.width: 2
        border.color: tile.hot ? "white" : Qt.rgba(1, 1, 1, 0.2)
        RoundedPicture {
            anchors { fill: parent; margins: 2 }
            radius: 8
            url: tile.icon
            placeholder: Component {
                RoundedPicture {
                    url: tile.seriesPoster // qmllint disable unqualified
                    radius: 8
                }
            }
        }
        Rectangle {
            objectName: "progressBar"
            anchors { left: parent.left; leftMargin: 2; bottom: parent.bottom; bottomMargin: 2 }
            visible: tile.progress > 0
            width: Math.min(parent.width - 4, tile.progress * 250)
            height: 5
            color: "red"
        }
    }
    Row {
        id: facts
        anchors { left: parent.left; top: frame.bottom; topMargin: 10 }
        spacing: 5
        Rectangle {
            objectName: "episodLabel"
            width: labelText.implicitWidth + 12
            height: labelText.implicitHeight + 4
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.15)
            Text {
                id: labelText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: tile.label
                color: "white"
                font { family: AppFonts.family; pixelSize: 13; bold: true }
            }
        }
        Text {
            textFormat: Text.PlainText
            text: "."
            color: "white"
            font { family: AppFonts.family; pixelSize: 13 }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "episodMinutes"
            text: tile.minutes + " Min"
            color: Qt.rgba(1, 1, 1, 0.7)
            font { family: AppFonts.family; pixelSize: 13 }
        }
    }
    Text {
        id: titleText
        textFormat: Text.PlainText
        anchors { left: parent.left; right: parent.right; top: facts.bottom; topMargin: 4 }
        text: tile.title
        color: "white"
        font: AppFonts.titleLarge
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
    }
    Text {
        textFormat: Text.PlainText
        anchors { left: parent.left; right: parent.right; top: titleText.bottom; topMargin: 2 }
        text: tile.overview
        color: Qt.rgba(1, 1, 1, 0.54)
        font: AppFonts.bodyMedium
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
}

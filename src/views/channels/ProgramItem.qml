import QtQuick
import Velmora

// One guide line: start and stop (in the user's time format), then the title on one line.
// The programme on air is drawn in light orange.
Item {
    id: root
    property string startText
    property string stopText
    property string title
    property bool current: false
    signal clicked()

    implicitHeight: 30

    Text {
        id: times
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: root.startText + " - " + root.stopText
        color: root.current ? "#FFFFCC80" : "white"
        font.family: AppFonts.family
        font.pixelSize: 15
    }
    Text {
        textFormat: Text.PlainText
        objectName: "programTitle"
        anchors.left: times.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        text: root.title
        color: times.color
        font.family: AppFonts.family
        font.pixelSize: 15
        font.bold: root.current
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}

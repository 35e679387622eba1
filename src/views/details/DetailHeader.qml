import QtQuick
import Velmora

// The top of a detail screen: the back button and the screen's heading.
Row {
    id: root
    property string heading
    signal back()
    spacing: 10

    BackBtn {
        objectName: "backButton"
        text: "Back"
        anchors.verticalCenter: parent.verticalCenter
        onClicked: root.back()
    }
    Text {
        textFormat: Text.PlainText
        objectName: "heading"
        anchors.verticalCenter: parent.verticalCenter
        text: root.heading
        color: Qt.rgba(1, 1, 1, 0.6)
        font.family: AppFonts.family
        font.pixelSize: 38
    }
}

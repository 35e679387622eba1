import QtQuick
import Velmora

// The red "Live" badge.
Rectangle {
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: 6
    color: "#FFE53935"
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: qsTrId("live")
        color: "white"
        font: AppFonts.titleSmall
    }
}

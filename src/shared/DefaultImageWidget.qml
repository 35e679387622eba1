import QtQuick
import Velmora

// Placeholder picture for a missing channel logo or poster, on a given background.
Rectangle {
    objectName: "defaultImageWidget"
    property bool isChannel: false
    property string name: isChannel ? "default_channel.png" : "default_image.png"
    color: "transparent"
    Image {
        anchors.fill: parent
        anchors.margins: 4
        source: AppAssets.image(parent.name)
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.round(width * 2)
        sourceSize.height: Math.round(height * 2)
    }
}

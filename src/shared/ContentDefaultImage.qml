import QtQuick
import Velmora

// Placeholder for a missing poster: a picture (the logo unless named) on translucent grey.
Rectangle {
    property string name: ""
    property real padding: 0
    color: AppColors.placeholderGrey
    Image {
        anchors.fill: parent
        anchors.margins: parent.padding
        source: parent.name !== "" ? AppAssets.image(parent.name) : AppAssets.image("logo.png")
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.round(width * 2)
        sourceSize.height: Math.round(height * 2)
    }
}

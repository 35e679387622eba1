import QtQuick
import Velmora

// The animated loading picture, centred, at a given size.
Item {
    id: root
    property real size: 64
    AnimatedImage {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        source: AppAssets.image("loading.gif")
        playing: root.visible
        fillMode: Image.PreserveAspectFit
    }
}

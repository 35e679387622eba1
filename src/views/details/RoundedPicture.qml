import QtQuick
import Qt5Compat.GraphicalEffects
import Velmora

// A network picture with rounded corners; the given placeholder shows while it loads and the
// error picture when it fails.
Item {
    id: root
    property string url
    property real radius: 10
    property int fillMode: Image.PreserveAspectCrop
    property Component placeholder: Component { DefaultImageWidget {} }
    property Component errorPicture: placeholder
    readonly property int status: picture.status

    NetworkImage {
        id: picture
        anchors.fill: parent
        visible: false
        url: root.url
        fillMode: root.fillMode
        placeholder: root.placeholder
        errorPicture: root.errorPicture
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.radius
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
    }
}

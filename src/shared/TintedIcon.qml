import QtQuick
import Qt5Compat.GraphicalEffects

// A white line icon drawn in any colour.
Item {
    id: root
    property url source
    property color color: "white"
    // Drawn mirrored left to right (a back arrow in right-to-left languages).
    property bool mirror: false
    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: picture
        anchors.fill: parent
        source: root.source
        sourceSize.width: Math.round(root.width * 2)
        sourceSize.height: Math.round(root.height * 2)
        fillMode: Image.PreserveAspectFit
        mirror: root.mirror
        visible: false
    }
    ColorOverlay {
        anchors.fill: picture
        source: picture
        color: root.color
    }
}

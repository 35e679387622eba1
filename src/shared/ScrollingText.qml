import QtQuick

// One line of text; when it does not fit in maxWidth it scrolls sideways without end at
// 50 units per second (two copies follow each other, so the loop has no jump).
Item {
    id: root
    property alias text: first.text
    property alias color: first.color
    property alias font: first.font
    property real maxWidth: 100
    property real speed: 50
    property real gap: 40
    readonly property bool scrolls: first.implicitWidth > maxWidth
    property bool running: true

    implicitWidth: Math.min(first.implicitWidth, maxWidth)
    implicitHeight: first.implicitHeight
    width: implicitWidth
    height: implicitHeight
    clip: scrolls

    Item {
        id: strip
        height: first.implicitHeight
        width: first.implicitWidth * 2 + root.gap
        Text { id: first; elide: Text.ElideNone }
        Text {
            visible: root.scrolls
            x: first.implicitWidth + root.gap
            text: first.text
            color: first.color
            font: first.font
        }
        NumberAnimation on x {
            running: root.scrolls && root.running && root.visible
            from: 0
            to: -(first.implicitWidth + root.gap)
            duration: (first.implicitWidth + root.gap) / root.speed * 1000
            loops: Animation.Infinite
            onRunningChanged: if (!running) strip.x = 0
        }
    }
}

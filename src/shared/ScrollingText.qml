import QtQuick
import QtQuick.Window

// One line of text; when it does not fit in maxWidth it scrolls sideways at 50 units per
// second (two copies follow each other, so a pass ends where it began) for a few passes and
// then rests: a title that never stops redraws the whole window every frame. It starts again
// when it is shown, run or changed again, and waits while its window is not the active one.
Item {
    id: root
    property alias text: first.text
    property alias color: first.color
    property alias font: first.font
    // Names come from playlists and panels: plain unless a screen shows its own markup.
    property alias textFormat: first.textFormat
    property real maxWidth: 100
    property real speed: 50
    property real gap: 40
    property int passes: 3
    readonly property bool scrolls: first.implicitWidth > maxWidth
    property bool running: true
    // Whether a pass is under way now.
    readonly property bool moving: marquee.running
    readonly property bool wanted: scrolls && running && visible && Window.active

    implicitWidth: Math.min(first.implicitWidth, maxWidth)
    implicitHeight: first.implicitHeight
    width: implicitWidth
    height: implicitHeight
    clip: scrolls

    function restart() {
        marquee.stop()
        strip.x = 0
        if (wanted)
            marquee.start()
    }
    onWantedChanged: restart()
    onTextChanged: restart()
    Component.onCompleted: restart()

    Item {
        id: strip
        height: first.implicitHeight
        width: first.implicitWidth * 2 + root.gap
        Text { id: first; textFormat: Text.PlainText; elide: Text.ElideNone }
        Text {
            visible: root.scrolls
            x: first.implicitWidth + root.gap
            text: first.text
            textFormat: first.textFormat
            color: first.color
            font: first.font
        }
    }
    NumberAnimation {
        id: marquee
        target: strip
        property: "x"
        from: 0
        to: -(first.implicitWidth + root.gap)
        duration: (first.implicitWidth + root.gap) / root.speed * 1000
        loops: root.passes
        onFinished: strip.x = 0
    }
}

import QtQuick

// Runs `afterFirstLayout` once, after the first frame that shows its parent was drawn.
Item {
    id: root
    signal afterFirstLayout()
    property bool done: false

    Connections {
        target: root.Window.window
        enabled: !root.done && root.Window.window !== null
        function onFrameSwapped() {
            if (root.done)
                return
            root.done = true
            Qt.callLater(root.afterFirstLayout)
        }
    }
}

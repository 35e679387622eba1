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
            // Qt 6.4's own QtQml type description lists Qt.callLater as a value, not a method.
            Qt.callLater(root.afterFirstLayout) // qmllint disable type
        }
    }
}

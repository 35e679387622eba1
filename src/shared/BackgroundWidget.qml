import QtQuick
import Velmora

// The frame of every screen: the window base colour, an optional background picture, an
// optional title bar that moves the window, and the screen's content inside a thin border
// that resizes the window (none while the window cannot be resized, as in full screen).
Rectangle {
    id: frame
    property bool showBackground: false
    property bool showTitleBar: true
    property bool resizable: true
    default property alias content: contentArea.data
    readonly property int resizeBorder: resizable ? 1 : 0

    color: AppColors.windowBase

    Image {
        anchors.fill: parent
        visible: frame.showBackground
        source: frame.showBackground ? "qrc:/Velmora/assets/images/background.png" : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Rectangle {
        id: titleBar
        objectName: "titleBar"
        visible: frame.showTitleBar
        height: visible ? 50 : 0
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: frame.resizeBorder }
        color: AppColors.titleBar

        DragHandler {
            target: null
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            onActiveChanged: if (active) WindowController.startMove()
        }
        TapHandler {
            onDoubleTapped: WindowController.toggleMaximized()
        }

        Row {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 10
            Image {
                source: "qrc:/Velmora/assets/images/logo.png"
                height: 30
                width: 30
                sourceSize { width: 60; height: 60 }
                fillMode: Image.PreserveAspectFit
                smooth: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                objectName: "titleText"
                text: "Velmora"
                color: AppColors.text
                font.pixelSize: 12
                font.bold: true
                font.letterSpacing: 0.7
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        WindowButtons {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        }
    }

    Item {
        id: contentArea
        anchors {
            top: titleBar.visible ? titleBar.bottom : parent.top
            left: parent.left; right: parent.right; bottom: parent.bottom
            margins: frame.resizeBorder
            topMargin: titleBar.visible ? 0 : frame.resizeBorder
        }
    }

    // The resize border: edges and corners hand the drag to the window system.
    Repeater {
        model: [
            { edges: Qt.TopEdge, cursor: Qt.SizeVerCursor },
            { edges: Qt.BottomEdge, cursor: Qt.SizeVerCursor },
            { edges: Qt.LeftEdge, cursor: Qt.SizeHorCursor },
            { edges: Qt.RightEdge, cursor: Qt.SizeHorCursor },
            { edges: Qt.TopEdge | Qt.LeftEdge, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.BottomEdge | Qt.RightEdge, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.TopEdge | Qt.RightEdge, cursor: Qt.SizeBDiagCursor },
            { edges: Qt.BottomEdge | Qt.LeftEdge, cursor: Qt.SizeBDiagCursor }
        ]
        delegate: MouseArea {
            required property var modelData
            objectName: "resizeEdge"
            readonly property int grip: 6
            readonly property bool atTop: modelData.edges & Qt.TopEdge
            readonly property bool atBottom: modelData.edges & Qt.BottomEdge
            readonly property bool atLeft: modelData.edges & Qt.LeftEdge
            readonly property bool atRight: modelData.edges & Qt.RightEdge
            // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
            visible: frame.resizable // qmllint disable unqualified
            x: atLeft ? 0 : atRight ? frame.width - width : grip // qmllint disable unqualified
            y: atTop ? 0 : atBottom ? frame.height - height : grip // qmllint disable unqualified
            width: (atLeft || atRight) ? (atTop || atBottom ? grip : frame.resizeBorder) : frame.width - 2 * grip // qmllint disable unqualified
            height: (atTop || atBottom) ? (atLeft || atRight ? grip : frame.resizeBorder) : frame.height - 2 * grip // qmllint disable unqualified
            enabled: !WindowController.maximized
            cursorShape: modelData.cursor
            onPressed: WindowController.startResize(modelData.edges)
        }
    }
}

import QtQuick
import Velmora

// Minimise, maximise/restore and close for the frameless window. Close sends the window's
// close request, which screens may refuse.
Row {
    id: buttons
    spacing: 0

    component WindowButton: Rectangle {
        id: button
        property string glyph
        property color hoverColor: Qt.rgba(1, 1, 1, 0.12)
        signal clicked()
        width: 46
        height: parent.height
        color: area.containsMouse ? hoverColor : "transparent"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: button.clicked()

        Canvas {
            id: canvas
            anchors.centerIn: parent
            width: 12
            height: 12
            property string glyph: button.glyph
            onGlyphChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.strokeStyle = "white";
                ctx.lineWidth = 1.2;
                ctx.beginPath();
                if (glyph === "minimize") {
                    ctx.moveTo(0, 6.5); ctx.lineTo(12, 6.5);
                } else if (glyph === "maximize") {
                    ctx.rect(0.5, 0.5, 11, 11);
                } else if (glyph === "restore") {
                    ctx.rect(0.5, 3.5, 8, 8);
                    ctx.moveTo(3.5, 3.5); ctx.lineTo(3.5, 0.5); ctx.lineTo(11.5, 0.5);
                    ctx.lineTo(11.5, 8.5); ctx.lineTo(8.5, 8.5);
                } else {
                    ctx.moveTo(0, 0); ctx.lineTo(12, 12);
                    ctx.moveTo(12, 0); ctx.lineTo(0, 12);
                }
                ctx.stroke();
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
    }

    WindowButton {
        objectName: "minimizeButton"
        glyph: "minimize"
        onClicked: WindowController.minimize()
    }
    WindowButton {
        objectName: "maximizeButton"
        glyph: WindowController.maximized ? "restore" : "maximize"
        onClicked: WindowController.toggleMaximized()
    }
    WindowButton {
        objectName: "closeButton"
        glyph: "close"
        hoverColor: "#E81123"
        onClicked: WindowController.requestClose()
    }
}

import QtQuick
import Velmora

// One programme card of the catch-up grid: title (scrolling while highlighted), a divider,
// the duration, and the start (green) and stop (red) times.
Rectangle {
    id: root
    property string title
    property string duration
    property string startText
    property string stopText
    property bool highlighted: false
    signal clicked()
    signal entered()

    radius: 8
    border.width: 1
    border.color: highlighted ? "white" : AppColors.faintBorder
    gradient: Gradient {
        GradientStop { position: 0.0; color: root.highlighted ? "#FF7F1D1D" : Qt.rgba(1, 1, 1, 0.06) }
        GradientStop { position: 1.0; color: root.highlighted ? "#FF424242" : Qt.rgba(1, 1, 1, 0.06) }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        ScrollingText {
            objectName: "cardTitle"
            maxWidth: parent.width
            running: root.highlighted
            text: root.title
            color: AppColors.text
            font: AppFonts.titleMedium
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.faintBorder }
        Row {
            spacing: 6
            Image {
                width: 16
                height: 16
                source: AppAssets.image("timmer.png")
                sourceSize { width: 32; height: 32 }
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                text: root.duration
                color: AppColors.hint
                font: AppFonts.bodyMedium
            }
        }
        Text {
            textFormat: Text.PlainText
            text: root.startText
            color: "#FF66BB6A"
            font: AppFonts.bodyMedium
        }
        Text {
            textFormat: Text.PlainText
            text: root.stopText
            color: "#FFEF5350"
            font: AppFonts.bodyMedium
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.entered()
        onClicked: root.clicked()
    }
}

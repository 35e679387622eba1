import QtQuick
import Velmora

// One programme of the grid (or a gap without one): its title elided to its width, the
// programme on air lit, a past one with an archive marked by the clock, a reminder by the
// bell, the keyboard cursor framed. The grid places and sizes it; a press is the grid's.
Rectangle {
    id: cell
    property string title
    property bool airing: false
    property bool past: false
    property bool archive: false
    property bool reminder: false
    property bool focused: false
    property bool gap: false
    // How far the view's start side lies inside the cell: a programme begun before the view
    // shows its title from there on.
    property real hiddenStart: 0
    signal pressed()

    color: cell.focused ? AppColors.accent
         : cell.airing ? Qt.rgba(1, 0.65, 0.15, 0.28)
         : cell.past ? Qt.rgba(1, 1, 1, 0.04) : Qt.rgba(1, 1, 1, 0.09)
    border.width: 1
    border.color: cell.focused ? "white" : Qt.rgba(0, 0, 0, 0.6)
    clip: true

    Row {
        id: marks
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Image {
            objectName: "cellArchive"
            visible: cell.archive
            width: 16
            height: 16
            source: AppAssets.image("archive.png")
            sourceSize { width: 32; height: 32 }
        }
        Image {
            objectName: "cellReminder"
            visible: cell.reminder
            width: 16
            height: 16
            source: AppAssets.image("timmer.png")
            sourceSize { width: 32; height: 32 }
        }
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: 8 + Math.max(0, Math.min(cell.hiddenStart, cell.width - 60))
        anchors.right: marks.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: cell.title
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
        color: cell.focused ? "#FF3E2723" : cell.past ? Qt.rgba(1, 1, 1, 0.55) : AppColors.text
        font.family: AppFonts.family
        font.pixelSize: 15
        font.weight: cell.airing || cell.focused ? Font.DemiBold : Font.Normal
        font.italic: cell.gap
    }
    MouseArea {
        anchors.fill: parent
        onClicked: cell.pressed()
    }
}

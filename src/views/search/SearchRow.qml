import QtQuick
import Velmora

// One row of the search screen: its title above a horizontal strip of tiles (the content).
Item {
    id: root
    property string title
    readonly property real titleHeight: heading.height + 8
    default property alias content: strip.data

    width: parent ? parent.width : 0
    Text {
        id: heading
        textFormat: Text.PlainText
        objectName: "rowTitle"
        anchors { left: parent.left; top: parent.top }
        anchors.leftMargin: 10
        text: root.title
        color: AppColors.text
        font: AppFonts.titleLarge
    }
    Item {
        id: strip
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom }
        anchors.topMargin: 8
    }
}

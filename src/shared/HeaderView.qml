import QtQuick
import Velmora

// A screen header in large faint type.
Item {
    id: root
    property string text
    property real leftInset: 0
    property real topInset: 0
    property real bottomInset: 0
    implicitHeight: label.implicitHeight + topInset + bottomInset
    implicitWidth: label.implicitWidth + leftInset + 20

    Text {
        id: label
        textFormat: Text.PlainText
        // Anchored and aligned, so that both follow the layout direction.
        anchors { left: parent.left; leftMargin: root.leftInset; top: parent.top; topMargin: root.topInset }
        width: root.width - root.leftInset - 20
        horizontalAlignment: Text.AlignLeft
        text: root.text
        color: Qt.rgba(1, 1, 1, 0.6)
        font.family: AppFonts.family
        font.pixelSize: 38
        elide: Text.ElideRight
    }
}

import QtQuick
import Velmora

// A 50-unit selectable row of an option list.
Rectangle {
    id: item
    property string text
    property bool checked: false
    property bool current: false
    signal selected()

    height: 50
    radius: 4
    color: area.containsMouse || activeFocus || current ? Qt.rgba(1, 1, 1, 0.10) : "transparent"
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked
    Keys.onReturnPressed: selected()
    Keys.onSpacePressed: selected()

    Rectangle {
        id: box
        width: 22
        height: 22
        radius: 4
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        color: item.checked ? AppColors.accent : "transparent"
        border.width: 2
        border.color: item.checked ? AppColors.accent : Qt.rgba(1, 1, 1, 0.54)
        TintedIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            visible: item.checked
            source: AppAssets.image("check.png")
            color: AppColors.windowBase
        }
    }
    Text {
        textFormat: Text.PlainText
        objectName: "checkLabel"
        text: item.text
        color: "white"
        font: AppFonts.bodyLarge
        elide: Text.ElideRight
        // Beside the box whatever the text's own direction; mirrored with the layout.
        horizontalAlignment: Text.AlignLeft
        anchors { left: box.right; leftMargin: 14; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: item.selected()
    }
}

import QtQuick
import Velmora

// One fact the maker's website asks for (MAC address, device key) with its copy button.
Rectangle {
    id: row
    property string icon
    property string label
    property string value
    property string copiedText

    height: 70
    radius: 8
    color: Qt.rgba(1, 1, 1, 0.20)

    Rectangle {
        id: disc
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 46
        height: 46
        radius: 23
        color: Qt.rgba(0, 0, 0, 0.6)
        Image {
            anchors.centerIn: parent
            width: 24
            height: 24
            source: AppAssets.image(row.icon)
            sourceSize.width: 48
            sourceSize.height: 48
            fillMode: Image.PreserveAspectFit
        }
    }
    Column {
        anchors { left: disc.right; leftMargin: 12; right: copy.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.label
            color: AppColors.hint
            font: AppFonts.bodyMedium
        }
        Text {
            textFormat: Text.PlainText
            objectName: "factValue"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.value
            color: "white"
            font: AppFonts.titleMedium
            elide: Text.ElideRight
        }
    }
    CopyTextWidget {
        id: copy
        objectName: "copyButton"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 20
        height: 20
        text: row.value
        toastText: row.copiedText
    }
}

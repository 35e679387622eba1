import QtQuick
import Velmora

// A small copy icon: copies its text to the clipboard and shows the toast text, if any.
Item {
    id: root
    property string text
    property string toastText
    implicitWidth: 15
    implicitHeight: 15
    Accessible.role: Accessible.Button
    Accessible.name: "Copy"

    TintedIcon {
        anchors.fill: parent
        source: AppAssets.image("copy.png")
        color: Qt.rgba(1, 1, 1, area.containsMouse ? 1 : 0.7)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -6
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            AppUtil.copyText(root.text)
            if (root.toastText !== "")
                DialogService.showToast(root.toastText)
        }
    }
}

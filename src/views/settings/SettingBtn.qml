import QtQuick
import Velmora

// One button of the settings grid: an icon and a title; dark on light while highlighted.
Rectangle {
    id: btn
    property string title
    property url icon
    property bool highlighted: false
    property bool large: false
    signal hovered(bool inside)
    signal clicked()

    radius: 10
    color: highlighted ? Qt.rgba(1, 1, 1, 0.9) : Qt.rgba(1, 1, 1, 0.10)
    border.width: 1
    border.color: AppColors.faintBorder
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: clicked()

    Row {
        anchors { left: parent.left; leftMargin: btn.large ? 30 : 16; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: btn.large ? 20 : 12
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: btn.large ? 40 : 28
            height: width
            source: btn.icon
            color: btn.highlighted ? AppColors.windowBase : "white"
        }
        Text {
            textFormat: Text.PlainText
            objectName: "settingTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (btn.large ? 60 : 40)
            horizontalAlignment: Text.AlignLeft
            text: btn.title
            color: btn.highlighted ? AppColors.windowBase : "white"
            font.family: AppFonts.family
            font.pixelSize: btn.large ? 20 : 16
            font.bold: true
            elide: Text.ElideRight
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: btn.hovered(true)
        onExited: btn.hovered(false)
        onClicked: btn.clicked()
    }
}

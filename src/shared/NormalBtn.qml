import QtQuick
import Velmora

// Text button: orange with dark text while hovered or focused, bold white text otherwise.
// A label too long for the button scrolls sideways without end at 50 units per second.
Rectangle {
    id: btn
    property string text
    property real btnWidth: 100
    property real btnHeight: 40
    property real cornerRadius: 6
    property color borderColor: "transparent"
    property color background: "transparent"
    property url leadingIcon: ""
    property url trailingIcon: ""
    property real iconSize: 20
    // Lets a caller (or the gallery) show the hovered look.
    property bool highlighted: false
    readonly property bool hot: area.containsMouse || activeFocus || highlighted
    readonly property bool scrolling: label.scrolls
    signal clicked()

    width: btnWidth + 10
    height: btnHeight + 10
    radius: cornerRadius
    color: hot ? AppColors.accent : background
    border.color: borderColor
    border.width: borderColor.a > 0 ? 1 : 0
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, btn.width - 16)
        spacing: 6
        Image {
            visible: btn.leadingIcon != ""
            source: btn.leadingIcon
            width: btn.iconSize
            height: btn.iconSize
            sourceSize.width: Math.round(width * 2)
            sourceSize.height: Math.round(height * 2)
            anchors.verticalCenter: parent.verticalCenter
        }
        ScrollingText {
            id: label
            text: btn.text
            color: btn.hot ? AppColors.windowBase : AppColors.text
            font.family: AppFonts.family
            font.pixelSize: 15
            font.bold: !btn.hot
            maxWidth: btn.width - 16 - (btn.leadingIcon != "" ? btn.iconSize + 6 : 0)
                      - (btn.trailingIcon != "" ? btn.iconSize + 6 : 0)
            anchors.verticalCenter: parent.verticalCenter
        }
        Image {
            visible: btn.trailingIcon != ""
            source: btn.trailingIcon
            width: btn.iconSize
            height: btn.iconSize
            sourceSize.width: Math.round(width * 2)
            sourceSize.height: Math.round(height * 2)
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: btn.clicked()
    }
}

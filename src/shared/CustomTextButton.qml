import QtQuick
import Qt5Compat.GraphicalEffects
import Velmora

// Round button, 60 across: amber with a blue icon while hovered, clear with a dark icon
// otherwise (unless an icon colour is given).
Item {
    id: btn
    property url icon
    property real iconSize: 30
    property color iconColor: "transparent"
    property bool mirrorIcon: false
    // A dark halo around the icon, for buttons that float over the picture.
    property bool shadow: false
    property string text
    property bool highlighted: false
    readonly property bool hot: area.containsMouse || activeFocus || highlighted
    signal clicked()

    implicitWidth: 60 + (label.visible ? label.implicitWidth + 8 : 0)
    implicitHeight: 60
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Rectangle {
        id: circle
        // Anchored, so that the label stays inside the button in right-to-left languages.
        anchors.left: parent.left
        width: 60
        height: 60
        radius: 30
        color: btn.hot ? AppColors.amber : "transparent"
        TintedIcon {
            anchors.centerIn: parent
            width: btn.iconSize
            height: btn.iconSize
            source: btn.icon
            mirror: btn.mirrorIcon
            color: btn.hot ? "#FF1E88E5" : (btn.iconColor.a > 0 ? btn.iconColor : "black")
            layer.enabled: btn.shadow
            layer.effect: DropShadow {
                color: Qt.rgba(0, 0, 0, 0.8)
                radius: 6
                samples: 13
                spread: 0.3
            }
        }
    }
    Text {
        id: label
        textFormat: Text.PlainText
        visible: btn.text !== ""
        text: btn.text
        color: "white"
        font: AppFonts.titleMedium
        anchors { left: circle.right; leftMargin: 8; verticalCenter: circle.verticalCenter }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: btn.clicked()
    }
}

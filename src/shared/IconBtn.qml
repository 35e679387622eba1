import QtQuick
import Qt5Compat.GraphicalEffects
import Velmora

// Icon button: an orange diagonal gradient and a white border while active, a faint border
// otherwise; it follows the mouse with a short animation.
Item {
    id: btn
    property url icon
    property real iconSize: 24
    property bool active: false
    readonly property bool hot: area.containsMouse || activeFocus
    signal clicked()

    implicitWidth: 48
    implicitHeight: 48
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: 8
        color: btn.hot && !btn.active ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        Behavior on color { ColorAnimation { duration: 100 } }
    }
    LinearGradient {
        anchors.fill: parent
        source: mask
        visible: btn.active
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: AppColors.gradientStart }
            GradientStop { position: 0.5; color: AppColors.amber }
            GradientStop { position: 1.0; color: AppColors.accent }
        }
        opacity: btn.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: 8
        visible: false
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: btn.active || btn.hot ? "white" : AppColors.faintBorder
        Behavior on border.color { ColorAnimation { duration: 100 } }
    }
    TintedIcon {
        anchors.centerIn: parent
        width: btn.iconSize
        height: btn.iconSize
        source: btn.icon
        color: btn.active ? AppColors.windowBase : "white"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: btn.clicked()
    }
}

import QtQuick
import QtQuick.Window
import Velmora

// One menu entry: a round icon, widened with its title while the menu is expanded.
Item {
    id: btn
    property string title
    property string icon
    property bool selected: false
    property bool expanded: false
    signal clicked()

    readonly property bool large: Window.width > 1400 && Window.height > 800
    readonly property real circle: large ? 55 : 50

    // The room its title needs, and the width it takes while expanded (the menu gives every
    // entry the width of its longest title).
    readonly property real titleWidth: titleText.implicitWidth
    property real expandedWidth: 260
    width: expanded ? expandedWidth : circle
    height: circle
    Behavior on width { NumberAnimation { duration: 100 } }
    activeFocusOnTab: true
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Rectangle {
        id: ring
        objectName: "menuIcon"
        // The title follows it on the side the layout direction gives.
        anchors.left: parent.left
        width: btn.circle
        height: btn.circle
        radius: width / 2
        border.width: btn.selected ? 2 : 0
        border.color: "#FF27E50E"
        gradient: Gradient {
            GradientStop { position: 0.0; color: btn.selected ? "black" : "#FF3A3A3A" }
            GradientStop { position: 1.0; color: btn.selected ? "#FF1DB309" : "#FF2A2A2A" }
        }

        Image {
            anchors.centerIn: parent
            visible: btn.selected
            height: 30
            width: 30
            source: AppAssets.image(btn.icon)
            fillMode: Image.PreserveAspectFit
        }
        TintedIcon {
            anchors.centerIn: parent
            visible: !btn.selected
            height: 30
            width: 30
            source: AppAssets.image(btn.icon)
            color: "white"
        }
    }

    Text {
        textFormat: Text.PlainText
        id: titleText
        objectName: "menuTitle"
        visible: btn.expanded
        anchors.left: ring.right
        anchors.leftMargin: 14
        anchors.verticalCenter: ring.verticalCenter
        text: btn.title
        elide: Text.ElideRight
        width: btn.width - ring.width - 14
        font.family: AppFonts.family
        font.pixelSize: btn.large ? 20 : 18
        color: area.containsMouse ? "white"
             : btn.selected ? "#FFFFA726" : Qt.rgba(1, 1, 1, 0.54)
    }

    // Where the keyboard is; Tab walks the menu.
    Rectangle {
        objectName: "menuFocusFrame"
        visible: btn.activeFocus
        anchors.fill: parent
        anchors.margins: -4
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: AppColors.accent
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: btn.clicked()
    }
}

import QtQuick
import Velmora

// One guide line: start and stop (in the user's time format), then the title on one line.
// The programme on air is drawn in light orange. A future one can carry a reminder: a bell
// shows it, Enter or a click sets or removes it.
Item {
    id: root
    property string startText
    property string stopText
    property string title
    property bool current: false
    property bool canRemind: false
    property bool reminded: false
    signal clicked()
    signal remindToggled()

    Keys.onReturnPressed: if (canRemind || reminded) remindToggled()
    Keys.onEnterPressed: if (canRemind || reminded) remindToggled()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: 4
        visible: root.activeFocus
        color: Qt.rgba(1, 1, 1, 0.10)
        border.color: AppColors.accent
        border.width: 1
    }

    implicitHeight: 30

    Text {
        id: times
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: root.startText + " - " + root.stopText
        color: root.current ? "#FFFFCC80" : "white"
        font.family: AppFonts.family
        font.pixelSize: 15
    }
    Text {
        textFormat: Text.PlainText
        objectName: "programTitle"
        anchors.left: times.right
        anchors.leftMargin: 14
        anchors.right: bell.visible ? bell.left : parent.right
        anchors.rightMargin: bell.visible ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        text: root.title
        color: times.color
        font.family: AppFonts.family
        font.pixelSize: 15
        font.bold: root.current
    }
    TintedIcon {
        id: bell
        objectName: "reminderMark"
        visible: root.reminded
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: AppAssets.image("clock.png")
        color: AppColors.accent
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (root.canRemind || root.reminded)
                root.remindToggled()
            else
                root.clicked()
        }
    }
}

import QtQuick
import QtQuick.Window
import Velmora

// A channel tile of the search rows: the logo fitted in a rounded box (framed white when
// selected), the favourite mark over it and the name below it; with a guide, the programme on
// air (with how far it has gone) and the next one with its start under the name.
Item {
    id: root
    property string title
    property string icon
    property bool liked: false
    property bool selected: false
    // From the guide, empty without one.
    property string nowTitle
    property real nowProgress: 0
    property string nextTitle
    property string nextTime
    readonly property bool hasGuide: nowTitle !== "" || nextTitle !== ""
    // The mouse entered the tile, at this point of the window.
    signal hovered(point at)
    signal clicked()

    readonly property bool large: AppUtil.isFullScreen(Window.width, Window.height)

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.margins: 5
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: root.selected ? 2 : 0
        border.color: "white"

        RoundedPicture {
            id: logo
            objectName: "channelLogo"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: name.top }
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            radius: root.large ? 6 : 4
            url: root.icon
            fillMode: Image.PreserveAspectFit
            placeholder: Component { DefaultImageWidget { isChannel: true } }
        }
        Item {
            id: name
            anchors { left: parent.left; right: parent.right; bottom: guideLines.top }
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.bottomMargin: root.hasGuide ? 4 : 0
            height: 24
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                active: root.selected
                sourceComponent: ScrollingText {
                    // The engine sees ids from outside a component; Qt 6.4's qmllint does not.
                    maxWidth: name.width // qmllint disable unqualified
                    text: root.title // qmllint disable unqualified
                    color: "white"
                    font.family: AppFonts.family
                    font.pixelSize: 17
                    font.bold: true
                    running: root.selected // qmllint disable unqualified
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "title"
                visible: !root.selected
                anchors.fill: parent
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 17
                font.bold: true
            }
        }
        Column {
            id: guideLines
            objectName: "guideLines"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.bottomMargin: 10
            visible: root.hasGuide
            height: visible ? implicitHeight : 0
            spacing: 3
            Text {
                objectName: "nowTitle"
                visible: root.nowTitle !== ""
                width: parent.width
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.nowTitle
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 14
            }
            Rectangle {
                objectName: "nowProgress"
                visible: root.nowTitle !== ""
                width: parent.width
                height: 2
                radius: 1
                color: Qt.rgba(1, 1, 1, 0.15)
                Rectangle {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width * Math.max(0, Math.min(1, root.nowProgress))
                    radius: 1
                    color: AppColors.accent
                }
            }
            Text {
                objectName: "nextTitle"
                visible: root.nextTitle !== ""
                width: parent.width
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.nextTime + "  " + root.nextTitle
                color: Qt.rgba(1, 1, 1, 0.55)
                font.family: AppFonts.family
                font.pixelSize: 12
            }
        }
        LikedWatchdWidget {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 5 }
            showRating: false
            liked: root.liked
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: if (containsMouse) root.hovered(mapToItem(null, mouseX, mouseY))
        onClicked: root.clicked()
    }
}

import QtQuick
import QtQuick.Window
import Velmora

// A channel tile of the search rows: the logo fitted in a rounded box (framed white when
// selected), the favourite mark over it and the name below it.
Item {
    id: root
    property string title
    property string icon
    property bool liked: false
    property bool selected: false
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
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors.margins: 10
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

import QtQuick
import QtQuick.Window
import Velmora

// One poster tile: the picture (the default picture while it loads or when it fails), the
// resume bar of a movie, the favourite mark and rating, and the title strip.
Item {
    id: root
    property bool isMovie: true
    property string title
    property string icon
    property string rating
    property bool liked: false
    property real progress: 0
    property bool selected: false
    // The picture a detail screen's poster flies from.
    readonly property Item posterItem: poster
    signal hovered()
    signal clicked()

    readonly property bool large: AppUtil.isFullScreen(Window.width, Window.height)

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: root.selected ? 0 : 3
        radius: root.large ? 10 : 6
        color: "black"
        border.width: root.selected ? 2 : 0
        border.color: "white"
        clip: true

        NetworkImage {
            id: poster
            objectName: "poster"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: card.border.width
            height: (card.height - 2 * card.border.width) * 17 / 20
            url: root.icon
            placeholder: Component { ContentDefaultImage {} }
        }
        Rectangle {
            objectName: "resumeBar"
            visible: root.isMovie && root.progress > 0
            anchors.left: poster.left
            anchors.bottom: poster.bottom
            height: 5
            width: poster.width * Math.floor(root.progress * 10) / 10
            color: AppColors.accent
        }
        LikedWatchdWidget {
            anchors.left: poster.left
            anchors.right: poster.right
            anchors.top: poster.top
            anchors.margins: 6
            rating: root.rating
            liked: root.liked
        }
        Rectangle {
            id: strip
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: poster.bottom
            anchors.bottom: parent.bottom
            anchors.margins: card.border.width
            anchors.topMargin: 0
            color: root.selected ? AppColors.accent : "black"
            // Made for the selected tile only: its two copies of the title are each laid out,
            // which a grid of tiles made anew at every search key would pay for every tile.
            Loader {
                anchors.centerIn: parent
                active: root.selected
                sourceComponent: ScrollingText {
                    // The engine sees ids from outside a component; Qt 6.4's qmllint does not.
                    maxWidth: strip.width - 12 // qmllint disable unqualified
                    text: root.title // qmllint disable unqualified
                    color: "white"
                    font.family: AppFonts.family
                    font.pixelSize: 14
                    font.bold: true
                    running: root.selected // qmllint disable unqualified
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                visible: !root.selected
                text: root.title
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Qt.rgba(1, 1, 1, 0.6)
                font.family: AppFonts.family
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: if (containsMouse) root.hovered()
        onClicked: root.clicked()
    }
}

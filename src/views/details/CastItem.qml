import QtQuick
import Velmora

// One cast member: the photo (the default person picture in orange while it loads and when
// it fails) framed in white while highlighted, and the name below it.
Item {
    id: tile
    property string name
    property string icon
    property bool highlighted: false
    property bool large: false
    signal entered()
    signal clicked()

    Rectangle {
        id: frame
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: tile.height - 50
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: tile.highlighted ? "white" : "transparent"
        RoundedPicture {
            anchors { fill: parent; margins: 2 }
            radius: 8
            url: tile.icon
            // The shipped person picture is a whole placeholder, drawn as it is.
            placeholder: Component {
                Image {
                    source: AppAssets.image("default_user.png")
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
    }
    Text {
        textFormat: Text.PlainText
        anchors { top: frame.bottom; topMargin: 10; left: parent.left; right: parent.right }
        text: tile.name
        color: "white"
        font { family: AppFonts.family; pixelSize: tile.large ? 15 : 13 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: tile.entered()
        onClicked: tile.clicked()
    }
}

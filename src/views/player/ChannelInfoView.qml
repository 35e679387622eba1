import QtQuick
import Velmora

// The channel rows of the bottom bar: picture and name, then the programme on air and the
// next one.
Column {
    id: view
    property channelGuide guide
    property string videoSize
    spacing: 10

    Row {
        spacing: 10
        Item {
            width: 50; height: 50
            NetworkImage {
                anchors.fill: parent
                url: view.guide.icon
                fillMode: Image.PreserveAspectFit
                placeholder: Component { ContentDefaultImage {} }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: view.width - 60
            text: view.guide.title
            color: "white"
            font: AppFonts.headlineSmall
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
    }
    Item {
        width: parent.width
        height: 24
        visible: view.guide.current.text !== "" || view.guide.next.text !== ""
        Row {
            anchors.left: parent.left
            width: parent.width / 2 - 50
            spacing: 8
            LiveMarkWidget { objectName: "currentLiveMark"; visible: view.guide.current.onAir }
            Text {
                visible: view.guide.current.onAir && view.videoSize !== ""
                text: view.videoSize; color: "white"; font.pixelSize: 17
            }
            Text {
                objectName: "currentProgramme"
                text: view.guide.current.text
                color: "white"; font.pixelSize: 17; elide: Text.ElideRight
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            layoutDirection: Qt.RightToLeft
            LiveMarkWidget { objectName: "nextLiveMark"; visible: view.guide.next.onAir }
            Text {
                objectName: "nextProgramme"
                text: view.guide.next.text
                color: "white"; font.pixelSize: 17; elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}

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
            objectName: "channelBarLogo"
            width: 50; height: 50
            NetworkImage {
                anchors.fill: parent
                url: view.guide.icon
                fillMode: Image.PreserveAspectFit
                placeholder: Component { ContentDefaultImage {} }
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "channelBarName"
            anchors.verticalCenter: parent.verticalCenter
            width: view.width - 60
            // Set, so that it mirrors with the layout and stays beside the logo.
            horizontalAlignment: Text.AlignLeft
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
        // Each programme keeps to its half, 100 apart: a long title ends in an ellipsis
        // instead of running into the other one.
        Row {
            id: currentRow
            anchors.left: parent.left
            width: parent.width / 2 - 50
            spacing: 8
            LiveMarkWidget { id: currentMark; objectName: "currentLiveMark"; visible: view.guide.current.onAir }
            Text {
                id: currentSize
                textFormat: Text.PlainText
                visible: view.guide.current.onAir && view.videoSize !== ""
                text: view.videoSize; color: "white"; font.pixelSize: 17
            }
            Text {
                textFormat: Text.PlainText
                objectName: "currentProgramme"
                width: Math.max(0, Math.min(implicitWidth, currentRow.width
                                            - (currentMark.visible ? currentMark.width + currentRow.spacing : 0)
                                            - (currentSize.visible ? currentSize.width + currentRow.spacing : 0)))
                text: view.guide.current.text
                color: "white"; font.pixelSize: 17; elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }
        Row {
            id: nextRow
            anchors.right: parent.right
            width: parent.width / 2 - 50
            spacing: 8
            layoutDirection: Qt.RightToLeft
            LiveMarkWidget { id: nextMark; objectName: "nextLiveMark"; visible: view.guide.next.onAir }
            Text {
                textFormat: Text.PlainText
                objectName: "nextProgramme"
                width: Math.max(0, Math.min(implicitWidth, nextRow.width
                                            - (nextMark.visible ? nextMark.width + nextRow.spacing : 0)))
                text: view.guide.next.text
                color: "white"; font.pixelSize: 17; elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}

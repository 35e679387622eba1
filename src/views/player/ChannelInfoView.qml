import QtQuick
import Velmora

// The channel rows of the bottom bar: picture and name, then the programme on air and the
// next one.
Column {
    id: view
    property var info: ({})
    property string videoSize
    spacing: 10

    Row {
        spacing: 10
        Item {
            width: 50; height: 50
            NetworkImage {
                anchors.fill: parent
                url: view.info.icon || ""
                fillMode: Image.PreserveAspectFit
                placeholder: Component { ContentDefaultImage {} }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: view.width - 60
            text: view.info.title || ""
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
        visible: !!(view.info.current && view.info.current.text) || !!(view.info.next && view.info.next.text)
        Row {
            anchors.left: parent.left
            width: parent.width / 2 - 50
            spacing: 8
            LiveMarkWidget { visible: !!(view.info.current && view.info.current.onAir) }
            Text {
                visible: !!(view.info.current && view.info.current.onAir) && view.videoSize !== ""
                text: view.videoSize; color: "white"; font.pixelSize: 17
            }
            Text {
                text: view.info.current ? (view.info.current.text || "") : ""
                color: "white"; font.pixelSize: 17; elide: Text.ElideRight
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            layoutDirection: Qt.RightToLeft
            LiveMarkWidget { visible: !!(view.info.next && view.info.next.onAir) }
            Text {
                text: view.info.next ? (view.info.next.text || "") : ""
                color: "white"; font.pixelSize: 17; elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}

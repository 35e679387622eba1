import QtQuick
import Velmora

// A rating badge and a heart badge; with both, they sit at the two ends of the row.
Item {
    id: root
    property string rating: ""
    property bool showRating: true
    property bool liked: false
    implicitHeight: 25

    function ratingText(value) {
        const number = Number(value)
        return (value === "" || isNaN(number)) ? "0.0" : number.toFixed(1)
    }

    Rectangle {
        visible: root.showRating
        width: 30
        height: 20
        radius: 4
        color: AppColors.amber
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: root.ratingText(root.rating)
            color: AppColors.windowBase
            font.family: AppFonts.family
            font.pixelSize: 11
            font.bold: true
        }
    }
    Rectangle {
        visible: root.liked
        width: 25
        height: 25
        radius: 6
        color: Qt.rgba(1, 1, 1, 0.24)
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        Image {
            anchors.centerIn: parent
            width: 16
            height: 16
            source: AppAssets.image("heart_filled.png")
            sourceSize { width: 32; height: 32 }
        }
    }
}

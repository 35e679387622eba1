import QtQuick
import Velmora

// The poster and, beside it, the title with the favourite mark, the facts row, the synopsis,
// the genre and the buttons: the first one plays, then the trailer (when there is one) and
// the favourite toggle. The poster carries the tag the browser's tile carries.
Item {
    id: root
    property DetailScreenModel model
    property string playText
    property real buttonWidth: 180
    property real posterGap: 30
    // The first button looks chosen while the keyboard is on the buttons and on none of the
    // others.
    property bool playHighlighted: false
    readonly property Item playButton: playButton
    // The codec chip on the faint background of the rating chip.
    property bool shadedCodec: false
    signal play()
    implicitHeight: Math.max(poster.height, column.implicitHeight)

    RoundedPicture {
        id: poster
        objectName: "poster"
        property string transitionTag: "content-" + root.model.itemId
        anchors { left: parent.left; top: parent.top }
        width: 250
        height: 350
        url: root.model.poster
        fillMode: Image.Stretch
        placeholder: Component { ContentDefaultImage { padding: 20 } }
        errorPicture: Component { ContentDefaultImage { name: "err_image.png" } }
        // Once laid out, so that the flight knows where it lands.
        Component.onCompleted: Qt.callLater(() => PosterFlight.arrive(transitionTag, poster)) // qmllint disable type
    }

    Column {
        id: column
        anchors { left: poster.right; leftMargin: root.posterGap; right: parent.right; rightMargin: 10; top: parent.top }
        spacing: 12

        Row {
            spacing: 10
            width: parent.width
            Text {
                textFormat: Text.PlainText
                objectName: "detailTitle"
                width: Math.min(implicitWidth, parent.width - (likedMark.visible ? 45 : 0))
                text: root.model.title
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 40
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
            Image {
                id: likedMark
                objectName: "likedMark"
                visible: root.model.liked
                anchors.verticalCenter: parent.verticalCenter
                height: 35
                width: 35
                source: AppAssets.image("heart_filled.png")
                sourceSize { width: 70; height: 70 }
            }
        }

        Row {
            objectName: "facts"
            width: parent.width
            spacing: 7
            Text {
                textFormat: Text.PlainText
                objectName: "factYear"
                visible: root.model.year !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.year + " ."
                color: "white"
                font { family: AppFonts.family; pixelSize: 20 }
            }
            Image {
                visible: root.model.runningTime !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: AppAssets.image("clock.png")
                sourceSize { width: 36; height: 36 }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "factRunningTime"
                visible: root.model.runningTime !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.runningTime + " ."
                color: "white"
                font { family: AppFonts.family; pixelSize: 18 }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "factLanguages"
                visible: root.model.languages !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.languages + " " + qsTrId("language")
                color: "white"
                font { family: AppFonts.family; pixelSize: 18 }
            }
            Rectangle {
                objectName: "codecChip"
                visible: root.model.codec !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: codecText.implicitWidth + 16
                height: codecText.implicitHeight + 6
                radius: 5
                color: root.shadedCodec ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
                border.color: Qt.rgba(1, 1, 1, 0.5)
                border.width: 1
                Text {
                    id: codecText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.model.codec
                    color: "white"
                    font { family: AppFonts.family; pixelSize: 15 }
                }
            }
            Rectangle {
                objectName: "ratingChip"
                visible: root.model.rating !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: ratingText.implicitWidth + 16
                height: ratingText.implicitHeight + 6
                radius: 5
                color: Qt.rgba(1, 1, 1, 0.1)
                Row {
                    id: ratingText
                    anchors.centerIn: parent
                    spacing: 4
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        source: AppAssets.image("star.png")
                        sourceSize { width: 28; height: 28 }
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: root.model.rating
                        color: "white"
                        font { family: AppFonts.family; pixelSize: 15 }
                    }
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "synopsis"
            width: parent.width
            text: root.model.synopsis
            color: Qt.rgba(1, 1, 1, 0.5)
            font { family: AppFonts.family; pixelSize: 18 }
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }

        Row {
            objectName: "genre"
            visible: root.model.genre !== ""
            width: parent.width
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: AppAssets.image("list.png")
                sourceSize { width: 36; height: 36 }
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.genre
                color: Qt.rgba(1, 1, 1, 0.5)
                font { family: AppFonts.family; pixelSize: 18 }
            }
        }

        Item { width: 1; height: 18 }

        Row {
            objectName: "buttons"
            width: parent.width
            spacing: 10
            // Left and Right step along the buttons (KeyNavigation follows the layout direction).
            NormalBtn {
                id: playButton
                objectName: "playButton"
                btnWidth: root.buttonWidth - 10
                btnHeight: 35
                text: root.playText
                leadingIcon: AppAssets.image("play.png")
                highlighted: root.playHighlighted && !trailerButton.activeFocus && !favoriteButton.activeFocus
                focus: true
                // The row ends here: the arrows stay on the buttons.
                KeyNavigation.left: playButton
                KeyNavigation.right: trailerButton.visible ? trailerButton : favoriteButton
                onClicked: root.play()
            }
            NormalBtn {
                id: trailerButton
                objectName: "trailerButton"
                visible: root.model.trailerId !== ""
                btnWidth: root.buttonWidth - 10
                btnHeight: 35
                text: qsTrId("trailer")
                leadingIcon: AppAssets.image("play.png")
                KeyNavigation.left: playButton
                KeyNavigation.right: favoriteButton
                onClicked: root.model.openTrailer()
            }
            // Wide enough for both of its labels (bold, as the button shows them at rest), so
            // that a click does not move the row and no language's label has to scroll.
            TextMetrics {
                id: addLabel
                font { family: AppFonts.family; pixelSize: 15; bold: true }
                text: qsTrId("favorite")
            }
            TextMetrics {
                id: removeLabel
                font: addLabel.font
                text: qsTrId("remove_favorites")
            }
            NormalBtn {
                id: favoriteButton
                objectName: "favoriteButton"
                // NormalBtn keeps 16 of padding and the icon with its spacing from its width.
                btnWidth: Math.max(root.buttonWidth - 10,
                                   Math.ceil(Math.max(addLabel.advanceWidth, removeLabel.advanceWidth))
                                   + 16 + iconSize + 6 - 10 + 2)
                btnHeight: 35
                text: root.model.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                leadingIcon: AppAssets.image(root.model.liked ? "heart_filled.png" : "heart.png")
                KeyNavigation.left: trailerButton.visible ? trailerButton : playButton
                KeyNavigation.right: favoriteButton
                onClicked: root.model.toggleFavorite()
            }
        }
    }
}

import QtQuick
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Velmora

// A cast member's films: the highlighted film's poster behind everything, its details with
// Find Movie and the trailer, and the row of films at the bottom. Left and Right move the
// highlight, Enter finds the film, Escape goes back.
FocusScope {
    id: screen
    objectName: "castMoviesScreen"
    focus: true
    readonly property bool large: AppUtil.isFullScreen(Window.width, Window.height)

    // Built with what the screen was pushed to show; the page owns it.
    required property CastMoviesScreenModel viewModel
    Component.onCompleted: screen.viewModel.start()
    Keys.onPressed: event => { event.accepted = screen.viewModel.handleKey(AppUtil.readingKey(event.key, LayoutMirroring.enabled)) }

    DetailBackdrop {
        anchors.fill: parent
        url: screen.viewModel.selectedIcon
        loading: screen.viewModel.loading
    }

    Row {
        id: header
        anchors { left: parent.left; top: parent.top; margins: 20 }
        spacing: 14
        DetailHeader {
            anchors.verticalCenter: parent.verticalCenter
            onBack: screen.viewModel.back()
        }
        RoundedPicture {
            objectName: "memberPicture"
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            url: screen.viewModel.picture
            placeholder: Component {
                Image {
                    source: AppAssets.image("default_user.png")
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "memberName"
            anchors.verticalCenter: parent.verticalCenter
            text: screen.viewModel.name
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: AppFonts.family
            font.pixelSize: 38
        }
    }

    Item {
        id: details
        objectName: "castDetails"
        visible: !screen.viewModel.loading && screen.viewModel.selectedIndex >= 0
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 40; topMargin: 20 }
        height: card.height

        Rectangle {
            id: card
            anchors { left: parent.left; top: parent.top }
            width: screen.large ? 270 : 200
            height: screen.large ? 400 : 300
            radius: 12
            color: "transparent"
            layer.enabled: true
            layer.effect: DropShadow {
                color: Qt.rgba(1, 1, 1, 0.25)
                radius: 12
                samples: 25
            }
            RoundedPicture {
                objectName: "selectedPoster"
                anchors.fill: parent
                radius: 12
                url: screen.viewModel.selectedIcon
                placeholder: Component { ContentDefaultImage {} }
            }
        }

        Column {
            anchors { left: card.right; leftMargin: 50; right: parent.right; top: parent.top }
            spacing: 20
            Text {
                textFormat: Text.PlainText
                objectName: "selectedTitle"
                width: parent.width
                text: screen.viewModel.selectedTitle
                color: "white"
                font: AppFonts.headlineLarge
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Row {
                width: parent.width
                spacing: 20
                Text {
                    textFormat: Text.PlainText
                    objectName: "selectedReleaseDate"
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.viewModel.selectedReleaseDate
                    color: "white"
                    font { family: AppFonts.family; pixelSize: 16 }
                }
                Rectangle {
                    objectName: "voteChip"
                    anchors.verticalCenter: parent.verticalCenter
                    width: voteText.implicitWidth + 16
                    height: voteText.implicitHeight + 6
                    radius: 5
                    color: Qt.rgba(1, 1, 1, 0.1)
                    Text {
                        id: voteText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: screen.viewModel.selectedVote
                        color: "white"
                        font { family: AppFonts.family; pixelSize: 15 }
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "selectedOverview"
                width: parent.width
                text: screen.viewModel.selectedOverview
                color: Qt.rgba(1, 1, 1, 0.7)
                font { family: AppFonts.family; pixelSize: 18 }
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }
        Row {
            anchors { left: card.right; leftMargin: 50; bottom: card.bottom }
            spacing: 20
            NormalBtn {
                objectName: "findMovieButton"
                btnWidth: 190
                btnHeight: 35
                text: qsTrId("find_movie")
                leadingIcon: AppAssets.image("search.png")
                activeFocusOnTab: false
                onClicked: screen.viewModel.findMovie(-1)
            }
            NormalBtn {
                objectName: "trailerButton"
                visible: screen.viewModel.selectedHasTrailer
                btnWidth: 190
                btnHeight: 30
                text: qsTrId("trailer")
                leadingIcon: AppAssets.image("play.png")
                activeFocusOnTab: false
                onClicked: screen.viewModel.openTrailer()
            }
        }
    }

    ListView {
        id: films
        objectName: "filmRow"
        visible: count > 0
        anchors { left: parent.left; leftMargin: 40; right: parent.right; bottom: parent.bottom; bottomMargin: 20 }
        height: screen.large ? 300 : 230
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: screen.viewModel.entries
        currentIndex: screen.viewModel.selectedIndex
        highlightFollowsCurrentItem: false
        delegate: Item {
            id: filmCell
            required property int index
            required property string title
            required property string icon
            width: film.width
            height: film.height
            CastMovieItem {
                id: film
                objectName: "castMovieItem"
                title: filmCell.title
                icon: filmCell.icon
                // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                large: screen.large // qmllint disable unqualified
                pictureWidth: screen.large ? 200 : 150 // qmllint disable unqualified
                pictureHeight: screen.large ? 280 : 210 // qmllint disable unqualified
                highlighted: screen.viewModel.selectedIndex === filmCell.index // qmllint disable unqualified
                onEntered: screen.viewModel.select(filmCell.index) // qmllint disable unqualified
                onClicked: screen.viewModel.findMovie(filmCell.index) // qmllint disable unqualified
            }
        }
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
    }
}

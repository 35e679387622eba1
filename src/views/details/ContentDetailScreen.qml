import QtQuick
import QtQuick.Window
import Velmora

// One movie: backdrop, poster, facts, synopsis, Watch Now, the trailer, the favourite toggle
// and the cast row. Left and Right step along the buttons, Enter presses the one with the
// keyboard; Down moves into the cast row, where the keys are the view model's: the arrows
// move along it, Up and Tab leave it, Enter opens the highlighted member, Escape goes back.
FocusScope {
    id: screen
    objectName: "contentDetailScreen"
    focus: true
    readonly property bool large: AppUtil.isFullScreen(Window.width, Window.height)

    // Built with what the screen was pushed to show; the page owns it.
    required property ContentDetailScreenModel viewModel
    Component.onCompleted: screen.viewModel.start()
    Keys.onPressed: event => { event.accepted = screen.viewModel.handleKey(AppUtil.readingKey(event.key, LayoutMirroring.enabled)) }

    DetailBackdrop {
        anchors.fill: parent
        url: screen.viewModel.backdrop
        loading: screen.viewModel.loading
    }

    Flickable {
        anchors.fill: parent
        contentHeight: page.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: page
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            spacing: 20

            DetailHeader {
                width: parent.width
                heading: qsTrId("movies")
                onBack: screen.viewModel.back()
            }

            DetailInfo {
                id: info
                width: parent.width
                model: screen.viewModel
                playText: qsTrId("watch_now")
                buttonWidth: 180
                playHighlighted: !screen.viewModel.castFocused
                onPlay: screen.viewModel.watchNow()
            }

            Column {
                objectName: "castSection"
                visible: castRow.count > 0
                width: parent.width
                spacing: 10
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTrId("cast")
                    color: "white"
                    font { family: AppFonts.family; pixelSize: 18 }
                    horizontalAlignment: Text.AlignLeft
                }
                ListView {
                    id: castRow
                    objectName: "castRow"
                    width: parent.width
                    height: screen.large ? 210 : 180
                    orientation: ListView.Horizontal
                    spacing: 12
                    clip: true
                    model: screen.viewModel.cast
                    // The view model moves through the cast; the row only holds the keyboard.
                    keyNavigationEnabled: false
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: Item {
                        id: castCell
                        required property int index
                        required property string name
                        required property string icon
                        // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                        height: castRow.height // qmllint disable unqualified
                        width: (height - 50) * 0.6
                        CastItem {
                            objectName: "castItem"
                            anchors.fill: parent
                            name: castCell.name
                            icon: castCell.icon
                            large: screen.large // qmllint disable unqualified
                            highlighted: screen.viewModel.selectedCast === castCell.index // qmllint disable unqualified
                            onEntered: screen.viewModel.selectCast(castCell.index, false) // qmllint disable unqualified
                            onClicked: screen.viewModel.openCast(castCell.index) // qmllint disable unqualified
                        }
                    }
                    NumberAnimation {
                        id: castScroll
                        target: castRow
                        property: "contentX"
                        duration: 200
                        easing.type: Easing.OutCubic
                    }
                    Connections {
                        target: screen.viewModel
                        // The buttons keep the keyboard while the cast row does not.
                        function onCastSelectionChanged() {
                            if (screen.viewModel.castFocused)
                                castRow.forceActiveFocus()
                            else if (castRow.activeFocus)
                                info.playButton.forceActiveFocus()
                        }
                        function onScrollToCast(index) {
                            const from = castRow.contentX
                            castRow.positionViewAtIndex(index, ListView.Beginning)
                            const to = castRow.contentX
                            castRow.contentX = from
                            castScroll.from = from
                            castScroll.to = to
                            castScroll.restart()
                        }
                    }
                }
            }
        }
    }
}

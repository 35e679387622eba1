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

    ContentDetailScreenModel { id: vm }
    Component.onCompleted: vm.start()
    Keys.onPressed: event => { event.accepted = vm.handleKey(AppUtil.readingKey(event.key, LayoutMirroring.enabled)) }

    DetailBackdrop {
        anchors.fill: parent
        url: vm.backdrop
        loading: vm.loading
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
                onBack: vm.back()
            }

            DetailInfo {
                id: info
                width: parent.width
                model: vm
                playText: qsTrId("watch_now")
                buttonWidth: 180
                playHighlighted: !vm.castFocused
                onPlay: vm.watchNow()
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
                    model: vm.cast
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
                            highlighted: vm.selectedCast === castCell.index // qmllint disable unqualified
                            onEntered: vm.selectCast(castCell.index, false) // qmllint disable unqualified
                            onClicked: vm.openCast(castCell.index) // qmllint disable unqualified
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
                        target: vm
                        // The buttons keep the keyboard while the cast row does not.
                        function onCastSelectionChanged() {
                            if (vm.castFocused)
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

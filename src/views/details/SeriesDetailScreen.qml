import QtQuick
import QtQuick.Window
import Velmora

// One series: backdrop, poster, facts, synopsis, Play, the trailer, the favourite toggle, the
// season tabs and the episodes of the chosen season. Escape goes back; the rest is by mouse.
FocusScope {
    id: screen
    objectName: "seriesDetailScreen"
    focus: true
    readonly property bool large: AppUtil.isFullScreen(Window.width, Window.height)
    readonly property int columns: large ? 5 : 4

    // Built with what the screen was pushed to show; the page owns it.
    required property SeriesDetailScreenModel viewModel
    Component.onCompleted: screen.viewModel.start()
    Keys.onPressed: event => { event.accepted = screen.viewModel.handleKey(event.key) }

    DetailBackdrop {
        anchors.fill: parent
        url: screen.viewModel.backdrop
        loading: screen.viewModel.loading
    }

    Flickable {
        id: pageFlick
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
                heading: qsTrId("series")
                onBack: screen.viewModel.back()
            }

            DetailInfo {
                width: parent.width
                model: screen.viewModel
                playText: qsTrId("play")
                buttonWidth: 150
                posterGap: 40
                shadedCodec: true
                onPlay: screen.viewModel.playEpisod(-1)
            }

            Item {
                width: parent.width
                height: 48
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 3
                    color: Qt.rgba(1, 1, 1, 0.1)
                }
                ListView {
                    id: tabs
                    objectName: "seasonTabs"
                    anchors.fill: parent
                    orientation: ListView.Horizontal
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    spacing: 6
                    model: screen.viewModel.seasons
                    currentIndex: screen.viewModel.selectedSeasonIndex
                    delegate: Item {
                        id: tab
                        required property int index
                        required property string title
                        objectName: "seasonTab"
                        // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                        readonly property bool chosen: screen.viewModel.selectedSeasonIndex === index // qmllint disable unqualified
                        width: tabText.implicitWidth + 32
                        height: tabs.height // qmllint disable unqualified
                        Text {
                            id: tabText
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: tab.title
                            color: tab.chosen ? "white" : "grey"
                            font: AppFonts.titleMedium
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: 3
                            color: "red"
                            visible: tab.chosen
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: screen.viewModel.selectSeason(tab.index) // qmllint disable unqualified
                        }
                    }
                    onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
                }
            }

            GridView {
                id: grid
                objectName: "episodGrid"
                readonly property real tileWidth: width / screen.columns
                readonly property real rowHeight: tileWidth / 1.2 + 20
                width: parent.width
                height: Math.max(Window.width / (screen.columns * 1.2)
                                 * Math.min(count / screen.columns + 1, 2) + 20,
                                 screen.large ? 300 : 270)
                cellWidth: tileWidth
                cellHeight: rowHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: screen.viewModel.episods
                delegate: Item {
                    id: cell
                    required property int index
                    required property string icon
                    required property string title
                    required property string overview
                    required property string duration
                    required property real progress
                    // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                    width: grid.cellWidth // qmllint disable unqualified
                    height: grid.cellHeight // qmllint disable unqualified
                    EpisodItem {
                        objectName: "episodItem"
                        anchors { fill: parent; leftMargin: 3; rightMargin: 3; bottomMargin: 20 }
                        seriesPoster: screen.viewModel.poster // qmllint disable unqualified
                        icon: cell.icon
                        title: cell.title
                        overview: cell.overview
                        progress: cell.progress
                        minutes: screen.viewModel.minutesOf(cell.duration) // qmllint disable unqualified
                        label: "S" + (screen.viewModel.selectedSeasonIndex + 1) + " E" + (cell.index + 1) // qmllint disable unqualified
                        selected: screen.viewModel.selectedEpisodIndex === cell.index // qmllint disable unqualified
                        onClicked: screen.viewModel.playEpisod(cell.index) // qmllint disable unqualified
                    }
                }
                Timer {
                    id: backToTop
                    interval: 100
                    onTriggered: grid.positionViewAtBeginning()
                }
                Connections {
                    target: screen.viewModel
                    function onSeasonChosen() { backToTop.restart() }
                    function onSelectionChanged() {
                        if (screen.viewModel.selectedEpisodIndex >= 0)
                            grid.positionViewAtIndex(screen.viewModel.selectedEpisodIndex, GridView.Contain)
                    }
                }
            }
        }
    }
}

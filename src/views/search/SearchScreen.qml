import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Velmora

// Search over channels, movies and series: the search field and the sort button above up to
// three rows of tiles (Live, Movies, Series). The home screen shows it as its first entry; the
// filmography opens it as a page with Back and a title. Arrows move between the field and the
// tiles, Enter opens the selected tile.
HomePage {
    id: screen
    objectName: "searchScreen"
    focus: true
    // A SearchPageRequest when pushed over another screen: the page form on its text.
    property var request

    readonly property alias model: vm
    readonly property bool large: AppUtil.isFullScreen(Window.width, Window.height)

    SearchScreenModel {
        id: vm
        // Set while the page is made, before the rows' tiles are: they are made once, with
        // the rows the request asks for.
        request: screen.request
        onOpenPageRequested: name => screen.openPageRequested(name)
        onSearchFieldRequested: search.forceActiveFocus()
        onOrderApplied: screen.scrollRowsTo(0, 300)
        // Another set of rows starts from the top.
        onRowsChanged: {
            rowScroll.stop()
            rows.contentY = 0
        }
        onItemSelected: (kind, index, scroll) => screen.showItem(kind, index, scroll)
        // New matches show from their first tile.
        onRowReplaced: kind => screen.stripOf(kind).positionViewAtBeginning()
    }

    // The page form is opened to search; the home screen only shows the field: a field holding
    // the keyboard blinks its cursor, redrawing the whole window at rest. Typing still goes
    // there (below).
    Component.onCompleted: if (vm.pageForm) search.forceActiveFocus()
    Keys.onPressed: event => {
        // The page closes with Escape as the other pages over the home screen do; in the
        // home form Escape belongs to the home screen.
        if (event.key === Qt.Key_Escape && vm.pageForm) {
            vm.goBack()
            event.accepted = true
            return
        }
        event.accepted = vm.handleKey(AppUtil.readingKey(event.key, LayoutMirroring.enabled))
        if (!event.accepted && screen.typeIntoField(event))
            event.accepted = true
    }
    // A letter typed while the keyboard is elsewhere on the screen starts the search with it.
    function typeIntoField(event: KeyEvent): bool {
        const printable = event.text.length > 0 && event.text.charCodeAt(0) >= 0x20
                          && event.text.charCodeAt(0) !== 0x7f
        if (!printable || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return false
        const field = search.field
        field.forceActiveFocus()
        field.insert(field.cursorPosition, event.text)
        vm.setSearchText(field.text)
        return true
    }

    function stripOf(kind: int): ListView {
        return kind === SearchScreenModel.Channel ? liveStrip
             : kind === SearchScreenModel.Movie ? movieStrip : seriesStrip
    }
    function rowOf(kind: int): Item {
        return kind === SearchScreenModel.Channel ? liveRow
             : kind === SearchScreenModel.Movie ? movieRow : seriesRow
    }
    // Where the mouse last entered a tile. Tiles moving under a resting mouse (a row scrolled
    // by the keys, new matches) report an enter at the same place: that is no choice of the
    // user's and leaves the selection to the keys.
    property point lastHover: Qt.point(-1, -1)
    function hoverTile(kind: int, index: int, at: point) {
        if (at.x === lastHover.x && at.y === lastHover.y)
            return
        lastHover = at
        vm.selectItem(kind, index, false)
    }
    function scrollRowsTo(y: real, duration: int) {
        // Rows shown or hidden just now are placed on the next polish: place them first.
        rowColumn.forceLayout()
        rowScroll.duration = duration
        rowScroll.to = Math.max(0, Math.min(y, rows.contentHeight - rows.height))
        rowScroll.restart()
    }
    // A tile chosen by the keyboard: its row scrolls it into view (and the row list to the
    // row for a row's first tile), then it takes the keyboard. A tile the mouse passes over is
    // only selected: tiles moving under a resting mouse while the user types must not take
    // the keyboard from the search field.
    function showItem(kind: int, index: int, scroll: bool) {
        const strip = stripOf(kind)
        rowColumn.forceLayout()
        strip.currentIndex = index
        if (!scroll)
            return
        strip.positionViewAtIndex(index, ListView.Contain)
        if (index === 0)
            scrollRowsTo(rowOf(kind).y, 200)
        strip.forceActiveFocus()
    }

    Item {
        id: header
        visible: vm.pageForm
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        height: vm.pageForm ? back.height : 0
        DetailHeader {
            id: back
            heading: qsTrId("search")
            onBack: vm.goBack()
        }
    }

    SearchView {
        id: search
        objectName: "searchView"
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.top: header.bottom
        anchors.topMargin: 20
        width: screen.large ? 500 : 400
        iconOnLeft: false
        hint: qsTrId("search")
        text: vm.searchText
        focus: vm.pageForm
        onEdited: text => vm.setSearchText(text)
        // Up and Down always lead to the tiles; Left and Right only while there is no text to
        // move the cursor in. They start from the field, whatever tile the mouse selected.
        Keys.priority: Keys.BeforeItem
        Keys.onPressed: event => {
            const arrows = event.key === Qt.Key_Up || event.key === Qt.Key_Down
            const sideways = event.key === Qt.Key_Left || event.key === Qt.Key_Right
            if (arrows || (sideways && search.field.text === "")) {
                vm.selectItem(SearchScreenModel.None, -1, false)
                event.accepted = vm.handleKey(AppUtil.readingKey(event.key, LayoutMirroring.enabled))
            }
        }
    }
    OrderByBtn {
        id: order
        objectName: "orderButton"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: search.verticalCenter
        currentIndex: vm.sortOrder
        onChosen: index => vm.sortOrder = index
    }

    LoadingWidget {
        objectName: "searchLoading"
        anchors.centerIn: rows
        size: 80
        visible: vm.loading
    }
    // The load's progress under the indicator while the home screen waits for the playlist.
    Column {
        visible: vm.loading && !vm.pageForm
        anchors.horizontalCenter: rows.horizontalCenter
        anchors.top: rows.verticalCenter
        anchors.topMargin: 70
        width: Math.min(rows.width - 60, 600)
        spacing: 16
        Text {
            textFormat: Text.PlainText
            objectName: "loadingText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: AppColors.hint
            font: AppFonts.titleLarge
            text: qsTrId("loading_content")
        }
        ProgressBar {
            objectName: "loadProgress"
            width: parent.width
            from: 0
            to: Math.max(1, screen.bloc?.listsTotal ?? 0)
            value: screen.bloc?.listsDone ?? 0
            indeterminate: (screen.bloc?.listsTotal ?? 0) === 0
        }
    }

    Flickable {
        id: rows
        objectName: "searchRows"
        visible: !vm.loading
        anchors { left: parent.left; right: parent.right; top: search.bottom; bottom: parent.bottom }
        anchors.topMargin: 20
        anchors.leftMargin: 30
        clip: true
        contentWidth: width
        contentHeight: rowColumn.height
        boundsBehavior: Flickable.StopAtBounds
        NumberAnimation on contentY {
            id: rowScroll
            running: false
            easing.type: Easing.OutCubic
        }

        Column {
            id: rowColumn
            width: rows.width
            spacing: 10

            SearchRow {
                id: liveRow
                objectName: "liveRow"
                visible: vm.liveShown
                // A fixed title, the same in every language.
                title: "Live"
                height: 200 + titleHeight
                ListView {
                    id: liveStrip
                    objectName: "liveStrip"
                    anchors.fill: parent
                    keyNavigationEnabled: false
                    orientation: ListView.Horizontal
                    model: vm.channels
                    cacheBuffer: 0
                    reuseItems: true
                    highlightFollowsCurrentItem: false
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: SearchChannelItem {
                        required title
                        required icon
                        required liked
                        required property string guideNow
                        required property real guideProgress
                        required property string guideNext
                        required property string guideNextTime
                        required property int index
                        objectName: "channelTile" + index
                        width: 250
                        height: 200
                        nowTitle: guideNow
                        nowProgress: guideProgress
                        nextTitle: guideNext
                        nextTime: guideNextTime
                        // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                        selected: vm.selectedKind === SearchScreenModel.Channel && vm.selectedIndex === index // qmllint disable unqualified
                        onHovered: at => screen.hoverTile(SearchScreenModel.Channel, index, at) // qmllint disable unqualified
                        onClicked: vm.clickItem(SearchScreenModel.Channel, index) // qmllint disable unqualified
                    }
                }
            }
            SearchRow {
                id: movieRow
                objectName: "movieRow"
                visible: vm.moviesShown
                title: qsTrId("movies")
                height: 350 + titleHeight
                ListView {
                    id: movieStrip
                    objectName: "movieStrip"
                    anchors.fill: parent
                    keyNavigationEnabled: false
                    orientation: ListView.Horizontal
                    model: vm.movies
                    cacheBuffer: 0
                    reuseItems: true
                    highlightFollowsCurrentItem: false
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: SearchItem {
                        id: movieTile
                        required property string recordId
                        required title
                        required icon
                        required property int index
                        objectName: "movieTile" + index
                        width: 200
                        height: 350
                        selected: vm.selectedKind === SearchScreenModel.Movie && vm.selectedIndex === index // qmllint disable unqualified
                        onHovered: at => screen.hoverTile(SearchScreenModel.Movie, index, at) // qmllint disable unqualified
                        onClicked: {
                            PosterFlight.depart("content-" + movieTile.recordId, movieTile.posterItem,
                                                movieTile.icon)
                            vm.clickItem(SearchScreenModel.Movie, movieTile.index) // qmllint disable unqualified
                        }
                    }
                }
            }
            SearchRow {
                id: seriesRow
                objectName: "seriesRow"
                visible: vm.seriesShown
                title: qsTrId("series")
                height: 350 + titleHeight
                ListView {
                    id: seriesStrip
                    objectName: "seriesStrip"
                    anchors.fill: parent
                    keyNavigationEnabled: false
                    orientation: ListView.Horizontal
                    model: vm.series
                    cacheBuffer: 0
                    reuseItems: true
                    highlightFollowsCurrentItem: false
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: SearchItem {
                        id: seriesTile
                        required property string recordId
                        required title
                        required icon
                        required property int index
                        objectName: "seriesTile" + index
                        width: 200
                        height: 350
                        selected: vm.selectedKind === SearchScreenModel.Series && vm.selectedIndex === index // qmllint disable unqualified
                        onHovered: at => screen.hoverTile(SearchScreenModel.Series, index, at) // qmllint disable unqualified
                        onClicked: {
                            PosterFlight.depart("content-" + seriesTile.recordId, seriesTile.posterItem,
                                                seriesTile.icon)
                            vm.clickItem(SearchScreenModel.Series, seriesTile.index) // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}

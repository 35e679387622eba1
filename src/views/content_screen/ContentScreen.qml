import QtQuick
import QtQuick.Window
import Velmora

// The movies or series browser: the header with the title, the search field and the sort
// button, the category column and the poster grid. The keyboard moves between them with the
// arrows; Enter chooses, Escape goes back (from the grid to the column, from the column out).
FocusScope {
    id: page
    objectName: "contentScreen"
    property bool series: false
    signal leaveRequested()

    readonly property alias model: vm
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property int columns: AppUtil.isFullScreen(Window.width, Window.height) ? 6 : 5
    // The arrow that leads from the grid to the column, whichever side the column is on.
    readonly property int towardsColumn: mirrored ? Qt.Key_Right : Qt.Key_Left
    readonly property int towardsGrid: mirrored ? Qt.Key_Left : Qt.Key_Right

    // Which of the title (0), search field, column, grid and sort button (4) has the keyboard;
    // -1 while none does.
    readonly property int focusedPart: title.activeFocus ? 0
                                       : search.activeFocus ? 1
                                       : categoryList.activeFocus ? 2
                                       : grid.activeFocus ? 3
                                       : order.activeFocus ? 4 : -1
    function focusPart(part: int) {
        const parts = [title, search, categoryList, grid, order]
        parts[part].forceActiveFocus()
    }

    // Opens the tile at `index`; its poster flies to the detail screen.
    function open(index: int) {
        const cell = grid.itemAtIndex(index)
        if (cell)
            PosterFlight.depart("content-" + cell.recordId, cell.tile.posterItem, cell.icon) // qmllint disable
        vm.openContent(index)
    }

    ContentScreenModel {
        id: vm
        series: page.series
        onKindChanged: {
            categoryList.positionViewAtBeginning()
            grid.positionViewAtBeginning()
            categoryList.currentIndex = vm.selectedCategoryIndex
        }
        onCategoryChosen: index => {
            grid.positionViewAtBeginning()
            grid.currentIndex = 0
            categoryList.currentIndex = index
            categoryList.forceActiveFocus()
        }
        onSortOrderChanged: grid.positionViewAtBeginning()
        onContentsReplaced: grid.positionViewAtBeginning()
        onSelectionChanged: {
            if (grid.currentIndex === vm.selectedContentIndex)
                return
            // A tile under the pointer is on screen already; scrolling to it would fight the wheel.
            grid.following = false
            grid.currentIndex = vm.selectedContentIndex
            grid.following = true
        }
    }

    LoadingWidget {
        objectName: "contentLoading"
        anchors.centerIn: parent
        size: 80
        visible: vm.loading
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 10
        visible: !vm.loading

        Text {
            id: title
            textFormat: Text.PlainText
            objectName: "contentTitle"
            anchors.left: parent.left
            // Beside the home screen's logo, which reaches into the content area.
            anchors.leftMargin: 40
            anchors.verticalCenter: search.verticalCenter
            // With the keyboard it reads as the way back: Enter leaves the page.
            text: (activeFocus ? (page.mirrored ? "\u203A " : "\u2039 ") : "")
                  + qsTrId(vm.series ? "series" : "movies")
            color: activeFocus ? AppColors.accent : AppColors.text
            font: AppFonts.headlineLarge
            Keys.onEscapePressed: categoryList.forceActiveFocus()
            Keys.onDownPressed: categoryList.forceActiveFocus()
        }
        SearchView {
            id: search
            objectName: "contentSearch"
            anchors.left: title.right
            anchors.leftMargin: 30
            anchors.top: parent.top
            width: 300
            hint: qsTrId(vm.series ? "search_series" : "search_movies")
            tabStop: false
            text: vm.searchText
            onEdited: text => vm.setSearchText(text)
            onFinished: grid.forceActiveFocus()
            Keys.onDownPressed: categoryList.forceActiveFocus()
            Keys.onEscapePressed: categoryList.forceActiveFocus()
        }
        OrderByBtn {
            id: order
            objectName: "orderButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: search.verticalCenter
            currentIndex: vm.sortOrder
            activeFocusOnTab: false
            onChosen: index => vm.sortOrder = index
            Keys.onDownPressed: grid.forceActiveFocus()
            Keys.onEscapePressed: grid.forceActiveFocus()
        }

        CategoryColumn {
            id: categoryList
            objectName: "categoryList"
            anchors.left: parent.left
            anchors.top: search.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            width: parent.width / 5
            focus: true
            // The page's focus positions lead Tab (ContentsScreen).
            activeFocusOnTab: false
            categories: vm.categories
            dragImageShare: 0.25
            Keys.onEscapePressed: page.leaveRequested()
            Keys.onPressed: event => {
                if (event.key === page.towardsGrid && grid.count > 0) {
                    grid.forceActiveFocus()
                    event.accepted = true
                } else if (event.key === Qt.Key_Back) {
                    page.leaveRequested()
                    event.accepted = true
                }
            }
        }

        GridView {
            id: grid
            objectName: "contentGrid"
            anchors.left: categoryList.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.top: categoryList.top
            anchors.bottom: parent.bottom
            clip: true
            model: vm.contents
            // Only tiles on screen ask for their pictures; a tile scrolled away is reused,
            // which cancels its picture's request.
            cacheBuffer: 0
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            // Each cell holds a tile and the 10-unit gap after it.
            cellWidth: Math.floor(width / page.columns)
            cellHeight: (cellWidth - 10) / 0.6 + 10
            highlightFollowsCurrentItem: false
            Component.onCompleted: currentIndex = vm.selectedContentIndex

            delegate: Item {
                id: cell
                required property string recordId
                required property string title
                required property string icon
                required property string rating
                required property bool liked
                required property real progress
                required property int index
                width: grid.cellWidth // qmllint disable unqualified
                height: grid.cellHeight // qmllint disable unqualified
                readonly property alias tile: tile
                ContentItem {
                    id: tile
                    objectName: "tile" + cell.index
                    anchors.left: parent.left
                    anchors.top: parent.top
                    width: parent.width - 10
                    height: parent.height - 10
                    isMovie: !vm.series // qmllint disable unqualified
                    title: cell.title
                    icon: cell.icon
                    rating: cell.rating
                    liked: cell.liked
                    progress: cell.progress
                    selected: cell.index === vm.selectedContentIndex // qmllint disable unqualified
                    onHovered: vm.selectContent(cell.index) // qmllint disable unqualified
                    onClicked: {
                        grid.currentIndex = cell.index // qmllint disable unqualified
                        page.open(cell.index) // qmllint disable unqualified
                    }
                }
            }

            property bool following: true
            onCurrentIndexChanged: {
                if (!activeFocus)
                    return
                // The keyboard's tile stays in view.
                if (following && currentIndex >= 0)
                    positionViewAtIndex(currentIndex, GridView.Contain)
                vm.selectContent(currentIndex)
            }
            onActiveFocusChanged: if (activeFocus && currentIndex >= 0) vm.selectContent(currentIndex)
            Keys.onReturnPressed: page.open(currentIndex)
            Keys.onEnterPressed: page.open(currentIndex)
            Keys.onEscapePressed: categoryList.forceActiveFocus()
            Keys.onPressed: event => {
                if (event.key === page.towardsColumn && currentIndex % page.columns === 0) {
                    categoryList.forceActiveFocus()
                    event.accepted = true
                } else if (event.key === Qt.Key_Up && currentIndex < page.columns) {
                    search.forceActiveFocus()
                    event.accepted = true
                } else if (event.key === Qt.Key_Back) {
                    categoryList.forceActiveFocus()
                    event.accepted = true
                }
            }
        }
    }
}

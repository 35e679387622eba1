import QtQuick
import QtQuick.Window
import Velmora

// The main screen: logo, collapsible menu on the left (on the right in right-to-left
// languages) and the chosen screen beside it. The main frame gives it the keyboard when it is
// shown.
FocusScope {
    id: home
    objectName: "homeScreen"
    focus: true

    HomeScreenModel { id: vm }
    Component.onCompleted: {
        vm.start()
        showContent()
        // The first page comes with the screen; the others are made over several frames, so
        // that a page over 100k items never stalls the window.
        content.asynchronous = true
        // Their types are read and compiled now, on the engine's loader thread, rather than
        // when the user first opens them.
        const urls = vm.pageUrls
        const made = []
        for (let i = 0; i < urls.length; ++i)
            made.push(Qt.createComponent(urls[i], Component.Asynchronous))
        preloaded = made
    }
    property var preloaded: []
    Keys.onEscapePressed: vm.onExit()

    // The page in the content area; every page the menu opens is one. (Qt 6.4's qmllint
    // knows a loader's item only as an object.)
    // qmllint disable type
    readonly property HomePage page: content.item
    // qmllint enable type
    function showContent() {
        // A page left in full screen gives the menu back.
        vm.menuShown = true
        // The same page (movies and series) only changes its entry.
        const same = String(content.source) === String(vm.contentUrl)
        if (home.page && same && vm.contentKept) {
            home.page.entryIndex = vm.contentIndex
            return
        }
        // setSource() with the address already loaded would leave the Loader empty.
        if (same)
            content.source = ""
        content.setSource(vm.contentUrl, { entryIndex: vm.contentIndex, bloc: vm.contentBloc })
    }
    Connections {
        target: vm
        function onContentChanged() { home.showContent() }
    }
    Connections {
        target: home.page
        // A page that is left by the keyboard goes back to the home entry.
        function onLeaveRequested() { vm.onClick(MenuEntry.Home) }
        function onMenuShownRequested(shown: bool) { vm.menuShown = shown }
        function onOpenPageRequested(name: string) { vm.openPage(name) }
        function onEntryRequested(index: int) { vm.onClick(index) }
    }

    Loader {
        id: content
        objectName: "homeContent"
        focus: true
        anchors.fill: parent
        anchors.leftMargin: vm.menuShown ? 90 : 0
        anchors.rightMargin: vm.menuShown ? 30 : 0
    }
    LoadingWidget {
        objectName: "homeContentLoading"
        anchors.centerIn: content
        size: 80
        visible: content.status === Loader.Loading
    }
    // A press in the content area folds the menu and still reaches the content.
    MouseArea {
        anchors.fill: content
        onPressed: mouse => { vm.menuExpanded = false; mouse.accepted = false }
    }

    LoadProblemBanner {
        anchors.horizontalCenter: content.horizontalCenter
        anchors.bottom: content.bottom
        anchors.bottomMargin: 40
        // Only over the pages whose lists it is about.
        messageKey: vm.showsLists ? vm.loadProblemKey : ""
        storedShown: vm.storedListsShown
        onReload: vm.reload()
    }

    // Anchored, not placed by x, so that both follow the layout direction.
    Image {
        objectName: "logo"
        visible: vm.menuShown
        anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 30 }
        width: 100
        height: 60
        source: AppAssets.image("logo.png")
        fillMode: Image.PreserveAspectFit
    }

    HomeMenuView {
        objectName: "homeMenu"
        visible: vm.menuShown
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        entries: vm.entries
        selectedIndex: vm.selectedIndex
        expanded: vm.menuExpanded
        onHoverChanged: inside => vm.menuExpanded = inside
        onEntryClicked: index => vm.onClick(index)
    }
}

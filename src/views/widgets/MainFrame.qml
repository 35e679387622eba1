import QtQuick
import QtQuick.Controls
import Velmora

// What the main window shows: the frame with its title bar, the page stack the navigator
// drives, and the dialogs above every page. The keyboard goes to the current page unless a
// dialog holds it.
Item {
    id: mainFrame
    property bool rightToLeft: false
    property bool gallery: false
    // The screen shown first; the navigator decides from there. Empty: none.
    property string firstScreen: "SplashScreen"

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    // The current page gets the keyboard, unless a dialog has it; then the page gets it when
    // the last dialog closes.
    function focusCurrentPage() {
        if (pages.currentItem)
            pages.currentItem.focus = true
        if (!dialogs.activeFocus)
            pages.forceActiveFocus()
    }

    BackgroundWidget {
        anchors.fill: parent
        // The small picture-in-picture window and full screen show only the picture.
        showTitleBar: !WindowController.pictureInPicture && !WindowController.fullScreen
        resizable: !WindowController.fullScreen

        Loader {
            anchors.fill: parent
            active: mainFrame.gallery
            focus: mainFrame.gallery
            sourceComponent: GalleryPage {}
        }

        // The page stack; the navigator decides what it holds.
        StackView {
            id: pages
            objectName: "pages"
            anchors.fill: parent
            visible: !mainFrame.gallery
            focus: !mainFrame.gallery

            // Later, so that the Connections below are in place.
            Component.onCompleted: {
                // Qt 6.4's own QtQml type description lists Qt.callLater as a value, not a method.
                if (!mainFrame.gallery && mainFrame.firstScreen !== "")
                    Qt.callLater(() => Navigator.replaceAll(mainFrame.firstScreen)) // qmllint disable type
            }
        }
        // Outside the StackView: clear() destroys what is declared inside it.
        Connections {
            target: Navigator
            function onReplacedAll(url, properties) {
                pages.clear(StackView.Immediate)
                pages.push(url, properties, StackView.Immediate)
                mainFrame.focusCurrentPage()
            }
            function onPushed(url, properties) {
                // A page pushed with its view model keeps it for as long as it lives.
                Navigator.handOver(pages.push(url, properties))
                mainFrame.focusCurrentPage()
            }
            function onPopped() {
                pages.pop()
                mainFrame.focusCurrentPage()
            }
        }
    }

    // A poster flying from a tile to its place on the detail screen the tile opened; the
    // poster there shows once the flight has landed.
    NetworkImage {
        id: flyingPoster
        objectName: "flyingPoster"
        visible: false
        url: PosterFlight.url
        property Item target: null
        Connections {
            target: PosterFlight
            function onArrived(target: Item) {
                // Where the poster rests once the page has finished moving in.
                const page = pages.currentItem
                const resting = page ? target.mapToItem(page, 0, 0, target.width, target.height)
                                     : target.mapToItem(null, 0, 0, target.width, target.height)
                const origin = pages.mapToItem(null, 0, 0)
                const from = PosterFlight.from
                flyingPoster.x = from.x
                flyingPoster.y = from.y
                flyingPoster.width = from.width
                flyingPoster.height = from.height
                flight.toX = origin.x + resting.x
                flight.toY = origin.y + resting.y
                flight.toWidth = resting.width
                flight.toHeight = resting.height
                flyingPoster.target = target
                target.opacity = 0
                flyingPoster.visible = true
                flight.restart()
            }
        }
        ParallelAnimation {
            id: flight
            property real toX
            property real toY
            property real toWidth
            property real toHeight
            readonly property int duration: 350
            NumberAnimation { target: flyingPoster; property: "x"; to: flight.toX; duration: flight.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: flyingPoster; property: "y"; to: flight.toY; duration: flight.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: flyingPoster; property: "width"; to: flight.toWidth; duration: flight.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: flyingPoster; property: "height"; to: flight.toHeight; duration: flight.duration; easing.type: Easing.OutCubic }
            onFinished: {
                if (flyingPoster.target)
                    flyingPoster.target.opacity = 1
                flyingPoster.target = null
                flyingPoster.visible = false
            }
        }
    }

    // Alt+N, left unused by the pages, reaches the reminders shown.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_N && (event.modifiers & Qt.AltModifier) && reminderNotices.reach())
            event.accepted = true
    }

    // Over every page, under the dialogs.
    ReminderNotices {
        id: reminderNotices
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 56
        anchors.rightMargin: 20
        visible: !mainFrame.gallery && count > 0
        restFocus: pages
    }

    DialogHost {
        id: dialogs
        restFocus: pages
    }
}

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
                pages.push(url, properties)
                mainFrame.focusCurrentPage()
            }
            function onPopped() {
                pages.pop()
                mainFrame.focusCurrentPage()
            }
        }
    }

    DialogHost {
        id: dialogs
        restFocus: pages
    }
}

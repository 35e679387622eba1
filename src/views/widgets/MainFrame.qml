import QtQuick
import QtQuick.Controls
import Velmora

// What the main window shows: the frame with its title bar, the page stack the navigator
// drives, and the dialogs above every page.
Item {
    id: mainFrame
    property bool rightToLeft: false
    property bool gallery: false
    // The screen shown first; the navigator decides from there. Empty: none.
    property string firstScreen: "SplashScreen"

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    BackgroundWidget {
        anchors.fill: parent
        // The small picture-in-picture window shows only the picture.
        showTitleBar: !WindowController.pictureInPicture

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
            }
            function onPushed(url, properties) { pages.push(url, properties) }
            function onPopped() { pages.pop() }
        }
    }

    DialogHost {}
}

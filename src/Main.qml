import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Velmora

// The main window. The window controller sizes, centres and shows it.
Window {
    id: root
    title: "Velmora"
    flags: Qt.Window | Qt.FramelessWindowHint
    minimumWidth: 1300
    minimumHeight: 800
    width: 1300
    height: 800
    visible: false
    color: AppColors.windowBase

    LayoutMirroring.enabled: MyApp.rightToLeft
    LayoutMirroring.childrenInherit: true

    BackgroundWidget {
        anchors.fill: parent
        // The small picture-in-picture window shows only the picture.
        showTitleBar: !WindowController.pictureInPicture

        Loader {
            anchors.fill: parent
            active: MyApp.galleryMode
            focus: MyApp.galleryMode
            sourceComponent: GalleryPage {}
        }

        // The page stack; the navigator decides what it holds.
        StackView {
            id: pages
            objectName: "pages"
            anchors.fill: parent
            visible: !MyApp.galleryMode
            focus: !MyApp.galleryMode

            // Later, so that the Connections below are in place.
            Component.onCompleted: {
                // Qt 6.4's own QtQml type description lists Qt.callLater as a value, not a method.
                if (!MyApp.galleryMode)
                    Qt.callLater(() => Navigator.replaceAll("SplashScreen")) // qmllint disable type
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

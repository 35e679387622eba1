import QtQuick
import QtQuick.Window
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

    MainFrame {
        anchors.fill: parent
        rightToLeft: MyApp.rightToLeft
        gallery: MyApp.galleryMode
    }
}

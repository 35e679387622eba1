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

    LayoutMirroring.enabled: MyApp.rightToLeft
    LayoutMirroring.childrenInherit: true

    BackgroundWidget {
        anchors.fill: parent
        showTitleBar: true

        SplashScreen {
            anchors.fill: parent
        }
    }
}

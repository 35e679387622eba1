import QtQuick
import Velmora

// The first screen. Shows the logo while the program starts.
Item {
    id: splash
    objectName: "splashScreen"

    Image {
        anchors.centerIn: parent
        source: "qrc:/Velmora/assets/images/logo.png"
        width: 128
        height: 128
        fillMode: Image.PreserveAspectFit
    }
}

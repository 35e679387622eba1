import QtQuick
import Velmora

// Behind a detail screen: a picture stretched over the whole screen (nothing while it loads
// or when it fails) under 87 % black, and the loading animation over everything while
// `loading`.
Item {
    id: root
    property string url
    property bool loading: false

    NetworkImage {
        objectName: "backdrop"
        anchors.fill: parent
        visible: root.url !== ""
        url: root.url
        fillMode: Image.Stretch
        placeholder: Component { Item {} }
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.87)
    }
    LoadingWidget {
        objectName: "loadingAnimation"
        z: 10
        anchors.centerIn: parent
        size: 80
        visible: root.loading
    }
}

import QtQuick
import Velmora

// A picture from the network through the program's HTTP client and image cache. Only http
// and https addresses of raster pictures load; a placeholder shows while loading and an
// error picture when it fails.
Item {
    id: root
    property string url
    property int fillMode: Image.PreserveAspectCrop
    property Component placeholder: Component { DefaultImageWidget {} }
    property Component errorPicture: placeholder
    readonly property int status: image.status
    readonly property bool failed: image.status === Image.Error || (url !== "" && image.source == "")

    Image {
        id: image
        anchors.fill: parent
        source: AppUtil.networkImageSource(root.url)
        fillMode: root.fillMode
        asynchronous: true
        cache: true
        sourceSize.width: Math.round(root.width * 2)
        sourceSize.height: Math.round(root.height * 2)
    }
    Loader {
        anchors.fill: parent
        active: image.status !== Image.Ready
        sourceComponent: root.failed || root.url === "" ? root.errorPicture : root.placeholder
    }
}

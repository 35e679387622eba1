pragma Singleton
import QtQuick

QtObject {
    readonly property color accent: "#FFFFA726"
    readonly property color panel: "#FF141414"
    readonly property color windowBase: "#FF281D17"
    readonly property color titleBar: Qt.rgba(0, 0, 0, 0.87)
    readonly property color text: "#FFFFFFFF"
}

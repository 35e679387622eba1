pragma Singleton
import QtQuick

QtObject {
    readonly property color accent: "#FFFFA726"
    readonly property color amber: "#FFFFB851"
    readonly property color gradientStart: "#FFFFC268"
    readonly property color panel: "#FF141414"
    readonly property color windowBase: "#FF281D17"
    readonly property color titleBar: Qt.rgba(0, 0, 0, 0.87)
    readonly property color text: "#FFFFFFFF"
    readonly property color hint: Qt.rgba(1, 1, 1, 0.54)
    readonly property color faintBorder: Qt.rgba(1, 1, 1, 0.10)
    readonly property color error: "#FFE53935"
    readonly property color placeholderGrey: "#9BB4B0B0"
}

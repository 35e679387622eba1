pragma Singleton
import QtQuick

// Pictures shipped with the program, looked up by file name.
QtObject {
    readonly property string base: "qrc:/Velmora/assets/images/"
    function image(name) { return base + name }
}

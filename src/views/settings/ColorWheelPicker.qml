import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The colour picker: a colour wheel in a popup. Every pick is reported at once through
// `picked`; OK, Enter, Escape or a click beside it close it.
Popup {
    id: picker
    objectName: "colorWheelPicker"
    property string title
    property color color: "white"
    property real hue: 0
    property real saturation: 0
    property real brightness: 1
    signal picked(color value)

    modal: true
    focus: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        color: "#FF101010"
        radius: 8
        border.width: 1
        border.color: AppColors.accent
    }

    onAboutToShow: {
        hue = Math.max(0, color.hsvHue)
        saturation = color.hsvSaturation
        brightness = color.hsvValue
        picker.contentItem.forceActiveFocus()
    }
    function pick(h, s, v) {
        hue = (h + 1) % 1
        saturation = Math.min(1, Math.max(0, s))
        brightness = Math.min(1, Math.max(0, v))
        picked(Qt.hsva(hue, saturation, brightness, 1))
    }

    contentItem: ColorWheel {
        title: picker.title
        hue: picker.hue
        saturation: picker.saturation
        brightness: picker.brightness
        onPicked: (h, s, v) => picker.pick(h, s, v)
        onDone: picker.close()
    }
}

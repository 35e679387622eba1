import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A colour wheel (hue around, saturation outwards) with a brightness slider. Every pick is
// reported at once through `picked`; the arrows move the pick, Enter or Escape close.
Popup {
    id: picker
    objectName: "colorWheelPicker"
    property string title
    property color color: "white"
    signal picked(color value)
    readonly property real wheelSize: 220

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

    property real hue: 0
    property real saturation: 0
    property real brightness: 1

    onAboutToShow: {
        hue = Math.max(0, color.hsvHue)
        saturation = color.hsvSaturation
        brightness = color.hsvValue
        content.forceActiveFocus()
    }
    function pick(h, s, v) {
        hue = (h + 1) % 1
        saturation = Math.min(1, Math.max(0, s))
        brightness = Math.min(1, Math.max(0, v))
        picked(Qt.hsva(hue, saturation, brightness, 1))
    }

    contentItem: FocusScope {
        id: content
        implicitWidth: picker.wheelSize
        implicitHeight: column.implicitHeight
        Keys.onLeftPressed: picker.pick(picker.hue - 1 / 36, picker.saturation, picker.brightness)
        Keys.onRightPressed: picker.pick(picker.hue + 1 / 36, picker.saturation, picker.brightness)
        Keys.onUpPressed: picker.pick(picker.hue, picker.saturation + 0.1, picker.brightness)
        Keys.onDownPressed: picker.pick(picker.hue, picker.saturation - 0.1, picker.brightness)
        Keys.onReturnPressed: picker.close()
        Keys.onEnterPressed: picker.close()

        Column {
            id: column
            spacing: 12
            Text {
                width: picker.wheelSize
                horizontalAlignment: Text.AlignHCenter
                text: picker.title
                color: "white"
                font: AppFonts.titleMedium
                wrapMode: Text.Wrap
            }
            Canvas {
                id: wheel
                objectName: "colorWheel"
                width: picker.wheelSize
                height: picker.wheelSize
                onPaint: {
                    const ctx = getContext("2d")
                    const size = Math.round(width)
                    const image = ctx.createImageData(size, size)
                    const r = size / 2
                    for (let y = 0; y < size; ++y) {
                        for (let x = 0; x < size; ++x) {
                            const dx = x - r, dy = y - r
                            const d = Math.sqrt(dx * dx + dy * dy)
                            const at = (y * size + x) * 4
                            if (d > r) {
                                image.data[at + 3] = 0
                                continue
                            }
                            const c = Qt.hsva(((Math.atan2(dy, dx) / (2 * Math.PI)) + 1) % 1, d / r, 1, 1)
                            image.data[at] = Math.round(c.r * 255)
                            image.data[at + 1] = Math.round(c.g * 255)
                            image.data[at + 2] = Math.round(c.b * 255)
                            image.data[at + 3] = 255
                        }
                    }
                    ctx.drawImage(image, 0, 0)
                }
                Rectangle {
                    objectName: "wheelMark"
                    width: 14
                    height: 14
                    radius: 7
                    color: "transparent"
                    border.width: 2
                    border.color: "black"
                    x: wheel.width / 2 + Math.cos(picker.hue * 2 * Math.PI) * picker.saturation * wheel.width / 2 - width / 2
                    y: wheel.height / 2 + Math.sin(picker.hue * 2 * Math.PI) * picker.saturation * wheel.height / 2 - height / 2
                }
                MouseArea {
                    anchors.fill: parent
                    function pickAt(mx, my) {
                        const r = wheel.width / 2
                        const dx = mx - r, dy = my - r
                        picker.pick(((Math.atan2(dy, dx) / (2 * Math.PI)) + 1) % 1,
                                    Math.sqrt(dx * dx + dy * dy) / r, picker.brightness)
                    }
                    onPressed: mouse => pickAt(mouse.x, mouse.y)
                    onPositionChanged: mouse => pickAt(mouse.x, mouse.y)
                }
            }
            Slider {
                objectName: "brightnessSlider"
                width: picker.wheelSize
                from: 0
                to: 1
                value: picker.brightness
                focusPolicy: Qt.NoFocus
                onMoved: picker.pick(picker.hue, picker.saturation, value)
            }
            NormalBtn {
                objectName: "pickerDoneButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("ok")
                btnWidth: 100
                btnHeight: 30
                borderColor: AppColors.faintBorder
                onClicked: picker.close()
            }
        }
    }
}

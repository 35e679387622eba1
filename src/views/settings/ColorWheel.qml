import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The colour wheel's content: hue around, saturation outwards, a brightness slider and OK.
// The arrows move the pick; Enter asks to close.
FocusScope {
    id: root
    property string title
    property real hue: 0
    property real saturation: 0
    property real brightness: 1
    readonly property real wheelSize: 220
    signal picked(real hue, real saturation, real brightness)
    signal done()

    implicitWidth: wheelSize
    implicitHeight: column.implicitHeight
    Keys.onLeftPressed: root.picked(root.hue - 1 / 36, root.saturation, root.brightness)
    Keys.onRightPressed: root.picked(root.hue + 1 / 36, root.saturation, root.brightness)
    Keys.onUpPressed: root.picked(root.hue, root.saturation + 0.1, root.brightness)
    Keys.onDownPressed: root.picked(root.hue, root.saturation - 0.1, root.brightness)
    Keys.onReturnPressed: root.done()
    Keys.onEnterPressed: root.done()

    Column {
        id: column
        spacing: 12
        Text {
            textFormat: Text.PlainText
            width: root.wheelSize
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            color: "white"
            font: AppFonts.titleMedium
            wrapMode: Text.Wrap
        }
        Canvas {
            id: wheel
            objectName: "colorWheel"
            width: root.wheelSize
            height: root.wheelSize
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
                x: wheel.width / 2 + Math.cos(root.hue * 2 * Math.PI) * root.saturation * wheel.width / 2 - width / 2
                y: wheel.height / 2 + Math.sin(root.hue * 2 * Math.PI) * root.saturation * wheel.height / 2 - height / 2
            }
            MouseArea {
                anchors.fill: parent
                function pickAt(mx, my) {
                    const r = wheel.width / 2
                    const dx = mx - r, dy = my - r
                    root.picked(((Math.atan2(dy, dx) / (2 * Math.PI)) + 1) % 1,
                                Math.sqrt(dx * dx + dy * dy) / r, root.brightness)
                }
                onPressed: mouse => pickAt(mouse.x, mouse.y)
                onPositionChanged: mouse => pickAt(mouse.x, mouse.y)
            }
        }
        Slider {
            objectName: "brightnessSlider"
            width: root.wheelSize
            from: 0
            to: 1
            value: root.brightness
            focusPolicy: Qt.NoFocus
            onMoved: root.picked(root.hue, root.saturation, value)
        }
        NormalBtn {
            objectName: "pickerDoneButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("ok")
            btnWidth: 100
            btnHeight: 30
            borderColor: AppColors.faintBorder
            onClicked: root.done()
        }
    }
}

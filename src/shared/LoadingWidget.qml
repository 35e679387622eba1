import QtQuick

// A white fading-circle spinner, one turn per 1.2 seconds.
Item {
    id: root
    property real size: 80
    property int dots: 12
    width: size
    height: size

    Item {
        id: ring
        anchors.fill: parent
        Repeater {
            model: root.dots
            Rectangle {
                required property int index
                // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                width: root.size * 0.14 // qmllint disable unqualified
                height: width
                radius: width / 2
                color: "white"
                opacity: 0.15 + 0.85 * (index / (root.dots - 1)) // qmllint disable unqualified
                x: root.size / 2 - width / 2 + (root.size / 2 - width / 2) * Math.cos(2 * Math.PI * index / root.dots) // qmllint disable unqualified
                y: root.size / 2 - height / 2 + (root.size / 2 - height / 2) * Math.sin(2 * Math.PI * index / root.dots) // qmllint disable unqualified
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
            running: root.visible
        }
    }
}

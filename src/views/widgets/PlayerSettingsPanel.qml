import QtQuick
import QtQuick.Controls
import Velmora

// Speed, picture-in-picture corner, subtitle size and aspect, sliding in from the right.
Rectangle {
    id: panel
    required property PlayerSettingsModel model
    width: 300
    height: 630
    radius: 12
    color: Qt.rgba(0.08, 0.08, 0.08, 0.92)
    // Square against the window edge (the left one in right-to-left languages): only the
    // inner corners are rounded.
    Rectangle { anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 12; color: parent.color }
    // A click on the panel between its rows is the panel's, not the player's beneath.
    MouseArea { anchors.fill: parent }

    component Heading: Text {
        objectName: "settingsHeading"
        width: parent.width
        // Mirrored with the layout whatever the text's own direction.
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
        color: "white"
        font: AppFonts.titleLarge
    }

    component RadioRow: Rectangle {
        id: row
        property string label
        property bool selected
        property url icon
        property real iconRotation: 0
        signal chosen()
        width: 280
        height: 40
        color: "transparent"
        Row {
            objectName: "radioRowContent"
            // Anchored, so that the row starts at the panel's start edge in either direction.
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: 10
            Rectangle {
                width: 18; height: 18; radius: 9
                anchors.verticalCenter: parent.verticalCenter
                color: "transparent"
                border.color: row.selected ? AppColors.amber : "white"
                border.width: 2
                Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: AppColors.amber; visible: row.selected }
            }
            TintedIcon {
                visible: String(row.icon) !== ""
                width: 20; height: 20
                anchors.verticalCenter: parent.verticalCenter
                source: row.icon
                rotation: row.iconRotation
            }
            Text { textFormat: Text.PlainText; text: row.label; color: "white"; font: AppFonts.titleMedium; anchors.verticalCenter: parent.verticalCenter }
        }
        MouseArea { anchors.fill: parent; onClicked: row.chosen() }
    }

    Flickable {
        anchors { fill: parent; margins: 10 }
        contentHeight: body.implicitHeight
        clip: true
        Column {
            id: body
            width: parent.width
            Heading { text: qsTrId("play_speed") }
            Repeater {
                model: [0.5, 1.0, 2.0]
                RadioRow {
                    required property real modelData
                    label: "x" + modelData.toFixed(1)
                    // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                    selected: panel.model.speed === modelData // qmllint disable unqualified
                    onChosen: panel.model.chooseSpeed(modelData) // qmllint disable unqualified
                }
            }
            Item { width: 1; height: 30 }
            Heading { text: qsTrId("pip_position") }
            Repeater {
                model: [
                    { corner: 0, key: "pip_bottom_right", turn: 90 },
                    { corner: 1, key: "pip_top_right", turn: 0 },
                    { corner: 2, key: "pip_top_left", turn: -90 }
                ]
                RadioRow {
                    required property var modelData
                    label: qsTrId(modelData.key)
                    icon: AppAssets.image("pip.png")
                    iconRotation: modelData.turn
                    selected: panel.model.pictureCorner === modelData.corner // qmllint disable unqualified
                    onChosen: panel.model.choosePictureCorner(modelData.corner) // qmllint disable unqualified
                }
            }
            Item { width: 1; height: 30 }
            Heading { text: qsTrId("subtitel_size") + " (" + Math.round(panel.model.subtitleSize) + ")" }
            Slider {
                objectName: "subtitleSizeSlider"
                width: 280
                from: 20; to: 100; stepSize: 8
                snapMode: Slider.SnapAlways
                value: panel.model.subtitleSize
                onMoved: panel.model.setSubtitleSizeFromSlider(value)
                ToolTip.visible: pressed
                ToolTip.text: Math.round(value)
            }
            Item { width: 1; height: 30 }
            Heading { text: qsTrId("aspect_rate") }
            Repeater {
                model: ["16 : 9", "4 : 3"]
                RadioRow {
                    required property string modelData
                    required property int index
                    label: modelData
                    selected: panel.model.aspect === index // qmllint disable unqualified
                    onChosen: panel.model.chooseAspect(index) // qmllint disable unqualified
                }
            }
        }
    }
}

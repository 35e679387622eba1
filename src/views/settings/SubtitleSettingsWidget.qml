import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The subtitle settings: on/off, size, text and background colours and a preview. Tab runs
// through the controls; Enter on a colour opens the wheel. Ok stores, Cancel stores nothing.
FocusScope {
    id: root
    objectName: "subtitleSettingsWidget"
    property SubtitleSettingsModel dialogModel
    property int dialogId: 0
    readonly property real rowHeight: 56

    component SettingRow: Item {
        id: row
        property string icon
        property string label
        default property alias control: slot.data
        // The engine sees ids from outside an inline component; Qt 6.4's qmllint does not.
        width: root.width // qmllint disable unqualified
        height: root.rowHeight // qmllint disable unqualified
        TintedIcon {
            id: rowIcon
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 26
            height: 26
            source: AppAssets.image(row.icon)
        }
        Text {
            textFormat: Text.PlainText
            anchors { left: rowIcon.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 170
            horizontalAlignment: Text.AlignLeft
            text: row.label
            color: "white"
            font: AppFonts.bodyLarge
            elide: Text.ElideRight
        }
        Item {
            id: slot
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: row.width - 220
        }
    }

    component Swatch: Rectangle {
        id: swatch
        signal activated()
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 60
        height: 32
        radius: 4
        border.width: activeFocus || swatchArea.containsMouse ? 3 : 1
        border.color: activeFocus || swatchArea.containsMouse ? AppColors.accent : "white"
        activeFocusOnTab: true
        Keys.onReturnPressed: activated()
        Keys.onEnterPressed: activated()
        Keys.onSpacePressed: activated()
        MouseArea {
            id: swatchArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: swatch.activated()
        }
    }

    function accept() {
        root.dialogModel.accept()
        DialogService.close(root.dialogId)
    }
    // Enter submits from any control that does not take it itself.
    Keys.onReturnPressed: root.accept()
    Keys.onEnterPressed: root.accept()

    Column {
        anchors.fill: parent
        spacing: 4

        SettingRow {
            icon: "subtitle.png"
            label: qsTrId("enable_subtitles")
            Switch {
                objectName: "subtitleSwitch"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                focus: true
                // Buttons are left out of the Tab order on this platform unless asked.
                focusPolicy: Qt.StrongFocus
                checked: root.dialogModel !== null && root.dialogModel.enabled
                onToggled: root.dialogModel.enabled = checked
                Keys.onReturnPressed: { toggle(); toggled() }
            }
        }
        SettingRow {
            icon: "subtitle_size.png"
            label: qsTrId("subtitel_size")
            Text {
                id: sizeText
                textFormat: Text.PlainText
                objectName: "subtitleSizeText"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 60
                horizontalAlignment: Text.AlignRight
                text: Math.round(root.dialogModel ? root.dialogModel.size : 0) + "px"
                color: "white"
                font: AppFonts.bodyLarge
            }
            Slider {
                objectName: "subtitleSizeSlider"
                anchors { left: parent.left; right: sizeText.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                from: root.dialogModel ? root.dialogModel.minSize : 20
                to: root.dialogModel ? root.dialogModel.maxSize : 100
                stepSize: root.dialogModel ? root.dialogModel.sizeStep : 10
                snapMode: Slider.SnapAlways
                value: root.dialogModel ? root.dialogModel.size : 40
                activeFocusOnTab: true
                onMoved: root.dialogModel.size = value
            }
        }
        SettingRow {
            icon: "subtitle_color.png"
            label: qsTrId("subtitel_color")
            Swatch {
                objectName: "subtitleColorSwatch"
                color: root.dialogModel ? root.dialogModel.color : "white"
                onActivated: {
                    wheel.title = qsTrId("select_subtitle_color")
                    wheel.forBackground = false
                    wheel.color = color
                    wheel.open()
                }
            }
        }
        SettingRow {
            icon: "subtitle_background.png"
            label: qsTrId("subtitel_background")
            Swatch {
                objectName: "subtitleBackgroundSwatch"
                color: root.dialogModel ? root.dialogModel.background : "black"
                onActivated: {
                    wheel.title = qsTrId("select_background_color")
                    wheel.forBackground = true
                    wheel.color = color
                    wheel.open()
                }
            }
        }
        Item { width: 1; height: 10 }
        Rectangle {
            objectName: "subtitlePreview"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 350
            height: Math.max(60, preview.implicitHeight + 16)
            color: root.dialogModel ? root.dialogModel.background : "black"
            Text {
                id: preview
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "Subtitle Test"
                color: root.dialogModel ? root.dialogModel.color : "white"
                font.family: AppFonts.family
                font.pixelSize: root.dialogModel ? root.dialogModel.size : 40
            }
        }
    }

    Row {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 20
        readonly property real buttonWidth: (root.width - spacing) / 2 - 10
        NormalBtn {
            objectName: "okButton"
            text: qsTrId("ok")
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            onClicked: root.accept()
        }
        NormalBtn {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            onClicked: DialogService.close(root.dialogId)
        }
    }

    ColorWheelPicker {
        id: wheel
        property bool forBackground: false
        anchors.centerIn: parent
        onPicked: value => {
            if (forBackground)
                root.dialogModel.background = value
            else
                root.dialogModel.color = value
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: root.forceActiveFocus()
    }
}

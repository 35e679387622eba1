import QtQuick
import Velmora

// A row of choices (the days, the hours, the filters): Left and Right move, Enter or a click
// chooses; the chosen one stays lit. The screen says what a choice does.
ListView {
    id: strip
    property int chosenIndex: -1
    // The role shown; none for a list of texts.
    property string textRole: "label"
    // The role a choice reports besides its place; none: nothing.
    property string valueRole: ""
    signal chosen(int index, var value)

    orientation: ListView.Horizontal
    spacing: 8
    clip: true
    height: 36
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: true
    onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
    // The role that marks the entry the strip starts on (today among the days); none: the first.
    property string startRole: ""
    // What the current entry reports when chosen.
    property var currentValue
    Keys.onReturnPressed: if (currentIndex >= 0) chosen(currentIndex, currentValue)
    Keys.onEnterPressed: if (currentIndex >= 0) chosen(currentIndex, currentValue)

    // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
    // qmllint disable unqualified
    delegate: Rectangle {
        id: chip
        required property int index
        required property var model
        objectName: strip.objectName + "Item" + index
        readonly property bool cursor: ListView.isCurrentItem && strip.activeFocus
        readonly property var value: strip.valueRole === "" ? undefined : chip.model[strip.valueRole]
        ListView.onIsCurrentItemChanged: if (ListView.isCurrentItem) strip.currentValue = value
        Component.onCompleted: {
            if (strip.startRole !== "" && chip.model[strip.startRole]) {
                strip.currentIndex = chip.index
                strip.chosenIndex = chip.index
            }
        }
        function choose() {
            strip.currentIndex = chip.index
            strip.currentValue = chip.value
            strip.chosen(chip.index, chip.value)
        }
        width: chipText.implicitWidth + 28
        height: strip.height
        radius: height / 2
        color: chip.cursor ? AppColors.accent
             : index === strip.chosenIndex ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(1, 1, 1, 0.07)
        border.width: index === strip.chosenIndex ? 1 : 0
        border.color: AppColors.accent
        Text {
            id: chipText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: strip.textRole === "" ? chip.model.modelData : chip.model[strip.textRole]
            color: chip.cursor ? "#FF3E2723" : AppColors.text
            font: AppFonts.titleSmall
        }
        MouseArea {
            anchors.fill: parent
            onClicked: chip.choose()
        }
    }
    // qmllint enable unqualified
}

import QtQuick
import QtQuick.Controls
import Velmora

// The programme panel of a catch-up channel: its name, the highlighted programme's details,
// the day tabs and the grid of the chosen day's programmes. Arrows move through the grid,
// Enter plays, Up from the first row reaches the day tabs.
FocusScope {
    id: panel
    required property ReplyScreenModel vm
    property int columns: 3
    signal leftPanel()

    readonly property int current: Math.max(0, vm.highlightedIndex)

    Text {
        id: channelName
        textFormat: Text.PlainText
        objectName: "panelChannel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        text: panel.vm.channelTitle
        color: AppColors.hint
        font: AppFonts.titleLarge
    }
    // The details of the highlighted programme (the first one while none is).
    Item {
        id: details
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: channelName.bottom
        anchors.topMargin: 10
        height: visible ? 190 : 0
        visible: grid.count > 0
        readonly property programDetails entry: panel.vm.details
        Text {
            id: detailTitle
            textFormat: Text.PlainText
            objectName: "detailTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: details.entry.title
            color: AppColors.text
            font: AppFonts.headlineLarge
        }
        Row {
            id: timesRow
            anchors.left: parent.left
            anchors.top: detailTitle.bottom
            anchors.topMargin: 8
            spacing: 8
            Text { textFormat: Text.PlainText; text: details.entry.start; color: "#FF66BB6A"; font: AppFonts.titleMedium }
            Text { textFormat: Text.PlainText; text: "-"; color: AppColors.text; font: AppFonts.titleMedium }
            Text { textFormat: Text.PlainText; text: details.entry.stop; color: "#FFEF5350"; font: AppFonts.titleMedium }
            Image {
                width: 18
                height: 18
                source: AppAssets.image("timmer.png")
                sourceSize { width: 36; height: 36 }
                anchors.verticalCenter: parent.verticalCenter
            }
            Text { textFormat: Text.PlainText; text: details.entry.duration; color: AppColors.text; font: AppFonts.titleMedium }
        }
        Text {
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: timesRow.bottom
            anchors.topMargin: 8
            height: 100
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: details.entry.description
            color: AppColors.hint
            font: AppFonts.bodyLarge
        }
    }

    LoadingWidget {
        objectName: "programsLoading"
        anchors.centerIn: parent
        size: 80
        visible: panel.vm.loadingPrograms
    }

    TabBar {
        id: dayTabs
        objectName: "dayTabs"
        visible: !panel.vm.loadingPrograms && panel.vm.days.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: details.bottom
        anchors.topMargin: 10
        currentIndex: panel.vm.selectedDayIndex
        background: Item {}
        Repeater {
            model: panel.vm.days
            TabButton {
                id: tab
                required property string modelData
                required property int index
                objectName: "day" + index
                width: 130
                text: modelData
                contentItem: Text {
                    text: tab.text
                    horizontalAlignment: Text.AlignHCenter
                    color: tab.checked ? "white" : AppColors.hint
                    font: AppFonts.titleMedium
                }
                background: Rectangle {
                    objectName: "dayFocusFrame"
                    // The keyboard's day, framed while the tabs have it.
                    color: "transparent"
                    radius: 4
                    border.width: dayTabs.activeFocus && tab.index === dayTabs.currentIndex ? 2 : 0 // qmllint disable unqualified
                    border.color: AppColors.accent
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 3
                        color: tab.checked ? "#FFE53935" : "transparent"
                    }
                }
                // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                onClicked: panel.vm.selectDay(index) // qmllint disable unqualified
            }
        }
        // The arrows show the day they move to, along the layout direction; Enter and a click
        // do the same.
        Keys.onPressed: event => {
            const key = AppUtil.readingKey(event.key, LayoutMirroring.enabled)
            const day = panel.vm.selectedDayIndex + (key === Qt.Key_Right ? 1 : key === Qt.Key_Left ? -1 : 0)
            if (key !== Qt.Key_Right && key !== Qt.Key_Left)
                return
            if (day >= 0 && day < count)
                panel.vm.selectDay(day)
            event.accepted = true
        }
        Keys.onDownPressed: grid.forceActiveFocus()
        Keys.onReturnPressed: panel.vm.selectDay(currentIndex)
        Keys.onEnterPressed: panel.vm.selectDay(currentIndex)
    }

    GridView {
        id: grid
        objectName: "programGrid"
        visible: !panel.vm.loadingPrograms
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dayTabs.bottom
        anchors.topMargin: 14
        anchors.bottom: parent.bottom
        clip: true
        focus: true
        activeFocusOnTab: true
        model: panel.vm.dayPrograms
        cellWidth: Math.floor(width / panel.columns)
        cellHeight: 150
        currentIndex: panel.current
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            id: cell
            required property string title
            required property real start
            required property real stop
            required property int index
            readonly property string startText: panel.vm.dateTime(start) // qmllint disable unqualified
            readonly property string stopText: panel.vm.dateTime(stop) // qmllint disable unqualified
            readonly property string duration: panel.vm.durationText(stop - start) // qmllint disable unqualified
            width: grid.cellWidth // qmllint disable unqualified
            height: grid.cellHeight // qmllint disable unqualified
            ReplyProgramItem {
                objectName: "programCard" + cell.index
                anchors.fill: parent
                anchors.margins: 6
                title: cell.title
                duration: cell.duration
                startText: cell.startText
                stopText: cell.stopText
                highlighted: cell.index === panel.current && panel.vm.highlightedIndex >= 0 // qmllint disable unqualified
                onEntered: {
                    panel.vm.highlightedIndex = cell.index // qmllint disable unqualified
                    grid.forceActiveFocus() // qmllint disable unqualified
                }
                onClicked: panel.vm.clickProgram(cell.index) // qmllint disable unqualified
            }
        }
        onCurrentIndexChanged: {
            if (!activeFocus)
                return
            if (currentIndex >= 0)
                positionViewAtIndex(currentIndex, GridView.Contain)
            panel.vm.highlightedIndex = currentIndex
        }
        Keys.onReturnPressed: panel.vm.clickProgram(currentIndex)
        Keys.onEnterPressed: panel.vm.clickProgram(currentIndex)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Up && currentIndex < panel.columns) {
                dayTabs.forceActiveFocus()
                event.accepted = true
            } else if (event.key === (LayoutMirroring.enabled ? Qt.Key_Right : Qt.Key_Left)
                       && currentIndex % panel.columns === 0) {
                panel.leftPanel()
                event.accepted = true
            }
        }
    }
}

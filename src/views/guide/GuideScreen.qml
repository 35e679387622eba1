import QtQuick
import Velmora

// The guide page of the home screen: every channel down, time across. The preview of the
// channel being watched and the details of the programme under the cursor above; the day,
// hour and filter strips between; the grid below, with the channels fixed at the start side
// and the time axis above the programmes. Only the cells in view exist: the grid reports what
// it shows and the model hands out those cells. Arrows move from programme to programme,
// Page Up and Down by a screen, Home goes to now, Enter plays or sets a reminder, Tab reaches
// the strips; the mouse wheel and a drag move both ways.
HomePage {
    id: page
    objectName: "guideScreen"

    readonly property alias model: grid
    readonly property alias screenModel: vm
    readonly property bool mirrored: LayoutMirroring.enabled
    // Half an hour is this wide.
    readonly property real halfHourWidth: 220
    readonly property real pixelsPerSecond: halfHourWidth / 1800
    readonly property int rowHeight: 54
    readonly property int columnWidth: Math.min(260, Math.max(180, width * 0.18))
    readonly property real contentWidthPx: Math.max(0, (page.axisEnd - page.axisStart) * pixelsPerSecond)
    readonly property int pageRows: Math.max(1, Math.floor(flick.height / rowHeight))
    // The first second in view at the start side, kept across a change of the window.
    property real shownFrom: 0
    // The hours the hour strip offers.
    readonly property var hours: [0, 3, 6, 9, 12, 15, 18, 21]

    // The model's times as numbers: the engine reads qint64 so, Qt 6.4's qmllint not at all.
    // qmllint disable type
    readonly property real axisStart: grid.windowStart
    readonly property real axisEnd: grid.windowEnd
    readonly property real nowTime: grid.now
    readonly property real cursorStart: grid.focusStart
    readonly property real cursorStop: grid.focusStop
    readonly property real cursorTime: grid.focusTime
    // qmllint enable type

    GuideGridModel {
        id: grid
        onFocusChanged: page.keepFocusInView()
        onWindowChanged: page.showFrom(page.shownFrom)
        onPlayRequested: key => vm.play(key)
        onFullScreenRequested: key => vm.showFullScreen(key)
        onCatchUpRequested: (key, start, stop) => vm.playArchive(key, start, stop)
    }
    GuideScreenModel {
        id: vm
        onFullScreenChanged: {
            page.menuShownRequested(!vm.fullScreen)
            if (vm.fullScreen)
                player.forceActiveFocus()
            else
                cells.forceActiveFocus()
        }
    }

    // Read straight from the model: handlers may run before the number bindings follow.
    // qmllint disable type
    // Offset of a time from the axis' start, as if read left to right.
    function offsetOf(t) { return (t - grid.windowStart) * pixelsPerSecond }
    function axisWidth() { return Math.max(0, (grid.windowEnd - grid.windowStart) * pixelsPerSecond) }
    // Where a time is in the content, the axis mirrored for right-to-left.
    function xOf(t) { return mirrored ? axisWidth() - offsetOf(t) : offsetOf(t) }
    function viewFrom() {
        const offset = mirrored ? axisWidth() - flick.contentX - flick.width : flick.contentX
        return grid.windowStart + offset / pixelsPerSecond
    }
    function viewTo() { return viewFrom() + flick.width / pixelsPerSecond }
    function showFrom(t) {
        const width = axisWidth()
        const offset = Math.max(0, Math.min(offsetOf(t), width - flick.width))
        flick.contentX = mirrored ? width - offset - flick.width : offset
        reportLater()
    }
    function showRow(row) {
        const top = row * rowHeight
        const most = Math.max(0, flick.contentHeight - flick.height)
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top)
        else if (top + rowHeight > flick.contentY + flick.height)
            flick.contentY = Math.min(most, top + rowHeight - flick.height)
    }
    function keepFocusInView() {
        if (grid.focusRow < 0)
            return
        showRow(grid.focusRow)
        const from = viewFrom(), to = viewTo(), span = to - from
        // The cursor's cell needs a readable part in view; a long one already covering the
        // start side stays where it is.
        if (grid.focusStop <= from + 600)
            showFrom(Math.max(grid.focusStart, grid.focusStop - span / 2))
        else if (grid.focusStart >= to - 900)
            showFrom(grid.focusStart - 900)
    }
    function reportViewport() {
        const first = Math.max(0, Math.floor(flick.contentY / rowHeight))
        const last = Math.max(first, Math.ceil((flick.contentY + flick.height) / rowHeight) - 1)
        shownFrom = viewFrom()
        grid.setViewport(first, last, Math.floor(shownFrom), Math.ceil(viewTo()))
    }
    // One report per turn of the event loop, however many moves came in it.
    function reportLater() { reportTimer.start() }
    Timer {
        id: reportTimer
        interval: 0
        onTriggered: page.reportViewport()
    }
    function goNow() {
        grid.goNow()
        showFrom(grid.now - 1800)
        keepFocusInView()
        cells.forceActiveFocus()
    }
    function jump(dayStart, hour) {
        grid.jumpTo(dayStart, hour)
        showFrom(dayStart + hour * 3600)
        keepFocusInView()
    }

    Component.onCompleted: {
        const watched = vm.watchedKey()
        grid.focusChannel(watched)
        vm.startPreview(watched !== "" ? watched : grid.focusKey)
        reportViewport()
        showFrom(grid.now - 1800)
        keepFocusInView()
        cells.forceActiveFocus()
    }
    // qmllint enable type

    // The top band: the preview at the start side, the details beside it.
    Item {
        id: top
        visible: !vm.fullScreen
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.rightMargin: 20
        height: Math.round(page.height * 0.34)

        Rectangle {
            id: previewFrame
            objectName: "guidePreviewFrame"
            anchors.left: parent.left
            anchors.top: parent.top
            height: parent.height
            width: Math.min(height * 16 / 9, parent.width * 0.45)
            radius: 10
            color: "black"
        }
        Text {
            objectName: "guidePreviewTitle"
            visible: vm.hasChannel
            anchors.left: previewFrame.left
            anchors.right: previewFrame.right
            anchors.bottom: previewFrame.bottom
            anchors.margins: 8
            textFormat: Text.PlainText
            text: vm.channelTitle
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: AppColors.text
            style: Text.Outline
            styleColor: "black"
            font: AppFonts.titleMedium
            z: 2
        }
        GuideDetailsPanel {
            id: details
            objectName: "guideDetails"
            anchors.left: previewFrame.right
            anchors.leftMargin: 24
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            title: grid.details.title
            noInfo: grid.details.gap
            timeText: grid.details.timeText
            subTitle: grid.details.subTitle
            description: grid.details.description
            category: grid.details.category
            episode: grid.details.episode
            icon: grid.details.icon
            airing: grid.details.onAir
            archive: grid.details.archive
            future: grid.details.future
            reminder: grid.details.reminder
        }
    }

    // The strips: now, the days, the hours of the chosen day, then the filters.
    Column {
        id: strips
        visible: !vm.fullScreen
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.top: top.bottom
        anchors.topMargin: 14
        spacing: 8
        Row {
            width: parent.width
            spacing: 12
            NormalBtn {
                id: nowButton
                objectName: "guideNow"
                btnWidth: 110
                text: qsTrId("guide_now")
                borderColor: AppColors.faintBorder
                onClicked: page.goNow()
                KeyNavigation.tab: dayStrip
                KeyNavigation.backtab: cells
                Keys.onEscapePressed: cells.forceActiveFocus()
                Keys.onDownPressed: filterStrip.forceActiveFocus()
            }
            GuideStrip {
                id: dayStrip
                objectName: "guideDays"
                width: (parent.width - nowButton.width - 24) * 0.45
                model: grid.days
                textRole: "label"
                valueRole: "dayStart"
                startRole: "today"
                activeFocusOnTab: true
                onChosen: (index, value) => {
                    chosenIndex = index
                    page.chosenDay = value
                    page.jump(value, page.hours[Math.max(0, hourStrip.chosenIndex)])
                }
                KeyNavigation.tab: hourStrip
                KeyNavigation.backtab: nowButton
                Keys.onEscapePressed: cells.forceActiveFocus()
                Keys.onDownPressed: filterStrip.forceActiveFocus()
            }
            GuideStrip {
                id: hourStrip
                objectName: "guideHours"
                width: (parent.width - nowButton.width - 24) * 0.55
                textRole: ""
                model: page.hours.map(h => grid.timeLabel(page.dayStart() + h * 3600))
                activeFocusOnTab: true
                onChosen: index => {
                    chosenIndex = index
                    page.jump(page.dayStart(), page.hours[index])
                }
                KeyNavigation.tab: filterStrip
                KeyNavigation.backtab: dayStrip
                Keys.onEscapePressed: cells.forceActiveFocus()
                Keys.onDownPressed: filterStrip.forceActiveFocus()
            }
        }
        GuideStrip {
            id: filterStrip
            objectName: "guideFilters"
            width: parent.width
            model: grid.filters
            textRole: "title"
            chosenIndex: grid.filterIndex
            activeFocusOnTab: true
            onChosen: index => {
                grid.filterIndex = index
                cells.forceActiveFocus()
            }
            KeyNavigation.tab: cells
            KeyNavigation.backtab: hourStrip
            Keys.onEscapePressed: cells.forceActiveFocus()
            Keys.onUpPressed: dayStrip.forceActiveFocus()
            Keys.onDownPressed: cells.forceActiveFocus()
        }
    }

    // The day the strips show: the chosen one, today's local midnight at first.
    property real chosenDay: 0
    function dayStart() {
        if (chosenDay > 0)
            return chosenDay
        const d = new Date(page.nowTime * 1000)
        d.setHours(0, 0, 0, 0)
        return d.getTime() / 1000
    }

    // The grid: axis on top, channels at the start side, programmes in a flickable area.
    Item {
        id: gridArea
        visible: !vm.fullScreen
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.top: strips.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12

        Text {
            objectName: "guideEmpty"
            anchors.centerIn: parent
            visible: grid.rows.count === 0
            textFormat: Text.PlainText
            text: qsTrId("guide_empty")
            color: AppColors.hint
            font: AppFonts.titleLarge
        }

        // The time axis: a label and a tick at each half hour in view.
        Item {
            id: axis
            objectName: "guideAxis"
            anchors.left: column.right
            anchors.right: parent.right
            anchors.top: parent.top
            height: 30
            clip: true
            // qmllint disable unqualified
            Repeater {
                model: Math.ceil(axis.width / page.halfHourWidth) + 2
                Item {
                    required property int index
                    readonly property real mark: Math.floor(page.shownFrom / 1800) * 1800 + index * 1800
                    x: page.xOf(mark) - flick.contentX - (page.mirrored ? width : 0)
                    width: page.halfHourWidth
                    height: axis.height
                    Rectangle {
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        width: 1
                        height: 10
                        color: AppColors.hint
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: grid.timeLabel(parent.mark)
                        color: AppColors.hint
                        font: AppFonts.titleSmall
                    }
                }
            }
            // qmllint enable unqualified
        }

        // The channels, fixed at the start side, following the grid's vertical position.
        ListView {
            id: column
            objectName: "guideChannels"
            anchors.left: parent.left
            anchors.top: axis.bottom
            anchors.bottom: parent.bottom
            width: page.columnWidth
            clip: true
            interactive: false
            reuseItems: true
            model: grid.rows
            contentY: flick.contentY
            // qmllint disable unqualified
            delegate: Rectangle {
                id: channelRow
                required property int index
                required property string name
                required property string logo
                required property int number
                objectName: "guideChannel" + index
                width: column.width
                height: page.rowHeight
                color: index === grid.focusRow ? Qt.rgba(1, 0.65, 0.15, 0.18) : Qt.rgba(1, 1, 1, 0.05)
                border.width: 1
                border.color: Qt.rgba(0, 0, 0, 0.6)
                Text {
                    id: numberText
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 38
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    text: channelRow.number
                    color: AppColors.hint
                    font: AppFonts.titleSmall
                }
                NetworkImage {
                    id: logo
                    anchors.left: numberText.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 30
                    url: channelRow.logo
                    fillMode: Image.PreserveAspectFit
                    placeholder: Component {
                        Image { source: AppAssets.image("logo.png"); fillMode: Image.PreserveAspectFit }
                    }
                }
                Text {
                    anchors.left: logo.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    text: channelRow.name
                    elide: Text.ElideRight
                    color: AppColors.text
                    font: AppFonts.titleSmall
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        grid.focusAt(channelRow.index, page.cursorTime)
                        cells.forceActiveFocus()
                    }
                }
            }
            // qmllint enable unqualified
        }

        // The programmes. Keys go to the model, which moves the cursor; the view follows it.
        FocusScope {
            id: cells
            objectName: "guideCells"
            anchors.left: column.right
            anchors.right: parent.right
            anchors.top: axis.bottom
            anchors.bottom: parent.bottom
            clip: true
            activeFocusOnTab: true
            KeyNavigation.tab: nowButton
            KeyNavigation.backtab: filterStrip

            Keys.onPressed: event => {
                const towardsStart = page.mirrored ? Qt.Key_Right : Qt.Key_Left
                const towardsEnd = page.mirrored ? Qt.Key_Left : Qt.Key_Right
                switch (event.key) {
                case towardsStart: grid.moveLeft(); break
                case towardsEnd: grid.moveRight(); break
                case Qt.Key_Up:
                    if (grid.focusRow <= 0) {
                        filterStrip.forceActiveFocus()
                        break
                    }
                    grid.moveUp()
                    break
                case Qt.Key_Down: grid.moveDown(); break
                case Qt.Key_PageUp: grid.pageUp(page.pageRows); break
                case Qt.Key_PageDown: grid.pageDown(page.pageRows); break
                case Qt.Key_Home: page.goNow(); break
                case Qt.Key_Return:
                case Qt.Key_Enter: grid.activate(); break
                case Qt.Key_Escape: page.leaveRequested(); break
                default: return
                }
                event.accepted = true
            }

            Flickable {
                id: flick
                anchors.fill: parent
                contentWidth: page.contentWidthPx
                contentHeight: grid.rows.count * page.rowHeight
                flickableDirection: Flickable.HorizontalAndVerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                pixelAligned: true
                onContentXChanged: page.reportLater()
                onContentYChanged: page.reportLater()
                onWidthChanged: page.reportLater()
                onHeightChanged: page.reportLater()

                // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                // qmllint disable unqualified
                Repeater {
                    model: grid.cells
                    GuideCell {
                        id: cellItem
                        required property var model
                        readonly property real start: model.start
                        readonly property real stop: model.stop
                        readonly property int row: model.row
                        x: page.mirrored ? page.xOf(stop) : page.xOf(start)
                        y: row * page.rowHeight
                        width: Math.max(2, (stop - start) * page.pixelsPerSecond)
                        height: page.rowHeight
                        title: model.title
                        airing: model.onAir
                        past: model.past
                        archive: model.archive
                        reminder: model.reminder
                        focused: model.focused
                        gap: model.gap
                        hiddenStart: page.mirrored ? x + width - flick.contentX - flick.width : flick.contentX - x
                        objectName: focused ? "guideFocusedCell" : ""
                        // A click chooses the cell; a click on the chosen one is Enter.
                        onPressed: {
                            if (focused)
                                grid.activate()
                            else
                                grid.focusAt(row, start)
                            cells.forceActiveFocus()
                        }
                    }
                }
                // qmllint enable unqualified
            }
            // The wheel: vertical through the channels, Shift or a sideways wheel through time.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: wheel => {
                    const sideways = wheel.angleDelta.x !== 0 || (wheel.modifiers & Qt.ShiftModifier)
                    const steps = (wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y) / 120
                    if (sideways) {
                        const most = Math.max(0, flick.contentWidth - flick.width)
                        flick.contentX = Math.max(0, Math.min(most, flick.contentX - steps * page.halfHourWidth / 2))
                    } else {
                        const most = Math.max(0, flick.contentHeight - flick.height)
                        flick.contentY = Math.max(0, Math.min(most, flick.contentY - steps * page.rowHeight * 2))
                    }
                }
            }
            // The current time, moved when the model's clock moves.
            Rectangle {
                objectName: "guideNowLine"
                readonly property real at: page.xOf(page.nowTime) - flick.contentX
                visible: at >= 0 && at <= cells.width
                x: at - 1
                width: 2
                height: cells.height
                color: AppColors.error
            }
        }
    }

    // One player for the preview and full screen, so the picture goes on when switching.
    ChannelPlayer {
        id: player
        objectName: "guidePlayer"
        visible: vm.hasChannel && vm.channelPlayer !== null
        x: vm.fullScreen ? 0 : top.x + previewFrame.x
        y: vm.fullScreen ? 0 : top.y + previewFrame.y
        width: vm.fullScreen ? page.width : previewFrame.width
        height: vm.fullScreen ? page.height : previewFrame.height
        model: vm.channelPlayer
    }
}

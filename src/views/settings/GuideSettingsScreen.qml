import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Window
import Velmora

// The programme guide page of the settings: the playlist's guide sources and their results,
// reading and its progress, the guide's settings, and the coverage report with the channels
// to give a guide channel. Tab and Backtab run through the controls, Up and Down too where a
// control has no rows of its own; Left and Right change a setting; Escape goes back.
HomePage {
    id: page
    objectName: "guideSettingsScreen"
    entryIndex: MenuEntry.Settings
    readonly property GuideSettingsModel model: vm
    readonly property alias fileDialog: fileDialog

    GuideSettingsModel { id: vm }

    Keys.onEscapePressed: page.leaveRequested()

    // One setting: its name, the value and the two steps; Left and Right step it.
    component StepperRow: FocusScope {
        id: stepper
        property string label
        property string value
        signal step(int by)
        width: parent ? parent.width : 0
        height: 44
        activeFocusOnTab: true
        Keys.onPressed: event => {
            const k = AppUtil.readingKey(event.key, LayoutMirroring.enabled)
            if (k === Qt.Key_Left || k === Qt.Key_Minus) { stepper.step(-1); event.accepted = true }
            else if (k === Qt.Key_Right || k === Qt.Key_Plus) { stepper.step(1); event.accepted = true }
        }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: stepper.activeFocus ? Qt.rgba(1, 1, 1, 0.16) : "transparent"
            border.width: stepper.activeFocus ? 1 : 0
            border.color: AppColors.accent
        }
        Text {
            textFormat: Text.PlainText
            anchors { left: parent.left; leftMargin: 12; right: minus.left; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignLeft
            text: stepper.label
            color: "white"
            font: AppFonts.bodyLarge
            elide: Text.ElideRight
        }
        StepButton { id: minus; anchors.right: valueText.left; sign: "−"; onPressed: stepper.step(-1) }
        Text {
            id: valueText
            objectName: "stepperValue"
            textFormat: Text.PlainText
            anchors { right: plus.left; verticalCenter: parent.verticalCenter }
            width: 90
            horizontalAlignment: Text.AlignHCenter
            text: stepper.value
            color: "white"
            font: AppFonts.titleMedium
        }
        StepButton { id: plus; anchors.right: parent.right; anchors.rightMargin: 6; sign: "+"; onPressed: stepper.step(1) }
    }
    component StepButton: Rectangle {
        id: stepBtn
        property string sign
        signal pressed()
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: 32
        height: 32
        radius: 16
        color: stepArea.containsMouse ? AppColors.accent : Qt.rgba(1, 1, 1, 0.12)
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: stepBtn.sign
            color: stepArea.containsMouse ? AppColors.windowBase : "white"
            font.family: AppFonts.family
            font.pixelSize: 20
            font.bold: true
        }
        MouseArea {
            id: stepArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: stepBtn.pressed()
        }
    }
    component SectionTitle: Text {
        textFormat: Text.PlainText
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignLeft
        color: AppColors.amber
        font: AppFonts.titleLarge
        elide: Text.ElideRight
    }

    FileDialog {
        id: fileDialog
        objectName: "guideFileDialog"
        title: qsTrId("guide_add_file")
        fileMode: FileDialog.OpenFile
        nameFilters: ["XMLTV (*.xml *.xml.gz *.gz *.xz *.xmltv)", "* (*)"]
        onAccepted: vm.addFile(selectedFile)
        onVisibleChanged: if (!visible) addFileButton.forceActiveFocus()
    }

    HeaderView {
        id: header
        objectName: "guideSettingsHeader"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        leftInset: 40
        topInset: 30
        bottomInset: 10
        text: qsTrId("guide_settings")
    }

    Text {
        objectName: "guideUnavailable"
        textFormat: Text.PlainText
        visible: !vm.available
        anchors { top: header.bottom; left: parent.left; right: parent.right; leftMargin: 40; rightMargin: 40 }
        horizontalAlignment: Text.AlignLeft
        text: vm.coverageText
        color: "white"
        font: AppFonts.bodyLarge
        wrapMode: Text.Wrap
    }

    // The sources and the settings.
    Column {
        id: leftColumn
        visible: vm.available
        anchors { top: header.bottom; left: parent.left; leftMargin: 40; bottom: parent.bottom; bottomMargin: 20 }
        width: (page.width - 100) * 0.54
        spacing: 10

        SectionTitle { text: qsTrId("guide_sources") }
        ListView {
            id: sourceList
            objectName: "guideSources"
            width: parent.width
            height: Math.min(contentHeight, 4 * 62)
            clip: true
            focus: true
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            model: vm.sources
            currentIndex: 0
            activeFocusOnTab: true
            KeyNavigation.tab: addressInput.field
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Up) {
                    event.accepted = currentIndex > 0
                    if (event.accepted) decrementCurrentIndex()
                } else if (event.key === Qt.Key_Down) {
                    if (currentIndex + 1 < count) incrementCurrentIndex()
                    else addressInput.field.forceActiveFocus()
                    event.accepted = true
                } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    vm.toggleSource(currentIndex)
                    event.accepted = true
                } else if (event.key === Qt.Key_Delete) {
                    event.accepted = vm.removeSource(currentIndex)
                }
            }
            Text {
                objectName: "guideNoSources"
                textFormat: Text.PlainText
                visible: sourceList.count === 0
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("guide_no_sources")
                color: AppColors.hint
                font: AppFonts.bodyLarge
                wrapMode: Text.Wrap
            }
            delegate: Rectangle {
                id: sourceRow
                required property int index
                required property string label
                required property string kindKey
                required property bool switchedOn
                required property string line
                required property bool failed
                required property bool removable
                objectName: "guideSource" + index
                width: ListView.view.width
                height: 58
                radius: 6
                readonly property bool current: ListView.isCurrentItem && ListView.view.activeFocus
                color: current ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(1, 1, 1, 0.06)
                border.width: current ? 1 : 0
                border.color: AppColors.accent
                Switch {
                    id: sourceSwitch
                    objectName: "guideSourceSwitch"
                    anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                    focusPolicy: Qt.NoFocus
                    checked: sourceRow.switchedOn
                    onToggled: vm.toggleSource(sourceRow.index) // qmllint disable unqualified
                }
                Column {
                    anchors { left: sourceSwitch.right; leftMargin: 8; right: removeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Text {
                        objectName: "guideSourceLabel"
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: sourceRow.label
                        color: sourceRow.switchedOn ? "white" : AppColors.hint
                        font: AppFonts.titleMedium
                        elide: Text.ElideMiddle
                    }
                    Text {
                        objectName: "guideSourceLine"
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: qsTrId(sourceRow.kindKey)
                              + (sourceRow.switchedOn ? "" : " · " + qsTrId("off"))
                              + (sourceRow.line !== "" ? " · " + sourceRow.line : "")
                        color: sourceRow.failed ? AppColors.error : AppColors.hint
                        font: AppFonts.bodyMedium
                        elide: Text.ElideRight
                    }
                }
                NormalBtn {
                    id: removeButton
                    objectName: "guideSourceRemove"
                    visible: sourceRow.removable
                    anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                    width: visible ? 100 : 0
                    btnHeight: 30
                    activeFocusOnTab: false
                    text: qsTrId("delete")
                    borderColor: AppColors.faintBorder
                    onClicked: vm.removeSource(sourceRow.index) // qmllint disable unqualified
                }
                MouseArea {
                    anchors { left: sourceSwitch.right; right: removeButton.left; top: parent.top; bottom: parent.bottom }
                    onClicked: {
                        sourceList.currentIndex = sourceRow.index // qmllint disable unqualified
                        sourceList.forceActiveFocus() // qmllint disable unqualified
                    }
                }
            }
        }

        // Adding a source: an address typed in, or a file picked.
        Row {
            id: addRow
            width: parent.width
            spacing: 8
            NormalInputWidget {
                id: addressInput
                objectName: "guideAddressField"
                width: parent.width - addAddressButton.width - addFileButton.width - 2 * parent.spacing
                hint: qsTrId("guide_address_hint")
                invalid: vm.addMessage !== ""
                tabTo: addAddressButton
                backtabTo: sourceList
                onChanged: vm.clearAddMessage()
                field.Keys.onUpPressed: sourceList.forceActiveFocus()
                field.Keys.onDownPressed: reloadButton.forceActiveFocus()
                field.Keys.onReturnPressed: page.addTypedAddress()
                field.Keys.onEnterPressed: page.addTypedAddress()
            }
            NormalBtn {
                id: addAddressButton
                objectName: "guideAddAddress"
                anchors.verticalCenter: addressInput.verticalCenter
                btnWidth: 130
                btnHeight: 38
                text: qsTrId("guide_add_address")
                borderColor: AppColors.faintBorder
                KeyNavigation.tab: addFileButton
                KeyNavigation.backtab: addressInput.field
                KeyNavigation.up: sourceList
                KeyNavigation.down: reloadButton
                onClicked: page.addTypedAddress()
            }
            NormalBtn {
                id: addFileButton
                objectName: "guideAddFile"
                anchors.verticalCenter: addressInput.verticalCenter
                btnWidth: 110
                btnHeight: 38
                text: qsTrId("guide_add_file")
                borderColor: AppColors.faintBorder
                KeyNavigation.tab: reloadButton
                KeyNavigation.backtab: addAddressButton
                KeyNavigation.up: sourceList
                KeyNavigation.down: reloadButton
                onClicked: fileDialog.open()
            }
        }
        Text {
            objectName: "guideAddMessage"
            textFormat: Text.PlainText
            visible: vm.addMessage !== ""
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: vm.addMessage
            color: AppColors.error
            font: AppFonts.bodyMedium
            wrapMode: Text.Wrap
        }

        // Reading: Reload, or the progress and Cancel while a guide is read.
        Row {
            width: parent.width
            spacing: 12
            NormalBtn {
                id: reloadButton
                objectName: vm.busy ? "guideCancel" : "guideReload"
                btnWidth: 130
                btnHeight: 34
                text: vm.busy ? qsTrId("cancel") : qsTrId("reload")
                borderColor: AppColors.faintBorder
                KeyNavigation.tab: daysBackRow
                KeyNavigation.backtab: addFileButton
                KeyNavigation.up: addressInput.field
                KeyNavigation.down: daysBackRow
                onClicked: vm.busy ? vm.cancel() : vm.reload()
            }
            Text {
                objectName: "guideProgress"
                textFormat: Text.PlainText
                anchors.verticalCenter: reloadButton.verticalCenter
                width: parent.width - reloadButton.width - parent.spacing
                horizontalAlignment: Text.AlignLeft
                text: vm.progressText
                color: "white"
                font: AppFonts.bodyLarge
                elide: Text.ElideRight
            }
        }

        SectionTitle { text: qsTrId("settings") }
        StepperRow {
            id: daysBackRow
            objectName: "guideDaysBack"
            label: qsTrId("guide_days_back")
            value: vm.daysBackText
            onStep: by => vm.stepDaysBack(by)
            KeyNavigation.tab: daysAheadRow
            KeyNavigation.backtab: reloadButton
            KeyNavigation.up: reloadButton
            KeyNavigation.down: daysAheadRow
        }
        StepperRow {
            id: daysAheadRow
            objectName: "guideDaysAhead"
            label: qsTrId("guide_days_ahead")
            value: vm.daysAheadText
            onStep: by => vm.stepDaysAhead(by)
            KeyNavigation.tab: limitRow
            KeyNavigation.backtab: daysBackRow
            KeyNavigation.up: daysBackRow
            KeyNavigation.down: limitRow
        }
        StepperRow {
            id: limitRow
            objectName: "guideLimit"
            label: qsTrId("guide_size_limit")
            value: vm.limitText
            onStep: by => vm.stepLimit(by)
            KeyNavigation.tab: offsetRow
            KeyNavigation.backtab: daysAheadRow
            KeyNavigation.up: daysAheadRow
            KeyNavigation.down: offsetRow
        }
        StepperRow {
            id: offsetRow
            objectName: "guideOffset"
            label: qsTrId("guide_offset")
            // Digits and signs keep their order in right-to-left text.
            value: String.fromCharCode(0x2066) + vm.offsetText + String.fromCharCode(0x2069)
            onStep: by => vm.stepOffset(by)
            KeyNavigation.tab: withoutTab
            KeyNavigation.backtab: limitRow
            KeyNavigation.up: limitRow
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("guide_settings_next_read")
            color: AppColors.hint
            font: AppFonts.bodySmall
            wrapMode: Text.Wrap
        }
    }

    // The coverage report and the playlist's channels.
    Column {
        id: rightColumn
        visible: vm.available
        anchors { top: header.bottom; right: parent.right; rightMargin: 40; bottom: parent.bottom; bottomMargin: 20 }
        width: (page.width - 100) * 0.46
        spacing: 10

        SectionTitle { text: qsTrId("guide_coverage_title") }
        Text {
            id: coverage
            objectName: "guideCoverage"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: vm.coverageText
            color: "white"
            font: AppFonts.bodyLarge
            wrapMode: Text.Wrap
        }
        Row {
            id: tabs
            spacing: 8
            NormalBtn {
                id: withoutTab
                objectName: "guideWithoutTab"
                btnWidth: 170
                btnHeight: 30
                text: qsTrId("guide_without_list")
                highlighted: vm.channels.withoutOnly
                borderColor: AppColors.faintBorder
                KeyNavigation.tab: allTab
                KeyNavigation.backtab: offsetRow
                KeyNavigation.right: allTab
                KeyNavigation.down: channelSearch.field
                onClicked: vm.channels.withoutOnly = true
            }
            NormalBtn {
                id: allTab
                objectName: "guideAllTab"
                btnWidth: 170
                btnHeight: 30
                text: qsTrId("guide_all_channels")
                highlighted: !vm.channels.withoutOnly
                borderColor: AppColors.faintBorder
                KeyNavigation.tab: channelSearch.field
                KeyNavigation.backtab: withoutTab
                KeyNavigation.left: withoutTab
                KeyNavigation.down: channelSearch.field
                onClicked: vm.channels.withoutOnly = false
            }
        }
        NormalInputWidget {
            id: channelSearch
            objectName: "guideChannelSearch"
            width: parent.width
            hint: qsTrId("search_channels")
            tabTo: channelList
            backtabTo: allTab
            onChanged: text => vm.channels.filterText = text
            field.Keys.onUpPressed: withoutTab.forceActiveFocus()
            field.Keys.onDownPressed: channelList.forceActiveFocus()
        }
        ListView {
            id: channelList
            objectName: "guideChannels"
            width: parent.width
            height: rightColumn.height - y
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            model: vm.channels
            activeFocusOnTab: true
            highlightMoveDuration: 0
            KeyNavigation.tab: sourceList
            KeyNavigation.backtab: channelSearch.field
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Up) {
                    if (currentIndex > 0) decrementCurrentIndex()
                    else channelSearch.field.forceActiveFocus()
                    event.accepted = true
                } else if (event.key === Qt.Key_Down) {
                    incrementCurrentIndex()
                    event.accepted = true
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                    page.openChannel(currentIndex)
                    event.accepted = true
                }
            }
            Text {
                objectName: "guideNoChannels"
                textFormat: Text.PlainText
                visible: channelList.count === 0
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("guide_no_channels")
                color: AppColors.hint
                font: AppFonts.bodyLarge
                wrapMode: Text.Wrap
            }
            delegate: Rectangle {
                id: channelRow
                required property int index
                required property string key
                required property string title
                required property string status
                required property string chosenId
                required property string guideId
                objectName: "guideChannel" + index
                width: ListView.view.width
                height: 40
                radius: 4
                readonly property bool current: ListView.isCurrentItem && ListView.view.activeFocus
                color: current || rowArea.containsMouse ? Qt.rgba(1, 1, 1, 0.16) : "transparent"
                border.width: current ? 1 : 0
                border.color: AppColors.accent
                Text {
                    objectName: "guideChannelTitle"
                    textFormat: Text.PlainText
                    anchors { left: parent.left; leftMargin: 10; right: status.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    horizontalAlignment: Text.AlignLeft
                    text: channelRow.title
                    color: "white"
                    font: AppFonts.bodyLarge
                    elide: Text.ElideRight
                }
                Text {
                    id: status
                    objectName: "guideChannelStatus"
                    textFormat: Text.PlainText
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    width: Math.min(implicitWidth, parent.width * 0.45)
                    horizontalAlignment: Text.AlignRight
                    text: channelRow.status === "chosen"
                          ? qsTrId("guide_channel_chosen").arg(channelRow.chosenId)
                          : channelRow.status === "none" ? qsTrId("guide_channel_none")
                                                               : channelRow.guideId || qsTrId("guide_channel_found")
                    color: channelRow.status === "none" ? AppColors.hint : AppColors.amber
                    font: AppFonts.bodyMedium
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        channelList.currentIndex = channelRow.index // qmllint disable unqualified
                        channelList.forceActiveFocus() // qmllint disable unqualified
                        page.openChannel(channelRow.index) // qmllint disable unqualified
                    }
                }
            }
        }
    }

    // The pick dialog's id while it is open: the channel list takes the keyboard back after it.
    property int pickDialog: -1
    function openChannel(row) {
        page.pickDialog = vm.openChannel(row)
    }
    Connections {
        target: DialogService
        function onDialogFinished(id, answer) {
            if (id !== page.pickDialog)
                return
            page.pickDialog = -1
            channelList.forceActiveFocus()
        }
    }

    function addTypedAddress() {
        if (vm.addAddress(addressInput.text))
            addressInput.text = ""
    }
}

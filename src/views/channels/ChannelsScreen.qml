import QtQuick
import Velmora

// The live TV page of the home screen: the category column and the channels of the chosen
// category on one half, the preview of the current channel with its guide excerpt, the guide
// button and the favourite button on the other; full-screen playback of the channel over the
// whole page. Arrows move in and between the lists, Enter chooses (the current channel again
// goes full screen), Escape goes back towards the home entry.
HomePage {
    id: page
    objectName: "channelsScreen"

    readonly property alias model: vm
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property int towardsColumn: mirrored ? Qt.Key_Right : Qt.Key_Left
    readonly property int towardsPreview: mirrored ? Qt.Key_Left : Qt.Key_Right

    ChannelsScreenModel {
        id: vm
        onFullScreenChanged: {
            page.menuShownRequested(!vm.fullScreen)
            if (vm.fullScreen)
                player.forceActiveFocus()
            else
                channelList.forceActiveFocus()
        }
        onCategoryChosen: index => {
            channelList.positionViewAtBeginning()
            categoryList.currentIndex = index
            categoryList.forceActiveFocus()
        }
        onChannelChosen: index => {
            channelList.currentIndex = index
            if (!vm.fullScreen)
                channelList.forceActiveFocus()
        }
        onSelectionChanged: {
            if (vm.selectedChannelIndex >= 0 && channelList.currentIndex !== vm.selectedChannelIndex)
                channelList.currentIndex = vm.selectedChannelIndex
        }
    }
    // G opens the guide from anywhere on the page but the search field.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_G && !vm.fullScreen && !search.activeFocus) {
            page.entryRequested(MenuEntry.Guide)
            event.accepted = true
        }
    }
    Component.onCompleted: {
        // Opened on a channel chosen elsewhere (search): bring it into view.
        if (vm.selectedCategoryIndex > 7)
            categoryList.positionViewAtIndex(vm.selectedCategoryIndex - 3, ListView.Beginning)
        if (vm.selectedChannelIndex > 7)
            channelList.positionViewAtIndex(vm.selectedChannelIndex - 3, ListView.Beginning)
        categoryList.forceActiveFocus()
    }

    Item {
        id: left
        visible: !vm.fullScreen
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 20
        anchors.bottomMargin: 10
        width: parent.width / 2

        Text {
            id: title
            textFormat: Text.PlainText
            objectName: "liveTitle"
            anchors.left: parent.left
            anchors.leftMargin: 40
            anchors.verticalCenter: search.verticalCenter
            // A fixed word, as on the panel's own pages.
            text: "Live"
            color: AppColors.text
            font: AppFonts.headlineLarge
        }
        SearchView {
            id: search
            objectName: "channelSearch"
            anchors.left: title.right
            anchors.leftMargin: 30
            anchors.top: parent.top
            width: 300
            hint: qsTrId("search_channels")
            text: vm.searchText
            activeFocusOnTab: true
            onEdited: text => vm.setSearchText(text)
            onFinished: channelList.forceActiveFocus()
            Keys.onDownPressed: categoryList.forceActiveFocus()
            Keys.onEscapePressed: categoryList.forceActiveFocus()
        }

        LoadingWidget {
            objectName: "channelsLoading"
            anchors.centerIn: lists
            size: 80
            visible: vm.loading
        }
        Item {
            id: lists
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: search.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            visible: !vm.loading

            CategoryColumn {
                id: categoryList
                objectName: "categoryList"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.width * 2 / 5
                focus: true
                categories: vm.categories
                Keys.onEscapePressed: page.leaveRequested()
                Keys.onPressed: event => {
                    if (event.key === page.towardsPreview && channelList.count > 0) {
                        channelList.forceActiveFocus()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Up && currentIndex <= 0) {
                        search.forceActiveFocus()
                        event.accepted = true
                    }
                }
            }

            ListView {
                id: channelList
                objectName: "channelList"
                anchors.left: categoryList.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                clip: true
                activeFocusOnTab: true
                model: vm.channels
                reuseItems: true
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                delegate: ChannelItem {
                    required title
                    required icon
                    required liked
                    required property bool tvArchived
                    required property string guideNow
                    required property real guideProgress
                    required property string guideNext
                    required property string guideNextTime
                    required property int index
                    objectName: "channel" + index
                    width: ListView.view.width
                    number: index + 1
                    archived: tvArchived
                    nowTitle: guideNow
                    nowProgress: guideProgress
                    nextTitle: guideNext
                    nextTime: guideNextTime
                    // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                    showArchive: vm.archiveIcon // qmllint disable unqualified
                    selected: index === vm.selectedChannelIndex // qmllint disable unqualified
                    highlighted: ListView.isCurrentItem && ListView.view.activeFocus
                    onClicked: {
                        ListView.view.currentIndex = index
                        vm.clickChannel(index) // qmllint disable unqualified
                    }
                }
                onCurrentIndexChanged: if (activeFocus && currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
                Keys.onReturnPressed: vm.clickChannel(currentIndex)
                Keys.onEnterPressed: vm.clickChannel(currentIndex)
                Keys.onEscapePressed: categoryList.forceActiveFocus()
                Keys.onPressed: event => {
                    if (event.key === page.towardsColumn) {
                        categoryList.forceActiveFocus()
                        event.accepted = true
                    } else if (event.key === page.towardsPreview && vm.hasChannel) {
                        guideButton.forceActiveFocus()
                        event.accepted = true
                    }
                }
            }
        }
    }

    // The right half: the preview, the channel's row, the guide excerpt and the buttons.
    Item {
        id: right
        visible: vm.hasChannel && !vm.fullScreen
        anchors.left: left.right
        anchors.leftMargin: 40
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.top: parent.top
        anchors.topMargin: 105
        anchors.bottom: parent.bottom

        Rectangle {
            id: previewFrame
            objectName: "previewFrame"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: width * 9 / 16
            radius: 12
            color: "black"
        }
        Row {
            id: channelRow
            anchors.left: parent.left
            anchors.top: previewFrame.bottom
            anchors.topMargin: 16
            spacing: 12
            NetworkImage {
                width: 50
                height: 40
                url: vm.channelIcon
                fillMode: Image.PreserveAspectFit
                placeholder: Component {
                    Image { source: AppAssets.image("logo.png"); fillMode: Image.PreserveAspectFit }
                }
            }
            ScrollingText {
                objectName: "previewTitle"
                anchors.verticalCenter: parent.verticalCenter
                maxWidth: right.width - 50 - 12 - 40
                text: vm.channelTitle
                color: AppColors.text
                font: AppFonts.headlineMedium
            }
            Image {
                objectName: "previewLiked"
                visible: vm.channelLiked
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                source: AppAssets.image("heart_filled.png")
                sourceSize { width: 44; height: 44 }
            }
        }
        Column {
            id: guideLines
            objectName: "guideLines"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: channelRow.bottom
            anchors.topMargin: 12
            ProgrammeReminders { id: reminders }
            Repeater {
                id: guideRepeater
                model: vm.guide
                ProgramItem {
                    required title
                    required subTitle
                    required episode
                    required category
                    required description
                    required icon
                    required property real start
                    required property real stop
                    required property int index
                    objectName: "guideLine" + index
                    // The excerpt holds up to ten; the panel shows four.
                    visible: index < 4
                    height: visible ? implicitHeight : 0
                    width: guideLines.width // qmllint disable unqualified
                    startText: vm.timeOf(start) // qmllint disable unqualified
                    stopText: vm.timeOf(stop) // qmllint disable unqualified
                    current: index === 0 && vm.guideOnAir // qmllint disable unqualified
                    // The programme on air tells more of itself.
                    detailed: current
                    // qmllint disable unqualified
                    canRemind: reminders.revision, reminders.canRemind(start)
                    reminded: reminders.revision, reminders.has(vm.channelKey, start)
                    onRemindToggled: reminders.toggle(vm.channelKey, vm.channelTitle, title, start, stop)
                    // Up and Down among the lines that can be reminded of, Down past the last to the buttons.
                    Keys.onUpPressed: guideLines.focusLine(index - 1, -1)
                    Keys.onDownPressed: { if (!guideLines.focusLine(index + 1, 1)) guideButton.forceActiveFocus() }
                    Keys.onEscapePressed: channelList.forceActiveFocus()
                    // qmllint enable unqualified
                }
            }
            // The keyboard reaches the future lines from the buttons below; false when none is there.
            function focusLine(from, step) {
                for (let i = from; i >= 0 && i < Math.min(guideRepeater.count, 4); i += step) {
                    const line = guideRepeater.itemAt(i)
                    if (line && (line.canRemind || line.reminded)) {
                        line.forceActiveFocus()
                        return true
                    }
                }
                return false
            }
        }
        Row {
            anchors.left: parent.left
            anchors.top: guideLines.bottom
            anchors.topMargin: 16
            spacing: 16
            NormalBtn {
                id: guideButton
                objectName: "guideButton"
                btnWidth: 160
                text: qsTrId("epg").toUpperCase()
                leadingIcon: AppAssets.image("epg.png")
                borderColor: AppColors.faintBorder
                onClicked: vm.openCatchUp()
                KeyNavigation.right: favoriteButton
                Keys.onEscapePressed: channelList.forceActiveFocus()
                Keys.onUpPressed: guideLines.focusLine(3, -1)
                Keys.onPressed: event => {
                    if (event.key === page.towardsColumn) {
                        channelList.forceActiveFocus()
                        event.accepted = true
                    }
                }
            }
            NormalBtn {
                id: favoriteButton
                objectName: "favoriteButton"
                btnWidth: 220
                text: vm.channelLiked ? qsTrId("remove_favorites") : qsTrId("favorite")
                leadingIcon: AppAssets.image(vm.channelLiked ? "heart_filled.png" : "heart.png")
                borderColor: AppColors.faintBorder
                onClicked: vm.toggleFavorite()
                KeyNavigation.left: guideButton
                Keys.onEscapePressed: channelList.forceActiveFocus()
            }
        }
    }

    // One player for the preview and full screen, so the picture goes on when switching.
    ChannelPlayer {
        id: player
        objectName: "channelPlayer"
        visible: vm.hasChannel && vm.channelPlayer !== null
        x: vm.fullScreen ? 0 : right.x
        y: vm.fullScreen ? 0 : right.y
        width: vm.fullScreen ? page.width : previewFrame.width
        height: vm.fullScreen ? page.height : previewFrame.height
        model: vm.channelPlayer
    }
    // A click on the preview goes full screen; the preview's bar takes no taps.
    MouseArea {
        objectName: "previewArea"
        visible: !vm.fullScreen && vm.hasChannel
        x: player.x
        y: player.y
        width: player.width
        height: player.height
        cursorShape: Qt.PointingHandCursor
        onClicked: vm.clickPreview()
    }
}

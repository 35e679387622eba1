import QtQuick
import QtQuick.Controls
import Velmora

// The layer over the video: status, bars, settings panel, episode strip and the
// picture-in-picture controls. Everything it decides lives in its model.
FocusScope {
    id: bar
    objectName: "controlBar"
    required property PlayerControlBarModel model
    property PlayerEpisodListModel episodList: null
    readonly property MediaPlayer player: model.player
    readonly property channelGuide guide: model.channelGuide
    focus: true

    Keys.onPressed: (event) => { event.accepted = bar.model.onKeyPressed(event.key) }

    // Pointer: movement shows the bars, leaving hides them; in picture-in-picture mode the
    // whole area drags the window. Leaving is the player's whole area: a button under the
    // pointer takes the hover from the area below, which is no reason to hide the bars (the
    // button would go before it could be clicked).
    // A touch takes the hover away from the mouse: that is no pointer leaving (a tap on the
    // settings panel closed it). Judged once the touch has been seen.
    property bool touched: false
    HoverHandler {
        id: pointerHover
        onHoveredChanged: if (!hovered) leaving.restart()
        // Only a real pointer moves a hover (a touch's own mouse events do not).
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
        onPointChanged: if (hovered) bar.touched = false
    }
    // After the touch that took the hover has been seen.
    Timer { id: leaving; interval: 0; onTriggered: bar.judgeLeaving() }
    function judgeLeaving() {
        if (!pointerHover.hovered && !bar.touched)
            bar.model.onPointerLeft()
    }
    // The bars and the panel stay while the pointer rests on them or one of their controls
    // has the keyboard; they hid under the pointer and the next click went to the video.
    function holdsKeyboard(container) {
        for (let item = bar.Window.activeFocusItem; item; item = item.parent)
            if (item === container)
                return true
        return false
    }
    readonly property bool controlsHeld: topHover.hovered || bottomHover.hovered
        || volumeHover.hovered || pipHover.hovered || panelHover.hovered
        || holdsKeyboard(topBar) || holdsKeyboard(bottomBar) || holdsKeyboard(volumeColumn)
        || holdsKeyboard(settingsPanel)
    onControlsHeldChanged: bar.model.setControlsHeld(controlsHeld)
    // Subtitles stand above the bottom bar while it shows, as in other players.
    readonly property real bottomCover: bottomBar.visible && bar.height > 0 ? bottomBar.height / bar.height : 0
    onBottomCoverChanged: bar.model.setBottomCover(bottomCover)
    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: !bar.model.isPreview
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: bar.model.barsShown || bar.model.isPreview ? Qt.ArrowCursor : Qt.BlankCursor
        onPositionChanged: bar.model.onPointerMoved()
        onPressed: {
            bar.forceActiveFocus()
            bar.model.onPointerMoved()
            if (bar.model.pictureInPicture)
                WindowController.startMove()
        }
        onDoubleClicked: if (!bar.model.pictureInPicture) bar.model.toggleFullScreen()
    }

    // Until the item brings a picture of its own, none: after a zap the last channel's frozen
    // picture would stand under the new channel's name.
    Rectangle {
        objectName: "noPictureYet"
        anchors.fill: parent
        color: "black"
        visible: bar.player !== null && bar.player.videoWidth === 0 && !bar.model.noSignalShown
    }
    LoadingWidget {
        anchors.centerIn: parent
        size: 80
        visible: bar.model.loadingShown
    }
    NosignalWidget {
        objectName: "noSignal"
        anchors.fill: parent
        visible: bar.model.noSignalShown
    }

    // Top bar.
    Rectangle {
        id: topBar
        visible: bar.model.barsVisible
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 60
        color: Qt.rgba(0, 0, 0, 0.54)
        HoverHandler { id: topHover }
        BackBtn {
            id: backBtn
            objectName: "backButton"
            text: "Back"
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            onClicked: bar.model.leave()
        }
        Text {
            objectName: "playerTitle"
            textFormat: Text.PlainText
            anchors { left: backBtn.right; right: clock.left; margins: 20; verticalCenter: parent.verticalCenter }
            text: bar.model.title
            color: "white"
            font: AppFonts.titleLarge
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        TimeCounter {
            id: clock
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        }
    }

    // Middle: volume on the left, picture-in-picture on the right.
    Column {
        id: volumeColumn
        visible: bar.model.barsVisible
        width: 100
        HoverHandler { id: volumeHover }
        anchors { left: parent.left; bottom: bottomBar.top; bottomMargin: 20 }
        spacing: 6
        CustomTextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "volumeUpButton"
            icon: AppAssets.image("volume.png"); iconColor: "white"; shadow: true
            onClicked: bar.model.volumeUp()
        }
        Slider {
            objectName: "volumeSlider"
            anchors.horizontalCenter: parent.horizontalCenter
            orientation: Qt.Vertical
            height: 160
            from: 0; to: 1
            value: bar.model.volume / 200
            onMoved: bar.model.setVolumeFraction(value)
        }
        CustomTextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "volumeDownButton"
            icon: AppAssets.image("volume_mute.png"); iconColor: "white"; shadow: true
            onClicked: bar.model.volumeDown()
        }
    }
    CustomTextButton {
        objectName: "pipButton"
        visible: bar.model.barsVisible
        anchors { right: parent.right; rightMargin: 20; bottom: bottomBar.top; bottomMargin: 20 }
        icon: AppAssets.image("pip.png"); iconColor: "white"; shadow: true
        onClicked: bar.model.setPictureInPicture(true)
        HoverHandler { id: pipHover }
    }

    // Bottom bar.
    Rectangle {
        id: bottomBar
        visible: bar.model.barsVisible
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: rows.implicitHeight + 20
        color: Qt.rgba(0, 0, 0, 0.54)
        HoverHandler { id: bottomHover }
        Column {
            id: rows
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 6
            ChannelInfoView {
                width: parent.width
                visible: bar.model.showsChannelInfo
                guide: bar.guide
                videoSize: bar.model.videoSize
            }
            // The timeline and the play buttons run left to right in every language, as media
            // players do in right-to-left ones too; the rest of the bars follows the layout.
            Slider {
                id: seekBar
                objectName: "seekBar"
                LayoutMirroring.enabled: false
                width: parent.width
                height: 20
                visible: bar.model.hasSeekBar
                from: 0
                to: Math.max(1, bar.player ? bar.player.duration : 1)
                value: bar.player ? bar.player.position : 0
                onMoved: bar.model.seekTo(value)
            }
            // Time line.
            Item {
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                width: parent.width
                height: 24
                visible: !bar.model.isChannel
                Text { textFormat: Text.PlainText; anchors.left: parent.left; text: bar.model.positionText; color: "white"; font.pixelSize: 20 }
                Text { textFormat: Text.PlainText; anchors.right: parent.right; text: bar.model.durationText; color: "white"; font.pixelSize: 20 }
            }
            // The programme line mirrors with the channel rows above it, so that each time
            // stands under its programme.
            Item {
                width: parent.width
                height: liveRow.visible ? 30 : programTimes.visible ? 30 : 6
                visible: bar.model.isChannel
                Row {
                    id: liveRow
                    visible: !bar.guide.hasCurrent
                    spacing: 10
                    LiveMarkWidget {}
                    Text { textFormat: Text.PlainText; text: bar.model.videoSize; color: "white"; font.pixelSize: 17 }
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: programTimes.visible ? programTimes.top : parent.bottom }
                    height: 3
                    color: Qt.rgba(1, 1, 1, 0.3)
                    Rectangle {
                        objectName: "programmeProgress"
                        anchors.left: parent.left
                        height: 3
                        color: "white"
                        width: parent.width * (bar.guide.onAir ? bar.guide.progress : 1)
                    }
                }
                Item {
                    id: programTimes
                    objectName: "programmeTimes"
                    visible: bar.guide.onAir
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 24
                    Text { textFormat: Text.PlainText; objectName: "programmeStart"; anchors.left: parent.left; text: bar.guide.startText; color: "white"; font.pixelSize: 20 }
                    Text { textFormat: Text.PlainText; objectName: "programmeStop"; anchors.right: parent.right; text: bar.guide.stopText; color: "white"; font.pixelSize: 20 }
                }
            }
            // Buttons.
            Item {
                width: parent.width
                height: 60
                Row {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    spacing: 30
                    CustomTextButton {
                        objectName: "audioButton"
                        icon: AppAssets.image("audio_track.png"); iconColor: "white"
                        onClicked: bar.model.chooseAudioTrack()
                    }
                    CustomTextButton {
                        objectName: "subtitleButton"
                        icon: AppAssets.image("subtitle_track.png"); iconColor: "white"
                        onClicked: bar.model.chooseSubtitleTrack()
                    }
                }
                Row {
                    objectName: "playButtons"
                    LayoutMirroring.enabled: false
                    anchors.centerIn: parent
                    spacing: 40
                    CustomTextButton {
                        objectName: "previousButton"
                        icon: AppAssets.image("previous.png"); iconColor: "white"
                        onClicked: bar.model.skip(false)
                    }
                    CustomTextButton {
                        visible: !bar.model.isChannel
                        icon: AppAssets.image("rewind_10.png"); iconColor: "white"
                        onClicked: bar.model.seekBack()
                    }
                    CustomTextButton {
                        objectName: "playPauseButton"
                        visible: !bar.model.isChannel
                        icon: AppAssets.image(bar.model.pausedMark ? "play.png" : "pause.png"); iconColor: "white"
                        onClicked: bar.model.playPause()
                    }
                    CustomTextButton {
                        visible: !bar.model.isChannel
                        icon: AppAssets.image("forward_10.png"); iconColor: "white"
                        onClicked: bar.model.seekAhead()
                    }
                    CustomTextButton {
                        objectName: "nextButton"
                        icon: AppAssets.image("next.png"); iconColor: "white"
                        onClicked: bar.model.skip(true)
                    }
                }
                Row {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 30
                    CustomTextButton {
                        icon: AppAssets.image("reload.png")
                        iconColor: bar.model.repeat ? AppColors.amber : "white"
                        onClicked: bar.model.toggleRepeat()
                    }
                    CustomTextButton {
                        objectName: "settingsButton"
                        icon: AppAssets.image("settings.png"); iconColor: "white"
                        onClicked: bar.model.settings.open = true
                    }
                    CustomTextButton {
                        objectName: "fullScreenButton"
                        icon: AppAssets.image(bar.model.fullScreen ? "fullscreen_exit.png" : "fullscreen.png")
                        iconColor: "white"
                        onClicked: bar.model.toggleFullScreen()
                    }
                }
            }
            CustomTextButton {
                visible: bar.model.isEpisod
                anchors.horizontalCenter: parent.horizontalCenter
                icon: AppAssets.image("list.png"); iconColor: "white"
                onClicked: bar.model.openEpisodes()
            }
        }
    }

    // While the settings panel is open, a click beside it closes it and does nothing else.
    MouseArea {
        objectName: "settingsDismiss"
        anchors.fill: parent
        visible: bar.model.settings.open
        onPressed: bar.model.settings.close()
    }
    PlayerSettingsPanel {
        id: settingsPanel
        objectName: "settingsPanel"
        model: bar.model.settings
        HoverHandler { id: panelHover }
        // Slides in over the end edge: the right one, the left one in right-to-left languages.
        readonly property bool mirrored: LayoutMirroring.enabled
        anchors.verticalCenter: parent.verticalCenter
        height: Math.min(630, parent.height)
        // How far it is in, animated on its own: animating x would sweep the closed panel
        // across the player whenever the window changes size (picture-in-picture).
        property real shown: bar.model.settings.open ? 1 : 0
        Behavior on shown { NumberAnimation { duration: 200 } }
        x: mirrored ? -width + shown * width : parent.width - shown * width
        visible: shown > 0
    }

    // Above everything, only watching: it sees a touch before the control under it takes it.
    Item {
        anchors.fill: parent
        z: 1000
        PointHandler {
            acceptedDevices: PointerDevice.TouchScreen
            target: null
            onActiveChanged: if (active) bar.touched = true
        }
    }

    Loader {
        id: episodes
        active: bar.model.episodesOpen && bar.episodList !== null
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // The engine sees ids from outside an inline component; Qt 6.4's qmllint does not.
        sourceComponent: PlayerEpisodList { model: bar.episodList } // qmllint disable unqualified
        onLoaded: (episodes.item as PlayerEpisodList).forceActiveFocus()
    }

    // Picture-in-picture: one way back, shown while the pointer is over the small window.
    CustomTextButton {
        objectName: "pipExitButton"
        visible: bar.model.pictureInPicture && bar.model.barsShown
        anchors { left: parent.left; top: parent.top; margins: 6 }
        icon: AppAssets.image("close.png"); iconColor: "white"; iconSize: 40
        onClicked: bar.model.setPictureInPicture(false)
    }
}

import QtQuick
import Velmora

// One movie or episode in the whole window.
FocusScope {
    id: screen
    objectName: "playerScreen"
    focus: true

    // Built with what the screen was pushed to play; the page owns it.
    required property PlayerScreenModel viewModel
    Component.onCompleted: screen.viewModel.start()

    Rectangle { anchors.fill: parent; color: "black" }
    MpvVideoItem {
        id: video
        objectName: "video"
        anchors.fill: parent
        player: screen.viewModel.player
    }
    PlayerControlBar {
        anchors.fill: parent
        focus: true
        model: screen.viewModel.controlBar
        episodList: screen.viewModel.episodList
    }
}

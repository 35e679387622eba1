import QtQuick
import Velmora

// A channel in the whole window.
FocusScope {
    id: screen
    focus: true
    // Built with what the screen was pushed to play; the page owns it.
    required property ChannelPlayerScreenModel viewModel
    Component.onCompleted: screen.viewModel.start()
    ChannelPlayer {
        anchors.fill: parent
        focus: true
        model: screen.viewModel.channelPlayer
    }
}

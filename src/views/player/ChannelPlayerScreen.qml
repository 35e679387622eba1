import QtQuick
import Velmora

// A channel in the whole window.
FocusScope {
    focus: true
    ChannelPlayerScreenModel { id: screenModel }
    Component.onCompleted: screenModel.start()
    ChannelPlayer {
        anchors.fill: parent
        focus: true
        model: screenModel.channelPlayer
    }
}

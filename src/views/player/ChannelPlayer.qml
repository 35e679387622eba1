import QtQuick
import Velmora

// A live channel or a past programme of one: black while it may not play, otherwise the video
// with the control bar over it.
FocusScope {
    id: channelPlayer
    required property ChannelPlayerModel model

    Rectangle { anchors.fill: parent; color: "black" }
    MpvVideoItem {
        objectName: "video"
        visible: channelPlayer.model.autoPlay
        anchors.centerIn: parent
        height: parent.height
        width: channelPlayer.model.fourByThree ? Math.min(parent.width, Window.height / 100 * 133) : parent.width
        player: channelPlayer.model.autoPlay ? channelPlayer.model.player : null
    }
    PlayerControlBar {
        anchors.fill: parent
        visible: channelPlayer.model.autoPlay
        focus: true
        model: channelPlayer.model.controlBar
    }
}

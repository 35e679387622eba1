import QtQuick
import Velmora

// A live channel or a past programme of one: the video with the control bar over it, or, with
// autoPlay off, a black area and nothing else (the model then opens nothing and has no bar).
FocusScope {
    id: channelPlayer
    required property ChannelPlayerModel model

    Rectangle { anchors.fill: parent; color: "black" }
    Loader {
        anchors.fill: parent
        active: channelPlayer.model.autoPlay && channelPlayer.model.controlBar !== null
        focus: true
        // A scope of its own, so that the keyboard reaches the bar inside it.
        sourceComponent: FocusScope {
            focus: true
            MpvVideoItem {
                objectName: "video"
                anchors.fill: parent
                // The engine sees ids from outside an inline component; Qt 6.4's qmllint does not.
                player: channelPlayer.model.player // qmllint disable unqualified
            }
            PlayerControlBar {
                objectName: "controlBar"
                anchors.fill: parent
                focus: true
                model: channelPlayer.model.controlBar // qmllint disable unqualified
            }
        }
    }
}

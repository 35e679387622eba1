import QtQuick
import Velmora

// One movie or episode in the whole window.
FocusScope {
    id: screen
    objectName: "playerScreen"
    focus: true

    PlayerScreenModel { id: screenModel }
    Component.onCompleted: screenModel.start()

    Rectangle { anchors.fill: parent; color: "black" }
    MpvVideoItem {
        id: video
        objectName: "video"
        anchors.fill: parent
        player: screenModel.player
    }
    PlayerControlBar {
        anchors.fill: parent
        focus: true
        model: screenModel.controlBar
        episodList: screenModel.episodList
    }
}

import QtQuick
import Velmora

// The first screen: a loading animation while the device registers and a playlist is chosen.
FocusScope {
    id: splash
    objectName: "splashScreen"
    focus: true

    // Set by the home screen's Reload.
    property bool reloading: false
    SplashScreenModel { id: vm; reloading: splash.reloading }
    Component.onCompleted: vm.start()
    Keys.onEscapePressed: event => {
        if (vm.reloading)
            vm.cancelReload()
        else
            event.accepted = false
    }

    Column {
        objectName: "identityLines"
        visible: vm.showIdentity
        // At the top of the side where lines start: the right one in right-to-left languages.
        anchors { left: parent.left; top: parent.top; margins: 20 }
        spacing: 6
        Repeater {
            model: [qsTrId("mac_address") + " : " + vm.macAddress,
                    qsTrId("device_key") + " : " + vm.deviceKey]
            delegate: TextEdit {
                required property string modelData
                anchors.left: parent.left
                text: modelData
                readOnly: true
                selectByMouse: true
                color: AppColors.text
                font.family: AppFonts.family
                font.pixelSize: 18
            }
        }
    }
    LoadingGifWidget {
        objectName: "loadingAnimation"
        anchors.centerIn: parent
        size: 200
        visible: !vm.noPlaylists
    }

    // A reload may wait minutes for a device service or panel that does not answer.
    Column {
        objectName: "reloadWait"
        visible: vm.reloading && !vm.noPlaylists
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 130 }
        spacing: 20
        Text {
            objectName: "reloadWaitText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(splash.width - 80, 700)
            text: qsTrId("reload_waiting")
            color: AppColors.text
            font: AppFonts.titleMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        NormalBtn {
            objectName: "reloadCancelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            focus: vm.reloading
            btnWidth: 200
            btnHeight: 40
            borderColor: AppColors.faintBorder
            text: qsTrId("cancel").toUpperCase()
            onClicked: vm.cancelReload()
        }
    }

    Column {
        anchors.centerIn: parent
        visible: vm.noPlaylists
        spacing: 30

        Text {
            textFormat: Text.PlainText
            objectName: "noPlaylistsMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(splash.width - 80, 700)
            // Without a device service on the web the playlist is added right here.
            text: vm.builtInService ? qsTrId("no_playlist_yet") : qsTrId("to_add_manage")
            color: AppColors.text
            font: AppFonts.headlineMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        NormalBtn {
            objectName: "addPlaylistButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.builtInService
            btnWidth: 260
            btnHeight: 44
            background: AppColors.accent
            text: qsTrId("add_playlist")
            onClicked: vm.addPlaylist()
            focus: true
            // The only thing to do here: it has the keyboard as soon as it shows.
            onVisibleChanged: if (visible && DialogService.openCount === 0) forceActiveFocus()
        }
    }
}

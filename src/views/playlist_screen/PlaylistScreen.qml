import QtQuick
import QtQuick.Window
import Velmora

// The device's playlists beside what the maker's website asks for. The view model decides
// what keys and clicks do; the spinner covers the screen while a selection runs.
HomePage {
    id: page
    objectName: "playlistScreen"
    readonly property PlaylistScreenModel model: vm
    readonly property bool large: (Window.window ? Window.window.width : 0) > 1400
                                  && (Window.window ? Window.window.height : 0) > 800

    PlaylistScreenModel { id: vm }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            page.leaveRequested()
            event.accepted = true
            return
        }
        event.accepted = vm.handleKey(AppUtil.readingKey(event.key, LayoutMirroring.enabled))
        if (event.accepted)
            list.positionViewAtIndex(Math.max(0, vm.highlightedIndex), ListView.Contain)
    }

    Item {
        id: listColumn
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: parent.width * 5 / 8

        HeaderView {
            id: header
            anchors { top: parent.top; left: parent.left; right: parent.right }
            leftInset: 40
            topInset: 30
            bottomInset: 20
            text: qsTrId("playlist")
        }
        ListView {
            id: list
            objectName: "playlistCards"
            anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: notice.top; leftMargin: 40; rightMargin: 10; bottomMargin: 20 }
            clip: true
            spacing: 15
            boundsBehavior: Flickable.StopAtBounds
            model: vm.cards
            delegate: PlaylistItem {
                required property int index
                required name
                required current
                required property bool add
                objectName: "playlistCard" + index
                width: ListView.view.width
                addItem: add
                highlighted: vm.highlightedIndex === index // qmllint disable unqualified
                onHovered: vm.hoverItem(index) // qmllint disable unqualified
                onClicked: {
                    vm.selectItem(index) // qmllint disable unqualified
                    vm.onClick() // qmllint disable unqualified
                }
            }
        }
        Column {
            id: notice
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right; leftMargin: 40; rightMargin: 10; bottomMargin: 20 }
            spacing: 8
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("notification_title")
                color: "white"
                font: AppFonts.titleLarge
                wrapMode: Text.Wrap
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("notification_body")
                color: AppColors.hint
                font: AppFonts.bodyLarge
                lineHeight: 1.5
                wrapMode: Text.Wrap
            }
        }
    }

    Column {
        id: info
        objectName: "playlistInfo"
        // Only a device service on the web has a website to manage playlists on.
        visible: !vm.builtInService
        anchors { top: parent.top; left: listColumn.right; right: parent.right; topMargin: page.large ? 200 : 150; leftMargin: 50; rightMargin: 50 }
        spacing: 10

        NormalBtn {
            objectName: "openWebsiteButton"
            width: info.width
            btnWidth: info.width - 10
            btnHeight: 40
            background: AppColors.accent
            text: qsTrId("open_website")
            onClicked: vm.openWebsite()
        }
        NormalBtn {
            objectName: "websiteAddressButton"
            anchors.horizontalCenter: parent.horizontalCenter
            btnWidth: Math.min(info.width - 10, 300)
            btnHeight: 30
            borderColor: AppColors.faintBorder
            text: vm.websiteUrl
            onClicked: vm.openWebsite()
        }
        Text {
            textFormat: Text.PlainText
            width: info.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("to_add_manage")
            color: "white"
            font: AppFonts.bodyLarge
            wrapMode: Text.Wrap
        }
        DeviceFactRow {
            objectName: "macAddressRow"
            width: info.width
            icon: "device.png"
            label: qsTrId("mac_address")
            value: vm.macAddress
            copiedText: "Copied MAC address"
        }
        DeviceFactRow {
            objectName: "deviceKeyRow"
            width: info.width
            icon: "key.png"
            label: qsTrId("device_key")
            value: vm.deviceKey
            copiedText: "Copied Device Key"
        }
    }

    Rectangle {
        objectName: "playlistBusy"
        anchors.fill: parent
        visible: vm.busy
        color: Qt.rgba(0, 0, 0, 0.38)
        // Nothing under the spinner takes clicks while the selection runs.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
        LoadingWidget { anchors.centerIn: parent }
    }
}

import QtQuick
import Velmora

// Catch-up. As a page of the home screen (browse mode): the categories holding archive
// channels, their archive channels and the programme panel of the chosen channel. Pushed over
// the channels page for one channel (channel mode): a header with Back and the guide title
// over that channel's programme panel. Escape goes back.
HomePage {
    id: page
    objectName: "replyScreen"
    // A CatchUpRequest when pushed over another screen: channel mode on its channel.
    property var request
    readonly property bool channelMode: request !== undefined

    readonly property alias model: vm
    readonly property int towardsPanel: LayoutMirroring.enabled ? Qt.Key_Left : Qt.Key_Right
    readonly property int towardsColumn: LayoutMirroring.enabled ? Qt.Key_Right : Qt.Key_Left

    ReplyScreenModel {
        id: vm
        onCategoryChosen: index => {
            channelList.positionViewAtBeginning()
            categoryList.currentIndex = index
            categoryList.forceActiveFocus()
        }
    }
    Component.onCompleted: {
        vm.open(page.request)
        if (page.channelMode)
            panel.forceActiveFocus()
        else
            categoryList.forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        visible: page.channelMode
        color: AppColors.windowBase
    }

    LoadingWidget {
        objectName: "replyLoading"
        anchors.centerIn: parent
        size: 80
        visible: vm.loading
    }

    // Channel mode: Back and the title.
    Row {
        id: header
        visible: page.channelMode
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.top: parent.top
        anchors.topMargin: 20
        height: visible ? 50 : 0
        spacing: 20
        BackBtn {
            objectName: "replyBack"
            text: "Back"
            anchors.verticalCenter: parent.verticalCenter
            onClicked: vm.goBack()
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("epg")
            color: AppColors.text
            font: AppFonts.headlineLarge
        }
    }

    // Browse mode: the left half.
    Item {
        id: left
        visible: !page.channelMode && !vm.loading
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 20
        anchors.bottomMargin: 10
        width: page.channelMode ? 0 : parent.width / 2

        Text {
            id: title
            textFormat: Text.PlainText
            objectName: "replyTitle"
            anchors.left: parent.left
            anchors.leftMargin: 40
            anchors.top: parent.top
            height: 50
            verticalAlignment: Text.AlignVCenter
            text: qsTrId("catch_up")
            color: AppColors.text
            font: AppFonts.headlineLarge
        }
        CategoryColumn {
            id: categoryList
            objectName: "replyCategoryList"
            visible: count > 0
            anchors.left: parent.left
            anchors.top: title.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            width: parent.width * 2 / 5
            focus: !page.channelMode
            categories: vm.categories
            forceHighlight: vm.categoryHighlight
            Keys.onEscapePressed: page.leaveRequested()
            Keys.onPressed: event => {
                if (event.key === page.towardsPanel && channelList.count > 0) {
                    channelList.forceActiveFocus()
                    event.accepted = true
                }
            }
        }
        ListView {
            id: channelList
            objectName: "replyChannelList"
            visible: categoryList.count > 0
            anchors.left: categoryList.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.top: categoryList.top
            anchors.bottom: parent.bottom
            clip: true
            activeFocusOnTab: true
            model: vm.channels
            currentIndex: vm.selectedChannelIndex
            highlightFollowsCurrentItem: false
            boundsBehavior: Flickable.StopAtBounds
            delegate: ChannelItem {
                required title
                required icon
                required liked
                required property bool tvArchived
                required property int index
                objectName: "replyChannel" + index
                width: ListView.view.width
                number: index + 1
                archived: tvArchived
                // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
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
                } else if (event.key === page.towardsPanel) {
                    panel.forceActiveFocus()
                    event.accepted = true
                }
            }
        }
    }

    ProgramPanel {
        id: panel
        objectName: "programPanel"
        vm: page.model
        visible: !vm.loading && (page.channelMode || channelList.count > 0)
        columns: page.channelMode ? 5 : 3
        anchors.left: page.channelMode ? parent.left : left.right
        anchors.leftMargin: page.channelMode ? 30 : 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.top: header.bottom
        anchors.topMargin: page.channelMode ? 20 : 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        focus: page.channelMode
        onLeftPanel: {
            if (!page.channelMode)
                channelList.forceActiveFocus()
        }
        Keys.onEscapePressed: {
            if (page.channelMode)
                vm.goBack()
            else
                channelList.forceActiveFocus()
        }
    }
}

import QtQuick
import Velmora

// The episode strip along the bottom of the player screen.
FocusScope {
    id: strip
    required property PlayerEpisodListModel model
    readonly property bool large: Window.width > 1400 && Window.height > 800
    height: large ? 260 : 240
    focus: true

    Component.onCompleted: strip.model.open()
    onActiveFocusChanged: if (activeFocus) strip.model.onFocusRegained()
    Keys.onPressed: (event) => { event.accepted = strip.model.onKeyPressed(event.key) }

    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.87) }

    ListView {
        id: list
        objectName: "episodStrip"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: closeBtn.top; margins: 10 }
        orientation: ListView.Horizontal
        spacing: 14
        clip: true
        model: strip.model.episods
        delegate: PlayerEpisodItem {
            required property var model
            required property int index
            width: (list.height - 40) * 1.2
            height: list.height
            title: model.title
            icon: model.icon
            highlighted: index === strip.model.highlighted
            onClicked: strip.model.click(index)
        }
        NumberAnimation { id: scroller; target: list; property: "contentX"; duration: 300; easing.type: Easing.InOutQuad }
        function scrollTo(index) {
            if (index < 0 || index >= count)
                return
            const item = itemAtIndex(index)
            const x = item ? item.x : index * ((height - 40) * 1.2 + spacing)
            scroller.to = Math.max(0, Math.min(x, contentWidth - width))
            scroller.restart()
        }
    }
    Connections {
        target: strip.model
        function onChanged() { Qt.callLater(() => list.scrollTo(strip.model.scrollTarget)) }
    }
    CustomTextButton {
        id: closeBtn
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        icon: AppAssets.image("previous.png"); iconColor: "white"; rotation: -90
        onClicked: strip.model.close()
    }
}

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
    Keys.onPressed: (event) => { event.accepted = strip.model.onKeyPressed(AppUtil.readingKey(event.key, LayoutMirroring.enabled)) }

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
            required title
            required icon
            required property int index
            // The engine sees ids from outside a delegate; Qt 6.4's lint does not.
            width: (list.height - 40) * 1.2 // qmllint disable unqualified
            height: list.height // qmllint disable unqualified
            highlighted: index === strip.model.highlighted // qmllint disable unqualified
            onClicked: strip.model.click(index) // qmllint disable unqualified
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
        // Qt 6.4's own type file lists callLater as a value, not a method.
        function onChanged() { Qt.callLater(() => list.scrollTo(strip.model.scrollTarget)) } // qmllint disable type
    }
    CustomTextButton {
        id: closeBtn
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        icon: AppAssets.image("previous.png"); iconColor: "white"; rotation: -90
        onClicked: strip.model.close()
    }
}

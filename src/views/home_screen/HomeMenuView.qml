import QtQuick
import Velmora

// The main menu: icons only, or icons with titles while the mouse is over it.
Rectangle {
    id: menu
    property MenuEntryListModel entries: null
    property int selectedIndex: 0
    property bool expanded: false
    signal hoverChanged(bool inside)
    signal entryClicked(int index)

    // Expanded, as wide as its longest title in the interface language needs.
    readonly property real titleRoom: {
        let room = 0
        for (let i = 0; i < column.children.length; ++i) {
            const entry = column.children[i]
            if (entry.titleWidth !== undefined)
                room = Math.max(room, entry.circle + 14 + entry.titleWidth + 6)
        }
        return Math.ceil(Math.max(260, room))
    }
    width: expanded ? titleRoom + 40 : 120
    height: column.height + 40
    radius: 15
    border.width: expanded ? 3 : 0
    border.color: "#FFFFAB3B"
    // Lighter on the icons' side, whichever side that is.
    readonly property bool mirrored: LayoutMirroring.enabled
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: menu.mirrored ? 1.0 : 0.0; color: menu.expanded ? "#FF0B3D1E" : "transparent" }
        GradientStop { position: menu.mirrored ? 0.0 : 1.0; color: menu.expanded ? "#FF03170B" : "transparent" }
    }
    Behavior on width { NumberAnimation { duration: 200 } }

    HoverHandler { onHoveredChanged: menu.hoverChanged(hovered) }

    Column {
        id: column
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        spacing: 10
        Repeater {
            model: menu.entries
            delegate: HomeMenuBtn {
                required property string titleKey
                required icon
                required property int index
                objectName: "menuEntry" + index
                title: qsTrId(titleKey)
                // The engine sees ids from outside a delegate; Qt 6.4's lint does not.
                selected: index === menu.selectedIndex // qmllint disable unqualified
                expanded: menu.expanded // qmllint disable unqualified
                expandedWidth: menu.titleRoom // qmllint disable unqualified
                onClicked: menu.entryClicked(index) // qmllint disable unqualified
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Velmora

// The sort button: the sort picture and the current order; a click lists the five orders,
// the current one in orange. Choosing one reports its index.
Rectangle {
    id: root
    property int currentIndex: 0
    readonly property var optionKeys: ["order_by_added", "order_by_number", "order_by_rating",
                                       "sort_a_z", "sort_z_a"]
    readonly property bool hot: area.containsMouse || activeFocus
    signal chosen(int index)

    implicitWidth: row.implicitWidth + 32
    implicitHeight: 50
    radius: 25
    color: hot ? AppColors.accent : Qt.rgba(1, 1, 1, 0.12)
    activeFocusOnTab: true
    Keys.onReturnPressed: menu.open()
    Keys.onEnterPressed: menu.open()
    Keys.onSpacePressed: menu.open()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: AppAssets.image("sort.png")
            color: root.hot ? AppColors.windowBase : "white"
        }
        Text {
            textFormat: Text.PlainText
            objectName: "orderLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId(root.optionKeys[root.currentIndex])
            color: root.hot ? AppColors.windowBase : "white"
            font: AppFonts.titleMedium
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.open()
    }

    Menu {
        id: menu
        objectName: "orderMenu"
        y: root.height + 4
        width: Math.max(root.width, 220)
        onOpened: currentIndex = root.currentIndex
        background: Rectangle {
            implicitWidth: 220
            color: AppColors.panel
            radius: 8
            border.color: AppColors.faintBorder
        }
        Repeater {
            model: root.optionKeys
            MenuItem {
                id: option
                required property int index
                required property string modelData
                objectName: "orderOption" + index
                text: qsTrId(modelData)
                onTriggered: {
                    // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                    root.currentIndex = index // qmllint disable unqualified
                    root.chosen(index) // qmllint disable unqualified
                }
                contentItem: Text {
                    text: option.text
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    font: AppFonts.titleMedium
                    // qmllint disable unqualified
                    color: option.index === root.currentIndex ? AppColors.accent : "white"
                }
                background: Rectangle {
                    color: option.highlighted ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Window
import Velmora

// The settings entry of the home screen: the header and the grid of its buttons. The
// keys and what a button does are the view model's; a page it opens replaces this one.
HomePage {
    id: page
    objectName: "settingScreen"
    readonly property SettingScreenModel model: vm
    readonly property bool large: (Window.window ? Window.window.width : 0) > 1400
                                  && (Window.window ? Window.window.height : 0) > 800

    SettingScreenModel {
        id: vm
        onOpenPageRequested: name => page.openPageRequested(name)
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            // Back to the home menu's entry, as the other pages do.
            page.leaveRequested()
            event.accepted = true
            return
        }
        event.accepted = vm.handleKey(AppUtil.readingKey(event.key, LayoutMirroring.enabled))
    }

    HeaderView {
        id: header
        objectName: "settingsHeader"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        leftInset: 40
        topInset: 30
        bottomInset: 20
        text: qsTrId("settings")
    }

    Grid {
        id: grid
        objectName: "settingGrid"
        anchors { top: header.bottom; left: parent.left; right: parent.right; leftMargin: 40; rightMargin: 40 }
        columns: 3
        spacing: 10
        readonly property real cellWidth: (width - 2 * spacing) / 3
        Repeater {
            model: vm.count
            // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
            // qmllint disable unqualified
            SettingBtn {
                required property int index
                objectName: "settingButton" + index
                width: grid.cellWidth
                height: grid.cellWidth / 4
                large: page.large
                title: qsTrId(vm.titleKey(index))
                icon: AppAssets.image(vm.iconFile(index))
                highlighted: vm.highlightedIndex === index
                focus: vm.highlightedIndex === index
                onHovered: inside => {
                    if (inside)
                        vm.highlightedIndex = index
                    else if (vm.highlightedIndex === index)
                        vm.highlightedIndex = -1
                }
                onClicked: vm.activate(index)
            }
            // qmllint enable unqualified
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: {
            if (vm.highlightedIndex < 0)
                vm.highlightedIndex = 0
        }
    }
}

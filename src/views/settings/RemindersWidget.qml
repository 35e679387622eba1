import QtQuick
import Velmora

// The reminders dialog: how long before a programme its reminder shows, whether the channel
// switches by itself when it starts, and the reminders set, each removable. Tab moves between
// the three parts; Up and Down inside a part, Enter or Space chooses, Delete removes.
FocusScope {
    id: root
    objectName: "remindersWidget"
    property ReminderListModel dialogModel: ReminderListModel {}
    property int dialogId: 0

    Column {
        id: settings
        anchors { top: parent.top; left: parent.left; right: parent.right }
        spacing: 4

        Text {
            text: qsTrId("reminder_lead")
            color: AppColors.hint
            font: AppFonts.titleSmall
            width: parent.width
            horizontalAlignment: Text.AlignLeft
        }
        Row {
            id: leads
            objectName: "reminderLeads"
            focus: true
            spacing: 6
            property int cursor: Math.max(0, root.dialogModel.leadIndex)
            Keys.onLeftPressed: cursor = Math.max(0, cursor - (LayoutMirroring.enabled ? -1 : 1))
            Keys.onRightPressed: cursor = Math.min(repeaterLeads.count - 1, Math.max(0, cursor + (LayoutMirroring.enabled ? -1 : 1)))
            Keys.onReturnPressed: root.dialogModel.leadIndex = cursor
            Keys.onEnterPressed: root.dialogModel.leadIndex = cursor
            Keys.onSpacePressed: root.dialogModel.leadIndex = cursor
            Keys.onTabPressed: autoSwitch.forceActiveFocus()
            Repeater {
                id: repeaterLeads
                model: root.dialogModel.leadLabels
                // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
                // qmllint disable unqualified
                delegate: Rectangle {
                    required property int index
                    required property string modelData
                    objectName: "reminderLead" + index
                    readonly property bool chosen: root.dialogModel.leadIndex === index
                    width: leadText.implicitWidth + 24
                    height: 36
                    radius: 18
                    color: chosen ? AppColors.accent : "transparent"
                    border.width: leads.activeFocus && leads.cursor === index ? 2 : 1
                    border.color: leads.activeFocus && leads.cursor === index ? AppColors.amber : AppColors.faintBorder
                    Text {
                        id: leadText
                        anchors.centerIn: parent
                        text: parent.modelData
                        color: parent.chosen ? "black" : AppColors.text
                        font: AppFonts.titleSmall
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            leads.cursor = parent.index
                            root.dialogModel.leadIndex = parent.index
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
        CheckItem {
            id: autoSwitch
            objectName: "reminderAutoSwitch"
            width: parent.width
            text: qsTrId("reminder_auto_switch")
            checked: root.dialogModel.service ? root.dialogModel.service.autoSwitch : false
            onSelected: root.dialogModel.service.autoSwitch = !checked
            Keys.onEnterPressed: selected()
            Keys.onTabPressed: (list.count > 0 ? list : closeButton).forceActiveFocus()
        }
        Text {
            text: qsTrId("reminders")
            color: AppColors.hint
            font: AppFonts.titleSmall
            width: parent.width
            horizontalAlignment: Text.AlignLeft
        }
    }

    ListView {
        id: list
        objectName: "reminderList"
        anchors { top: settings.bottom; topMargin: 6; left: parent.left; right: parent.right; bottom: closeButton.top; bottomMargin: 10 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.dialogModel
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        Keys.onTabPressed: closeButton.forceActiveFocus()
        Keys.onDeletePressed: root.dialogModel.removeAt(currentIndex)
        Keys.onReturnPressed: root.dialogModel.removeAt(currentIndex)
        Keys.onEnterPressed: root.dialogModel.removeAt(currentIndex)
        // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: row
            required property int index
            required property string title
            required property string channelName
            required property string timeText
            objectName: "reminderRow" + index
            width: ListView.view.width
            height: 56
            radius: 4
            color: ListView.isCurrentItem && ListView.view.activeFocus ? Qt.rgba(1, 1, 1, 0.10) : "transparent"
            Column {
                anchors { left: parent.left; right: removeButton.left; leftMargin: 10; rightMargin: 10; verticalCenter: parent.verticalCenter }
                Text {
                    width: parent.width
                    text: row.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppColors.text
                    font: AppFonts.titleMedium
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    width: parent.width
                    text: qsTrId("reminder_on_channel").arg(row.channelName).arg(row.timeText)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppColors.hint
                    font: AppFonts.titleSmall
                    horizontalAlignment: Text.AlignLeft
                }
            }
            NormalBtn {
                id: removeButton
                objectName: "reminderRemove" + row.index
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: qsTrId("reminder_remove")
                btnWidth: 150
                btnHeight: 30
                activeFocusOnTab: false
                borderColor: AppColors.faintBorder
                onClicked: root.dialogModel.removeAt(row.index)
            }
        }
        // qmllint enable unqualified
        Text {
            anchors.centerIn: parent
            visible: list.count === 0
            text: qsTrId("no_reminders")
            color: AppColors.hint
            font: AppFonts.titleMedium
        }
    }

    NormalBtn {
        id: closeButton
        objectName: "closeButton"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: qsTrId("ok").toUpperCase()
        btnWidth: 200
        btnHeight: 36
        borderColor: AppColors.faintBorder
        KeyNavigation.tab: leads
        onClicked: DialogService.close(root.dialogId)
    }

    AfterLayoutMixin {
        onAfterFirstLayout: leads.forceActiveFocus()
    }
}

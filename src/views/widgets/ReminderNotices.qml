import QtQuick
import Velmora

// The reminders due now, stacked in the window's top corner over whatever screen is open.
// They never take the keyboard by themselves: Alt+N (which no page uses, so it comes up to
// the frame) reaches the first one (Tab between its
// buttons and to the next), Escape gives the keyboard back to where it was.
Column {
    id: notices
    objectName: "reminderNotices"
    // Where the keyboard goes back to when the notices let it go.
    property Item restFocus: null
    property Item cameFrom: null

    readonly property int count: noticeModel.count

    spacing: 10
    width: 420

    function release() {
        const back = cameFrom ? cameFrom : restFocus
        cameFrom = null
        if (back)
            back.forceActiveFocus()
    }

    ReminderNoticeModel {
        id: noticeModel
        onCountChanged: {
            if (count === 0 && notices.cameFrom)
                notices.release()
        }
    }

    // Gives the keyboard to the first notice's Switch; false when none is shown.
    function reach() {
        const first = repeater.itemAt(0)
        if (!first)
            return false
        const current = notices.Window.activeFocusItem
        if (!notices.cameFrom && current && !notices.isAncestorOf(current))
            notices.cameFrom = current
        first.switchButton.forceActiveFocus()
        return true
    }

    function isAncestorOf(item) {
        for (let p = item; p; p = p.parent) {
            if (p === notices)
                return true
        }
        return false
    }

    Repeater {
        id: repeater
        model: noticeModel
        // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: notice
            required property int index
            required property string title
            required property string channelName
            required property string timeText
            property alias switchButton: switchButton
            objectName: "reminderNotice" + index
            width: notices.width
            height: content.implicitHeight + 24
            radius: 10
            color: AppColors.panel
            border.color: AppColors.accent
            border.width: 1
            Keys.onEscapePressed: notices.release()

            Column {
                id: content
                anchors.fill: parent
                anchors.margins: 12
                spacing: 6
                Text {
                    width: parent.width
                    text: notice.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppColors.text
                    font: AppFonts.titleMedium
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    width: parent.width
                    text: qsTrId("reminder_on_channel").arg(notice.channelName).arg(notice.timeText)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppColors.hint
                    font: AppFonts.titleSmall
                    horizontalAlignment: Text.AlignLeft
                }
                Row {
                    spacing: 8
                    NormalBtn {
                        id: switchButton
                        objectName: "reminderSwitch" + notice.index
                        text: qsTrId("reminder_switch")
                        btnWidth: 120
                        btnHeight: 30
                        borderColor: AppColors.accent
                        KeyNavigation.right: dismissButton
                        Keys.onEscapePressed: notices.release()
                        onClicked: noticeModel.switchAt(notice.index)
                    }
                    NormalBtn {
                        id: dismissButton
                        objectName: "reminderDismiss" + notice.index
                        text: qsTrId("reminder_dismiss")
                        btnWidth: 120
                        btnHeight: 30
                        borderColor: AppColors.faintBorder
                        KeyNavigation.left: switchButton
                        Keys.onEscapePressed: notices.release()
                        onClicked: noticeModel.dismissAt(notice.index)
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}

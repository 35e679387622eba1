import QtQuick
import Velmora

// Shows the dialogs and toasts that the dialog service lists, above every screen. A dialog
// takes the keyboard when it opens and gives it back, when it closes, to the item that had
// it; toasts never take it. While a dialog is open the keyboard stays in the newest one: Tab,
// Backtab and the arrows its controls leave unused cycle through its controls, and no other
// key gets out of it.
FocusScope {
    id: host
    anchors.fill: parent
    z: 1000
    // Where the keyboard goes when what had it before a dialog has gone meanwhile (its page
    // closed, say) and no other dialog is open.
    property Item restFocus: null

    component DialogLoader: Loader {
        // What had the keyboard when the dialog opened.
        property Item returnFocusTo: null
    }

    // A closing dialog that had the keyboard gives it back; the repeater has already taken it
    // off its list, so the newest dialog left is the top one.
    function dialogClosed(shown) {
        if (shown !== null && shown.activeFocus)
            giveFocusBack(shown.returnFocusTo)
    }
    function giveFocusBack(item: Item) {
        if (item !== null && item.visible && item !== host.Window.contentItem) {
            item.forceActiveFocus()
            return
        }
        const top = topDialog()
        if (top !== null)
            top.forceActiveFocus()
        else if (host.restFocus !== null)
            host.restFocus.forceActiveFocus()
    }

    // The newest dialog's loader, or null.
    function topDialog() {
        const open = DialogService.openCount
        return open > 0 ? shownDialogs.itemAt(open - 1) : null
    }
    // Inside the dialog, or in a popup (on the window's overlay), which only a dialog opens
    // while one is open.
    function holds(dialog: Item, item: Item): bool {
        for (let at = item; at !== null; at = at.parent) {
            // (By its type: asking for the overlay would make one.)
            if (at === dialog || String(at).startsWith("QQuickOverlay"))
                return true
        }
        return false
    }
    // Moves the keyboard to the dialog's next (or previous) control in the Tab order,
    // starting from `from`, which may lie outside it; false when it has none.
    function stepWithin(dialog: Item, from: Item, forward: bool): bool {
        let at = from
        for (let guard = 0; guard < 10000 && at !== null; ++guard) {
            at = at.nextItemInFocusChain(forward)
            if (at === null || at === from)
                break
            if (holds(dialog, at)) {
                at.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return true
            }
        }
        return false
    }
    // A key the open dialog's controls did not take.
    function leftoverKey(dialog: Item, event: KeyEvent) {
        const key = AppUtil.readingKey(event.key, dialog.LayoutMirroring.enabled)
        const from = dialog.Window.activeFocusItem
        if (from !== null) {
            if (event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
                    || key === Qt.Key_Down || key === Qt.Key_Right)
                stepWithin(dialog, from, true)
            else if (event.key === Qt.Key_Backtab || event.key === Qt.Key_Tab
                     || key === Qt.Key_Up || key === Qt.Key_Left)
                stepWithin(dialog, from, false)
        }
        event.accepted = true
    }

    // Where the keyboard last was inside the newest dialog.
    property Item lastInside: null
    // A control that moves the keyboard on by itself (Tab on a button) or a page that takes
    // it may move it out of the dialog: it comes back, to the dialog's first control after a
    // Tab out of its last one, to its last after a Backtab out of its first, else where it was.
    Connections {
        target: host.Window.window
        function onActiveFocusItemChanged() {
            const dialog = host.topDialog()
            if (dialog === null || dialog.item === null)
                return
            const now = host.Window.activeFocusItem
            if (now !== null && host.holds(dialog, now)) {
                host.lastInside = now
                return
            }
            const last = host.lastInside !== null && host.holds(dialog, host.lastInside)
                       ? host.lastInside : null
            if (now !== null && last !== null) {
                if (last.nextItemInFocusChain(true) === now && host.stepWithin(dialog, now, true))
                    return
                if (last.nextItemInFocusChain(false) === now && host.stepWithin(dialog, now, false))
                    return
            }
            if (last !== null)
                last.forceActiveFocus()
            else
                dialog.item.forceActiveFocus()
        }
    }
    // A dialog keeps its loader, and so its state, while others come and go.
    Repeater {
        id: shownDialogs
        model: DialogService.dialogs
        onItemRemoved: (index, item) => host.dialogClosed(item)
        delegate: DialogLoader {
            required property dialogSpec spec
            anchors.fill: parent
            // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
            // qmllint disable unqualified
            sourceComponent: spec.kind === "yesNo" ? yesNoDialog
                           : spec.kind === "frame" ? frameDialog
                           : spec.kind === "view" ? viewDialog : progressDialog
            // qmllint enable unqualified
            onLoaded: {
                // The newest dialog is on top and takes the keyboard.
                returnFocusTo = Window.activeFocusItem
                item.spec = spec
                host.lastInside = null
                item.forceActiveFocus()
            }
            Keys.onPressed: event => host.leftoverKey(this, event)
        }
    }

    Component {
        id: yesNoDialog
        FocusScope {
            id: dialog
            objectName: "yesNoDialog"
            property dialogSpec spec
            Keys.onEscapePressed: DialogService.answer(spec.dialogId, "outside")

            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.87)
                MouseArea {
                    objectName: "backdrop"
                    anchors.fill: parent
                    onClicked: DialogService.answer(dialog.spec.dialogId, "outside")
                }
            }
            Rectangle {
                objectName: "panel"
                width: 600
                height: dialog.spec.height || 250
                x: (parent.width - width) / 2
                y: 40
                color: AppColors.panel
                radius: 8
                border.width: 1
                border.color: AppColors.faintBorder
                MouseArea { anchors.fill: parent }

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 24
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: dialog.spec.title || ""
                        color: "white"
                        font: AppFonts.headlineMedium
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        Component.onCompleted: font.bold = true
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: dialog.spec.message || ""
                        color: "white"
                        font: AppFonts.bodyLarge
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        Component.onCompleted: font.bold = true
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 100
                        NormalBtn {
                            id: yesButton
                            objectName: "yesButton"
                            text: qsTrId("yes")
                            btnWidth: 150
                            btnHeight: 40
                            borderColor: AppColors.faintBorder
                            focus: true
                            KeyNavigation.right: noButton
                            onClicked: DialogService.answer(dialog.spec.dialogId, "yes")
                        }
                        NormalBtn {
                            id: noButton
                            objectName: "noButton"
                            text: qsTrId("no")
                            btnWidth: 150
                            btnHeight: 40
                            borderColor: AppColors.faintBorder
                            KeyNavigation.left: yesButton
                            onClicked: DialogService.answer(dialog.spec.dialogId, "no")
                        }
                    }
                }
            }
        }
    }

    // A view that draws its own backdrop; only its own buttons close it.
    Component {
        id: viewDialog
        FocusScope {
            id: view
            objectName: "viewDialog"
            property dialogSpec spec
            onSpecChanged: {
                if (String(spec.content) !== "")
                    viewContent.setSource(spec.content,
                                          Object.assign({ dialogId: spec.dialogId }, spec.properties))
            }
            MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
            Loader {
                id: viewContent
                anchors.fill: parent
                focus: true
            }
        }
    }

    Component {
        id: frameDialog
        FocusScope {
            id: dialog
            objectName: "frameDialog"
            property dialogSpec spec
            Keys.onEscapePressed: DialogService.answer(spec.dialogId, "outside")
            onSpecChanged: {
                if (String(spec.content) !== "")
                    content.setSource(spec.content,
                                      Object.assign({ dialogId: spec.dialogId }, spec.properties))
            }

            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0xEA / 255)
                MouseArea {
                    objectName: "backdrop"
                    anchors.fill: parent
                    onClicked: DialogService.answer(dialog.spec.dialogId, "outside")
                }
            }
            Rectangle {
                objectName: "panel"
                width: dialog.spec.width || 400
                height: dialog.spec.height || 300
                x: (parent.width - width) / 2
                y: 10
                radius: 8
                border.width: 1.5
                border.color: AppColors.accent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "black" }
                    GradientStop { position: 1.0; color: "#FF06140C" }
                }
                MouseArea { anchors.fill: parent }

                TextEdit {
                    id: title
                    textFormat: TextEdit.PlainText
                    objectName: "frameTitle"
                    anchors { top: parent.top; topMargin: 16; horizontalCenter: parent.horizontalCenter }
                    text: dialog.spec.title || ""
                    readOnly: true
                    selectByMouse: true
                    color: "white"
                    font: AppFonts.byRole(dialog.spec.titleRole || "titleMedium20")
                    activeFocusOnPress: false
                }
                Loader {
                    id: content
                    focus: true
                    anchors {
                        top: title.bottom
                        left: parent.left
                        right: parent.right
                        bottom: parent.bottom
                        leftMargin: dialog.spec.paddingLeft || 0
                        topMargin: dialog.spec.paddingTop || 0
                        rightMargin: dialog.spec.paddingRight || 0
                        bottomMargin: dialog.spec.paddingBottom || 0
                    }
                }
            }
        }
    }

    Component {
        id: progressDialog
        FocusScope {
            id: dialog
            objectName: "progressDialog"
            property dialogSpec spec
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.54)
                MouseArea {
                    objectName: "backdrop"
                    anchors.fill: parent
                    onClicked: DialogService.answer(dialog.spec.dialogId, "outside")
                }
            }
            LoadingWidget {
                anchors.centerIn: parent
                size: 80
            }
        }
    }

    Repeater {
        model: DialogService.toasts
        delegate: Rectangle {
            id: toast
            objectName: "toast"
            required property string text
            required property real bottomPadding
            required property real boxWidth
            // The engine sees ids from outside a delegate; Qt 6.4's qmllint does not.
            readonly property real bottomOffset: bottomPadding >= 0
                                                 ? bottomPadding : host.height / 2 - 30 // qmllint disable unqualified
            width: boxWidth
            height: label.implicitHeight + 30
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.30)
            x: (host.width - width) / 2 // qmllint disable unqualified
            y: host.height - bottomOffset - height // qmllint disable unqualified
            Text {
                id: label
                textFormat: Text.PlainText
                anchors { left: parent.left; right: parent.right; margins: 15; verticalCenter: parent.verticalCenter }
                text: toast.text
                color: "white"
                font: AppFonts.bodyLarge
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}

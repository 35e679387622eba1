import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A labelled text field; its border turns red while the value is marked invalid.
Column {
    id: root
    property string label
    property string hint
    property alias text: field.text
    property bool invalid: false
    property alias echoMode: field.echoMode
    property alias field: field
    // Where Tab and Backtab lead from the field; null: the next item in the window's order.
    property Item tabTo: null
    property Item backtabTo: null
    signal changed(string text)
    signal completed(string text)

    spacing: 8

    Text {
        textFormat: Text.PlainText
        visible: root.label !== ""
        width: root.width
        // Over the field's start edge, mirrored with the layout.
        horizontalAlignment: Text.AlignLeft
        text: root.label
        color: "white"
        font: AppFonts.bodyLarge
    }
    TextField {
        id: field
        width: root.width
        height: 48
        color: "white"
        font: AppFonts.bodyLarge
        placeholderText: root.hint
        placeholderTextColor: AppColors.hint
        selectByMouse: true
        KeyNavigation.tab: root.tabTo
        KeyNavigation.backtab: root.backtabTo
        leftPadding: 12
        rightPadding: 12
        background: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.38)
            radius: 6
            border.width: 1
            border.color: root.invalid ? AppColors.error
                                       : field.activeFocus ? AppColors.accent : AppColors.faintBorder
        }
        onTextEdited: root.changed(text)
        onEditingFinished: root.completed(text)
    }
}

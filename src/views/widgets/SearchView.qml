import QtQuick
import QtQuick.Controls
import Velmora

// The search field: a rounded field 50 high with the search picture and, while it holds text,
// a clear button. Each change of the text is reported by `edited`; Enter gives the keyboard
// back (`finished`).
FocusScope {
    id: root
    property bool iconOnLeft: true
    property string hint: ""
    // The text to show; set again whenever the screen's text changes.
    property string text: ""
    property alias field: input
    signal edited(string text)
    signal finished()
    // Whether Tab moves the keyboard on from the field; off where the screen steps itself.
    property bool tabStop: true

    implicitWidth: 300
    implicitHeight: 50
    onTextChanged: if (input.text !== root.text) { input.text = root.text; input.cursorPosition = input.text.length }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.12)
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? AppColors.accent : AppColors.faintBorder
    }
    Image {
        id: searchIcon
        anchors.left: root.iconOnLeft ? parent.left : undefined
        anchors.right: root.iconOnLeft ? undefined : parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        source: AppAssets.image("search.png")
        sourceSize { width: 44; height: 44 }
    }
    Item {
        id: clear
        objectName: "searchClear"
        visible: input.text !== ""
        anchors.left: root.iconOnLeft ? undefined : parent.left
        anchors.right: root.iconOnLeft ? parent.right : undefined
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        TintedIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            source: AppAssets.image("clear.png")
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                input.text = ""
                root.edited("")
            }
        }
    }
    TextField {
        id: input
        objectName: "searchField"
        focus: true
        activeFocusOnTab: root.tabStop
        anchors.left: root.iconOnLeft ? searchIcon.right : clear.right
        anchors.right: root.iconOnLeft ? clear.left : searchIcon.left
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        background: null
        color: "white"
        placeholderText: root.hint !== "" ? root.hint : qsTrId("search")
        placeholderTextColor: AppColors.hint
        font.family: AppFonts.family
        font.pixelSize: 16
        horizontalAlignment: Text.AlignLeft
        selectByMouse: true
        onTextEdited: root.edited(text)
        onAccepted: root.finished()
    }
}

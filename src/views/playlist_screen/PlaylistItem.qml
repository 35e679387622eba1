import QtQuick
import Velmora

// One card of the playlist screen: a playlist (the current one carries a check mark) or the
// add card. The mouse entering highlights it; a click acts on it.
Rectangle {
    id: card
    property string name
    property bool current: false
    property bool addItem: false
    readonly property string shownName: addItem ? qsTrId("add_playlist") : name
    property bool highlighted: false
    signal hovered()
    signal clicked()

    height: 90
    radius: 10
    color: Qt.rgba(1, 1, 1, 0.10)
    border.width: 2
    border.color: highlighted ? "white" : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: shownName

    TintedIcon {
        id: icon
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        source: AppAssets.image(card.addItem ? "plus.png" : "list.png")
        color: card.addItem ? "white" : AppColors.amber
    }
    Text {
        textFormat: Text.PlainText
        objectName: "cardName"
        anchors { left: icon.right; leftMargin: 20; right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignLeft
        text: card.shownName
        color: card.highlighted ? AppColors.amber : "white"
        font.family: AppFonts.family
        font.pixelSize: 25
        font.bold: true
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }
    Rectangle {
        objectName: "currentMark"
        visible: card.current
        anchors { right: parent.right; top: parent.top; rightMargin: 8; topMargin: 8 }
        width: 26
        height: 26
        radius: 13
        color: "black"
        border.width: 2
        border.color: "#FF4CAF50"
        TintedIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            source: AppAssets.image("check.png")
            color: "#FF4CAF50"
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: card.hovered()
        onClicked: card.clicked()
    }
}

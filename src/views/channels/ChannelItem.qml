import QtQuick
import Velmora

// One channel entry: number, logo, archive clock, name (scrolling while chosen or hovered),
// favourite mark, and the streaming mark on the current channel. The screen decides what a
// press does. With a guide, the programme on air (with how far it has gone) and the next one
// with its start stand under the name; an entry without one keeps its single line.
Item {
    id: root
    property int number: 0
    property string title
    property string icon
    property bool liked: false
    property bool archived: false
    property bool showArchive: false
    property bool selected: false
    // The keyboard cursor.
    property bool highlighted: false
    // From the guide, empty without one.
    property string nowTitle
    property real nowProgress: 0
    property string nextTitle
    property string nextTime
    readonly property bool hasGuide: nowTitle !== "" || nextTitle !== ""
    readonly property bool hovered: area.containsMouse
    readonly property bool mirrored: LayoutMirroring.enabled
    signal clicked()

    implicitHeight: hasGuide ? 76 : 50

    Rectangle {
        anchors.fill: parent
        visible: root.hovered || root.highlighted
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: root.mirrored ? "transparent" : AppColors.accent }
            GradientStop { position: 1.0; color: root.mirrored ? AppColors.accent : "transparent" }
        }
    }
    readonly property real textWidth: root.width - 8 - numberText.width - logo.width - 8
                                      - clock.width - 10 - 40
    readonly property color textColor: root.hovered || root.highlighted ? "#FF3E2723"
                                       : root.selected ? "white" : Qt.rgba(1, 1, 1, 0.6)

    Text {
        id: numberText
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        horizontalAlignment: Text.AlignLeft
        text: root.number
        color: root.textColor
        font.family: AppFonts.family
        font.pixelSize: 15
        font.bold: root.selected
    }
    NetworkImage {
        id: logo
        anchors.left: numberText.right
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 20
        url: root.icon
        fillMode: Image.PreserveAspectFit
        placeholder: Component {
            Image { source: AppAssets.image("logo.png"); fillMode: Image.PreserveAspectFit }
        }
    }
    Image {
        id: clock
        objectName: "archiveMark"
        visible: root.showArchive && root.archived
        anchors.left: logo.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 16 : 0
        height: 16
        source: AppAssets.image("clock.png")
        sourceSize { width: 32; height: 32 }
    }
    ScrollingText {
        id: name
        objectName: "channelName"
        anchors.left: clock.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.hasGuide ? -(guideLines.height + 2) / 2 : 0
        // From the fixed widths before it: its x depends on its width when mirrored.
        maxWidth: root.textWidth
        text: root.title
        running: root.selected || root.hovered
        color: root.textColor
        font.family: AppFonts.family
        font.pixelSize: 16
        font.bold: root.selected
    }
    // Made only for an entry with a guide: most entries of a big list have none.
    Loader {
        id: guideLines
        active: root.hasGuide
        visible: active
        anchors.left: name.left
        anchors.top: name.bottom
        anchors.topMargin: 2
        width: root.textWidth
        height: active ? implicitHeight : 0
        sourceComponent: Column {
            objectName: "guideLines"
            spacing: 2
            Text {
                objectName: "nowTitle"
                visible: root.nowTitle !== "" // qmllint disable unqualified
                width: parent.width
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.nowTitle // qmllint disable unqualified
                color: root.textColor // qmllint disable unqualified
                font.family: AppFonts.family
                font.pixelSize: 13
            }
            // How far the programme on air has gone.
            Rectangle {
                objectName: "nowProgress"
                visible: root.nowTitle !== "" // qmllint disable unqualified
                width: parent.width
                height: 2
                radius: 1
                color: Qt.rgba(1, 1, 1, 0.15)
                Rectangle {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width * Math.max(0, Math.min(1, root.nowProgress)) // qmllint disable unqualified
                    radius: 1
                    color: root.hovered || root.highlighted ? "#FF3E2723" : AppColors.accent // qmllint disable unqualified
                }
            }
            Text {
                objectName: "nextTitle"
                visible: root.nextTitle !== "" // qmllint disable unqualified
                width: parent.width
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.nextTime + "  " + root.nextTitle // qmllint disable unqualified
                color: root.hovered || root.highlighted ? "#FF3E2723" : Qt.rgba(1, 1, 1, 0.45) // qmllint disable unqualified
                font.family: AppFonts.family
                font.pixelSize: 12
            }
        }
    }
    Image {
        objectName: "likedMark"
        visible: root.liked && !root.selected
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: AppAssets.image("heart_filled.png")
        sourceSize { width: 36; height: 36 }
    }
    // Three bars: the channel that streams in the preview.
    Row {
        objectName: "streamingMark"
        visible: root.selected
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Repeater {
            model: [10, 16, 8]
            Rectangle {
                required property int modelData
                anchors.bottom: parent.bottom
                width: 3
                height: modelData
                color: AppColors.accent
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}

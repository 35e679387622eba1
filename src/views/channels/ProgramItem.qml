import QtQuick
import Velmora

// One guide line: start and stop (in the user's time format), then the title on one line.
// The programme on air is drawn in light orange; with `detailed`, its episode, sub-title and
// category, the start of its description and its picture follow under the line (what the
// guide gives of them: nothing shows for what it leaves out). A future one can carry a
// reminder: a bell shows it, Enter or a click sets or removes it.
Item {
    id: root
    property string startText
    property string stopText
    property string title
    property bool current: false
    property bool detailed: false
    property string subTitle
    property string episode
    property string category
    property string description
    property string icon
    property bool canRemind: false
    property bool reminded: false
    // Episode, sub-title and category, those given, with a dot between them.
    readonly property string separator: "  ·  "
    readonly property string episodeAndSubTitle: root.episode !== "" && root.subTitle !== ""
                                                 ? root.episode + separator + root.subTitle
                                                 : root.episode + root.subTitle
    readonly property string facts: episodeAndSubTitle !== "" && root.category !== ""
                                    ? episodeAndSubTitle + separator + root.category
                                    : episodeAndSubTitle + root.category
    readonly property bool hasDetails: root.detailed
                                       && (facts !== "" || root.description !== "" || root.icon !== "")
    signal clicked()
    signal remindToggled()

    Keys.onReturnPressed: if (canRemind || reminded) remindToggled()
    Keys.onEnterPressed: if (canRemind || reminded) remindToggled()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: 4
        visible: root.activeFocus
        color: Qt.rgba(1, 1, 1, 0.10)
        border.color: AppColors.accent
        border.width: 1
    }

    implicitHeight: hasDetails ? Math.max(line.height + details.height + 4,
                                          picture.visible ? line.height + picture.height + 4 : 0) + 6
                               : 30

    Item {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 30
        Text {
            id: times
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: root.startText + " - " + root.stopText
            color: root.current ? "#FFFFCC80" : "white"
            font.family: AppFonts.family
            font.pixelSize: 15
        }
        Text {
            textFormat: Text.PlainText
            objectName: "programTitle"
            anchors.left: times.right
            anchors.leftMargin: 14
            anchors.right: bell.visible ? bell.left : parent.right
            anchors.rightMargin: bell.visible ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: root.title
            color: times.color
            font.family: AppFonts.family
            font.pixelSize: 15
            font.bold: root.current
        }
        TintedIcon {
            id: bell
            objectName: "reminderMark"
            visible: root.reminded
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: AppAssets.image("clock.png")
            color: AppColors.accent
        }
    }
    NetworkImage {
        id: picture
        objectName: "programPicture"
        visible: root.hasDetails && root.icon !== ""
        anchors.right: parent.right
        anchors.top: line.bottom
        anchors.topMargin: 4
        width: visible ? 112 : 0
        height: visible ? 63 : 0
        url: root.hasDetails ? root.icon : ""
        fillMode: Image.PreserveAspectCrop
    }
    Column {
        id: details
        visible: root.hasDetails
        anchors.left: parent.left
        anchors.right: picture.visible ? picture.left : parent.right
        anchors.rightMargin: picture.visible ? 12 : 0
        anchors.top: line.bottom
        height: visible ? implicitHeight : 0
        spacing: 2
        Text {
            objectName: "programFacts"
            visible: root.facts !== ""
            width: parent.width
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.facts
            color: "#FFFFCC80"
            font.family: AppFonts.family
            font.pixelSize: 13
        }
        Text {
            objectName: "programDescription"
            visible: root.description !== ""
            width: parent.width
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            text: root.description
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: AppFonts.family
            font.pixelSize: 13
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (root.canRemind || root.reminded)
                root.remindToggled()
            else
                root.clicked()
        }
    }
}

import QtQuick
import Velmora

// What is known of the programme under the cursor: picture, title, time, sub-title,
// category, episode and description, all plain text from the guide.
Item {
    id: panel
    property string title
    property string timeText
    property string subTitle
    property string description
    property string category
    property string episode
    property string icon
    property bool airing: false
    property bool archive: false
    property bool future: false
    property bool reminder: false
    // A time without a known programme: the title is the channel's name.
    property bool noInfo: false

    function joined(parts: list<string>): string {
        let text = ""
        for (const part of parts)
            if (part !== "")
                text += (text === "" ? "" : "  ·  ") + part
        return text
    }

    NetworkImage {
        id: picture
        objectName: "detailsPicture"
        visible: panel.icon !== ""
        anchors.right: parent.right
        anchors.top: parent.top
        width: visible ? Math.min(parent.width * 0.3, 220) : 0
        height: width * 9 / 16
        url: panel.icon
        fillMode: Image.PreserveAspectFit
    }
    Column {
        anchors.left: parent.left
        anchors.right: picture.left
        anchors.rightMargin: picture.visible ? 16 : 0
        anchors.top: parent.top
        spacing: 6
        Text {
            objectName: "detailsTitle"
            width: parent.width
            textFormat: Text.PlainText
            text: panel.title
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: AppColors.text
            font: AppFonts.headlineMedium
        }
        Row {
            // As wide as the column, so that it starts at the end edge in right-to-left.
            width: parent.width
            spacing: 10
            Text {
                objectName: "detailsTime"
                textFormat: Text.PlainText
                text: panel.timeText
                color: AppColors.accent
                font: AppFonts.titleMedium
            }
            Text {
                objectName: "detailsState"
                textFormat: Text.PlainText
                visible: text !== ""
                text: panel.noInfo ? qsTrId("guide_no_info")
                : panel.airing ? qsTrId("guide_now")
                : panel.archive ? qsTrId("catch_up") : ""
                color: AppColors.hint
                font: AppFonts.titleMedium
            }
            Image {
                visible: panel.reminder
                width: 18
                height: 18
                source: AppAssets.image("timmer.png")
                sourceSize { width: 36; height: 36 }
            }
        }
        Text {
            objectName: "detailsSubTitle"
            visible: text !== ""
            width: parent.width
            textFormat: Text.PlainText
            text: panel.joined([panel.subTitle, panel.episode, panel.category])
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: AppColors.hint
            font: AppFonts.titleSmall
        }
        Text {
            objectName: "detailsDescription"
            width: parent.width
            height: Math.min(implicitHeight, panel.height - y)
            textFormat: Text.PlainText
            text: panel.description
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: Math.max(1, Math.floor((panel.height - 80) / 20))
            horizontalAlignment: Text.AlignLeft
            color: Qt.rgba(1, 1, 1, 0.8)
            font: AppFonts.bodyMedium
        }
    }
}

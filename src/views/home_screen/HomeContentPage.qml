import QtQuick
import QtQuick.Controls
import Velmora

// The content of a menu entry whose screen is still to come: its title and what the current
// playlist holds, or the load's progress while it runs (empty lists are no result yet).
Item {
    id: page
    objectName: "homeContentPage"
    property int entryIndex: 0
    property var setMenuShown: null
    property ContentBloc bloc: null
    readonly property var titles: ["home", "live_tv", "catch_up", "movies", "series", "settings"]

    Column {
        anchors.centerIn: parent
        spacing: 24
        width: Math.min(parent.width - 60, 600)

        Text {
            objectName: "pageTitle"
            width: parent.width
            text: qsTrId(page.titles[page.entryIndex] || "home")
            color: AppColors.text
            font: AppFonts.headlineLarge
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "contentCounts"
            visible: !(page.bloc?.loading ?? false)
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: AppColors.hint
            font: AppFonts.titleLarge
            text: qsTrId("live_tv") + ": " + (page.bloc?.channelCount ?? 0) + "    "
                  + qsTrId("movies") + ": " + (page.bloc?.movieCount ?? 0) + "    "
                  + qsTrId("series") + ": " + (page.bloc?.seriesCount ?? 0)
        }
        Text {
            objectName: "loadingText"
            visible: page.bloc?.loading ?? false
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: AppColors.hint
            font: AppFonts.titleLarge
            text: qsTrId("loading_content")
        }
        ProgressBar {
            objectName: "loadProgress"
            visible: page.bloc?.loading ?? false
            width: parent.width
            from: 0
            to: Math.max(1, page.bloc?.listsTotal ?? 0)
            value: page.bloc?.listsDone ?? 0
            indeterminate: (page.bloc?.listsTotal ?? 0) === 0
        }
        Text {
            // Qt 6.4's type files do not describe qint64 properties; the engine reads them.
            visible: page.bloc !== null && page.bloc.loading && page.bloc.listsTotal === 0
                     && page.bloc.entriesRead > 0 // qmllint disable type
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: AppColors.hint
            font: AppFonts.bodyLarge
            text: (page.bloc?.entriesRead ?? 0).toLocaleString(Qt.locale(), "f", 0)
        }
    }
}

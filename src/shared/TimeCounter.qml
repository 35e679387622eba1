import QtQuick
import Velmora

// The current local time in the user's time format, refreshed every 10 seconds.
Text {
    id: clock
    textFormat: Text.PlainText
    color: "white"
    font.family: AppFonts.family
    font.pixelSize: 18
    text: AppUtil.formatNow()

    Timer {
        interval: 10000
        repeat: true
        running: clock.visible
        onTriggered: clock.text = AppUtil.formatNow()
    }
    Connections {
        target: MyApp
        function onLanguageChanged() { clock.text = AppUtil.formatNow() }
    }
}

import QtQuick
import Velmora

// The movies and series entries of the home screen: the browser for the entry's kind. The
// home screen switches between the two entries without making the page anew.
//
// Tab steps through five focus positions, from 4 back to 0: 0 the title (Enter there leaves
// the page), 1 the search field, 2 the category column, 3 the grid, 4 the sort button. Movies
// start at the column, series at the grid; arrows and clicks move the position along.
HomePage {
    id: host
    objectName: "contentsScreen"
    entryIndex: MenuEntry.Movies
    property int focusPosition: startPosition()

    function startPosition(): int {
        return entryIndex === MenuEntry.Series ? 3 : 2
    }
    function stepFocus(by: int) {
        focusPosition = (focusPosition + by + 5) % 5
        browser.focusPart(focusPosition)
    }
    function leave() {
        browser.model.leave()
        host.leaveRequested()
    }
    onEntryIndexChanged: {
        focusPosition = startPosition()
        browser.focusPart(focusPosition)
    }
    Component.onCompleted: browser.focusPart(focusPosition)

    Keys.onTabPressed: stepFocus(1)
    Keys.onBacktabPressed: stepFocus(-1)
    // Enter elsewhere goes on to the home screen as before.
    function enter(event: KeyEvent) {
        event.accepted = focusPosition === 0
        if (event.accepted)
            leave()
    }
    Keys.onReturnPressed: event => enter(event)
    Keys.onEnterPressed: event => enter(event)

    ContentScreen {
        id: browser
        anchors.fill: parent
        focus: true
        series: host.entryIndex === MenuEntry.Series
        onLeaveRequested: host.leave()
        onFocusedPartChanged: if (focusedPart >= 0) host.focusPosition = focusedPart
    }
}

import QtQuick
import Velmora

// A page of the home screen's content area: what the home screen hands it when it opens it
// and what it listens to. A page declares nothing of this itself.
FocusScope {
    // The menu entry it was opened for (a MenuEntry value); a page shown for two entries
    // (movies and series) gets the other one set while it stays.
    property int entryIndex: MenuEntry.Home
    // What the playlist's lists are loaded into.
    property ContentBloc bloc: null
    // Back to the menu's first entry.
    signal leaveRequested()
    // The home menu hidden (a full-screen picture) or shown again.
    signal menuShownRequested(bool shown)
    // Another page in this one's place, by its screen table name.
    signal openPageRequested(string name)
    // Another menu entry (a MenuEntry value) chosen from inside the page.
    signal entryRequested(int index)
    focus: true
}

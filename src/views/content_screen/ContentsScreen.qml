import QtQuick
import Velmora

// The movies and series entries of the home screen: the browser for the entry's kind. The
// home screen switches between the two entries without making the page anew.
FocusScope {
    id: host
    objectName: "contentsScreen"
    property int entryIndex: 3
    property var setMenuShown: null
    property ContentBloc bloc: null
    signal leaveRequested()
    focus: true

    ContentScreen {
        id: browser
        anchors.fill: parent
        focus: true
        series: host.entryIndex === 4
        onLeaveRequested: {
            browser.model.leave()
            host.leaveRequested()
        }
    }
}

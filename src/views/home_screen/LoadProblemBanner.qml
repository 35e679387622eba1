import QtQuick
import Velmora

// Says why the playlist's lists came back empty or short, with the reload entry's action.
// The message names no address: a panel's address carries the account.
Rectangle {
    id: banner
    objectName: "loadProblem"
    property string messageKey
    // The stored lists are on screen in place of the ones that could not be fetched.
    property bool storedShown: false
    signal reload()

    visible: messageKey !== ""
    width: Math.min(parent ? parent.width - 40 : 700, 700)
    height: column.implicitHeight + 40
    radius: 15
    color: Qt.rgba(0, 0, 0, 0.8)
    border.color: AppColors.accent
    border.width: 2

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 16

        Text {
            textFormat: Text.PlainText
            objectName: "loadProblemText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: AppColors.text
            font: AppFonts.titleMedium
            text: banner.messageKey !== "" ? qsTrId(banner.messageKey) : ""
        }
        Text {
            objectName: "loadProblemStored"
            visible: banner.storedShown
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: AppColors.text
            font: AppFonts.bodyMedium
            text: qsTrId("load_stored_shown")
        }
        NormalBtn {
            objectName: "loadProblemReload"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("reload").toUpperCase()
            btnWidth: 170
            background: AppColors.accent
            onClicked: banner.reload()
        }
    }
}

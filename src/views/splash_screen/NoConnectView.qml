import QtQuick
import Velmora

// Shown when the device service cannot be reached and no stored playlist list exists.
Item {
    id: notice
    objectName: "noConnectView"
    property int dialogId: 0
    focus: true

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.87)
    }

    Column {
        anchors.centerIn: parent
        spacing: 30

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: "We are currently in the process of updating our server\nand will be back online shortly."
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.5
            color: AppColors.text
            font: AppFonts.headlineMedium
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: AppAssets.image("image_connection.png")
            width: 400
            fillMode: Image.PreserveAspectFit
            opacity: 0.7
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            NormalBtn {
                id: reloadButton
                objectName: "reloadButton"
                text: qsTrId("reload").toUpperCase()
                btnWidth: 170
                background: "#FFFFA726"
                focus: true
                KeyNavigation.right: exitButton
                onClicked: DialogService.answer(notice.dialogId, "yes")
            }
            NormalBtn {
                id: exitButton
                objectName: "exitButton"
                text: qsTrId("exit").toUpperCase()
                btnWidth: 170
                background: "#FFFFA726"
                onClicked: DialogService.answer(notice.dialogId, "no")
            }
        }
    }
}

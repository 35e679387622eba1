import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Every shared control in its states, for looking at them together (--gallery).
Flickable {
    id: page
    objectName: "galleryPage"
    contentWidth: width
    contentHeight: column.implicitHeight + 40
    clip: true
    ScrollBar.vertical: ScrollBar {}

    component Section: Column {
        property string title
        spacing: 12
        Text {
            textFormat: Text.PlainText
            text: parent.title
            color: AppColors.accent
            font: AppFonts.titleLarge
        }
    }

    Column {
        id: column
        x: 30
        y: 20
        width: page.width - 60
        spacing: 28

        HeaderView { width: parent.width; text: "Controls"; bottomInset: 4 }

        Section {
            title: "Text styles"
            Flow {
                width: column.width
                spacing: 18
                Repeater {
                    model: ["displayLarge", "displayMedium", "headlineLarge", "headlineMedium",
                            "headlineSmall", "titleLarge", "titleMedium", "titleSmall",
                            "bodyLarge", "bodyMedium", "bodySmall"]
                    Text { textFormat: Text.PlainText; required property string modelData; text: modelData; color: "white"; font: AppFonts.byRole(modelData) }
                }
            }
        }

        Section {
            title: "Buttons"
            Row {
                spacing: 16
                NormalBtn { text: qsTrId("ok"); btnWidth: 120; btnHeight: 36; borderColor: AppColors.faintBorder }
                NormalBtn { text: qsTrId("cancel"); btnWidth: 120; btnHeight: 36; highlighted: true }
                NormalBtn { text: qsTrId("watch_now"); btnWidth: 150; btnHeight: 36; leadingIcon: AppAssets.image("play.png"); background: AppColors.panel }
                NormalBtn { text: qsTrId("notification_title"); btnWidth: 180; btnHeight: 36; borderColor: AppColors.faintBorder; trailingIcon: AppAssets.image("heart.png") }
                IconBtn { icon: AppAssets.image("search.png") }
                IconBtn { icon: AppAssets.image("heart.png"); active: true }
                CustomTextButton { icon: AppAssets.image("play.png") }
                CustomTextButton { icon: AppAssets.image("pause.png"); highlighted: true }
                BackBtn { text: "Back" }
            }
        }

        Section {
            title: "Option rows and fields"
            Row {
                spacing: 24
                Column {
                    width: 300
                    CheckItem { width: parent.width; text: qsTrId("hour_format_12"); checked: true }
                    CheckItem { width: parent.width; text: qsTrId("hour_format_24"); current: true }
                }
                NormalInputWidget { width: 300; label: qsTrId("playlist_name"); hint: qsTrId("playlist_name") }
                NormalInputWidget { width: 300; label: qsTrId("enter_m3u"); text: "ftp://nowhere"; invalid: true }
                Column {
                    spacing: 10
                    LockInputWidget { width: 200 }
                    LockInputWidget { width: 200; text: "12"; invalid: true }
                }
            }
        }

        Section {
            title: "Badges, clock and copy"
            Row {
                spacing: 24
                LiveMarkWidget { anchors.verticalCenter: parent.verticalCenter }
                LikedWatchdWidget { width: 120; rating: "7.36"; liked: true; anchors.verticalCenter: parent.verticalCenter }
                LikedWatchdWidget { width: 120; rating: "n/a"; anchors.verticalCenter: parent.verticalCenter }
                TimeCounter { anchors.verticalCenter: parent.verticalCenter }
                Row {
                    spacing: 8
                    anchors.verticalCenter: parent.verticalCenter
                    Text { textFormat: Text.PlainText; text: "00:1A:2B:3C:4D:5E"; color: "white"; font: AppFonts.bodyLarge }
                    CopyTextWidget { text: "00:1A:2B:3C:4D:5E"; toastText: "Copied MAC address"; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }

        Section {
            title: "Loading and pictures"
            Row {
                spacing: 24
                LoadingWidget { size: 80 }
                LoadingGifWidget { size: 64; width: 80; height: 80 }
                DefaultImageWidget { width: 120; height: 90; isChannel: true; color: AppColors.panel }
                DefaultImageWidget { width: 80; height: 120; color: AppColors.panel }
                ContentDefaultImage { width: 80; height: 120; padding: 12 }
                ContentDefaultImage { width: 80; height: 120; name: "err_image.png" }
                NosignalWidget { width: 213; height: 120 }
                NetworkImage { width: 80; height: 120; url: "file:///etc/passwd" }
            }
        }

        Section {
            title: "Dialogs"
            Row {
                spacing: 16
                NormalBtn {
                    text: qsTrId("exit"); btnWidth: 120; btnHeight: 36; borderColor: AppColors.faintBorder
                    onClicked: DialogService.showYesNoAlert(qsTrId("exit"), qsTrId("exit_description"), 250, function() {}, function() {})
                }
                NormalBtn {
                    text: qsTrId("parent_control"); btnWidth: 160; btnHeight: 36; borderColor: AppColors.faintBorder
                    onClicked: AppUtil.showLockAlert(function() { DialogService.showToast("Unlocked") })
                }
                NormalBtn {
                    text: "Progress"; btnWidth: 120; btnHeight: 36; borderColor: AppColors.faintBorder
                    onClicked: DialogService.showProgressing()
                }
                NormalBtn {
                    text: "Toast"; btnWidth: 120; btnHeight: 36; borderColor: AppColors.faintBorder
                    onClicked: DialogService.showToast(qsTrId("current_is_latest_version"))
                }
            }
        }
    }
}

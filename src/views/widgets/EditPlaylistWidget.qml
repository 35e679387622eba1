import QtQuick
import Velmora

// The add/edit form of a playlist: its name and either its address or an Xtream login (server,
// user name, masked password), OK and CANCEL. A field that failed its check is red and the
// message shows below the fields.
FocusScope {
    id: root
    objectName: "editPlaylistWidget"
    property EditPlaylistModel dialogModel
    property int dialogId: 0
    // The login fields rather than the address.
    property bool loginMode: root.dialogModel !== null && root.dialogModel.xtreamLogin

    function accept() {
        if (!root.dialogModel)
            return
        if (root.loginMode)
            root.dialogModel.editXtreamPlaylist(nameField.text, serverField.text,
                                                userField.text, passwordField.text)
        else
            root.dialogModel.editPlaylist(nameField.text, urlField.text)
    }

    Connections {
        target: root.dialogModel
        function onFinished() { DialogService.close(root.dialogId) }
    }
    // Enter in any field submits the form; the buttons take their own Enter.
    Keys.onReturnPressed: root.accept()
    Keys.onEnterPressed: root.accept()

    Column {
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: 10 }
        spacing: 10

        NormalInputWidget {
            id: nameField
            objectName: "playlistNameField"
            width: parent.width
            focus: true
            label: qsTrId("playlist_name")
            hint: "Name"
            // Tab goes from the name straight to the address, as it always has; the mode
            // switch comes after CANCEL.
            tabTo: root.loginMode ? serverField.field : urlField.field
            backtabTo: loginModeButton
            text: root.dialogModel ? root.dialogModel.name : ""
            invalid: root.dialogModel !== null && !root.dialogModel.nameValid
        }
        Row {
            id: modes
            spacing: 10
            readonly property real buttonWidth: (parent.width - spacing) / 2 - 10
            NormalBtn {
                id: addressModeButton
                objectName: "addressModeButton"
                KeyNavigation.tab: loginModeButton
                KeyNavigation.backtab: cancelButton
                text: qsTrId("playlist_address")
                btnWidth: modes.buttonWidth
                btnHeight: 30
                borderColor: root.loginMode ? AppColors.faintBorder : AppColors.accent
                onClicked: root.loginMode = false
            }
            NormalBtn {
                id: loginModeButton
                objectName: "loginModeButton"
                KeyNavigation.tab: nameField.field
                KeyNavigation.backtab: addressModeButton
                text: qsTrId("xtream_login")
                btnWidth: modes.buttonWidth
                btnHeight: 30
                borderColor: root.loginMode ? AppColors.accent : AppColors.faintBorder
                onClicked: root.loginMode = true
            }
        }
        NormalInputWidget {
            id: urlField
            objectName: "playlistUrlField"
            visible: !root.loginMode
            width: parent.width
            label: qsTrId("enter_m3u")
            hint: "http://server_domain:8080"
            text: root.dialogModel && !root.dialogModel.xtreamLogin ? root.dialogModel.url : ""
            invalid: root.dialogModel !== null && !root.dialogModel.urlValid
            backtabTo: nameField.field
            field.height: 100
            field.wrapMode: TextInput.WrapAnywhere
            field.verticalAlignment: TextInput.AlignTop
            field.topPadding: 10
        }
        NormalInputWidget {
            id: serverField
            onTextChanged: if (root.dialogModel) root.dialogModel.loginEdited()
            objectName: "xtreamServerField"
            visible: root.loginMode
            width: parent.width
            label: qsTrId("xtream_server")
            hint: "http://server_domain:8080"
            backtabTo: nameField.field
            text: root.dialogModel ? root.dialogModel.xtreamServer : ""
            invalid: root.dialogModel !== null && !root.dialogModel.serverValid
        }
        NormalInputWidget {
            id: userField
            onTextChanged: if (root.dialogModel) root.dialogModel.loginEdited()
            objectName: "xtreamUserField"
            visible: root.loginMode
            width: parent.width
            label: qsTrId("xtream_username")
            // Show comes before the password, so that Tab after the password reaches OK.
            tabTo: showPassword
            text: root.dialogModel ? root.dialogModel.xtreamUsername : ""
            invalid: root.dialogModel !== null && !root.dialogModel.usernameValid
        }
        Item {
            visible: root.loginMode
            width: parent.width
            height: passwordField.height
            NormalInputWidget {
                id: passwordField
                onTextChanged: if (root.dialogModel) root.dialogModel.loginEdited()
                objectName: "xtreamPasswordField"
                anchors { left: parent.left; right: showPassword.left; rightMargin: 10 }
                label: qsTrId("password")
                text: root.dialogModel ? root.dialogModel.xtreamPassword : ""
                echoMode: showPassword.shown ? TextInput.Normal : TextInput.Password
                tabTo: okButton
                backtabTo: showPassword
                invalid: root.dialogModel !== null && !root.dialogModel.passwordValid
            }
            NormalBtn {
                id: showPassword
                objectName: "showPasswordButton"
                property bool shown: false
                anchors { right: parent.right; bottom: parent.bottom }
                text: shown ? qsTrId("hide_password") : qsTrId("show_password")
                btnWidth: 80
                btnHeight: 38
                borderColor: AppColors.faintBorder
                KeyNavigation.tab: passwordField.field
                KeyNavigation.backtab: userField.field
                onClicked: shown = !shown
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "formMessage"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            visible: root.dialogModel !== null
                     && (!root.dialogModel.nameValid || !root.dialogModel.urlValid || !root.dialogModel.loginValid
                         || root.dialogModel.saveFailed
                         || (root.loginMode && root.dialogModel.loginCheckFailed))
            wrapMode: Text.WordWrap
            text: root.dialogModel ? root.dialogModel.message : ""
            color: AppColors.error
            font: AppFonts.bodyMedium
        }
    }

    Row {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 20
        readonly property real buttonWidth: (root.width - spacing) / 2 - 10
        NormalBtn {
            id: okButton
            objectName: "okButton"
            // After a failed login check the same login can still be kept.
            text: root.loginMode && root.dialogModel && root.dialogModel.loginCheckFailed
                  ? qsTrId("save_anyway").toUpperCase() : qsTrId("ok").toUpperCase()
            KeyNavigation.backtab: root.loginMode ? passwordField.field : urlField.field
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            onClicked: root.accept()
        }
        NormalBtn {
            id: cancelButton
            objectName: "cancelButton"
            KeyNavigation.tab: addressModeButton
            text: qsTrId("cancel").toUpperCase()
            btnWidth: buttons.buttonWidth
            btnHeight: 36
            borderColor: AppColors.faintBorder
            onClicked: DialogService.close(root.dialogId)
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: nameField.field.forceActiveFocus()
    }
}

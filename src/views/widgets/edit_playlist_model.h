#pragma once

#include "models/play_list_model.h"
#include "repositories/device_service.h"
#include "shared/screen_context.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <optional>

class PlaylistFlow;
class UtilRepository;

// The add/edit form of a playlist: its checks, the device service request and the outcome's
// toast. The form stays open on a failed check or request. An Xtream login (server, user name,
// password) is taken as well and turned into the panel's playlist address.
class EditPlaylistModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the playlist screen")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(bool nameValid READ nameValid NOTIFY validityChanged)
    Q_PROPERTY(bool urlValid READ urlValid NOTIFY validityChanged)
    Q_PROPERTY(QString message READ message NOTIFY validityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Editing a playlist that is an Xtream login: the form opens on the login fields, so the
    // password is masked rather than shown inside the address.
    Q_PROPERTY(bool xtreamLogin READ xtreamLogin CONSTANT)
    Q_PROPERTY(QString xtreamServer READ xtreamServer CONSTANT)
    Q_PROPERTY(QString xtreamUsername READ xtreamUsername CONSTANT)
    Q_PROPERTY(QString xtreamPassword READ xtreamPassword CONSTANT)
    Q_PROPERTY(bool loginValid READ loginValid NOTIFY validityChanged)
    // Each login field on its own, so that the one at fault is marked.
    Q_PROPERTY(bool serverValid READ serverValid NOTIFY validityChanged)
    Q_PROPERTY(bool usernameValid READ usernameValid NOTIFY validityChanged)
    Q_PROPERTY(bool passwordValid READ passwordValid NOTIFY validityChanged)
    // The device service did not save the playlist: the message says why, in the form.
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY validityChanged)
    // The panel did not accept the login just checked: the message says why, and OK saves
    // it anyway when pressed again for the same login.
    Q_PROPERTY(bool loginCheckFailed READ loginCheckFailed NOTIFY validityChanged)
public:
    // `editing`: the playlist to edit; none adds one.
    EditPlaylistModel(UtilRepository& util, PlaylistFlow& flow, ScreenContext context,
                      std::optional<PlayListModel> editing, QObject* parent = nullptr);

    QString name() const { return m_editing ? m_editing->name : QString(); }
    QString url() const { return m_editing ? m_editing->url : QString(); }
    bool nameValid() const { return m_nameValid; }
    bool urlValid() const { return m_urlValid; }
    QString message() const { return m_message; }
    bool busy() const { return m_busy; }
    bool xtreamLogin() const { return m_login.has_value(); }
    QString xtreamServer() const { return m_login ? m_login->server : QString(); }
    QString xtreamUsername() const { return m_login ? m_login->username : QString(); }
    QString xtreamPassword() const { return m_login ? m_login->password : QString(); }
    bool loginValid() const { return m_serverValid && m_usernameValid && m_passwordValid; }
    bool serverValid() const { return m_serverValid; }
    bool usernameValid() const { return m_usernameValid; }
    bool passwordValid() const { return m_passwordValid; }
    bool saveFailed() const { return m_saveFailed; }
    // What the form says when the device service did not save the playlist.
    static QString saveFailureText(bool adding, DeviceService::SaveProblem problem);
    bool loginCheckFailed() const { return m_loginCheckFailed; }

    // An Xtream login as it was typed (user name and password unencoded).
    struct XtreamLogin {
        QString server;
        QString username;
        QString password;
        bool operator==(const XtreamLogin&) const = default;
    };
    // The panel's playlist address of a login: the server (http:// when no scheme is given)
    // with get.php, the user name and password percent-encoded; empty when any part is missing.
    static QString xtreamAddress(const XtreamLogin& login);
    // The login a playlist address holds; none for an address without both credentials.
    static std::optional<XtreamLogin> xtreamLoginOf(const QString& url);

    // Opens the form in a framed dialog (`editing` none: a new playlist); the dialog's id.
    static int open(UtilRepository& util, PlaylistFlow& flow, ScreenContext context,
                    std::optional<PlayListModel> editing);

    // Marks the fields; true when both pass. The URL is checked as typed (untrimmed).
    bool validate(const QString& name, const QString& url);
    // OK: the checks, then the request; `finished` when the form may close.
    Q_INVOKABLE void editPlaylist(const QString& name, const QString& url);
    // The whole step; true when the service saved the playlist.
    QCoro::Task<bool> save(QString name, QString url);
    // OK on the login fields: the name and the three fields are checked, then the address
    // they make is saved as above.
    Q_INVOKABLE void editXtreamPlaylist(const QString& name, const QString& server,
                                        const QString& username, const QString& password);
    QCoro::Task<bool> saveXtream(QString name, XtreamLogin login);
    // A login field changed: the next OK checks the login again.
    Q_INVOKABLE void loginEdited();

signals:
    void validityChanged();
    void busyChanged();
    void finished();

private:
    UtilRepository& m_util;
    PlaylistFlow& m_flow;
    ScreenContext m_context;
    std::optional<PlayListModel> m_editing;
    bool m_nameValid = true;
    bool m_urlValid = true;
    bool m_serverValid = true;
    bool m_usernameValid = true;
    bool m_passwordValid = true;
    bool m_saveFailed = false;
    std::optional<XtreamLogin> m_login;
    // The login whose check failed; saving it again goes without a check.
    std::optional<XtreamLogin> m_refusedLogin;
    bool m_loginCheckFailed = false;
    QString m_message;
    bool m_busy = false;
};

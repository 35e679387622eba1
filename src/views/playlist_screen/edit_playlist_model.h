#pragma once

#include "models/play_list_model.h"
#include "shared/screen_context.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class PlaylistFlow;
class UtilRepository;

// The add/edit form of a playlist: its checks, the device service request and the outcome's
// toast. The form stays open on a failed check or request.
class EditPlaylistModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(bool nameValid READ nameValid NOTIFY validityChanged)
    Q_PROPERTY(bool urlValid READ urlValid NOTIFY validityChanged)
    Q_PROPERTY(QString message READ message NOTIFY validityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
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

    // Marks the fields; true when both pass. The URL is checked as typed (untrimmed).
    bool validate(const QString& name, const QString& url);
    // OK: the checks, then the request; `finished` when the form may close.
    Q_INVOKABLE void editPlaylist(const QString& name, const QString& url);
    // The whole step; true when the service saved the playlist.
    QCoro::Task<bool> save(QString name, QString url);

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
    QString m_message;
    bool m_busy = false;
};

#pragma once

#include <QObject>
#include <QString>

class MediaArtCache;
class QDBusConnection;

// The desktop's media controls and media keys. On Linux the MPRIS2 interfaces on the session
// bus under `org.mpris.MediaPlayer2.velmora` (a second instance adds ".instance<pid>"), when
// Qt DBus is built in and a session bus is announced; otherwise the state is kept and nothing
// is shown. Windows' system media transport controls are not wired yet.
//
// A player feeds its state in and answers the request signals; the name is owned only while
// `setPublished(true)` holds, so the desktop shows the controls while a player shows.
class SystemMediaControls : public QObject {
    Q_OBJECT
public:
    enum class Status { Stopped, Playing, Paused };

    // The item playing. Lengths and positions are in microseconds, as the desktop counts them.
    struct Track {
        QString key; // tells items apart; any text
        QString title;
        QString artUrl;      // the picture's address; handed on as a copy (MediaArtCache)
        qint64 lengthUs = 0; // 0: unknown or live
        bool operator==(const Track&) const = default;
    };

    struct Abilities {
        bool next = false;
        bool previous = false;
        bool seek = false;
        bool pause = true;
        bool operator==(const Abilities&) const = default;
    };

    static inline const QString SERVICE_PREFIX = QStringLiteral("org.mpris.MediaPlayer2.");
    static inline const QString OBJECT_PATH = QStringLiteral("/org/mpris/MediaPlayer2");

    // `name` is the last part of the bus name; `desktopEntry` the menu entry's file name
    // without ".desktop".
    SystemMediaControls(QString name, QString identity, QString desktopEntry,
                        QObject* parent = nullptr);
    ~SystemMediaControls() override;

    // Where the desktop's pictures come from; without one it is given none.
    void setArtCache(MediaArtCache* art) { m_art = art; }

    void setPublished(bool published);
    bool isPublished() const { return m_published; }
    // The bus name owned while published; empty when none could be taken.
    QString busName() const { return m_busName; }

    void setStatus(Status status);
    void setTrack(Track track);
    void setAbilities(Abilities abilities);
    // Read when the desktop asks; no change is announced for the steady progress of playback.
    void setPositionUs(qint64 position) { m_positionUs = position; }
    // A jump in the position (a seek, a new item).
    void reportSeeked(qint64 position);
    void setVolume(double volume); // 0..1 is the stream's own level

    Status status() const { return m_status; }
    Track track() const { return m_track; }
    Abilities abilities() const { return m_abilities; }
    qint64 positionUs() const { return m_positionUs; }
    double volume() const { return m_volume; }
    QString identity() const { return m_identity; }
    QString desktopEntry() const { return m_desktopEntry; }
    // The object path naming the current item ("/app/velmora/track/N"), new for each item.
    QString trackPath() const;

    static QString statusText(Status status);

signals:
    void playRequested();
    void pauseRequested();
    void playPauseRequested();
    void stopRequested();
    void nextRequested();
    void previousRequested();
    void seekRequested(qint64 offsetUs);
    // SetPosition for the current item.
    void positionRequested(qint64 positionUs);
    void volumeRequested(double volume);
    void raiseRequested();
    // Told to the desktop: the position jumped.
    void seeked(qint64 positionUs);

private:
    // PropertiesChanged of the player interface.
    void announce(const QStringList& properties);

    QString m_name;
    QString m_identity;
    QString m_desktopEntry;
    bool m_published = false;
    QString m_busName;
    QObject* m_busObject = nullptr;
    QObject* m_playerAdaptor = nullptr;
    MediaArtCache* m_art = nullptr;
    Status m_status = Status::Stopped;
    Track m_track;
    quint64 m_trackNumber = 0;
    Abilities m_abilities;
    qint64 m_positionUs = 0;
    double m_volume = 1;
};

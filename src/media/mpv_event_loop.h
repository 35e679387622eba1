#pragma once

#include "media_track.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVariant>

#include <atomic>
#include <memory>
#include <optional>

class MpvCore;
class QTimer;
struct mpv_event;

// Drains one mpv handle's events on its own thread (the player's "mpv events" QThread) and
// hands typed values to the player's thread through queued signals. mpv's wakeup callback
// only posts a drain; the drain reads with mpv_wait_event(handle, 0) until the queue is empty.
// Values are cached here and sent only when they change; the position is sent at most
// POSITION_INTERVAL_MS apart (the latest value always arrives).
class MpvEventLoop : public QObject {
    Q_OBJECT
public:
    static constexpr int POSITION_INTERVAL_MS = 100;

    // Userdata of asynchronous requests: the top byte names the kind, the rest a serial.
    enum class Request : quint64 { Setting = 0, Load = 1, Read = 2, Command = 3 };
    static quint64 tag(Request kind, quint64 serial) {
        return (quint64(kind) << 56) | (serial & ((quint64(1) << 56) - 1));
    }
    static Request kindOf(quint64 userdata) { return Request(userdata >> 56); }
    static quint64 serialOf(quint64 userdata) { return userdata & ((quint64(1) << 56) - 1); }

    explicit MpvEventLoop(std::shared_ptr<MpvCore> core);
    ~MpvEventLoop() override;

    // On the loop's thread: mpv_initialize, property observation, wakeup callback.
    void start();
    // Clears mpv's wakeup callback; after it returns no callback runs. Any thread.
    void detach();

signals:
    void started(const QString& error); // empty on success
    void positionChanged(double seconds);
    void durationChanged(double seconds);
    void pauseChanged(bool paused);
    void pausedForCacheChanged(bool waiting);
    void videoSizeChanged(int width, int height);
    void tracksChanged(const MediaTracks& audio, const MediaTracks& subtitles,
                       const QString& firstVideoTrack);
    void audioTrackChanged(const QString& id);
    void subtitleTrackChanged(const QString& id);
    void videoTrackChanged(const QString& id);
    void fileStarted(qint64 entry);
    void fileLoaded(qint64 entry);
    void fileEnded(qint64 entry, int reason, int error);
    // mpv could not open a sound device for the entry; it plays on without sound.
    void soundUnavailable(qint64 entry);
    void loadReplied(quint64 serial, int error, qint64 entry);
    void commandFailed(quint64 serial, int error);
    void settingFailed(quint64 serial, int error);
    void propertyRead(quint64 serial, const QVariant& value, int error);

private:
    static void wakeup(void* self);
    void drain();
    void dispatch(const mpv_event& event);
    void handleProperty(const mpv_event& event);
    void sendPosition(double seconds);
    void flushPosition();

    std::shared_ptr<MpvCore> m_core;
    std::atomic<bool> m_drainPosted{false};
    bool m_detached = false;
    qint64 m_entry = -1; // the playlist entry last started

    QTimer* m_positionTimer = nullptr;
    QElapsedTimer m_sincePosition;
    std::optional<double> m_pendingPosition;
    std::optional<double> m_position;
    std::optional<double> m_duration;
    std::optional<bool> m_pause;
    std::optional<bool> m_pausedForCache;
    std::optional<int> m_width;
    std::optional<int> m_height;
    std::optional<QString> m_aid;
    std::optional<QString> m_sid;
    std::optional<QString> m_vid;
    std::optional<MediaTracks> m_audioTracks;
    std::optional<MediaTracks> m_subtitleTracks;
    std::optional<QString> m_firstVideoTrack;
};

// An mpv node as a QVariant (maps, lists, text, numbers, flags; absent as an invalid value).
struct mpv_node;
QVariant mpvNodeToVariant(const mpv_node* node);

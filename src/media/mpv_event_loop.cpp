#include "mpv_event_loop.h"

#include "mpv_core.h"

#include <QMetaObject>
#include <QTimer>

#include <mpv/client.h>

#include <cstring>

namespace {

// Observed properties; the userdata of an observation is its index here.
enum Observed : quint64 {
    // The order must match OBSERVED: start() registers each row under its index, and
    // handleProperty() switches on that number. TimePos is 0, so row 0 has to be "time-pos".
    TimePos,
    Duration,
    Pause,
    PausedForCache,
    Width,
    Height,
    Aid,
    Sid,
    Vid,
    TrackList,
};

struct Observation {
    const char* name;
    mpv_format format;
};

// The format fixes the C type that handleProperty() casts the data to, so change both together.
// The track selections are read as text because they can be "auto" or "no" as well as a number.
constexpr Observation OBSERVED[] = {
    {"time-pos", MPV_FORMAT_DOUBLE}, {"duration", MPV_FORMAT_DOUBLE},
    {"pause", MPV_FORMAT_FLAG},      {"paused-for-cache", MPV_FORMAT_FLAG},
    {"width", MPV_FORMAT_INT64},     {"height", MPV_FORMAT_INT64},
    {"aid", MPV_FORMAT_STRING},      {"sid", MPV_FORMAT_STRING},
    {"vid", MPV_FORMAT_STRING},      {"track-list", MPV_FORMAT_NODE},
};

// mpv's own text when no audio output opens (player/audio.c).
constexpr const char* AUDIO_DEVICE_FAILED = "Could not open/initialize audio device";

// The result points into the given node and lives no longer than it does. Null means that the key
// is absent or that the node is not a map.
const mpv_node* mapValue(const mpv_node& map, const char* key) {
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i)
        if (std::strcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    return nullptr;
}

QString mapText(const mpv_node& map, const char* key) {
    const mpv_node* value = mapValue(map, key);
    if (value && value->format == MPV_FORMAT_STRING)
        return QString::fromUtf8(value->u.string);
    return {};
}

// The fallback also covers a value of another type, such as a number stored as text.
qint64 mapInteger(const mpv_node& map, const char* key, qint64 fallback) {
    const mpv_node* value = mapValue(map, key);
    if (value && value->format == MPV_FORMAT_INT64)
        return value->u.int64;
    return fallback;
}

// An empty cache counts as different, so the first value is reported even when it is 0 or false.
// With m_pause empty, a first false returns true and a second false returns false.
template <class T> bool update(std::optional<T>& cached, const T& value) {
    if (cached && *cached == value)
        return false;
    cached = value;
    return true;
}

} // namespace

// Copies recursively, so the result stays valid after mpv frees or reuses the node. Formats
// without a case here, byte arrays among them, become an invalid QVariant.
QVariant mpvNodeToVariant(const mpv_node* node) {
    if (!node)
        return {};
    switch (node->format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        return QString::fromUtf8(node->u.string);
    case MPV_FORMAT_FLAG:
        return bool(node->u.flag);
    case MPV_FORMAT_INT64:
        return qint64(node->u.int64);
    case MPV_FORMAT_DOUBLE:
        return node->u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        for (int i = 0; i < node->u.list->num; ++i)
            list << mpvNodeToVariant(&node->u.list->values[i]);
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node->u.list->num; ++i)
            map.insert(QString::fromUtf8(node->u.list->keys[i]),
                       mpvNodeToVariant(&node->u.list->values[i]));
        return map;
    }
    default:
        return {};
    }
}

MpvEventLoop::MpvEventLoop(std::shared_ptr<MpvCore> core)
    : m_core(std::move(core)) {}

// The core is shared and may outlive this object, so mpv must not be left with a callback pointing
// at it.
MpvEventLoop::~MpvEventLoop() {
    detach();
}

void MpvEventLoop::detach() {
    // mpv holds its wakeup lock while it calls the callback, so once this returns the
    // callback is neither running nor going to run.
    mpv_set_wakeup_callback(m_core->handle(), nullptr, nullptr);
}

void MpvEventLoop::start() {
    mpv_handle* mpv = m_core->handle();
    m_core->initializeLogAnchor();
    const int status = mpv_initialize(mpv);
    if (status < 0) {
        m_core->markFailed();
        emit started(QString::fromUtf8(mpv_error_string(status)));
        return;
    }
    for (quint64 i = 0; i < std::size(OBSERVED); ++i)
        mpv_observe_property(mpv, i, OBSERVED[i].name, OBSERVED[i].format);
    // A missing sound device is only told in mpv's log; the end-file error comes at the end.
    mpv_request_log_messages(mpv, "error");
    m_core->markInitialized(); // sends what the player asked for meanwhile

    m_positionTimer = new QTimer(this);
    m_positionTimer->setSingleShot(true);
    connect(m_positionTimer, &QTimer::timeout, this, &MpvEventLoop::flushPosition);

    mpv_set_wakeup_callback(mpv, &MpvEventLoop::wakeup, this);
    emit started({});
    drain();
}

void MpvEventLoop::wakeup(void* self) {
    // Only posts: mpv calls this from its own threads with its locks held.
    auto* loop = static_cast<MpvEventLoop*>(self);
    // Wakeups that come while a drain is already posted add nothing: three in a row queue one
    // call, which reads all their events.
    if (!loop->m_drainPosted.exchange(true))
        QMetaObject::invokeMethod(loop, &MpvEventLoop::drain, Qt::QueuedConnection);
}

void MpvEventLoop::drain() {
    // Cleared before reading, not after: an event arriving just after the last read would
    // otherwise find the flag still set, post nothing and sit in the queue until a later wakeup.
    m_drainPosted.store(false);
    mpv_handle* mpv = m_core->handle();
    for (;;) {
        // The timeout of 0 makes this return at once. The event and its data are valid only until
        // the next call, so dispatch() has to copy whatever it passes on.
        mpv_event* event = mpv_wait_event(mpv, 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        dispatch(*event);
    }
}

void MpvEventLoop::dispatch(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        handleProperty(event);
        break;
    case MPV_EVENT_START_FILE: {
        const auto* start = static_cast<const mpv_event_start_file*>(event.data);
        m_entry = start->playlist_entry_id;
        flushPosition();
        emit fileStarted(m_entry);
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        emit fileLoaded(m_entry);
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        flushPosition();
        emit fileEnded(end->playlist_entry_id, end->reason, end->error);
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* message = static_cast<const mpv_event_log_message*>(event.data);
        if (std::strcmp(message->prefix, "cplayer") == 0 &&
            std::strncmp(message->text, AUDIO_DEVICE_FAILED, std::strlen(AUDIO_DEVICE_FAILED)) == 0)
            emit soundUnavailable(m_entry);
        break;
    }
    case MPV_EVENT_SEEK:
    case MPV_EVENT_PLAYBACK_RESTART:
        flushPosition();
        break;
    case MPV_EVENT_COMMAND_REPLY: {
        const quint64 serial = serialOf(event.reply_userdata);
        if (kindOf(event.reply_userdata) == Request::Load) {
            const auto* reply = static_cast<const mpv_event_command*>(event.data);
            const qint64 entry =
                event.error >= 0 ? mapInteger(reply->result, "playlist_entry_id", -1) : -1;
            emit loadReplied(serial, event.error, entry);
        } else if (event.error < 0) {
            emit commandFailed(serial, event.error);
        }
        break;
    }
    case MPV_EVENT_SET_PROPERTY_REPLY:
        if (event.error < 0)
            emit settingFailed(serialOf(event.reply_userdata), event.error);
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        QVariant value;
        if (event.error >= 0 && property->format == MPV_FORMAT_NODE)
            value = mpvNodeToVariant(static_cast<const mpv_node*>(property->data));
        emit propertyRead(serialOf(event.reply_userdata), value, event.error);
        break;
    }
    default:
        break;
    }
}

void MpvEventLoop::handleProperty(const mpv_event& event) {
    const auto* property = static_cast<const mpv_event_property*>(event.data);
    // An unavailable property arrives without data. The readers below then give 0, false or the
    // caller's text instead of dereferencing null.
    const bool present = property->format != MPV_FORMAT_NONE && property->data;
    const auto number = [&] { return present ? *static_cast<double*>(property->data) : 0.0; };
    const auto flag = [&] { return present && *static_cast<int*>(property->data) != 0; };
    const auto integer = [&] { return present ? int(*static_cast<int64_t*>(property->data)) : 0; };
    const auto text = [&](const QString& absent) {
        return present ? QString::fromUtf8(*static_cast<char**>(property->data)) : absent;
    };

    switch (event.reply_userdata) {
    case TimePos:
        sendPosition(number());
        break;
    case Duration:
        if (update(m_duration, number()))
            emit durationChanged(*m_duration);
        break;
    case Pause:
        if (update(m_pause, flag()))
            emit pauseChanged(*m_pause);
        break;
    case PausedForCache:
        if (update(m_pausedForCache, flag()))
            emit pausedForCacheChanged(*m_pausedForCache);
        break;
    case Width:
    case Height: {
        // Width and height arrive as separate events, so a listener can see a mixed size: going
        // from 1280x720 to 1920x1080 may signal 1920x720 first.
        const bool changed = event.reply_userdata == Width ? update(m_width, integer())
                                                           : update(m_height, integer());
        if (changed)
            emit videoSizeChanged(m_width.value_or(0), m_height.value_or(0));
        break;
    }
    case Aid:
        if (update(m_aid, text(MediaTrack::AUTO)))
            emit audioTrackChanged(*m_aid);
        break;
    case Sid:
        if (update(m_sid, text(MediaTrack::AUTO)))
            emit subtitleTrackChanged(*m_sid);
        break;
    case Vid:
        if (update(m_vid, text(MediaTrack::AUTO)))
            emit videoTrackChanged(*m_vid);
        break;
    case TrackList: {
        // Both lists start with the pseudo-tracks, so a missing or empty track list still offers
        // "auto" and "no".
        MediaTracks audio{MediaTrack::automatic(), MediaTrack::none()};
        MediaTracks subtitles{MediaTrack::automatic(), MediaTrack::none()};
        QString firstVideo;
        const auto* list = present ? static_cast<const mpv_node*>(property->data) : nullptr;
        if (list && list->format == MPV_FORMAT_NODE_ARRAY) {
            for (int i = 0; i < list->u.list->num; ++i) {
                const mpv_node& entry = list->u.list->values[i];
                const QString type = mapText(entry, "type");
                const qint64 id = mapInteger(entry, "id", -1);
                if (id < 0)
                    continue;
                MediaTrack track{QString::number(id), mapText(entry, "title"),
                                 mapText(entry, "lang")};
                if (type == QLatin1String("audio"))
                    audio << track;
                else if (type == QLatin1String("sub"))
                    subtitles << track;
                else if (type == QLatin1String("video") && firstVideo.isEmpty())
                    firstVideo = track.id;
            }
        }
        // The single | evaluates all three updates. With || a changed audio list would skip the
        // other two caches, leaving them stale.
        const bool changed = update(m_audioTracks, audio) | update(m_subtitleTracks, subtitles) |
                             update(m_firstVideoTrack, firstVideo);
        if (changed)
            emit tracksChanged(audio, subtitles, firstVideo);
        break;
    }
    default:
        break;
    }
}

// Sends at once if the interval has passed, else keeps just the newest value for the timer. After
// a send at 0 ms, a value at 30 ms starts a 70 ms timer, one at 60 ms replaces it, and the later
// one goes out at about 100 ms.
void MpvEventLoop::sendPosition(double seconds) {
    if (m_sincePosition.isValid() && m_sincePosition.elapsed() < POSITION_INTERVAL_MS) {
        m_pendingPosition = seconds;
        if (!m_positionTimer->isActive())
            m_positionTimer->start(int(POSITION_INTERVAL_MS - m_sincePosition.elapsed()));
        return;
    }
    // Drops an older waiting value, which the timer would otherwise send after this newer one.
    m_pendingPosition.reset();
    m_sincePosition.start();
    if (update(m_position, seconds))
        emit positionChanged(seconds);
}

// Runs from the timer and from dispatch() when playback jumps or changes file. Restarting the
// clock makes the next position wait a full interval again.
void MpvEventLoop::flushPosition() {
    if (!m_pendingPosition || !m_positionTimer)
        return;
    const double seconds = *std::exchange(m_pendingPosition, std::nullopt);
    m_positionTimer->stop();
    m_sincePosition.start();
    if (update(m_position, seconds))
        emit positionChanged(seconds);
}

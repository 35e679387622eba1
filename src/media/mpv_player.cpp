#include "mpv_player.h"

#include "mpv_core.h"
#include "mpv_event_loop.h"
#include "shared/app_constants.h"

#include <QLoggingCategory>
#include <QTimer>

#include <mpv/client.h>

#include <algorithm>
#include <cmath>
#include <vector>

Q_LOGGING_CATEGORY(lcMedia, "velmora.media")

namespace {

// The fixed part of the configuration: nothing from the user's mpv set-up, no scripts, no
// yt-dlp (mpv 0.35 would run it on an HTML answer), no input handling of mpv's own, and a
// demuxer that only follows network protocols (HLS keys need "crypto"). load-unsafe-playlists
// stays at its default (off).
constexpr const char* HARDENED[][2] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"osc", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"terminal", "no"},
    {"demuxer-lavf-o", "protocol_whitelist=[http,https,tcp,tls,crypto,data,httpproxy]"},
    {"tls-verify", "yes"},
    {"cookies", "no"},
};

// How the program uses mpv: one item at a time, kept alive between items, no on-screen
// display of mpv's own (subtitles are drawn regardless).
constexpr const char* BEHAVIOUR[][2] = {
    {"idle", "yes"},
    {"keep-open", "no"},
    {"volume-max", "200"},
    {"osd-level", "0"},
    {"osd-bar", "no"},
    {"audio-display", "no"},
    {"stop-screensaver", "yes"},
    // Decoding is in software (mpv's default); without this mpv still probes every hardware
    // interop (CUDA, VA-API, ...) each time a render context is created.
    {"gpu-hwdec-interop", "no"},
    // mpv hands a frame over at its display time rather than 50 ms early, so drawing it never
    // waits inside mpv (see MpvVideoRenderer::draw) and the window stays free for the rest of
    // the interface and for the next channel's first frame.
    {"video-timing-offset", "0"},
};

QByteArray colourText(const QColor& colour) {
    return colour.name(QColor::HexArgb).toUtf8(); // "#AARRGGBB", mpv's own notation
}

QByteArray numberText(double value) {
    return QByteArray::number(value, 'f', 3); // C locale whatever the program's locale
}

} // namespace

MpvPlayer::MpvPlayer(QObject* parent)
    : MpvPlayer(Options{}, parent) {}

MpvPlayer::MpvPlayer(const Options& options, QObject* parent)
    : MediaPlayer(parent)
    , m_options(options) {
    qRegisterMetaType<MediaTracks>();
    QString error;
    m_core = MpvCore::create(&error);
    if (!m_core) {
        m_startError = error;
        qCWarning(lcMedia, "%s", qPrintable(error));
        QTimer::singleShot(0, this, [this, error] { reportError(error); });
        return;
    }
    configure();

    // The render side reports from the render thread; the player takes it on its own.
    m_core->setRenderListener([this](bool ready) {
        QMetaObject::invokeMethod(
            this, [this, ready] { onVideoOutput(ready); }, Qt::QueuedConnection);
    });

    m_events = new MpvEventLoop(m_core);
    m_events->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("mpv events"));
    connect(&m_thread, &QThread::finished, m_events, &QObject::deleteLater);

    connect(m_events, &MpvEventLoop::started, this, &MpvPlayer::onStarted);
    // Once an item has ended, mpv clears its position and length; the player keeps them.
    connect(m_events, &MpvEventLoop::positionChanged, this, [this](double seconds) {
        if (!isCompleted())
            reportPosition(seconds);
    });
    connect(m_events, &MpvEventLoop::durationChanged, this, [this](double seconds) {
        if (seconds > 0 && hasItem())
            m_itemDuration = seconds;
        if (!isCompleted())
            reportDuration(seconds);
    });
    connect(m_events, &MpvEventLoop::soundUnavailable, this, [this](qint64 entry) {
        if (isCurrentEntry(entry))
            reportSoundUnavailable();
    });
    connect(m_events, &MpvEventLoop::pauseChanged, this, &MpvPlayer::reportPaused);
    connect(m_events, &MpvEventLoop::pausedForCacheChanged, this, [this](bool waiting) {
        // Only the loaded item waits for data; a late report of a replaced one does not count.
        if (isLoaded())
            reportWaiting(waiting);
    });
    connect(m_events, &MpvEventLoop::videoSizeChanged, this, [this](int width, int height) {
        if (width > 0 && hasItem())
            m_itemShowedPicture = true;
        reportVideoSize(width, height);
    });
    connect(m_events, &MpvEventLoop::tracksChanged, this,
            [this](const MediaTracks& audio, const MediaTracks& subtitles, const QString& video) {
                m_firstVideoTrack = video;
                reportTracks(audio, subtitles);
            });
    connect(m_events, &MpvEventLoop::audioTrackChanged, this, &MpvPlayer::reportAudioTrack);
    connect(m_events, &MpvEventLoop::subtitleTrackChanged, this, &MpvPlayer::reportSubtitleTrack);
    // The display stays awake while a picture plays, buffering or not.
    connect(this, &MediaPlayer::pausedChanged, this, &MpvPlayer::updateScreenSaver);
    connect(this, &MediaPlayer::videoSizeChanged, this, &MpvPlayer::updateScreenSaver);
    connect(m_events, &MpvEventLoop::videoTrackChanged, this,
            [this](const QString& id) { m_videoTrack = id; });
    connect(m_events, &MpvEventLoop::loadReplied, this, &MpvPlayer::onLoadReplied);
    connect(m_events, &MpvEventLoop::fileLoaded, this, &MpvPlayer::onFileLoaded);
    connect(m_events, &MpvEventLoop::fileEnded, this, &MpvPlayer::onFileEnded);
    connect(m_events, &MpvEventLoop::commandFailed, this, [](quint64, int error) {
        qCWarning(lcMedia, "mpv refused a command: %s", mpv_error_string(error));
    });
    connect(m_events, &MpvEventLoop::settingFailed, this, [this](quint64 serial, int error) {
        qCWarning(lcMedia, "mpv refused the setting %s: %s",
                  m_settingNames.value(qsizetype(serial)).constData(), mpv_error_string(error));
    });
    connect(m_events, &MpvEventLoop::propertyRead, this,
            [this](quint64 serial, const QVariant& value, int) {
                if (auto callback = m_reads.take(serial))
                    callback(value);
            });

    m_thread.start();
    QMetaObject::invokeMethod(m_events, &MpvEventLoop::start, Qt::QueuedConnection);
}

MpvPlayer::~MpvPlayer() {
    m_screenSaver.setActive(false);
    if (!m_core)
        return;
    m_core->setRenderListener({});
    // A video item may keep the handle a little longer (until its render context is freed on
    // the render thread); it must not go on playing meanwhile, nor start a held open.
    const bool held = m_core->dropHeld();
    if (hasItem() && !held)
        command({"stop"}, 0);
    m_events->detach();
    m_thread.quit();
    m_thread.wait(); // the loop only ever runs non-blocking mpv calls, so this is short
    // The last owner of the core (this player or the item's renderer) destroys the handle.
}

void MpvPlayer::configure() {
    mpv_handle* mpv = m_core->handle();
    const auto option = [mpv](const char* name, const QByteArray& value) {
        // Before mpv_initialize options are plain assignments, nothing waits.
        const int status = mpv_set_option_string(mpv, name, value.constData());
        if (status < 0)
            qCWarning(lcMedia, "mpv option %s: %s", name, mpv_error_string(status));
    };
    for (const auto& [name, value] : HARDENED)
        option(name, value);
    for (const auto& [name, value] : BEHAVIOUR)
        option(name, value);
    option("vo", m_options.headless ? "null" : "libmpv");
    if (!m_options.audioOutput.isEmpty())
        option("ao", m_options.audioOutput.toUtf8());
    option("user-agent", AppConstants::USER_AGENT_DEFAULT.toUtf8());
    option("demuxer-max-bytes", QByteArray::number(demuxBufferBytes()));
    option("volume", numberText(volume()));
    option("sub-color", colourText(subtitleColor()));
    option("sub-back-color", colourText(subtitleBackgroundColor()));
    option("sub-font-size", numberText(subtitleSize()));
    option("sub-visibility", subtitlesEnabled() ? "yes" : "no");
}

// --- sending ----------------------------------------------------------------------------

quint64 MpvPlayer::settingSerial(const char* name) {
    const qsizetype index = m_settingNames.indexOf(QByteArray(name));
    if (index >= 0)
        return MpvEventLoop::tag(MpvEventLoop::Request::Setting, quint64(index));
    m_settingNames << QByteArray(name);
    return MpvEventLoop::tag(MpvEventLoop::Request::Setting, quint64(m_settingNames.size() - 1));
}

// Requests carry values only: a held one may run on the render thread.
MpvCore::Request MpvPlayer::stringSetting(const char* name, const QByteArray& value) {
    return [serial = settingSerial(name), name, value](mpv_handle* mpv) {
        const char* text = value.constData();
        mpv_set_property_async(mpv, serial, name, MPV_FORMAT_STRING, &text);
    };
}

MpvCore::Request MpvPlayer::flagSetting(const char* name, bool value) {
    return [serial = settingSerial(name), name, value](mpv_handle* mpv) {
        int flag = value ? 1 : 0;
        mpv_set_property_async(mpv, serial, name, MPV_FORMAT_FLAG, &flag);
    };
}

MpvCore::Request MpvPlayer::stringListSetting(const char* name, const QStringList& values) {
    // As a node list, so a comma inside a value is never read as a separator.
    QList<QByteArray> texts;
    for (const QString& value : values)
        texts << value.toUtf8();
    return [serial = settingSerial(name), name, texts](mpv_handle* mpv) {
        std::vector<mpv_node> items(size_t(texts.size()));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            items[size_t(i)].format = MPV_FORMAT_STRING;
            items[size_t(i)].u.string = const_cast<char*>(texts[i].constData());
        }
        mpv_node_list list{int(items.size()), items.data(), nullptr};
        mpv_node node;
        node.format = MPV_FORMAT_NODE_ARRAY;
        node.u.list = &list;
        mpv_set_property_async(mpv, serial, name, MPV_FORMAT_NODE, &node);
    };
}

MpvCore::Request MpvPlayer::commandRequest(const QList<QByteArray>& arguments, quint64 userdata) {
    return [arguments, userdata](mpv_handle* mpv) {
        std::vector<mpv_node> items(size_t(arguments.size()));
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            items[size_t(i)].format = MPV_FORMAT_STRING;
            items[size_t(i)].u.string = const_cast<char*>(arguments[i].constData());
        }
        mpv_node_list list{int(items.size()), items.data(), nullptr};
        mpv_node node;
        node.format = MPV_FORMAT_NODE_ARRAY;
        node.u.list = &list;
        // mpv copies the arguments before this returns.
        mpv_command_node_async(mpv, userdata, &node);
    };
}

void MpvPlayer::send(MpvCore::Request request) {
    if (m_core)
        m_core->send(std::move(request));
}

void MpvPlayer::setString(const char* name, const QByteArray& value) {
    send(stringSetting(name, value));
}

void MpvPlayer::setFlag(const char* name, bool value) {
    send(flagSetting(name, value));
}

void MpvPlayer::setDouble(const char* name, double value) {
    send([serial = settingSerial(name), name, value](mpv_handle* mpv) {
        double number = value;
        mpv_set_property_async(mpv, serial, name, MPV_FORMAT_DOUBLE, &number);
    });
}

void MpvPlayer::setInt64(const char* name, qint64 value) {
    send([serial = settingSerial(name), name, value](mpv_handle* mpv) {
        int64_t number = value;
        mpv_set_property_async(mpv, serial, name, MPV_FORMAT_INT64, &number);
    });
}

void MpvPlayer::command(const QList<QByteArray>& arguments, quint64 userdata) {
    send(commandRequest(arguments, userdata));
}

void MpvPlayer::readProperty(const QString& name, std::function<void(const QVariant&)> callback) {
    if (!m_core) {
        callback({});
        return;
    }
    const quint64 serial = ++m_readSerial;
    m_reads.insert(serial, std::move(callback));
    const QByteArray property = name.toUtf8();
    send([serial, property](mpv_handle* mpv) {
        mpv_get_property_async(mpv, MpvEventLoop::tag(MpvEventLoop::Request::Read, serial),
                               property.constData(), MPV_FORMAT_NODE);
    });
}

// --- items -------------------------------------------------------------------------------

bool MpvPlayer::open(const QString& address, const MediaHeaders& headers) {
    if (const QString refusal = refusalOf(address, headers); !refusal.isEmpty())
        return refuse(refusal);
    if (!m_core)
        return refuse(m_startError);
    // mpv and FFmpeg look protocols up by their exact name: "HTTP://" would find none.
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    Request request{address.left(colon).toLower() + address.mid(colon),
                    AppConstants::USER_AGENT_DEFAULT.toUtf8(),
                    {}};
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (it.key().compare(USER_AGENT_HEADER, Qt::CaseInsensitive) == 0 ||
            it.key().compare(QLatin1String("User-Agent"), Qt::CaseInsensitive) == 0)
            request.userAgent = it.value().toUtf8();
        else
            request.headerFields << it.key() + QStringLiteral(": ") + it.value();
    }

    m_request = request;
    reportCompleted(false);
    reportUrl(address);
    load();
    return true;
}

void MpvPlayer::load() {
    const bool hadItem = hasItem();
    m_awaitingEntry = true;
    m_entry = -1;
    m_itemDuration = 0;
    m_itemShowedPicture = false;
    reportOpening();
    updateScreenSaver();
    const quint64 serial = ++m_loadSerial;
    // Asynchronous requests run in the order sent, so the settings apply to this item.
    const QList<MpvCore::Request> requests{
        stringSetting("user-agent", m_request.userAgent),
        stringListSetting("http-header-fields", m_request.headerFields),
        flagSetting("pause", false),
        commandRequest({"loadfile", m_request.url.toUtf8(), "replace"},
                       MpvEventLoop::tag(MpvEventLoop::Request::Load, serial))};
    if (m_options.headless) {
        for (const auto& request : requests)
            send(request);
        return;
    }
    // Without a render context mpv would fail to start video (or open a window of its own), so
    // the item's renderer sends the open once it has one. What played before stops meanwhile.
    MpvCore::Request stop;
    if (hadItem)
        stop = commandRequest({"stop"}, 0);
    m_core->sendWhenRendering(requests, stop);
}

bool MpvPlayer::refuse(const QString& reason) {
    // As if the stream had failed: nothing plays afterwards and nothing is held.
    stopItem();
    m_request = {};
    reportUrl({});
    reportError(reason);
    return false;
}

void MpvPlayer::stopItem() {
    // An open still held back never reached mpv; anything else is stopped there.
    const bool held = m_core && m_core->dropHeld();
    if (hasItem() && !held)
        command({"stop"}, 0);
    endItem();
}

void MpvPlayer::stop() {
    stopItem();
    m_request = {};
    reportCompleted(false);
    reportUrl({});
}

void MpvPlayer::play() {
    if (!hasItem() && isCompleted() && !m_request.url.isEmpty()) {
        // After the end the item is no longer loaded: play starts it again.
        reportCompleted(false);
        load();
        return;
    }
    setFlag("pause", false);
}

void MpvPlayer::pause() {
    setFlag("pause", true);
}

void MpvPlayer::seek(double seconds) {
    if (!isLoaded() || std::isnan(seconds))
        return;
    command({"seek", numberText(std::max(0.0, seconds)), "absolute"}, 0);
}

void MpvPlayer::seekBy(double seconds) {
    if (!isLoaded() || std::isnan(seconds))
        return;
    command({"seek", numberText(seconds), "relative"}, 0);
}

// --- settings ------------------------------------------------------------------------------

void MpvPlayer::applyVolume(double volume) {
    setDouble("volume", volume);
}

void MpvPlayer::applySpeed(double speed) {
    setDouble("speed", speed);
}

void MpvPlayer::applyLoop(bool loop) {
    setString("loop-file", loop ? "inf" : "no");
}

void MpvPlayer::applyAudioTrack(const QString& id) {
    setString("aid", id.toUtf8());
}

void MpvPlayer::applySubtitleTrack(const QString& id) {
    setString("sid", id.toUtf8());
}

void MpvPlayer::applySubtitlesEnabled(bool enabled) {
    setFlag("sub-visibility", enabled);
}

void MpvPlayer::applySubtitleColor(const QColor& color) {
    setString("sub-color", colourText(color));
}

void MpvPlayer::applySubtitleBackgroundColor(const QColor& color) {
    setString("sub-back-color", colourText(color));
}

void MpvPlayer::applySubtitleSize(double size) {
    setDouble("sub-font-size", size);
}

void MpvPlayer::applyDemuxBufferBytes(qint64 bytes) {
    setInt64("demuxer-max-bytes", bytes);
}

void MpvPlayer::applySubtitleLift(double share) {
    // mpv measures the margin on a 720-line picture, whatever its size; 22 is its default.
    setString("sub-margin-y", QByteArray::number(qRound(22 + share * 720)));
}

void MpvPlayer::applyAspectOverride(const QString& aspect) {
    setString("video-aspect-override", aspect.toUtf8());
}

// --- what mpv reports --------------------------------------------------------------------

void MpvPlayer::onStarted(const QString& error) {
    if (!error.isEmpty()) {
        qCWarning(lcMedia, "mpv did not start: %s", qPrintable(error));
        reportError(error);
        return;
    }
    // A renderer may have waited for the initialised handle.
    emit videoOutputChanged(m_videoOutput);
}

void MpvPlayer::onLoadReplied(quint64 serial, int error, qint64 entry) {
    if (serial != m_loadSerial || !m_awaitingEntry)
        return; // an older open, replaced since
    m_awaitingEntry = false;
    if (error < 0) {
        endItem();
        reportError(QString::fromUtf8(mpv_error_string(error)));
        return;
    }
    // mpv answers loadfile before it starts the entry, so every later event of this entry
    // carries this id; events of entries replaced since carry others and are dropped.
    m_entry = entry;
}

bool MpvPlayer::hasItem() const {
    return m_awaitingEntry || m_entry >= 0 || isLoaded();
}

bool MpvPlayer::isCurrentEntry(qint64 entry) const {
    return !m_awaitingEntry && m_entry >= 0 && entry == m_entry;
}

void MpvPlayer::onFileLoaded(qint64 entry) {
    if (!isCurrentEntry(entry))
        return;
    reportLoaded(true);
    updateScreenSaver();
}

void MpvPlayer::onFileEnded(qint64 entry, int reason, int error) {
    if (!isCurrentEntry(entry))
        return;
    // Without a sound device mpv plays the picture to its end and then names the missing
    // device as the reason: that is the end of the item, not a failure.
    const bool endedWithoutSound = reason == MPV_END_FILE_REASON_ERROR &&
                                   error == MPV_ERROR_AO_INIT_FAILED && m_itemShowedPicture;
    endItem();
    if (endedWithoutSound)
        reportSoundUnavailable();
    if (reason == MPV_END_FILE_REASON_EOF || endedWithoutSound) {
        if (m_itemDuration > 0)
            reportDuration(m_itemDuration);
        reportCompleted(true);
    } else if (reason == MPV_END_FILE_REASON_ERROR) {
        reportError(QString::fromUtf8(mpv_error_string(error)));
    }
}

void MpvPlayer::onVideoOutput(bool ready) {
    if (ready == m_videoOutput) {
        if (!ready)
            emit videoOutputChanged(false); // the slot is free again for a waiting item
        return;
    }
    m_videoOutput = ready;
    emit videoOutputChanged(ready);
    if (!ready)
        return;
    // A held open was sent by the renderer already.
    if (isLoaded()) {
        // Freeing the previous render context deselected the video track (another item took
        // over, as when a preview goes full screen), though "vid" may still read as before.
        // Selecting it again brings the picture back without reopening; selecting the track
        // in use is a no-op.
        const QString track = m_videoTrack != MediaTrack::NO && m_videoTrack != MediaTrack::AUTO
                                  ? m_videoTrack
                                  : m_firstVideoTrack;
        if (!track.isEmpty())
            setString("vid", track.toUtf8());
    }
}

// --- state ---------------------------------------------------------------------------------

void MpvPlayer::endItem() {
    m_awaitingEntry = false;
    m_entry = -1;
    reportLoaded(false);
    updateScreenSaver();
}

void MpvPlayer::updateScreenSaver() {
    m_screenSaver.setActive(!m_options.headless && isLoaded() && !isPaused() && videoWidth() > 0);
}

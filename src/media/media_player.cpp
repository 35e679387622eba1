#include "media_player.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The category test adds U+0080 to U+009F, which the two numeric tests miss. Empty text has none.
bool hasControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
    });
}

} // namespace

bool MediaPlayer::isPlayableAddress(const QString& address) {
    // The text itself is what reaches the player, so its own beginning decides, not a
    // normalised form: mpv would read "file://", "edl://", "av://" or a bare path as local.
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    // Checked on the raw text, because that is what gets played, whatever QUrl makes of it.
    if (hasControlCharacter(address))
        return false;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool MediaPlayer::isSafeHeaderValue(const QString& value) {
    return !hasControlCharacter(value);
}

bool MediaPlayer::isSafeHeaderName(const QString& name) {
    // RFC 9110 token characters only.
    static const QRegularExpression token(QStringLiteral("^[!#$%&'*+.^_`|~0-9A-Za-z-]+$"));
    return token.match(name).hasMatch();
}

bool MediaPlayer::isTrackId(const QString& id) {
    if (id == MediaTrack::AUTO || id == MediaTrack::NO)
        return true;
    bool ok = false;
    const int number = id.toInt(&ok);
    // The round trip admits one spelling per number: "03" converts to 3, but 3 prints as "3", so
    // it is refused.
    return ok && number > 0 && id == QString::number(number);
}

bool MediaPlayer::isAspect(const QString& aspect) {
    // Accepts -1, 0, a plain ratio or a pair: "2.35:1" matches, while "16:" lacks its second
    // number and fails.
    static const QRegularExpression pattern(
        QStringLiteral("^(-1|0|[0-9]{1,5}(\\.[0-9]{1,6})?(:[0-9]{1,5}(\\.[0-9]{1,6})?)?)$"));
    return pattern.match(aspect).hasMatch();
}

double MediaPlayer::clampVolume(double volume) {
    // std::clamp would hand NaN back, and NaN never equals itself, so the setter would see a
    // change on each call. Infinities clamp to the nearest end.
    if (std::isnan(volume))
        return 0;
    return std::clamp(volume, 0.0, MAX_VOLUME);
}

double MediaPlayer::clampSpeed(double speed) {
    if (std::isnan(speed))
        return 1;
    return std::clamp(speed, MIN_SPEED, MAX_SPEED);
}

qint64 MediaPlayer::clampDemuxBufferBytes(qint64 bytes) {
    return std::clamp(bytes, MIN_DEMUX_BUFFER_BYTES, MAX_DEMUX_BUFFER_BYTES);
}

// --- the state every implementation shares --------------------------------------------------

void MediaPlayer::playOrPause() {
    // A player that waits for data is on its way to playing: the button pauses it.
    if (m_playing || m_buffering)
        pause();
    else
        play();
}

// Opening and loaded are never both set, so the two results cannot both come out true. Loaded,
// unpaused and waiting gives buffering only; when the wait ends, playing takes over. Playing is
// signalled first, so a slot on it still reads the previous buffering value.
void MediaPlayer::updateDerived() {
    const bool playing = m_loaded && !m_paused && !m_waiting;
    const bool buffering = m_opening || (m_loaded && m_waiting);
    if (playing != m_playing) {
        m_playing = playing;
        emit playingChanged(playing);
    }
    if (buffering != m_buffering) {
        m_buffering = buffering;
        emit bufferingChanged(buffering);
    }
}

// Storing before emitting lets a slot read the new value, and a repeated report stays silent.
void MediaPlayer::reportUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit currentUrlChanged(url);
}

// Clears the previous item's flags before deriving, so a switch from a playing item shows as one
// step to buffering. The paused flag is kept.
void MediaPlayer::reportOpening() {
    m_opening = true;
    m_loaded = false;
    m_waiting = false;
    updateDerived();
}

// A failed open leaves opening and loaded both false, which ends buffering without playing
// starting.
void MediaPlayer::reportLoaded(bool loaded) {
    m_opening = false;
    m_loaded = loaded;
    if (!loaded)
        m_waiting = false; // the next item reports its own
    updateDerived();
}

void MediaPlayer::reportPaused(bool paused) {
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit pausedChanged(paused);
    updateDerived();
}

// Needs no equality test, since updateDerived signals only real changes. Waiting counts only once
// the item is loaded.
void MediaPlayer::reportWaiting(bool waiting) {
    m_waiting = waiting;
    updateDerived();
}

void MediaPlayer::reportCompleted(bool completed) {
    if (completed == m_completed)
        return;
    m_completed = completed;
    // At the end the handle rests at the end of the item, not back at its start.
    if (completed && m_duration > 0)
        reportPosition(m_duration);
    emit completedChanged(completed);
}

void MediaPlayer::reportPosition(double seconds) {
    if (seconds == m_position)
        return;
    m_position = seconds;
    emit positionChanged(seconds);
}

void MediaPlayer::reportDuration(double seconds) {
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    emit durationChanged(seconds);
}

// Both sizes are stored before the single signal, so no slot sees a new width with an old height.
void MediaPlayer::reportVideoSize(int width, int height) {
    if (width == m_videoWidth && height == m_videoHeight)
        return;
    m_videoWidth = width;
    m_videoHeight = height;
    emit videoSizeChanged(width, height);
}

// Signals on every report, even for unchanged lists, and leaves the selected ids alone.
void MediaPlayer::reportTracks(const MediaTracks& audio, const MediaTracks& subtitles) {
    m_audioTracks = audio;
    m_subtitleTracks = subtitles;
    emit tracksChanged();
}

void MediaPlayer::reportAudioTrack(const QString& id) {
    if (id == m_audioTrack)
        return;
    m_audioTrack = id;
    emit audioTrackChanged(id);
}

void MediaPlayer::reportSubtitleTrack(const QString& id) {
    if (id == m_subtitleTrack)
        return;
    m_subtitleTrack = id;
    emit subtitleTrackChanged(id);
}

// The same reason twice signals twice. The playback flags stay as they are; reportLoaded(false) is
// what ends buffering.
void MediaPlayer::reportError(const QString& reason) {
    m_error = reason;
    emit errorOccurred(reason);
}

void MediaPlayer::reportSoundUnavailable() {
    if (std::exchange(m_soundUnavailable, true))
        return;
    emit soundUnavailable();
}

// --- settings --------------------------------------------------------------------------------

void MediaPlayer::setVolume(double volume) {
    // Clamping comes before the comparison: asking for 250 while at 200 changes nothing and stays
    // silent.
    volume = clampVolume(volume);
    if (volume == m_volume)
        return;
    m_volume = volume;
    applyVolume(volume);
    emit volumeChanged(volume);
}

void MediaPlayer::setSpeed(double speed) {
    speed = clampSpeed(speed);
    if (speed == m_speed)
        return;
    m_speed = speed;
    applySpeed(speed);
    emit speedChanged(speed);
}

void MediaPlayer::setLoop(bool loop) {
    if (loop == m_loop)
        return;
    m_loop = loop;
    applyLoop(loop);
    emit loopChanged(loop);
}

// Has no equality test, so repeating the current id reaches the engine again.
void MediaPlayer::setAudioTrack(const QString& id) {
    if (isTrackId(id))
        applyAudioTrack(id);
}

void MediaPlayer::setSubtitleTrack(const QString& id) {
    if (isTrackId(id))
        applySubtitleTrack(id);
}

void MediaPlayer::setSubtitlesEnabled(bool enabled) {
    if (enabled == m_subtitlesEnabled)
        return;
    m_subtitlesEnabled = enabled;
    applySubtitlesEnabled(enabled);
    emit subtitleStyleChanged();
}

void MediaPlayer::setSubtitleColor(const QColor& color) {
    if (!color.isValid() || color == m_subtitleColor)
        return;
    m_subtitleColor = color;
    applySubtitleColor(color);
    emit subtitleStyleChanged();
}

void MediaPlayer::setSubtitleBackgroundColor(const QColor& color) {
    // An invalid colour keeps the current one. Alpha takes part in the comparison, so a change of
    // transparency alone goes through.
    if (!color.isValid() || color == m_subtitleBackground)
        return;
    m_subtitleBackground = color;
    applySubtitleBackgroundColor(color);
    emit subtitleStyleChanged();
}

void MediaPlayer::setSubtitleSize(double size) {
    // Unlike volume and speed, NaN has no fallback here; the current size stays.
    if (std::isnan(size))
        return;
    size = std::clamp(size, MIN_SUBTITLE_SIZE, MAX_SUBTITLE_SIZE);
    if (size == m_subtitleSize)
        return;
    m_subtitleSize = size;
    applySubtitleSize(size);
    emit subtitleStyleChanged();
}

void MediaPlayer::setDemuxBufferBytes(qint64 bytes) {
    bytes = clampDemuxBufferBytes(bytes);
    if (bytes == m_demuxBufferBytes)
        return;
    m_demuxBufferBytes = bytes;
    applyDemuxBufferBytes(bytes);
    emit demuxBufferBytesChanged(bytes);
}

void MediaPlayer::setSubtitleLift(double share) {
    if (std::isnan(share))
        return;
    share = std::clamp(share, 0.0, 0.5);
    if (share == m_subtitleLift)
        return;
    m_subtitleLift = share;
    applySubtitleLift(share);
    emit subtitleStyleChanged();
}

void MediaPlayer::setAspectOverride(const QString& aspect) {
    // Empty text restores the stream's own aspect. Values compare as text, so "1.5" and "1.50"
    // count as different.
    const QString value = aspect.isEmpty() ? QStringLiteral("-1") : aspect;
    if (!isAspect(value) || value == m_aspect)
        return;
    m_aspect = value;
    applyAspectOverride(value);
    emit aspectOverrideChanged(value);
}

// The address is judged first, so its reason wins when a header is bad too. An empty header name
// is refused, an empty value is not.
QString MediaPlayer::refusalOf(const QString& address, const MediaHeaders& headers) {
    if (!isPlayableAddress(address))
        return REFUSED_ADDRESS;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (!isSafeHeaderValue(it.value()))
            return REFUSED_HEADER;
        const bool userAgent =
            it.key().compare(USER_AGENT_HEADER, Qt::CaseInsensitive) == 0 ||
            it.key().compare(QLatin1String("User-Agent"), Qt::CaseInsensitive) == 0;
        if (!userAgent && !isSafeHeaderName(it.key()))
            return REFUSED_HEADER;
    }
    return {};
}

#include "fake_media_player.h"

#include <cmath>

namespace test_support {

int FakeMediaPlayer::callCount(const QString& name) const {
    int count = 0;
    for (const QString& call : m_calls)
        if (call == name || call.startsWith(name + QLatin1Char(' ')))
            ++count;
    return count;
}

void FakeMediaPlayer::record(const QString& name, const QString& argument) {
    m_calls << (argument.isNull() ? name : name + QLatin1Char(' ') + argument);
}

void FakeMediaPlayer::setPlayingFrom(bool wasPlaying) {
    if (isPlaying() != wasPlaying)
        emit playingChanged(isPlaying());
}

// --- scripting ------------------------------------------------------------------------------

void FakeMediaPlayer::simulateLoaded(bool loaded) {
    const bool was = isPlaying();
    m_loaded = loaded;
    setPlayingFrom(was);
}

void FakeMediaPlayer::simulatePaused(bool paused) {
    if (paused == m_paused)
        return;
    const bool was = isPlaying();
    m_paused = paused;
    emit pausedChanged(paused);
    setPlayingFrom(was);
}

void FakeMediaPlayer::simulateBuffering(bool buffering) {
    if (buffering == m_buffering)
        return;
    m_buffering = buffering;
    emit bufferingChanged(buffering);
}

void FakeMediaPlayer::simulatePosition(double seconds) {
    if (seconds == m_position)
        return;
    m_position = seconds;
    emit positionChanged(seconds);
}

void FakeMediaPlayer::simulateDuration(double seconds) {
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    emit durationChanged(seconds);
}

void FakeMediaPlayer::simulateVideoSize(int width, int height) {
    m_width = width;
    m_height = height;
    emit videoSizeChanged(width, height);
}

void FakeMediaPlayer::simulateTracks(const MediaTracks& audio, const MediaTracks& subtitles) {
    m_audioTracks = MediaTracks{MediaTrack::automatic(), MediaTrack::none()} + audio;
    m_subtitleTracks = MediaTracks{MediaTrack::automatic(), MediaTrack::none()} + subtitles;
    emit tracksChanged();
}

void FakeMediaPlayer::simulateTrackLists(const MediaTracks& audio, const MediaTracks& subtitles) {
    m_audioTracks = audio;
    m_subtitleTracks = subtitles;
    emit tracksChanged();
}

void FakeMediaPlayer::simulateCompleted() {
    simulateBuffering(false);
    simulateLoaded(false);
    if (!m_completed) {
        m_completed = true;
        emit completedChanged(true);
    }
}

void FakeMediaPlayer::simulateError(const QString& reason) {
    simulateBuffering(false);
    simulateLoaded(false);
    m_error = reason;
    emit errorOccurred(reason);
}

// --- MediaPlayer ----------------------------------------------------------------------------

bool FakeMediaPlayer::open(const QString& address, const MediaHeaders& headers) {
    record(QStringLiteral("open"), address);
    bool safe = isPlayableAddress(address);
    for (auto it = headers.cbegin(); safe && it != headers.cend(); ++it)
        safe = isSafeHeaderValue(it.value());
    if (!safe) {
        m_url.clear();
        emit currentUrlChanged(m_url);
        simulateError(isPlayableAddress(address) ? REFUSED_HEADER : REFUSED_ADDRESS);
        return false;
    }
    m_lastHeaders = headers;
    m_error.clear();
    if (m_completed) {
        m_completed = false;
        emit completedChanged(false);
    }
    simulateLoaded(false);
    simulatePaused(false);
    if (address != m_url) {
        m_url = address;
        emit currentUrlChanged(address);
    }
    return true;
}

void FakeMediaPlayer::stop() {
    record(QStringLiteral("stop"));
    simulateBuffering(false);
    simulateLoaded(false);
    if (!m_url.isEmpty()) {
        m_url.clear();
        emit currentUrlChanged(m_url);
    }
}

void FakeMediaPlayer::play() {
    record(QStringLiteral("play"));
    simulatePaused(false);
}

void FakeMediaPlayer::pause() {
    record(QStringLiteral("pause"));
    simulatePaused(true);
}

void FakeMediaPlayer::playOrPause() {
    record(QStringLiteral("playOrPause"));
    simulatePaused(isPlaying());
}

void FakeMediaPlayer::seek(double seconds) {
    record(QStringLiteral("seek"), QString::number(seconds));
    simulatePosition(std::max(0.0, seconds));
}

void FakeMediaPlayer::seekBy(double seconds) {
    record(QStringLiteral("seekBy"), QString::number(seconds));
    simulatePosition(std::max(0.0, m_position + seconds));
}

void FakeMediaPlayer::setVolume(double volume) {
    volume = clampVolume(volume);
    record(QStringLiteral("volume"), QString::number(volume));
    if (volume != m_volume) {
        m_volume = volume;
        emit volumeChanged(volume);
    }
}

void FakeMediaPlayer::setSpeed(double speed) {
    speed = clampSpeed(speed);
    record(QStringLiteral("speed"), QString::number(speed));
    if (speed != m_speed) {
        m_speed = speed;
        emit speedChanged(speed);
    }
}

void FakeMediaPlayer::setLoop(bool loop) {
    record(QStringLiteral("loop"), loop ? QStringLiteral("true") : QStringLiteral("false"));
    if (loop != m_loop) {
        m_loop = loop;
        emit loopChanged(loop);
    }
}

void FakeMediaPlayer::setTrack(QString& current, const QString& id, bool audio) {
    record(audio ? QStringLiteral("audioTrack") : QStringLiteral("subtitleTrack"), id);
    if (!isTrackId(id) || id == current)
        return;
    current = id;
    if (audio)
        emit audioTrackChanged(id);
    else
        emit subtitleTrackChanged(id);
}

void FakeMediaPlayer::setAudioTrack(const QString& id) {
    setTrack(m_audioTrack, id, true);
}

void FakeMediaPlayer::setSubtitleTrack(const QString& id) {
    setTrack(m_subtitleTrack, id, false);
}

void FakeMediaPlayer::setSubtitlesEnabled(bool enabled) {
    record(QStringLiteral("subtitlesEnabled"),
           enabled ? QStringLiteral("true") : QStringLiteral("false"));
    if (enabled != m_subtitlesEnabled) {
        m_subtitlesEnabled = enabled;
        emit subtitleStyleChanged();
    }
}

void FakeMediaPlayer::setSubtitleColor(const QColor& color) {
    record(QStringLiteral("subtitleColor"), color.name(QColor::HexArgb));
    if (color.isValid() && color != m_subtitleColor) {
        m_subtitleColor = color;
        emit subtitleStyleChanged();
    }
}

void FakeMediaPlayer::setSubtitleBackgroundColor(const QColor& color) {
    record(QStringLiteral("subtitleBackgroundColor"), color.name(QColor::HexArgb));
    if (color.isValid() && color != m_subtitleBackground) {
        m_subtitleBackground = color;
        emit subtitleStyleChanged();
    }
}

void FakeMediaPlayer::setSubtitleSize(double size) {
    record(QStringLiteral("subtitleSize"), QString::number(size));
    if (!std::isnan(size) && size != m_subtitleSize) {
        m_subtitleSize = size;
        emit subtitleStyleChanged();
    }
}

void FakeMediaPlayer::setDemuxBufferBytes(qint64 bytes) {
    bytes = clampDemuxBufferBytes(bytes);
    record(QStringLiteral("demuxBufferBytes"), QString::number(bytes));
    if (bytes != m_demuxBufferBytes) {
        m_demuxBufferBytes = bytes;
        emit demuxBufferBytesChanged(bytes);
    }
}

void FakeMediaPlayer::setAspectOverride(const QString& aspect) {
    const QString value = aspect.isEmpty() ? QStringLiteral("-1") : aspect;
    record(QStringLiteral("aspectOverride"), value);
    if (isAspect(value) && value != m_aspect) {
        m_aspect = value;
        emit aspectOverrideChanged(value);
    }
}

} // namespace test_support

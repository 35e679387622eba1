#include "media_player.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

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
    return ok && number > 0 && id == QString::number(number);
}

bool MediaPlayer::isAspect(const QString& aspect) {
    static const QRegularExpression pattern(
        QStringLiteral("^(-1|0|[0-9]{1,5}(\\.[0-9]{1,6})?(:[0-9]{1,5}(\\.[0-9]{1,6})?)?)$"));
    return pattern.match(aspect).hasMatch();
}

double MediaPlayer::clampVolume(double volume) {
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

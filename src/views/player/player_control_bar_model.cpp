#include "player_control_bar_model.h"

#include "player_controls.h"

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "media/media_player.h"
#include "media/media_track.h"
#include "platform/window_controller.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/timer_source.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <cmath>
#include <exception>

Q_LOGGING_CATEGORY(lcControlBar, "velmora.player")

PlayerControlBarModel::PlayerControlBarModel(MediaPlayer* player, ContentsType type,
                                             PlayerContent content, bool isPreview,
                                             Callbacks callbacks, ScreenContext context,
                                             Services services, QObject* parent)
    : QObject(parent)
    , m_player(player)
    , m_type(type)
    , m_content(std::move(content))
    , m_isPreview(isPreview)
    , m_callbacks(std::move(callbacks))
    , m_context(context)
    , m_services(services)
    , m_now([] { return QDateTime::currentSecsSinceEpoch(); }) {
    if (m_type == ContentsType::episod && m_content.episod && m_context.episodsBloc)
        m_context.episodsBloc->watched(m_context, m_content.episod->seriesId + QLatin1Char('-') +
                                                      m_content.episod->id);
    else if (m_type == ContentsType::movie && m_content.movie && m_context.contentBloc)
        m_context.contentBloc->watched(ContentsType::movie, m_content.movie->id);

    m_subtitleSize = std::max(m_services.player.getSubtitleSize(), MIN_SUBTITLE_SLIDER);
    const int corner = m_services.player.getPicturePostion();
    m_pictureCorner = corner >= WindowController::TopRight && corner <= WindowController::BottomLeft
                          ? corner
                          : int(WindowController::BottomRight);

    if (m_player) {
        connect(m_player, &MediaPlayer::bufferingChanged, this, [this](bool buffering) {
            if (buffering)
                setStatus(PlayerStatus::buffering);
        });
        connect(m_player, &MediaPlayer::completedChanged, this, [this](bool completed) {
            if (completed)
                onCompleted();
        });
        connect(m_player, &MediaPlayer::volumeChanged, this, &PlayerControlBarModel::changed);
    }
    connect(&m_services.window, &WindowController::fullScreenChanged, this,
            &PlayerControlBarModel::changed);
    m_watchdog = m_services.timers.every(TICK_MS, this, [this] { tick(); });
    redraw();
}

PlayerControlBarModel::~PlayerControlBarModel() {
    m_services.timers.cancel(m_watchdog);
    m_services.timers.cancel(m_hideTimer);
}

void PlayerControlBarModel::setContent(PlayerContent content) {
    m_content = std::move(content);
    redraw();
}

bool PlayerControlBarModel::noSignalShown() const {
    return m_status == PlayerStatus::error && (!m_player || m_player->duration() < 1);
}

double PlayerControlBarModel::volume() const {
    return m_player ? m_player->volume() : 0;
}

bool PlayerControlBarModel::fullScreen() const {
    return m_services.window.isFullScreen();
}

void PlayerControlBarModel::setStatus(PlayerStatus status) {
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void PlayerControlBarModel::resetCounters() {
    appGlobals().playRetryCount = 0;
    appGlobals().playStallCount = 0;
}

void PlayerControlBarModel::stallTick() {
    AppGlobals& g = appGlobals();
    if (g.playStallCount <= MAX_STALL_TICKS) {
        g.playStallCount += 1;
        setStatus(PlayerStatus::buffering);
    } else {
        setStatus(PlayerStatus::error);
    }
}

void PlayerControlBarModel::tick() {
    // A failing tick is tried again a second later.
    try {
        if (!m_player)
            return;
        AppGlobals& g = appGlobals();
        if (!m_pausedMark) {
            const double position = m_player->position();
            const bool moved = m_lastPosition >= 0 && position > m_lastPosition;
            m_lastPosition = position;
            if (m_player->isPlaying()) {
                // A live stream has no duration: it plays while its position moves.
                if (std::floor(m_player->duration() * 1000) > 100 || moved) {
                    setStatus(PlayerStatus::playing);
                    resetCounters();
                } else {
                    stallTick();
                }
            } else if (m_player->isBuffering()) {
                stallTick();
            } else if (m_status != PlayerStatus::error) {
                if (g.playRetryCount >= MAX_RETRIES) {
                    setStatus(PlayerStatus::error);
                } else {
                    g.playStallCount = 0;
                    g.playRetryCount += 1;
                    if (m_callbacks.onRetry)
                        m_callbacks.onRetry();
                }
            }
        }
        if (!m_player)
            return;
        const int w = m_player->videoWidth();
        const int h = m_player->videoHeight();
        m_videoSize = w > 0 && h > 0 ? QStringLiteral("%1 x %2").arg(w).arg(h) : QString();
        redraw();
        if (m_type == ContentsType::movie && m_content.movie) {
            const qint64 duration = qint64(m_player->duration());
            const qint64 position = qint64(m_player->position());
            const qint64 left = duration - position;
            if (duration > 0 && position > 0 && left > 5 && left < 30 && m_context.contentBloc)
                m_context.contentBloc->removeFromContinueMovies(m_content.movie->id);
        }
    } catch (const std::exception& e) {
        qCWarning(lcControlBar) << "watchdog tick failed:" << e.what();
    }
}

void PlayerControlBarModel::onCompleted() {
    if (isChannel())
        return;
    if (m_type == ContentsType::movie && m_content.movie && m_context.contentBloc)
        m_context.contentBloc->removeFromContinueMovies(m_content.movie->id);
    m_pausedMark = true;
    redraw();
    if (m_type == ContentsType::episod && !m_repeat) {
        m_pausedMark = false;
        resetCounters();
        if (m_callbacks.onSkip)
            m_callbacks.onSkip(true, std::nullopt);
        redraw();
    }
}

void PlayerControlBarModel::redraw() {
    if (m_type == ContentsType::movie || m_type == ContentsType::episod)
        m_title = m_content.title();
    else
        m_title.clear();
    if (m_player) {
        m_positionText = UtilRepository::getTimeStrFromSeconds(qint64(m_player->position()));
        m_durationText = UtilRepository::getTimeStrFromSeconds(qint64(m_player->duration()));
    }
    if (showsChannelInfo())
        computeChannelInfo();
    emit changed();
}

void PlayerControlBarModel::computeChannelInfo() {
    const std::shared_ptr<ChannelModel>& channel = m_content.channel;
    if (m_type == ContentsType::channel && channel &&
        (!m_trackedChannel || m_trackedChannel->id != channel->id)) {
        m_trackedChannel = channel;
        m_trackedPrograms = channel->programs;
    }
    const qint64 now = m_now();
    std::shared_ptr<ProgramModel> current;
    std::shared_ptr<ProgramModel> next;
    if (m_type == ContentsType::channel) {
        const auto& programs = m_trackedPrograms;
        if (!programs.isEmpty()) {
            int found = -1;
            for (int i = 0; i < programs.size(); ++i) {
                const qint64 start = programs[i]->start.toLongLong();
                const qint64 stop = programs[i]->stop.toLongLong();
                if (start < now && now < stop) {
                    found = i;
                    break;
                }
            }
            if (found >= 0) {
                current = programs[found];
                if (found + 1 < programs.size())
                    next = programs[found + 1];
            } else if (programs.size() > 1) {
                next = programs[1];
            }
        }
    } else if (m_context.contentBloc) {
        const ContentState& state = m_context.contentBloc->state();
        const int i = state.selectedProgramIndex;
        if (i >= 0 && i < state.programs.size()) {
            current = state.programs[i];
            if (i + 1 < state.programs.size())
                next = state.programs[i + 1];
        }
    }

    auto row = [&](const std::shared_ptr<ProgramModel>& program) {
        QVariantMap map;
        if (!program)
            return map;
        QString time;
        try {
            time = m_services.util.getProgramTime(program->start);
        } catch (const std::exception&) {
        }
        const qint64 start = program->start.toLongLong();
        const qint64 stop = program->stop.toLongLong();
        map[QStringLiteral("text")] =
            time + QStringLiteral("   ") + UtilRepository::decodeBase64(program->title);
        map[QStringLiteral("onAir")] = start < now && now < stop;
        return map;
    };

    QVariantMap info;
    const PlayerContent& c = m_content;
    info[QStringLiteral("icon")] = c.channel ? c.channel->icon.toString() : QString();
    info[QStringLiteral("title")] = c.title();
    info[QStringLiteral("current")] = row(current);
    info[QStringLiteral("next")] = row(next);
    info[QStringLiteral("hasCurrent")] = bool(current);
    bool onAir = false;
    if (current) {
        const qint64 start = current->start.toLongLong();
        const qint64 stop = current->stop.toLongLong();
        onAir = start <= now && now <= stop;
        if (onAir) {
            // White part to faint part as elapsed is to remaining.
            const double total = double(stop - start);
            info[QStringLiteral("progress")] = total > 0 ? double(now - start) / total : 0.0;
            try {
                info[QStringLiteral("startText")] = m_services.util.getProgramTime(current->start);
                info[QStringLiteral("stopText")] = m_services.util.getProgramTime(current->stop);
            } catch (const std::exception&) {
            }
        }
    }
    info[QStringLiteral("onAir")] = onAir;
    m_channelInfo = info;
}

void PlayerControlBarModel::setBarsShown(bool shown) {
    if (m_barsShown == shown)
        return;
    m_barsShown = shown;
    emit barsChanged();
}

void PlayerControlBarModel::onPointerMoved() {
    // Moves while the bars are shown do not restart the timer: the delay counts from the move that
    // brought them up.
    if (m_isPreview || m_barsShown)
        return;
    setBarsShown(true);
    // When the pointer left and came back, the timer of the earlier showing may still be pending
    // and would hide the bars too soon.
    m_services.timers.cancel(m_hideTimer);
    m_hideTimer = m_services.timers.after(HIDE_DELAY_MS, this, [this] {
        m_hideTimer = 0;
        setBarsShown(false);
    });
}

void PlayerControlBarModel::onPointerLeft() {
    setBarsShown(false);
}

bool PlayerControlBarModel::onKeyPressed(int key) {
    switch (key) {
    case Qt::Key_Escape:
        if (!m_pictureInPicture)
            leave();
        return true;
    case Qt::Key_Space:
        playPause();
        return true;
    case Qt::Key_Right:
        seekAhead();
        return true;
    case Qt::Key_Left:
        seekBack();
        return true;
    case Qt::Key_Up:
        volumeUp();
        return true;
    case Qt::Key_Down:
        volumeDown();
        return true;
    default:
        return false;
    }
}

void PlayerControlBarModel::leave() {
    // Leaving goes in steps: in full screen the first call only returns to the window, and another
    // one is needed to leave the player.
    if (fullScreen()) {
        m_services.window.setFullScreen(false);
        return;
    }
    // Channels are left at once, while films and episodes ask first.
    if (isChannel()) {
        finishLeaving();
        return;
    }
    // The answer comes from a dialog that may outlast this bar, hence the guarded pointer.
    QPointer<PlayerControlBarModel> self(this);
    m_services.util.showYesNoAlertDialog(
        m_context,
        [self] {
            if (self)
                self->finishLeaving();
        },
        AppLocalizations::text("playback_description"), AppLocalizations::text("stop_playback"),
        250);
}

void PlayerControlBarModel::finishLeaving() {
    if (m_aspect == 1)
        m_services.window.resetSize();
    if (m_player)
        m_player->setSpeed(1.0);
    resetCounters();
    if (m_callbacks.onBack)
        m_callbacks.onBack();
}

void PlayerControlBarModel::volumeUp() {
    if (m_player && m_player->volume() < VOLUME_STEP_LIMIT)
        PlayerControls::volumUp(*m_player);
    redraw();
}

void PlayerControlBarModel::volumeDown() {
    if (m_player && m_player->volume() > 0)
        PlayerControls::volumDown(*m_player);
    redraw();
}

// Takes 0 to 1 and clamps the rest: 0.5 is half of the maximum and 1.3 the maximum itself. No
// redraw is needed, as the player's volumeChanged already leads to changed().
void PlayerControlBarModel::setVolumeFraction(double fraction) {
    if (m_player)
        m_player->setVolume(std::clamp(fraction, 0.0, 1.0) * MediaPlayer::MAX_VOLUME);
}

void PlayerControlBarModel::chooseAudioTrack() {
    if (!m_player)
        return;
    // The track is picked later in a dialog, by which time the player may be gone.
    QPointer<MediaPlayer> player = m_player;
    PlayerControls(m_services.util)
        .setAutioTrack(m_context, *m_player, [player](const MediaTrack& track) {
            if (player)
                player->setAudioTrack(track.id);
        });
}

void PlayerControlBarModel::chooseSubtitleTrack() {
    if (!m_player)
        return;
    QPointer<MediaPlayer> player = m_player;
    QPointer<PlayerControlBarModel> self(this);
    PlayerControls(m_services.util)
        .setSubtitle(m_context, *m_player, [player, self](const MediaTrack& track) {
            if (player)
                player->setSubtitleTrack(track.id);
            if (self)
                self->redraw();
        });
}

void PlayerControlBarModel::skip(bool next, int index) {
    m_pausedMark = false;
    setStatus(PlayerStatus::buffering);
    resetCounters();
    if (m_callbacks.onSkip)
        m_callbacks.onSkip(next, index >= 0 ? std::optional<int>(index) : std::nullopt);
    redraw();
}

void PlayerControlBarModel::seekBack() {
    if (m_player)
        PlayerControls::seekPreview(*m_player);
}

void PlayerControlBarModel::seekAhead() {
    if (m_player)
        PlayerControls::seekForward(*m_player);
}

// A target before the start becomes 0; the upper end is not limited here.
void PlayerControlBarModel::seekTo(double seconds) {
    if (m_player)
        m_player->seek(std::max(0.0, seconds));
}

void PlayerControlBarModel::playPause() {
    if (!m_player)
        return;
    m_player->playOrPause();
    m_pausedMark = !m_pausedMark;
    redraw();
}

void PlayerControlBarModel::pauseForBackground() {
    if (!m_pausedMark && m_player && m_player->isPlaying())
        playPause();
}

void PlayerControlBarModel::toggleRepeat() {
    if (m_player)
        m_player->setLoop(!m_repeat);
    // Flipped even without a player, because onCompleted() also reads it to decide whether the
    // next episode follows.
    m_repeat = !m_repeat;
    emit changed();
}

void PlayerControlBarModel::toggleFullScreen() {
    WindowController& window = m_services.window;
    window.setFullScreen(!window.isFullScreen());
}

void PlayerControlBarModel::openEpisodes() {
    if (!isEpisod() || m_episodesOpen)
        return;
    m_episodesOpen = true;
    emit changed();
}

void PlayerControlBarModel::onEpisodChosen(int index) {
    m_episodesOpen = false;
    emit changed();
    // A negative index means the list was closed without a choice, and the current episode goes
    // on.
    if (index >= 0)
        skip(true, index);
}

void PlayerControlBarModel::setSettingsOpen(bool open) {
    if (m_settingsOpen == open)
        return;
    m_settingsOpen = open;
    emit changed();
}

void PlayerControlBarModel::chooseSpeed(double speed) {
    if (speed != m_speed) {
        if (m_player)
            m_player->setSpeed(speed);
        m_speed = speed;
    }
    setSettingsOpen(false);
    emit changed();
}

void PlayerControlBarModel::choosePictureCorner(int corner) {
    if (corner != m_pictureCorner) {
        m_services.storage.saveCoreData(QStringLiteral("pip-position"), QString::number(corner));
        m_pictureCorner = corner;
    }
    setSettingsOpen(false);
    emit changed();
}

QString PlayerControlBarModel::subtitleSizeText(double size) {
    if (std::isfinite(size) && size == std::floor(size))
        return QString::number(qint64(size)) + QStringLiteral(".0");
    return QString::number(size, 'g', 15);
}

void PlayerControlBarModel::setSubtitleSizeFromSlider(double size) {
    size = std::clamp(size, MIN_SUBTITLE_SLIDER, MAX_SUBTITLE_SLIDER);
    m_subtitleSize = size;
    m_services.storage.saveCoreData(QStringLiteral("subtitle-size"), subtitleSizeText(size));
    redraw();
    if (m_callbacks.onSubtitleSize)
        m_callbacks.onSubtitleSize(size);
}

void PlayerControlBarModel::chooseAspect(int aspect) {
    if (aspect != m_aspect && (aspect == 0 || aspect == 1)) {
        m_aspect = aspect;
        if (m_callbacks.onAspectChange)
            m_callbacks.onAspectChange(aspect == 1);
    }
    setSettingsOpen(false);
    emit changed();
}

void PlayerControlBarModel::setPictureInPicture(bool on) {
    m_pictureInPicture = on;
    if (on)
        setBarsShown(false);
    m_services.window.setPictureInPicture(on, m_pictureCorner);
    redraw();
    emit barsChanged();
    if (m_callbacks.onPictureMode)
        m_callbacks.onPictureMode(on);
}

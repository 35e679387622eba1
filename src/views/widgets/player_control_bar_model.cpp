#include "player_control_bar_model.h"

#include "player_controls.h"
#include "player_media_session.h"

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "media/media_player.h"
#include "media/media_track.h"
#include "platform/window_controller.h"
#include "repositories/guide_store.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_localizations.h"
#include "shared/timer_source.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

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

    m_settings =
        new PlayerSettingsModel(m_player, m_services.player, m_services.storage,
                                {m_callbacks.onSubtitleSize, m_callbacks.onAspectChange}, this);
    m_watchdog = new PlaybackWatchdog(m_player, m_services.timers, m_callbacks.onRetry, this);
    connect(m_watchdog, &PlaybackWatchdog::statusChanged, this,
            &PlayerControlBarModel::statusChanged);
    connect(m_watchdog, &PlaybackWatchdog::ticked, this, &PlayerControlBarModel::onTicked);

    if (m_player) {
        connect(m_player, &MediaPlayer::completedChanged, this, [this](bool completed) {
            if (completed)
                onCompleted();
        });
        connect(m_player, &MediaPlayer::volumeChanged, this, &PlayerControlBarModel::changed);
        connect(m_player, &MediaPlayer::soundUnavailable, this, [this] {
            // Said once a run: every later item would meet the same missing device.
            static bool told = false;
            if (!std::exchange(told, true))
                m_services.util.showToast(m_context, AppLocalizations::text("no_sound_device"));
        });
        connect(m_player, &MediaPlayer::positionChanged, this,
                &PlayerControlBarModel::updatePositionText);
        connect(m_player, &MediaPlayer::durationChanged, this, [this] {
            updateDurationText();
            // The no-signal picture is for streams without a duration.
            emit statusChanged();
        });
    }
    connect(&m_services.window, &WindowController::fullScreenChanged, this,
            &PlayerControlBarModel::changed);
    if (m_services.guide)
        connect(m_services.guide, &GuideFlow::guideChanged, this, [this] {
            m_stored.read = false;
            if (showsChannelInfo())
                computeChannelGuide();
        });
    updatePositionText();
    updateDurationText();
    m_watchdog->start();
    redraw();
    if (!m_isPreview && m_services.mediaControls)
        m_mediaSession =
            new PlayerMediaSession(*this, *m_services.mediaControls, bool(m_callbacks.onSkip));
}

PlayerControlBarModel::~PlayerControlBarModel() {
    // The session reads this bar; it goes before anything else does.
    delete m_mediaSession;
    m_watchdog->stop();
    m_services.timers.cancel(m_hideTimer);
}

void PlayerControlBarModel::setContent(PlayerContent content) {
    m_content = std::move(content);
    redraw();
}

bool PlayerControlBarModel::noSignalShown() const {
    return status() == PlayerStatus::error && (!m_player || m_player->duration() < 1);
}

double PlayerControlBarModel::volume() const {
    return m_player ? m_player->volume() : 0;
}

bool PlayerControlBarModel::fullScreen() const {
    return m_services.window.isFullScreen();
}

void PlayerControlBarModel::setPausedMark(bool mark) {
    m_pausedMark = mark;
    m_watchdog->setHeld(mark);
}

void PlayerControlBarModel::onTicked() {
    // A failing tick is tried again a second later.
    try {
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
        qCWarning(lcControlBar) << "refreshing the bars failed:" << e.what();
    }
}

void PlayerControlBarModel::onCompleted() {
    if (isChannel())
        return;
    if (m_type == ContentsType::movie && m_content.movie && m_context.contentBloc)
        m_context.contentBloc->removeFromContinueMovies(m_content.movie->id);
    setPausedMark(true);
    redraw();
    if (m_type == ContentsType::episod && !m_repeat) {
        setPausedMark(false);
        m_watchdog->resetCounters();
        if (m_callbacks.onSkip)
            m_callbacks.onSkip(true, std::nullopt);
        redraw();
    }
}

void PlayerControlBarModel::updatePositionText() {
    const QString text =
        UtilRepository::getTimeStrFromSeconds(qint64(m_player ? m_player->position() : 0));
    if (text == m_positionText)
        return;
    m_positionText = text;
    emit positionChanged();
}

void PlayerControlBarModel::updateDurationText() {
    const QString text =
        UtilRepository::getTimeStrFromSeconds(qint64(m_player ? m_player->duration() : 0));
    if (text == m_durationText)
        return;
    m_durationText = text;
    emit durationChanged();
}

void PlayerControlBarModel::redraw() {
    if (m_type == ContentsType::movie || m_type == ContentsType::episod)
        m_title = m_content.title();
    else
        m_title.clear();
    if (showsChannelInfo())
        computeChannelGuide();
    emit changed();
}

void PlayerControlBarModel::computeChannelGuide() {
    const std::shared_ptr<ChannelModel>& channel = m_content.channel;
    if (m_type == ContentsType::channel && channel) {
        if (!m_trackedChannel || m_trackedChannel->id != channel->id) {
            m_trackedChannel = channel;
            m_trackedPrograms = channel->programs;
        } else if (!channel->programs.isEmpty() && channel->programs != m_trackedPrograms) {
            // The guide of a channel zapped to arrives after the zap: show it when it comes.
            m_trackedPrograms = channel->programs;
        }
    }
    const qint64 now = m_now();
    ChannelGuide::Programme current;
    ChannelGuide::Programme next;
    if (m_type == ContentsType::channel) {
        if (!channel || !storedNowNext(*channel, now, current, next))
            std::tie(current, next) = ChannelGuide::onAirIn(m_trackedPrograms, now);
    } else if (m_context.contentBloc) {
        const ContentState& state = m_context.contentBloc->state();
        const int i = state.selectedProgramIndex;
        if (i >= 0 && i < state.programs.size()) {
            current = state.programs[i];
            if (i + 1 < state.programs.size())
                next = state.programs[i + 1];
        }
    }
    UtilRepository& util = m_services.util;
    const auto timeText = [&util](const QString& unixSeconds) {
        try {
            return util.getProgramTime(unixSeconds);
        } catch (const std::exception&) {
            return QString();
        }
    };
    const PlayerContent& c = m_content;
    ChannelGuide guide = ChannelGuide::make(c.channel ? c.channel->icon.toString() : QString(),
                                            c.title(), current, next, now, timeText);
    if (guide == m_guide)
        return;
    m_guide = std::move(guide);
    emit guideChanged();
}

bool PlayerControlBarModel::storedNowNext(const ChannelModel& channel, qint64 now,
                                          ChannelGuide::Programme& current,
                                          ChannelGuide::Programme& next) {
    GuideStore* store = m_services.guide ? m_services.guide->store() : nullptr;
    if (!store)
        return false;
    const QString key = channel.id;
    // Read once per programme, not at every tick.
    if (!m_stored.read || m_stored.key != key || now >= m_stored.validUntil) {
        m_stored = StoredGuide{key, true, false, std::numeric_limits<qint64>::max(), {}, {}};
        const auto found = store->nowAndNext({key}, now);
        const auto it = found.constFind(key);
        if (it != found.cend() && (it->now || it->next)) {
            m_stored.found = true;
            m_stored.now = it->now;
            m_stored.next = it->next;
            if (it->now && it->now->stopTime > now)
                m_stored.validUntil = it->now->stopTime;
            else if (it->next)
                m_stored.validUntil = std::max(it->next->startTime, now + 1);
        }
    }
    if (!m_stored.found)
        return false;
    current = m_stored.now;
    next = m_stored.next;
    return true;
}

void PlayerControlBarModel::setBarsShown(bool shown) {
    // The settings panel is opened from the bars and goes with them.
    if (!shown)
        m_settings->close();
    if (m_barsShown == shown)
        return;
    m_barsShown = shown;
    emit barsChanged();
}

void PlayerControlBarModel::onPointerMoved() {
    if (m_isPreview || m_barsShown)
        return;
    setBarsShown(true);
    startHideTimer();
}

void PlayerControlBarModel::startHideTimer() {
    m_services.timers.cancel(m_hideTimer);
    m_hideTimer = m_services.timers.after(HIDE_DELAY_MS, this, [this] {
        m_hideTimer = 0;
        // Held bars wait; letting go of them starts the delay again.
        if (!m_controlsHeld)
            setBarsShown(false);
    });
}

void PlayerControlBarModel::setBottomCover(double share) {
    if (m_player)
        m_player->setSubtitleLift(share);
}

void PlayerControlBarModel::setControlsHeld(bool held) {
    if (held == m_controlsHeld)
        return;
    m_controlsHeld = held;
    if (!held && m_barsShown)
        startHideTimer();
}

void PlayerControlBarModel::onPointerLeft() {
    setBarsShown(false);
}

bool PlayerControlBarModel::onKeyPressed(int key) {
    switch (key) {
    case Qt::Key_Escape:
        // An open settings panel is what Escape closes first.
        if (m_settings->isOpen())
            m_settings->close();
        else if (!m_pictureInPicture)
            leave();
        return true;
    case Qt::Key_Space:
        playPause();
        return true;
    case Qt::Key_F:
    case Qt::Key_F11:
        // The small picture-in-picture window has no full screen of its own.
        if (m_pictureInPicture)
            return false;
        toggleFullScreen();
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
    case Qt::Key_PageUp:
    case Qt::Key_ChannelUp:
    case Qt::Key_PageDown:
    case Qt::Key_ChannelDown:
        // Channel up and down zap through the list of a live channel in full screen.
        if (m_isPreview || m_type != ContentsType::channel)
            return false;
        skip(key == Qt::Key_PageUp || key == Qt::Key_ChannelUp, -1);
        return true;
    default:
        return false;
    }
}

void PlayerControlBarModel::leave() {
    if (fullScreen()) {
        m_services.window.setFullScreen(false);
        return;
    }
    if (isChannel()) {
        finishLeaving();
        return;
    }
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
    if (m_settings->aspect() == 1)
        m_services.window.resetSize();
    if (m_player)
        m_player->setSpeed(1.0);
    m_watchdog->resetCounters();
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

void PlayerControlBarModel::setVolumeFraction(double fraction) {
    if (m_player)
        m_player->setVolume(std::clamp(fraction, 0.0, 1.0) * MediaPlayer::MAX_VOLUME);
}

void PlayerControlBarModel::chooseAudioTrack() {
    if (!m_player)
        return;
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
    setPausedMark(false);
    m_watchdog->expectNewItem();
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

void PlayerControlBarModel::seekTo(double seconds) {
    if (m_player)
        m_player->seek(std::max(0.0, seconds));
}

void PlayerControlBarModel::playPause() {
    if (!m_player)
        return;
    m_player->playOrPause();
    setPausedMark(!m_pausedMark);
    redraw();
}

void PlayerControlBarModel::pauseForBackground() {
    if (!m_pausedMark && m_player && (m_player->isPlaying() || m_player->isBuffering()))
        playPause();
}

void PlayerControlBarModel::toggleRepeat() {
    if (m_player)
        m_player->setLoop(!m_repeat);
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
    if (index >= 0)
        skip(true, index);
}

void PlayerControlBarModel::setPictureInPicture(bool on) {
    m_pictureInPicture = on;
    if (on)
        setBarsShown(false);
    m_services.window.setPictureInPicture(on, m_settings->pictureCorner());
    redraw();
    emit barsChanged();
    if (m_callbacks.onPictureMode)
        m_callbacks.onPictureMode(on);
}

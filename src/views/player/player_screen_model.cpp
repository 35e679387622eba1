#include "player_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "media/media_player.h"
#include "media/media_track.h"
#include "platform/window_controller.h"
#include "repositories/player_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/navigator.h"

#include <QGuiApplication>
#include <QWindow>

#include <optional>

PlayerScreenModel::PlayerScreenModel(PlayRequest request, ScreenContext context,
                                     PlayerServices services, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_context(context)
    , m_services(std::move(services)) {
    if (m_services.makePlayer)
        m_player = m_services.makePlayer(this);
    m_resumeFraction = m_request.item.movie    ? m_request.item.movie->progress
                       : m_request.item.episod ? m_request.item.episod->progress
                                               : 0;

    QPointer<PlayerScreenModel> self(this);
    PlayerControlBarModel::Callbacks callbacks{
        .onBack =
            [self] {
                if (self)
                    self->back();
            },
        .onSkip =
            [self](bool next, std::optional<int> index) {
                if (self)
                    self->skip(next, index);
            },
        // A retry only redraws: the watchdog goes on judging the open stream.
        .onRetry =
            [self] {
                if (self)
                    emit self->changed();
            },
        .onPictureMode =
            [self](bool on) {
                if (!self)
                    return;
                self->m_titleBarShown = !on;
                emit self->changed();
            },
        .onSubtitleSize =
            [self](double size) {
                if (!self)
                    return;
                self->m_subtitles.size = size;
                self->applySubtitleStyle();
                emit self->changed();
            },
        .onAspectChange =
            [self](bool fourByThree) {
                if (!self)
                    return;
                self->m_fourByThree = fourByThree;
                // The picture takes the chosen shape; the video area stays the window's.
                if (self->m_player)
                    self->m_player->setAspectOverride(fourByThree ? MediaPlayer::FOUR_BY_THREE
                                                                  : QString());
                emit self->changed();
            },
    };
    m_controlBar = new PlayerControlBarModel(m_player, m_request.kind, m_request.item, false,
                                             std::move(callbacks), m_context, m_services.bar, this);
    m_episodList = new PlayerEpisodListModel(
        m_context.episodsBloc,
        [self](int index) {
            if (self)
                self->m_controlBar->onEpisodChosen(index);
        },
        this);
    if (m_player)
        connect(m_player, &MediaPlayer::positionChanged, this, &PlayerScreenModel::onPosition);
    // Hidden or minimised, the program stops playing and waits for the user.
    // A windowless process (the media-controls test) runs on a plain QCoreApplication.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
                        m_controlBar->pauseForBackground();
                });
    if (QWindow* window = m_context.window ? m_context.window->window() : nullptr)
        connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMinimized)
                m_controlBar->pauseForBackground();
        });
}

PlayerScreenModel::~PlayerScreenModel() {
    // The bar is deleted by hand because QObject would delete it as a child only after this
    // class's members are gone. It also has to go before the player stops, so that it does not
    // react to that stop.
    delete m_controlBar;
    m_controlBar = nullptr;
    if (m_player)
        m_player->stop();
}

// Hours appear only when there are some: 2700 gives "45:00", while 5400 gives 1 hour and a rest of
// "30:00", so "01:30:00". The width of 2 is a minimum, so 100 hours keep their three digits.
QString PlayerScreenModel::resumeTimeText(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString rest = two((seconds % 3600) / 60) + QLatin1Char(':') + two(seconds % 60);
    return hours > 0 ? two(hours) + QLatin1Char(':') + rest : rest;
}

// Picks the first source that applies: the request's own address, then the item's playlist address
// in an M3U session, then a panel address built from id and extension. With no item the result is
// empty.
QString PlayerScreenModel::addressOf(const PlayRequest& request) const {
    if (!request.address.isEmpty())
        return request.address;
    const PlayerContent& item = request.item;
    if (appGlobals().session().isM3uPlaylist)
        return item.movie    ? item.movie->m3uUrl.toString()
               : item.episod ? item.episod->m3uUrl.toString()
                             : QString();
    if (item.episod)
        return PlayerRepository::getPlayUrl(QStringLiteral("series"), item.episod->id,
                                            item.episod->extension);
    if (item.movie)
        return PlayerRepository::getPlayUrl(QStringLiteral("movie"), item.movie->id,
                                            item.movie->extension);
    return {};
}

void PlayerScreenModel::applySubtitleStyle() {
    if (m_player)
        m_subtitles.applyTo(*m_player);
}

void PlayerScreenModel::start() {
    // Opening twice would restart the stream, so later calls do nothing.
    if (m_started)
        return;
    m_started = true;
    m_subtitles = SubtitleStyle::read(m_services.bar.player);
    applySubtitleStyle();
    openCurrent();
    if (m_player)
        m_player->setSubtitleTrack(MediaTrack::AUTO);
}

// Listeners are told of the new address before the player opens it.
void PlayerScreenModel::openCurrent() {
    m_address = addressOf(m_request);
    emit changed();
    // A failure shows through the control bar's watchdog.
    if (m_player)
        m_player->open(m_address,
                       {{MediaPlayer::USER_AGENT_HEADER, appGlobals().session().USER_AGENT}});
}

void PlayerScreenModel::onPosition(double seconds) {
    // Runs on each position report but passes at most once per item: it needs a saved fraction and
    // a position of at least 2 whole seconds.
    if (m_promptShown || m_resumeFraction <= 0 || qint64(seconds) <= 1 || !m_player)
        return;
    m_promptShown = true;
    // The stored value is a share of the length, so it becomes seconds only here. A length of 3600
    // and a fraction of 0.25 give 900, shown as "15:00".
    const qint64 resumeAt = qint64(double(qint64(m_player->duration())) * m_resumeFraction);
    const QString message = AppLocalizations::text("resume_plyaback_from_ast_position") +
                            QLatin1Char('\n') + resumeTimeText(resumeAt);
    // The dialog can be answered after the screen has closed, so the answer captures a guarded
    // player and the computed second, not this object.
    QPointer<MediaPlayer> player = m_player;
    m_services.bar.util.showYesNoAlertDialog(
        m_context,
        [player, resumeAt] {
            if (player)
                player->seek(double(resumeAt));
        },
        message, AppLocalizations::text("resume"), 270);
}

void PlayerScreenModel::saveProgress() {
    if (!m_player)
        return;
    const qint64 p = qint64(m_player->position());
    const qint64 d = qint64(m_player->duration());
    // The first 10 seconds count as not watched, and an entry saved earlier stays as it was.
    if (p <= SAVE_AFTER_SECONDS)
        return;
    const PlayerContent& item = m_request.item;
    // With p above 10 and more than 30 seconds left, d is above 40, so the division below cannot
    // be by zero. At 900 of 3600 seconds the stored fraction is 0.25; at 3580 only 20 seconds
    // remain and a movie leaves the continue list.
    if (d - p > END_MARGIN_SECONDS) {
        const double fraction = double(p) / double(d);
        if (item.movie && m_context.contentBloc)
            m_context.contentBloc->addToContinueMovies(item.movie->id, fraction);
        else if (item.episod && m_context.episodsBloc)
            m_context.episodsBloc->addToContinueEpisods(
                item.episod->seriesId + QLatin1Char(':') + item.episod->id, fraction);
    } else if (item.movie && m_context.contentBloc) {
        m_context.contentBloc->removeFromContinueMovies(item.movie->id);
    }
}

void PlayerScreenModel::skip(bool next, std::optional<int> index) {
    saveProgress();
    PlayRequest chosen{m_request.kind, {}, {}};
    int chosenIndex = -1;
    const PlayerContent& item = m_request.item;
    if (item.movie) {
        if (!m_context.contentBloc)
            return;
        ContentList list;
        for (const auto& movie : m_context.contentBloc->state().movies)
            if (movie->categoryId == item.movie->categoryId)
                list.append(movie);
        int at = -1;
        for (int i = 0; i < list.size() && at < 0; ++i)
            if (list[i]->id == item.movie->id)
                at = i;
        if (at < 0)
            return;
        const int to = next ? at + 1 : at - 1;
        if (to < 0 || to >= list.size())
            return;
        chosen.item.movie = list[to];
    } else if (item.episod) {
        if (!m_context.episodsBloc)
            return;
        const EpisodList list = m_context.episodsBloc->state().seasonEpisods();
        int at = -1;
        for (int i = 0; i < list.size() && at < 0; ++i)
            if (list[i]->id == item.episod->id)
                at = i;
        int to = -1;
        if (index) {
            to = *index;
        } else {
            if (at < 0)
                return;
            to = next ? at + 1 : at - 1;
        }
        if (to < 0 || to >= list.size())
            return;
        chosen.item.episod = list[to];
        chosenIndex = to;
    } else {
        return;
    }

    m_request = chosen;
    m_resumeFraction =
        chosen.item.movie ? chosen.item.movie->progress : chosen.item.episod->progress;
    m_promptShown = false;
    if (chosen.item.movie && m_context.contentBloc) {
        m_context.contentBloc->watched(ContentsType::movie, chosen.item.movie->id);
    } else if (chosen.item.episod && m_context.episodsBloc) {
        m_context.episodsBloc->selectEpisod(false, chosenIndex);
        m_context.episodsBloc->watched(m_context, chosen.item.episod->seriesId + QLatin1Char('-') +
                                                      chosen.item.episod->id);
    }
    m_controlBar->setContent(m_request.item);
    openCurrent();
}

void PlayerScreenModel::back() {
    saveProgress();
    m_fourByThree = false;
    emit changed();
    if (m_player) {
        m_player->setAspectOverride({});
        m_player->stop();
    }
    emit closed();
    if (m_context.navigator)
        m_context.navigator->pop();
}

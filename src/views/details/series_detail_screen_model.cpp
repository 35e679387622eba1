#include "series_detail_screen_model.h"

#include "blocs/episods/episods_bloc.h"
#include "repositories/content_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "shared/waits.h"
#include "views/navigation/navigation_guard.h"
#include "views/navigation/page_opening.h"
#include "views/navigation/play_request.h"

#include <QPointer>
#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace std::chrono_literals;

SeriesDetailScreenModel::SeriesDetailScreenModel(std::shared_ptr<ContentModel> series,
                                                 ScreenContext context, Services services,
                                                 QObject* parent)
    : DetailScreenModel(ContentsType::series, std::move(series), context, services, parent)
    , m_seasons(new SeasonListModel(this))
    , m_episods(new EpisodListModel(this)) {
    if (EpisodsBloc* bloc = m_context.episodsBloc) {
        m_episods->follow(bloc);
        connect(bloc, &BlocBase::stateChanged, this, &SeriesDetailScreenModel::redraw);
        // Drawn at once because an M3U series is already in the bloc and no further state change
        // need come.
        redraw();
    }
}

// Fractions are cut off: "5400" gives 90 and "119" gives 1.
int SeriesDetailScreenModel::minutesOf(const QString& durationSeconds) {
    bool ok = false;
    const double seconds = durationSeconds.toDouble(&ok);
    return ok ? int(seconds / 60) : 0;
}

void SeriesDetailScreenModel::redraw() {
    const EpisodsState& state = m_context.episodsBloc->state();
    if (m_seasons->records() != state.seasons)
        m_seasons->setRecords(state.seasons);
    const EpisodList shown = state.seasonEpisods();
    if (m_episods->records() != shown)
        m_episods->setRecords(shown);
    const bool seasonMoved = state.selectedSeasonIndex != m_selectedSeason;
    if (seasonMoved || state.selectedEpisodIndex != m_selectedEpisod) {
        m_selectedSeason = state.selectedSeasonIndex;
        m_selectedEpisod = state.selectedEpisodIndex;
        emit selectionChanged();
    }
}

void SeriesDetailScreenModel::start() {
    if (m_started)
        return;
    m_started = true;
    // For an M3U playlist the opener has given the series' own episodes to the state.
    if (m_loading && m_context.episodsBloc) {
        // Removes whatever an earlier series left, before the first fill.
        m_context.episodsBloc->clear();
        load();
    }
}

QCoro::Task<void> SeriesDetailScreenModel::load() {
    QPointer<SeriesDetailScreenModel> self(this);
    EpisodsBloc& bloc = *m_context.episodsBloc;
    bloc.loadEpisods(m_context, m_item, JsonDocument());
    co_await m_context.clock().sleep(waits::kBeforeSeriesDetails);
    if (!self)
        co_return;
    const JsonDocument details = co_await m_services.content.getDetails(m_kind, m_item->id);
    if (!self)
        co_return;
    if (!takeFacts(details)) {
        finishLoading();
        co_return;
    }
    bloc.loadEpisods(m_context, m_item, details);
    co_await m_context.clock().sleep(waits::kAfterEpisodesChange);
    if (!self)
        co_return;
    co_await preselectResumed();
    if (!self)
        co_return;
    finishLoading();
}

QCoro::Task<void> SeriesDetailScreenModel::preselectResumed() {
    QPointer<SeriesDetailScreenModel> self(this);
    EpisodsBloc& bloc = *m_context.episodsBloc;
    // The newest resume entry of this series names the episode: "series:episode-fraction".
    QStringList entries =
        m_services.util.storage().get(store_keys::continueWatch(ContentsType::episod));
    entries.removeAll(QString());
    QString episodId;
    for (const QString& entry : entries) {
        if (m_item->id == entry.section(QLatin1Char(':'), 0, 0)) {
            episodId = entry.section(QLatin1Char(':'), -1).section(QLatin1Char('-'), 0, 0);
            break;
        }
    }
    if (episodId.isEmpty())
        co_return;
    const EpisodsState& state = bloc.state();
    std::shared_ptr<EpisodModel> episod;
    for (const auto& e : state.episods)
        if (e->id == episodId) {
            episod = e;
            break;
        }
    if (!episod)
        co_return;
    int season = -1;
    for (int i = 0; i < state.seasons.size() && season < 0; ++i)
        if (state.seasons[i]->seasonNumber == episod->season)
            season = i;
    if (season < 0)
        co_return;
    int position = -1;
    int at = 0;
    for (const auto& e : state.episods) {
        if (e->season != episod->season)
            continue;
        if (e == episod)
            position = at;
        ++at;
    }
    bloc.selectEpisod(true, season);
    co_await m_context.clock().sleep(waits::kAfterEpisodesChange);
    if (!self)
        co_return;
    bloc.selectEpisod(false, position);
    co_await m_context.clock().sleep(waits::kAfterEpisodesChange);
}

void SeriesDetailScreenModel::selectSeason(int index) {
    if (!m_context.episodsBloc || index < 0 || index >= m_seasons->count())
        return;
    // Compared before the call, because redraw() may update m_selectedSeason while the bloc
    // changes.
    const bool other = index != m_selectedSeason;
    m_context.episodsBloc->selectEpisod(true, index);
    if (other)
        emit seasonChosen();
}

void SeriesDetailScreenModel::playEpisod(int index) {
    play(index);
}

QCoro::Task<void> SeriesDetailScreenModel::play(int index) {
    QPointer<SeriesDetailScreenModel> self(this);
    EpisodsBloc* bloc = m_context.episodsBloc;
    if (!bloc || m_episods->count() == 0 || !canNavigate())
        co_return;
    if (index < 0)
        index = m_selectedEpisod;
    if (bloc->state().selectedSeasonIndex < 0) {
        bloc->selectEpisod(true, 0);
        co_await m_context.clock().sleep(waits::kAfterEpisodesChange);
        if (!self)
            co_return;
    }
    if (index < 0) {
        index = 0;
        bloc->selectEpisod(false, 0);
    }
    const auto episod = m_episods->recordAt(index);
    if (!episod)
        co_return;
    m_guard->open([this, episod] {
        PlayRequest request;
        request.kind = ContentsType::episod;
        request.item.episod = episod;
        openPage(*m_context.navigator, request);
    });
}

void SeriesDetailScreenModel::back() {
    // Cleared before the pop, so the next series screen does not start with these episodes.
    if (m_context.episodsBloc)
        m_context.episodsBloc->clear();
    DetailScreenModel::back();
}

// Escape counts only while no screen opened from here is on top; otherwise the key is reported as
// unused.
bool SeriesDetailScreenModel::handleKey(int key) {
    if (key != Qt::Key_Escape || !canNavigate())
        return false;
    back();
    return true;
}

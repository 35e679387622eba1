#include "channels_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "media/media_player.h"
#include "repositories/content_repository.h"
#include "repositories/guide_store.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "views/app_services.h"
#include "views/lists/channel_place.h"
#include "views/lists/now_next_cache.h"
#include "views/navigation/catch_up_request.h"
#include "views/navigation/navigation_guard.h"

#include <QDateTime>

namespace {

const CategoryColumnModel::Rules kColumn{.kind = ContentsType::channel};

} // namespace

ChannelsScreenModel::ChannelsScreenModel(QObject* parent)
    : ChannelsScreenModel(AppServices::current().storage(), AppServices::current().util(),
                          AppServices::current().screenContext(), PlayerServices::fromApp(),
                          guideFrom(AppServices::current().content()), parent) {
    setGuideFlow(AppServices::current().guideFlow());
}

ChannelsScreenModel::ChannelsScreenModel(StorageRepository& storage, UtilRepository& util,
                                         ScreenContext context, PlayerServices services,
                                         FetchGuide fetchGuide, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_util(util)
    , m_context(context)
    , m_services(std::move(services))
    , m_fetchGuide(std::move(fetchGuide))
    , m_categories(new CategoryColumnModel(storage, util, context, kColumn, this))
    , m_channels(new ChannelListModel(this))
    , m_guide(new ProgramListModel(this))
    , m_matches(new ChannelListModel(this))
    , m_catchUpGuard(new NavigationGuard(m_context.navigator, this)) {
    connect(m_catchUpGuard, &NavigationGuard::closed, this, [this] { setPreviewAllowed(true); });
    // The preview plays a chosen channel at once unless the user turned that off.
    appGlobals().channelAutoPlay = m_storage.get(store_keys::CHANNEL_AUTO_PLAY);
    m_sortType = channel_place::validSort(m_storage.get(store_keys::SORT_CHANNEL_TYPE));
    if (m_services.makePlayer) {
        m_player = m_services.makePlayer(this);
        m_player->setDemuxBufferBytes(DEMUX_BUFFER_BYTES);
    }
    connect(m_categories, &CategoryColumnModel::chosen, this, &ChannelsScreenModel::selectCategory);
    connect(m_categories, &CategoryColumnModel::moved, this, [this](int to) {
        m_reload = true;
        recompute();
        selectCategory(to);
    });
    m_openCatchUp = [this](const std::shared_ptr<ChannelModel>& channel) {
        openReplyScreen(channel);
    };
    if (m_context.contentBloc) {
        m_channels->follow(m_context.contentBloc);
        connect(m_context.contentBloc, &BlocBase::stateChanged, this,
                &ChannelsScreenModel::onState);
        connect(m_context.contentBloc, &ContentBloc::recordChanged, this,
                [this](ContentsType kind, const void* record) {
                    if (kind == ContentsType::channel && record == m_current.get())
                        emit currentChanged();
                });
    }
    makeChannelPlayer();
    onState();
}

ChannelsScreenModel::~ChannelsScreenModel() {
    // The channel player's control bar goes before the player it watches.
    delete m_channelPlayer;
    m_channelPlayer = nullptr;
    if (m_player)
        m_player->stop();
}

// The repository is captured by reference and must outlive the returned function.
ChannelsScreenModel::FetchGuide ChannelsScreenModel::guideFrom(ContentRepository& content) {
    return [&content](QString channelId) { return content.getPrograms(std::move(channelId)); };
}

QString ChannelsScreenModel::channelTitle() const {
    return m_current ? m_current->title.toString() : QString();
}

QString ChannelsScreenModel::channelIcon() const {
    return m_current ? m_current->icon.toString() : QString();
}

bool ChannelsScreenModel::autoPlay() const {
    return appGlobals().channelAutoPlay;
}

QString ChannelsScreenModel::timeOf(qint64 seconds) const {
    return UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(seconds),
                                          m_util.getTimeFormat());
}

bool ChannelsScreenModel::archiveIcon() const {
    return appGlobals().visibleArchiveIcon;
}

void ChannelsScreenModel::onState() {
    const ContentState* state = m_context.contentBloc ? &m_context.contentBloc->state() : nullptr;
    const bool loading = state && state->status == ContentProcessStatus::LOADING;
    if (loading != m_loading) {
        m_loading = loading;
        emit loadingChanged();
    }
    if (loading || !state)
        return;
    if (m_reload || state->secondSearchTitle != m_search ||
        state->channelCategories != m_usedCategories || state->channels != m_usedChannels ||
        state->selectedChannelCategoryIndex != m_usedCategoryIndex ||
        state->selectedChannelIndex != m_usedChannelIndex) {
        recompute();
        return;
    }
    // Marks changed on the same records only change the counts; their rows repaint themselves.
    if (state->status == ContentProcessStatus::LIKED ||
        state->status == ContentProcessStatus::WATCHED ||
        state->status == ContentProcessStatus::CLEARED) {
        m_markCounts = CategoryListModel::itemCounts(state->channels);
        m_categories->showCounts(m_markCounts);
        const auto category = m_categories->selected();
        if (category && (category->id == special_category::FAVORITES ||
                         category->id == special_category::RECENT)) {
            m_reload = true;
            recompute();
        }
    }
}

bool ChannelsScreenModel::recompute() {
    if (!m_context.contentBloc)
        return false;
    const ContentState& state = m_context.contentBloc->state();
    const CategoryList& stateCats = state.channelCategories;
    const ChannelList& channels = state.channels;
    const bool newChannels = channels != m_usedChannels;
    const QString searchBefore = m_search;
    // A cleared selection (a menu choice after a search opened a channel) starts the page
    // over, so that the preview plays the channel the list marks.
    if (state.selectedChannelCategoryIndex < 0 && state.selectedChannelIndex < 0 &&
        (m_usedCategoryIndex >= 0 || m_usedChannelIndex >= 0))
        m_firstLoad = true;
    m_usedCategories = stateCats;
    m_usedChannels = channels;
    m_usedCategoryIndex = state.selectedChannelCategoryIndex;
    m_usedChannelIndex = state.selectedChannelIndex;
    if (newChannels || m_markCounts.isEmpty())
        m_markCounts = CategoryListModel::itemCounts(channels);
    m_search = state.secondSearchTitle;
    m_selectedChannel = state.selectedChannelIndex;

    CategoryColumnModel::Search search;
    if (!m_search.isEmpty()) {
        if (newChannels || m_matches->records() != channels)
            m_matches->setRecords(channels, state.channelKeys);
        m_matches->setFilterText(m_search);
        search = CategoryColumnModel::Search::of(m_search, *m_matches);
    }
    m_categories->choose(state.selectedChannelCategoryIndex);
    m_categories->show(stateCats, m_markCounts, search);
    showChannels();

    if (m_firstLoad && m_channels->count() > 0) {
        if (m_selectedChannel < 0)
            m_selectedChannel = 0;
        if (auto channel = m_channels->recordAt(m_selectedChannel)) {
            setCurrent(channel);
            loadGuide();
        }
    }
    if (m_channels->count() > 0 || !m_categories->shown().isEmpty())
        m_firstLoad = false;
    m_reload = false;
    if (searchBefore != m_search)
        emit searchTextChanged();
    emit selectionChanged();
    return true;
}

void ChannelsScreenModel::showChannels() {
    const ChannelList& all = m_context.contentBloc->state().channels;
    const std::shared_ptr<CategoryModel> category = m_categories->selected();
    const QString id = category ? category->id : QString();
    const QString needle = m_search.toLower();
    ChannelList source;
    QString filter;
    if (id.isEmpty()) {
    } else if (id == special_category::ALL) {
        source = all;
        filter = m_search;
    } else if (id == special_category::RECENT) {
        // In the order of the stored history, never sorted.
        const QStringList watched = m_storage.getWatchedContents(ContentsType::channel);
        QHash<QString, std::shared_ptr<ChannelModel>> byId;
        byId.reserve(all.size());
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            byId.insert((*it)->id, *it);
        for (const QString& watchedId : watched)
            if (auto channel = byId.value(watchedId))
                source.append(channel);
        filter = m_search;
    } else if (id == special_category::FAVORITES) {
        for (const auto& channel : all)
            if (channel->liked)
                source.append(channel);
        filter = m_search;
    } else {
        for (const auto& channel : all)
            if (channel->categoryId == id)
                source.append(channel);
        // A category named like the search text shows all of its channels.
        if (!category->title.toLower().contains(needle))
            filter = m_search;
    }
    m_channels->setSortType(id == special_category::RECENT ? QStringLiteral("default")
                                                           : m_sortType);
    m_channels->setFilterText(filter);
    // The whole list comes with its keys, made while it was loaded.
    if (id != m_listCategoryId || m_channels->records() != source)
        m_channels->setRecords(source, id == special_category::ALL
                                           ? m_context.contentBloc->state().channelKeys
                                           : std::shared_ptr<const ListKeys>());
    m_listCategoryId = id;
}

void ChannelsScreenModel::setSortType(const QString& type) {
    const QString valid = channel_place::validSort(type);
    if (valid == m_sortType)
        return;
    m_sortType = valid;
    m_storage.set(store_keys::SORT_CHANNEL_TYPE, valid);
    emit sortTypeChanged();
    m_reload = true;
    recompute();
}

// The text goes to the content state, and m_search takes it over from there in recompute(), so the
// state stays the one source of the search.
void ChannelsScreenModel::setSearchText(const QString& text) {
    if (m_context.contentBloc)
        m_context.contentBloc->searchTitle(text);
}

void ChannelsScreenModel::selectCategory(int index) {
    if (index < 0 || index >= m_categories->count() || !m_context.contentBloc)
        return;
    m_guide->setRecords({});
    m_programsLoaded = false;
    m_reload = true;
    // The state publishes the new index, and with it the recompute; the same index again
    // publishes nothing, so recompute here too.
    m_context.contentBloc->selectChannel(true, index);
    if (m_reload)
        recompute();
    emit categoryChosen(index);
}

void ChannelsScreenModel::clickChannel(int index) {
    const auto channel = m_channels->recordAt(index);
    if (!channel || !m_context.contentBloc)
        return;
    m_categories->openChannel(*channel, m_context.contentBloc->state().channelCategories,
                              [self = QPointer(this), index] {
                                  if (self)
                                      self->selectChannel(index);
                              });
}

// The first click on a channel plays it in the preview; a click on the channel that is already
// selected and current opens full screen.
void ChannelsScreenModel::selectChannel(int index) {
    const auto channel = m_channels->recordAt(index);
    if (!channel || !m_context.contentBloc)
        return;
    // Choosing a channel turns automatic play on for the whole program without storing it. A
    // channel player made while it was off keeps that setting, so it has to be replaced.
    const bool autoPlayWasOn = appGlobals().channelAutoPlay;
    appGlobals().channelAutoPlay = true;
    m_reload = true;
    if (index == m_selectedChannel && channel == m_current) {
        if (!autoPlayWasOn)
            makeChannelPlayer();
        enterFullScreen();
        addToRecent();
    } else {
        if (!autoPlayWasOn) {
            // Assigned directly, because setCurrent() would start the channel in the old player
            // just before it is replaced.
            m_current = channel;
            makeChannelPlayer();
            emit currentChanged();
        } else {
            setCurrent(channel);
        }
        // The old guide is cleared and the loaded flag reset before loadGuide(), so another
        // channel's programmes do not linger during the request.
        m_guide->setRecords({});
        m_currentProgram.reset();
        m_programsLoaded = false;
        loadGuide();
        m_context.contentBloc->selectChannel(false, index);
        // Choosing the index the state already holds may publish nothing, which leaves m_reload
        // set and the rebuild to this call.
        if (m_reload)
            recompute();
    }
    emit channelChosen(index);
}

void ChannelsScreenModel::clickPreview() {
    if (m_fullScreen || !appGlobals().channelAutoPlay || !m_current)
        return;
    enterFullScreen();
    addToRecent();
}

void ChannelsScreenModel::enterFullScreen() {
    // Set before the player is made, since makeChannelPlayer() reads it to choose between preview
    // and full-screen behaviour.
    m_fullScreen = true;
    makeChannelPlayer();
    emit fullScreenChanged();
}

void ChannelsScreenModel::leaveFullScreen() {
    if (!m_fullScreen)
        return;
    m_fullScreen = false;
    m_reload = true;
    makeChannelPlayer();
    emit fullScreenChanged();
    recompute();
    // The guide stored in the channel, from the programme on air on.
    if (m_current && !m_current->programs.isEmpty()) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const ProgramList& programs = m_current->programs;
        for (qsizetype i = 0; i < programs.size(); ++i) {
            if (programs[i]->startTime < now && now < programs[i]->stopTime) {
                setGuide(programs.mid(i, GUIDE_SHOWN), programs[i]);
                break;
            }
        }
    }
}

void ChannelsScreenModel::onSkip(bool next) {
    if (!m_context.contentBloc)
        return;
    int i = m_context.contentBloc->state().selectedChannelIndex;
    // The channel the page opened on is current without a selection in the state: zap from it
    // when the list shows it.
    if (i < 0 && m_current)
        i = m_channels->rowOf(m_current.get());
    // Zapping stops at both ends instead of wrapping. In a list of 5, next at row 4 and previous
    // at row 0 do nothing; with no known row, i is -1 and next starts at row 0.
    if (next) {
        if (i + 1 >= m_channels->count())
            return;
        ++i;
    } else {
        if (i <= 0)
            return;
        --i;
    }
    const auto channel = m_channels->recordAt(i);
    if (!channel)
        return;
    // The channel and row are set before the state is told, so a rebuild triggered by
    // selectChannel() already finds this channel current.
    setCurrent(channel);
    m_selectedChannel = i;
    m_guide->setRecords({});
    m_currentProgram.reset();
    m_programsLoaded = false;
    loadGuide();
    m_context.contentBloc->selectChannel(false, i);
    // Skipping records the channel whatever its name.
    m_context.contentBloc->watched(ContentsType::channel, channel->id);
    emit selectionChanged();
}

void ChannelsScreenModel::addToRecent() {
    if (!m_current || !m_context.contentBloc)
        return;
    const CategoryList& shown = m_categories->shown();
    const auto own = std::find_if(shown.cbegin(), shown.cend(),
                                  [this](const auto& c) { return c->id == m_current->categoryId; });
    if (own == shown.cend())
        return;
    const std::shared_ptr<CategoryModel> chosen = m_categories->selected();
    if ((chosen && UtilRepository::isAdult(chosen->title)) ||
        UtilRepository::isAdult((*own)->title) || UtilRepository::isAdult(m_current->title))
        return;
    m_context.contentBloc->watched(ContentsType::channel, m_current->id);
}

void ChannelsScreenModel::toggleFavorite() {
    if (!m_current || !m_context.contentBloc)
        return;
    m_context.contentBloc->liked(ContentsType::channel, m_current->id, !m_current->liked);
    m_reload = true;
}

void ChannelsScreenModel::openCatchUp() {
    if (!m_current)
        return;
    // The preview stops before the catch-up screen opens; the opener set in the constructor allows
    // it again.
    setPreviewAllowed(false);
    if (m_openCatchUp)
        m_openCatchUp(m_current);
}

void ChannelsScreenModel::openReplyScreen(const std::shared_ptr<ChannelModel>& channel) {
    // The preview plays again once the catch-up screen has closed.
    const bool opened = m_catchUpGuard->open([this, channel] {
        m_context.navigator->push(QStringLiteral("ReplyScreen"),
                                  CatchUpRequest{channel}.pageProperties());
    });
    if (!opened || m_catchUpGuard->canNavigate())
        setPreviewAllowed(true);
}

void ChannelsScreenModel::setPreviewAllowed(bool allowed) {
    if (allowed == m_previewAllowed)
        return;
    // Stored as well as passed on, because makeChannelPlayer() gives the same permission to a
    // player made later.
    m_previewAllowed = allowed;
    if (m_channelPlayer) {
        m_channelPlayer->setCanPlay(allowed);
        m_channelPlayer->build();
    }
    emit playerChanged();
}

void ChannelsScreenModel::setCurrent(std::shared_ptr<ChannelModel> channel) {
    // The same record again changes nothing, so a playing stream is not restarted.
    if (channel == m_current)
        return;
    m_current = std::move(channel);
    // Another channel starts with fresh retry and stall counts; the player opens its stream.
    if (m_channelPlayer) {
        if (PlayerControlBarModel* bar = m_channelPlayer->controlBar())
            bar->watchdog().resetCounters();
        m_channelPlayer->setChannel(m_current);
        m_channelPlayer->build();
    }
    emit currentChanged();
}

void ChannelsScreenModel::makeChannelPlayer() {
    QPointer<ChannelsScreenModel> self(this);
    auto rebuild = [self] {
        if (self && self->m_channelPlayer)
            self->m_channelPlayer->build();
    };
    auto leave = [self] {
        if (self)
            self->leaveFullScreen();
    };
    ChannelPlayerModel::Params params = ChannelPlayerModel::hosted(
        m_player, m_current, m_previewAllowed, m_fullScreen, rebuild, leave);
    params.onSkip = [self](bool next) {
        if (self)
            self->onSkip(next);
    };
    ChannelPlayerModel* old = m_channelPlayer;
    m_channelPlayer = new ChannelPlayerModel(std::move(params), m_context, m_services, this);
    if (m_current)
        m_channelPlayer->build();
    emit playerChanged();
    if (old)
        old->deleteLater();
}

void ChannelsScreenModel::setGuide(const ProgramList& programs,
                                   std::shared_ptr<ProgramModel> current) {
    m_currentProgram = std::move(current);
    m_guide->setRecords(programs);
    emit guideShown();
}

void ChannelsScreenModel::setGuideFlow(GuideFlow* flow) {
    if (flow == m_guideFlow)
        return;
    if (m_guideFlow)
        disconnect(m_guideFlow, nullptr, this, nullptr);
    m_guideFlow = flow;
    delete m_nowNext;
    m_nowNext =
        flow ? NowNextCache::following(flow, &m_util, m_services.bar.timers, this) : nullptr;
    m_channels->setGuide(m_nowNext);
    if (!flow)
        return;
    // The page may have asked the panel for its first channel's guide before the store was
    // known: the store's excerpt goes first.
    if (m_current && showStoredGuide())
        m_programsLoaded = true;
    connect(flow, &GuideFlow::guideChanged, this, [this] {
        // A new guide or mapping: the excerpt is read again (the panel's only when the store
        // has nothing for the channel).
        if (!m_current)
            return;
        m_programsLoaded = false;
        loadGuide();
    });
}

bool ChannelsScreenModel::showStoredGuide() {
    GuideStore* store = m_guideFlow ? m_guideFlow->store() : nullptr;
    if (!store || !m_current)
        return false;
    const QString key = m_current->id;
    if (!store->hasGuide(key))
        return false;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The one on air and those after it, within the guide's days ahead.
    const ProgramList excerpt = store->programmes(key, now, now + 14 * 24 * 3600, GUIDE_LENGTH);
    if (excerpt.isEmpty())
        return false;
    std::shared_ptr<ProgramModel> onAir;
    if (excerpt.first()->startTime <= now && now < excerpt.first()->stopTime)
        onAir = excerpt.first();
    // The players' bars read the channel's excerpt, as they do the panel's.
    m_current->programs = excerpt;
    m_current->currentProgram = onAir;
    setGuide(excerpt, onAir);
    m_programsLoaded = true;
    if (m_channelPlayer)
        m_channelPlayer->build();
    return true;
}

QCoro::Task<void> ChannelsScreenModel::loadGuide() {
    if (m_programsLoaded || !m_current)
        co_return;
    if (showStoredGuide() || !m_fetchGuide)
        co_return;
    QPointer<ChannelsScreenModel> self(this);
    // The answer belongs to the channel it was asked for, whichever is current when it comes.
    const std::shared_ptr<ChannelModel> channel = m_current;
    QCoro::Task<std::optional<xtream_records::ProgramGuide>> request = m_fetchGuide(channel->id);
    const std::optional<xtream_records::ProgramGuide> answer = co_await request;
    if (!self)
        co_return;
    // The guide store's excerpt came meanwhile.
    if (self->m_programsLoaded && channel == self->m_current)
        co_return;
    ProgramList excerpt;
    std::shared_ptr<ProgramModel> onAir;
    if (answer && answer->currentProgram) {
        const qsizetype at = answer->programs.indexOf(answer->currentProgram);
        if (at >= 0) {
            onAir = answer->currentProgram;
            excerpt = answer->programs.mid(at, GUIDE_LENGTH);
            channel->programs = excerpt;
            channel->currentProgram = onAir;
        }
    }
    if (channel != self->m_current)
        co_return;
    self->setGuide(excerpt, onAir);
    self->m_programsLoaded = true;
    if (self->m_channelPlayer)
        self->m_channelPlayer->build();
}

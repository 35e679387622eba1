#include "search_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "repositories/util_repository.h"
#include "shared/navigator.h"
#include "shared/timer_source.h"
#include "shared/waits.h"
#include "views/lists/channel_place.h"
#include "views/lists/now_next_cache.h"
#include "views/navigation/content_opener.h"
#include "views/navigation/navigation_guard.h"
#include "views/navigation/search_page_request.h"

#include <QPointer>
#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The first category of `categories` with the item's category id.
template <class Record>
std::shared_ptr<CategoryModel> categoryOf(const CategoryList& categories, const Record& item) {
    const QString id = item.categoryId;
    for (const auto& category : categories)
        if (category->id == id)
            return category;
    // The empty pointer makes onClickItem() leave the item unopened.
    return {};
}

} // namespace

SearchScreenModel::SearchScreenModel(QObject* parent)
    : SearchScreenModel(Unopened{}, AppServices::current().storage(), AppServices::current().util(),
                        AppServices::current().screenContext(),
                        AppServices::current().contentOpener(), false, QString(), parent) {
    setGuideFlow(AppServices::current().guideFlow());
}

SearchScreenModel::SearchScreenModel(StorageRepository& storage, UtilRepository& util,
                                     ScreenContext context, OpenContent opener, bool pageForm,
                                     const QString& text, QObject* parent)
    : SearchScreenModel(Unopened{}, storage, util, context, std::move(opener), pageForm, text,
                        parent) {
    m_opened = true;
    onState();
}

void SearchScreenModel::open(const QVariant& request) {
    if (m_opened)
        return;
    m_opened = true;
    m_request = request;
    if (request.metaType() == QMetaType::fromType<SearchPageRequest>()) {
        m_pageForm = true;
        m_search = request.value<SearchPageRequest>().text;
        // The page lies over the detail screen the shared opener opened, which therefore opens
        // nothing until that screen closes: the page opens through an opener of its own.
        auto* own = new ContentOpener(m_context, this);
        m_opener = [own](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
            own->open(kind, item);
        };
        emit pageFormChanged();
        emit searchTextChanged();
        emit rowsChanged();
    }
    onState();
}

SearchScreenModel::SearchScreenModel(Unopened, StorageRepository& storage, UtilRepository& util,
                                     ScreenContext context, OpenContent opener, bool pageForm,
                                     const QString& text, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_util(util)
    , m_context(context)
    , m_opener(std::move(opener))
    , m_guard(new NavigationGuard(context.navigator, this))
    , m_pageForm(pageForm)
    , m_channels(new ChannelListModel(this))
    , m_movies(new ContentListModel(this))
    , m_series(new ContentListModel(this))
    , m_search(text) {
    m_movies->setSortOrder(m_sortOrder);
    m_series->setSortOrder(m_sortOrder);
    for (int kind : {Channel, Movie, Series})
        connect(row(kind), &RecordListModel::rowsReplaced, this,
                [this, kind] { emit rowReplaced(kind); });
    if (m_context.contentBloc) {
        m_channels->follow(m_context.contentBloc);
        m_movies->follow(m_context.contentBloc);
        m_series->follow(m_context.contentBloc);
        connect(m_context.contentBloc, &BlocBase::stateChanged, this, &SearchScreenModel::onState);
    }
}

void SearchScreenModel::setGuideFlow(GuideFlow* flow) {
    delete m_nowNext;
    m_nowNext =
        flow ? NowNextCache::following(flow, &m_util, TimerSource::system(), this) : nullptr;
    m_channels->setGuide(m_nowNext);
}

void SearchScreenModel::onState() {
    if (!m_opened)
        return;
    const bool loading = m_context.contentBloc &&
                         m_context.contentBloc->state().status == ContentProcessStatus::LOADING;
    if (loading != m_loading) {
        m_loading = loading;
        // A load brings new lists: they are shown once it is over.
        if (loading)
            m_reload = true;
        emit loadingChanged();
    }
    if (!loading && m_reload)
        recompute();
}

bool SearchScreenModel::recompute() {
    if (!m_context.contentBloc)
        return false;
    const ContentState& state = m_context.contentBloc->state();
    // Taken before the lists change, so that the end of the function can tell whether a row
    // appeared or vanished.
    const bool wasLive = liveShown(), wasMovies = moviesShown(), wasSeries = seriesShown();
    // The page form lists no channels.
    const ChannelList& channels = m_pageForm ? ChannelList() : state.channels;
    // Records are handed over only when they differ from those the row holds; a new text alone
    // needs just the filter.
    if (m_channels->records() != channels)
        m_channels->setRecords(channels,
                               m_pageForm ? std::shared_ptr<const ListKeys>() : state.channelKeys,
                               m_search, nullptr);
    else
        m_channels->setFilterText(m_search);
    if (m_movies->records() != state.movies)
        m_movies->setRecords(state.movies, ContentsType::movie, state.movieKeys, m_search, nullptr);
    else
        m_movies->setFilterText(m_search);
    if (m_series->records() != state.series)
        m_series->setRecords(state.series, ContentsType::series, state.seriesKeys, m_search,
                             nullptr);
    else
        m_series->setFilterText(m_search);
    m_reload = false;
    // In the page form these three values are constant, so the signal comes from the home form
    // only.
    if (wasLive != liveShown() || wasMovies != moviesShown() || wasSeries != seriesShown())
        emit rowsChanged();
    return true;
}

void SearchScreenModel::setSearchText(const QString& text) {
    if (text == m_search)
        return;
    m_search = text;
    // Without the flag onState() would skip the recompute. If a load is running, the text waits in
    // m_search until it ends.
    m_reload = true;
    emit searchTextChanged();
    onState();
}

void SearchScreenModel::setSortOrder(int order) {
    // Orders 0 to 4 are accepted; 5 or -1 leaves the current order in place.
    if (order < 0 || order > 4 || order == m_sortOrder)
        return;
    m_sortOrder = order;
    m_reload = true;
    m_movies->setSortOrder(order);
    m_series->setSortOrder(order);
    emit sortOrderChanged();
    onState();
    emit orderApplied();
}

RecordListModel* SearchScreenModel::row(int kind) const {
    switch (kind) {
    case Channel:
        return m_channels;
    case Movie:
        return m_movies;
    case Series:
        return m_series;
    default:
        // None and unknown kinds have no list. rowCount() turns this null into 0, which is how
        // clickItem() rejects them.
        return nullptr;
    }
}

int SearchScreenModel::rowCount(int kind) const {
    const RecordListModel* model = row(kind);
    return model ? model->count() : 0;
}

int SearchScreenModel::nextRow(int kind, int step) const {
    // Kinds run from Channel = 1 to Series = 3. With no movies, going down from Channel tries 2,
    // finds it empty and returns 3; going up from Channel starts at 0 and ends at None. `step`
    // must be +1 or -1, since 0 would never leave an empty row.
    for (int k = kind + step; k >= Channel && k <= Series; k += step)
        if (rowCount(k) > 0)
            return k;
    return None;
}

void SearchScreenModel::selectItem(int kind, int index, bool scroll) {
    // Only the kind is checked here. handleKey() and clickItem() check the index against the row
    // before they call.
    if (kind < None || kind > Series)
        return;
    if (kind == None)
        index = -1;
    if (kind != m_kind || index != m_index) {
        m_kind = kind;
        m_index = index;
        emit selectionChanged();
    }
    // Sent even when the selection stays the same, so a tile that was scrolled away can be brought
    // back into view.
    if (kind != None)
        emit itemSelected(kind, index, scroll);
}

bool SearchScreenModel::handleKey(int key) {
    // Where any arrow key enters from the search field: the topmost row that has tiles, or None
    // when all are empty.
    const int first = nextRow(None, 1);
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Left:
        if (m_kind == None) {
            if (first != None)
                selectItem(first, 0, true);
        } else {
            // No wrapping: in a row of 4 with index 3, Right gives 4, which is refused, but the
            // key still counts as handled.
            const int next = m_index + (key == Qt::Key_Right ? 1 : -1);
            if (next >= 0 && next < rowCount(m_kind))
                selectItem(m_kind, next, true);
        }
        return true;
    case Qt::Key_Down:
        if (m_kind == None) {
            if (first != None)
                selectItem(first, 0, true);
        } else if (const int below = nextRow(m_kind, 1); below != None) {
            // A change of row starts at its first tile; the old index may not exist in the new
            // row.
            selectItem(below, 0, true);
        }
        return true;
    case Qt::Key_Up:
        if (m_kind == None) {
            if (first != None)
                selectItem(first, 0, true);
        } else if (const int above = nextRow(m_kind, -1); above != None) {
            selectItem(above, 0, true);
        } else {
            // Up from the topmost filled row. The selection is back at None before the signal, so
            // the next arrow key enters the rows from the top again.
            selectItem(None, -1, false);
            emit searchFieldRequested();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no tile selected there is nothing to open, and false leaves Enter to the caller.
        if (m_kind == None)
            return false;
        onClickItem(m_index);
        return true;
    default:
        return false;
    }
}

void SearchScreenModel::clickItem(int kind, int index) {
    if (index < 0 || index >= rowCount(kind))
        return;
    selectItem(kind, index, false);
    // Works on the kind that selectItem() has just stored.
    onClickItem(index);
}

void SearchScreenModel::onClickItem(int index) {
    if (!m_context.contentBloc)
        return;
    const ContentState& state = m_context.contentBloc->state();
    std::shared_ptr<CategoryModel> category;
    QString title;
    std::function<void()> open;
    // `open` may run after a PIN prompt, when this model could be gone, so the callbacks test this
    // pointer first. They also hold the record itself, which keeps it alive if the lists are
    // replaced meanwhile.
    QPointer<SearchScreenModel> self(this);
    if (m_kind == Channel) {
        auto channel = m_channels->recordAt(index);
        if (!channel)
            return;
        category = categoryOf(state.channelCategories, *channel);
        title = channel->title;
        open = [self, channel] {
            if (self)
                self->openChannel(channel);
        };
    } else if (m_kind == Movie || m_kind == Series) {
        const ContentListModel* rowModel = m_kind == Movie ? m_movies : m_series;
        auto item = rowModel->recordAt(index);
        if (!item)
            return;
        category =
            categoryOf(m_kind == Movie ? state.movieCategories : state.seriesCategories, *item);
        title = item->title;
        const ContentsType kind = m_kind == Movie ? ContentsType::movie : ContentsType::series;
        open = [self, kind, item] {
            if (self && self->m_opener)
                self->m_guard->open([&] { self->m_opener(kind, item); });
        };
    }
    // An item of a category the playlist does not list is not opened.
    if (!category)
        return;
    if (UtilRepository::isAdult(category->title) || UtilRepository::isAdult(title))
        m_util.showLockAlert(m_context, std::move(open));
    else
        open();
}

QCoro::Task<void> SearchScreenModel::openChannel(std::shared_ptr<ChannelModel> channel) {
    if (m_openingChannel || !m_context.contentBloc)
        co_return;
    const std::pair<int, int> place =
        channel_place::of(m_storage, m_context.contentBloc->state(), channel);
    if (place.first < 0)
        co_return;
    m_openingChannel = true;
    QPointer<SearchScreenModel> self(this);
    m_context.contentBloc->selectChannel(true, place.first);
    m_context.contentBloc->selectChannel(false, place.second);
    co_await m_context.clock().sleep(waits::kBeforeOpeningChannel);
    if (!self)
        co_return;
    m_openingChannel = false;
    emit openPageRequested(QStringLiteral("ChannelsScreen"));
}

void SearchScreenModel::goBack() {
    if (m_context.contentBloc) {
        m_context.contentBloc->selectChannel(true, -1);
        m_context.contentBloc->selectChannel(false, -1);
    }
    if (m_context.navigator)
        m_context.navigator->pop();
}

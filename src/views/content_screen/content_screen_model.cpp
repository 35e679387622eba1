#include "content_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "models/json_document.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"

namespace {

// These ids do not belong to a playlist category: showItems fills them from the whole list or from
// the marks on the items, and their counts are not narrowed by a search.
bool isSpecial(const QString& id) {
    return id == special_category::ALL || id == special_category::RECENT ||
           id == special_category::FAVORITES || id == special_category::CONTINUE_WATCHING;
}

// The channels screen plays a chosen channel at once unless the user turned that off.
void readChannelAutoPlay(const StorageRepository& storage) {
    appGlobals().channelAutoPlay = storage.get(store_keys::CHANNEL_AUTO_PLAY);
}

} // namespace

ContentScreenModel::ContentScreenModel(QObject* parent)
    : ContentScreenModel(AppServices::current().storage(), AppServices::current().util(),
                         AppServices::current().screenContext(),
                         AppServices::current().contentOpener(), parent) {}

ContentScreenModel::ContentScreenModel(StorageRepository& storage, UtilRepository& util,
                                       ScreenContext context, OpenContent opener, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_util(util)
    , m_context(context)
    , m_opener(std::move(opener))
    , m_categories(new CategoryColumnModel(
          storage, util, context, {.kind = ContentsType::movie, .namesUnknown = true}, this))
    , m_contents(new ContentListModel(this))
    , m_matches(new ContentListModel(this)) {
    m_contents->setSortOrder(m_sortOrder);
    connect(m_contents, &RecordListModel::rowsReplaced, this,
            &ContentScreenModel::contentsReplaced);
    readChannelAutoPlay(m_storage);
    connect(m_categories, &CategoryColumnModel::chosen, this, &ContentScreenModel::selectCategory);
    connect(m_categories, &CategoryColumnModel::moved, this, [this](int to) {
        m_reload = true;
        recompute();
        selectCategory(to);
    });
    if (m_context.contentBloc) {
        m_contents->follow(m_context.contentBloc);
        connect(m_context.contentBloc, &BlocBase::stateChanged, this, &ContentScreenModel::onState);
    }
    onState();
}

void ContentScreenModel::setSeries(bool series) {
    const ContentsType kind = series ? ContentsType::series : ContentsType::movie;
    if (kind == m_kind)
        return;
    m_kind = kind;
    m_search.clear();
    m_categories->setKind(kind);
    m_selectedContent = -1;
    m_selectedTitle.clear();
    m_reload = true;
    // The lists of the other kind must not be taken for the ones already shown.
    m_usedCategories = {};
    m_usedItems = {};
    m_gridCategoryId.clear();
    m_gridItems = {};
    m_markCounts.clear();
    emit kindChanged();
    emit searchTextChanged();
    emit selectionChanged();
    onState();
}

// Returns a reference into the bloc's state, or to a static empty list when there is no bloc, so
// callers need no check of their own.
const CategoryList& ContentScreenModel::stateCategories() const {
    static const CategoryList none;
    if (!m_context.contentBloc)
        return none;
    const ContentState& state = m_context.contentBloc->state();
    return m_kind == ContentsType::series ? state.seriesCategories : state.movieCategories;
}

const ContentList& ContentScreenModel::stateItems() const {
    static const ContentList none;
    if (!m_context.contentBloc)
        return none;
    const ContentState& state = m_context.contentBloc->state();
    return m_kind == ContentsType::series ? state.series : state.movies;
}

std::shared_ptr<const ListKeys> ContentScreenModel::stateKeys() const {
    if (!m_context.contentBloc)
        return {};
    const ContentState& state = m_context.contentBloc->state();
    return m_kind == ContentsType::series ? state.seriesKeys : state.movieKeys;
}

void ContentScreenModel::onState() {
    const bool loading = m_context.contentBloc &&
                         m_context.contentBloc->state().status == ContentProcessStatus::LOADING;
    if (loading != m_loading) {
        m_loading = loading;
        emit loadingChanged();
    }
    if (loading)
        return;
    // New lists (a load, or another playlist) are shown at once; marks changed on the same
    // records only change the counts, their rows repaint by themselves.
    if (m_reload || stateCategories() != m_usedCategories || stateItems() != m_usedItems) {
        recompute();
        return;
    }
    const ContentProcessStatus status = m_context.contentBloc->state().status;
    if (status == ContentProcessStatus::LIKED || status == ContentProcessStatus::WATCHED ||
        status == ContentProcessStatus::CLEARED) {
        m_markCounts = CategoryListModel::itemCounts(stateItems());
        m_categories->showCounts(m_markCounts);
    }
}

bool ContentScreenModel::recompute() {
    const CategoryList& stateCats = stateCategories();
    const ContentList& items = stateItems();
    const bool newItems = items != m_usedItems;
    m_usedCategories = stateCats;
    m_usedItems = items;
    if (newItems || m_markCounts.isEmpty())
        m_markCounts = CategoryListModel::itemCounts(items);

    // The item watched last with a resume position: "id-fraction", for an episode
    // "seriesId:episodId-fraction".
    const QString resumeEntry =
        m_storage
            .get(store_keys::continueWatch(m_kind == ContentsType::series ? ContentsType::episod
                                                                          : ContentsType::movie))
            .value(0);
    m_resumeId = resumeEntry.section(QLatin1Char('-'), 0, 0);
    if (m_kind == ContentsType::series)
        m_resumeId = m_resumeId.section(QLatin1Char(':'), 0, 0);

    CategoryColumnModel::Search search;
    if (!m_search.isEmpty()) {
        if (newItems || m_matches->records() != items)
            m_matches->setRecords(items, m_kind, stateKeys());
        m_matches->setFilterText(m_search);
        search = CategoryColumnModel::Search::of(m_search, *m_matches);
    }
    m_categories->show(stateCats, m_markCounts, search);
    showItems();
    m_reload = false;
    emit selectionChanged();
    return true;
}

void ContentScreenModel::showItems() {
    const std::shared_ptr<CategoryModel> category = m_categories->selected();
    const QString id = category ? category->id : QString();
    const QString needle = m_search.toLower();
    const ContentList& items = stateItems();
    // The marked lists are made anew each time: their marks change while the page lives.
    // A category whose own title matches shows all of its items.
    const bool whole = !isSpecial(id) && category && category->title.toLower().contains(needle);
    const QString filter = whole ? QString() : m_search;
    const bool marked = id == special_category::CONTINUE_WATCHING ||
                        id == special_category::RECENT || id == special_category::FAVORITES;
    const bool sameSource =
        !marked && !id.isEmpty() && id == m_gridCategoryId && m_gridItems == items;
    if (!sameSource) {
        ContentList source;
        std::shared_ptr<const ListKeys> keys;
        if (id.isEmpty()) {
        } else if (id == special_category::ALL) {
            source = items;
            keys = stateKeys();
        } else {
            // Compared as UTF-8 bytes: no conversion per item of a 100k list.
            const QByteArray idText = id.toUtf8();
            for (const auto& item : items) {
                if (id == special_category::CONTINUE_WATCHING ? item->progress > 0
                    : id == special_category::RECENT          ? item->watched
                    : id == special_category::FAVORITES       ? item->liked
                                                              : item->categoryId.utf8() == idText)
                    source.append(item);
            }
        }
        const void* leading = nullptr;
        if ((id == special_category::CONTINUE_WATCHING || id == special_category::RECENT) &&
            !m_resumeId.isEmpty()) {
            for (const auto& item : std::as_const(source))
                if (item->id == m_resumeId) {
                    leading = item.get();
                    break;
                }
        }
        m_contents->setRecords(source, m_kind, std::move(keys), filter, leading);
        m_gridCategoryId = id;
        m_gridItems = items;
    }
    m_contents->setFilterText(filter);

    if (m_contents->count() > 0 && m_selectedTitle.isEmpty()) {
        m_selectedContent = 0;
        m_selectedTitle = m_contents->recordAt(0)->title;
    } else if (m_contents->count() == 0) {
        // Nothing is framed in an empty grid; the next tiles start from the first.
        m_selectedContent = -1;
        m_selectedTitle.clear();
    }
}

void ContentScreenModel::setSortOrder(int order) {
    // Orders run from 0 to 4; other values and the current one are ignored without a signal.
    if (order < 0 || order > 4 || order == m_sortOrder)
        return;
    m_sortOrder = order;
    m_contents->setSortOrder(order);
    emit sortOrderChanged();
}

void ContentScreenModel::selectCategory(int index) {
    if (index < 0 || index >= m_categories->count())
        return;
    m_categories->choose(index);
    m_selectedContent = -1;
    m_selectedTitle.clear();
    m_reload = true;
    recompute();
    emit categoryChosen(index);
}

void ContentScreenModel::selectContent(int index) {
    const auto item = m_contents->recordAt(index);
    if (!item || index == m_selectedContent)
        return;
    m_selectedContent = index;
    m_selectedTitle = item->title;
    emit selectionChanged();
}

void ContentScreenModel::openContent(int index) {
    auto item = m_contents->recordAt(index);
    if (!item || !m_navigationAllowed)
        return;
    // "All", the marked lists or a search reach an item of an adult category without that
    // category's PIN, so the item's own category counts as well as its title; only inside a
    // category opened with the PIN is none asked again.
    const bool unlocked = m_categories->chosenWithPin();
    if (!unlocked && (UtilRepository::isAdult(item->title) || ownCategoryIsAdult(*item))) {
        m_util.showLockAlert(m_context, [self = QPointer(this), item] {
            if (self)
                self->goToDetail(item);
        });
        return;
    }
    goToDetail(std::move(item));
}

bool ContentScreenModel::ownCategoryIsAdult(const ContentModel& item) const {
    // The state's list, not the shown column: a hidden category's items stay reachable.
    const QString id = item.categoryId;
    for (const auto& category : stateCategories())
        if (category->id == id)
            return UtilRepository::isAdult(category->title);
    return false;
}

void ContentScreenModel::goToDetail(std::shared_ptr<ContentModel> item) {
    // Tested again because the PIN may be confirmed after another item has been opened. The flag
    // then falls before the opener runs, so a click during the opening has no effect.
    if (!m_navigationAllowed)
        return;
    m_navigationAllowed = false;
    // The opener gives a playlist's series its episodes before the detail screen shows.
    openNow(std::move(item));
}

void ContentScreenModel::openNow(std::shared_ptr<ContentModel> item) {
    Navigator* navigator = m_context.navigator;
    // Taken before the opener runs: with 2 screens now and 3 afterwards, clicks stay blocked until
    // the stack is back to 2, even if further screens open on top.
    const qsizetype depth = navigator ? navigator->screens().size() : 0;
    if (m_opener)
        m_opener(m_kind, item);
    // Without a navigator, or when the opener returns without having added a screen, there is no
    // closing to wait for and clicks are allowed again at once.
    if (!navigator || navigator->screens().size() <= depth) {
        m_navigationAllowed = true;
        return;
    }
    // Clicks open nothing more until the opened screen has closed.
    auto* watch = new QObject(this);
    connect(navigator, &Navigator::stackChanged, watch, [this, navigator, depth, watch] {
        if (navigator->screens().size() > depth)
            return;
        m_navigationAllowed = true;
        watch->deleteLater();
    });
}

void ContentScreenModel::setSearchText(const QString& text) {
    if (text == m_search)
        return;
    m_search = text;
    emit searchTextChanged();
    // The lists are brought up to date before the bloc hears of the search, so a state change it
    // sends back finds nothing to rebuild unless the lists themselves differ.
    recompute();
    if (m_context.contentBloc)
        m_context.contentBloc->searchTitle(text);
}

void ContentScreenModel::leave() {
    if (m_context.contentBloc) {
        m_context.contentBloc->selectChannel(true, -1);
        m_context.contentBloc->clearSearch(false);
        m_context.contentBloc->clearSearch(true);
    }
    // Read again on the way out, so a change stored while this page was open reaches the shared
    // setting.
    readChannelAutoPlay(m_storage);
}

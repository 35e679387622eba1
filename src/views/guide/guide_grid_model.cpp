#include "guide_grid_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "blocs/guide/reminder_service.h"
#include "models/category_model.h"
#include "repositories/guide_store.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_localizations.h"
#include "shared/store_keys.h"
#include "views/app_services.h"
#include "views/lists/category_column_model.h"
#include "views/lists/channel_list_model.h"
#include "views/lists/channel_place.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>

namespace {

const CategoryColumnModel::Rules kColumn{.kind = ContentsType::channel};

constexpr qint64 DAY = 24 * 3600;
// How far before and after today the day strip looks for stored programmes.
constexpr int DAYS_BACK = 14;
constexpr int DAYS_AHEAD = 14;
// Channels with a guide that the day strip asks about each day.
constexpr int DAY_PROBES = 16;
// How far around a time a focused cell is looked for: a gap longer than this is cut there.
constexpr qint64 FOCUS_REACH = DAY;

qint64 localMidnight(qint64 utcSeconds) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utcSeconds);
    return QDateTime(local.date(), QTime(0, 0)).toSecsSinceEpoch();
}

qint64 nextLocalMidnight(qint64 dayStart) {
    const QDate date = QDateTime::fromSecsSinceEpoch(dayStart).date().addDays(1);
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

bool isSpecial(const QString& id) {
    return id == special_category::ALL || id == special_category::RECENT ||
           id == special_category::FAVORITES || id == special_category::CONTINUE_WATCHING;
}

} // namespace

GuideGridModel::GuideGridModel(QObject* parent)
    : GuideGridModel(AppServices::current().storage(), AppServices::current().util(),
                     AppServices::current().screenContext(),
                     Sources{.flow = AppServices::current().guideFlow(),
                             .reminders = AppServices::current().reminders()},
                     parent) {}

GuideGridModel::GuideGridModel(StorageRepository& storage, UtilRepository& util,
                               ScreenContext context, Sources sources, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_util(util)
    , m_context(context)
    , m_sources(std::move(sources))
    , m_column(new CategoryColumnModel(storage, util, context, kColumn, this))
    , m_rows(new GuideChannelRows(this))
    , m_cells(new GuideCells(this))
    , m_filters(new GuideFilters(this))
    , m_days(new GuideDays(this)) {
    m_now = wallNow();
    if (m_sources.flow)
        connect(m_sources.flow, &GuideFlow::guideChanged, this, &GuideGridModel::reload);
    if (m_sources.reminders)
        connect(m_sources.reminders, &ReminderService::changed, this, [this] {
            remark();
            emit focusChanged();
        });
    if (m_context.contentBloc)
        connect(m_context.contentBloc, &BlocBase::stateChanged, this, [this] {
            const ContentState& state = m_context.contentBloc->state();
            if (state.channels != m_usedChannels || state.channelCategories != m_usedCategories)
                reload();
        });
    // Now moves on the minute, then every minute; nothing else runs while the guide is open.
    const int toMinute = int((60 - m_now % 60) % 60) * 1000;
    m_context.clock().after(toMinute, this, [this] {
        tick();
        m_tickTimer = m_context.clock().every(60 * 1000, this, [this] { tick(); });
    });
    reload();
}

GuideGridModel::~GuideGridModel() = default;

GuideStore* GuideGridModel::store() const {
    if (m_sources.store)
        return m_sources.store;
    return m_sources.flow ? m_sources.flow->store() : nullptr;
}

qint64 GuideGridModel::wallNow() const {
    return m_sources.nowSeconds ? m_sources.nowSeconds() : QDateTime::currentSecsSinceEpoch();
}

QString GuideGridModel::timeFormat() const {
    return m_storage.get(store_keys::TIME_FORMAT) == QLatin1String("24-hour")
               ? QStringLiteral("24-hour")
               : QStringLiteral("12-hour");
}

QString GuideGridModel::timeLabel(qint64 utcSeconds) const {
    return UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(utcSeconds),
                                          m_util.getTimeFormat());
}

QString GuideGridModel::focusKey() const {
    return m_focusRow >= 0 && m_focusRow < m_rows->count() ? m_rows->at(m_focusRow).key : QString();
}

void GuideGridModel::setPlayingKey(const QString& key) {
    if (key == m_playingKey)
        return;
    m_playingKey = key;
    emit playingKeyChanged();
}

// ---- rows, filters, days

void GuideGridModel::reload() {
    const QString keep = focusKey();
    const QString filterId = currentFilter() ? currentFilter()->categoryId : QString();
    const GuideFilters::Kind filterKind =
        currentFilter() ? currentFilter()->kind : GuideFilters::Kind::All;
    buildRows();
    buildFilters();
    // The same filter again when the new lists still have it.
    int filter = 0;
    for (int i = 0; i < m_filters->count(); ++i)
        if (m_filters->at(i).kind == filterKind && m_filters->at(i).categoryId == filterId)
            filter = i;
    if (filter != m_filterIndex) {
        m_filterIndex = filter;
        m_filterUnlocked = false;
        emit filterChanged();
    }
    buildDays();
    applyFilter(keep);
}

void GuideGridModel::buildRows() {
    m_allRows.clear();
    m_usedChannels.clear();
    m_usedCategories.clear();
    if (m_context.contentBloc) {
        const ContentState& state = m_context.contentBloc->state();
        m_usedChannels = state.channels;
        m_usedCategories = state.channelCategories;
    }
    m_allCategories = m_usedCategories;
    // The Live TV page's "all" list in its sort, without the channels of hidden categories.
    const QStringList hidden = m_storage.getLockedCategories(ContentsType::channel);
    const QSet<QString> hiddenIds(hidden.cbegin(), hidden.cend());
    ChannelList shown;
    shown.reserve(m_usedChannels.size());
    for (const auto& channel : std::as_const(m_usedChannels))
        if (!hiddenIds.contains(channel->categoryId))
            shown.append(channel);
    ChannelListModel sorted;
    sorted.setSortType(channel_place::validSort(m_storage.get(store_keys::SORT_CHANNEL_TYPE)));
    sorted.setRecords(std::move(shown));
    const GuideStore* guide = store();
    m_hasGuide = false;
    m_allRows.reserve(sorted.count());
    for (int i = 0, n = sorted.count(); i < n; ++i) {
        GuideChannelRows::Row row;
        row.channel = sorted.recordAt(i);
        row.key = row.channel->id;
        row.number = i + 1;
        row.hasGuide = guide && guide->hasGuide(row.key);
        row.adult = m_column->channelAsksPin(*row.channel, m_allCategories);
        m_hasGuide = m_hasGuide || row.hasGuide;
        m_allRows.append(std::move(row));
    }
}

void GuideGridModel::buildFilters() {
    QList<GuideFilters::Filter> filters;
    filters.append({GuideFilters::Kind::All, AppLocalizations::text("all"), {}, false});
    filters.append({GuideFilters::Kind::Favourites, AppLocalizations::text("favorite"), {}, false});
    // The column's categories in its order, hidden ones left out, with at least one row.
    QSet<QString> used;
    for (const auto& row : std::as_const(m_allRows))
        used.insert(row.channel->categoryId);
    const CategoryList column =
        CategoryColumnModel::unsearched(m_storage, kColumn, m_allCategories);
    for (const auto& category : column) {
        if (isSpecial(category->id) || !used.contains(category->id))
            continue;
        filters.append({GuideFilters::Kind::Category, category->title, category->id,
                        UtilRepository::isAdult(category->title)});
    }
    filters.append(
        {GuideFilters::Kind::WithGuide, AppLocalizations::text("guide_with_guide"), {}, false});
    m_filters->setFilters(std::move(filters));
}

void GuideGridModel::buildDays() {
    const qint64 today = localMidnight(m_now);
    QList<GuideDays::Day> days;
    // A day is shown when one of a few channels with a guide has a programme in it.
    QStringList probes;
    for (const auto& row : std::as_const(m_allRows)) {
        if (row.hasGuide)
            probes.append(row.key);
        if (probes.size() >= DAY_PROBES)
            break;
    }
    const GuideStore* guide = store();
    QDate date = QDateTime::fromSecsSinceEpoch(today).date().addDays(-DAYS_BACK);
    const QLocale locale;
    for (int i = -DAYS_BACK; i <= DAYS_AHEAD; ++i, date = date.addDays(1)) {
        const qint64 start = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
        const qint64 stop = nextLocalMidnight(start);
        bool stored = i == 0;
        for (int p = 0; !stored && guide && p < probes.size(); ++p)
            stored = !guide->programmes(probes[p], start, stop, 1).isEmpty();
        if (!stored)
            continue;
        GuideDays::Day day;
        day.dayStart = start;
        day.today = i == 0;
        day.label = i == 0 ? AppLocalizations::text("guide_today")
                           : locale.dayName(date.dayOfWeek(), QLocale::ShortFormat) +
                                 QLatin1Char(' ') + QString::number(date.day());
        days.append(std::move(day));
    }
    m_days->setDays(days);
    const qint64 start = days.first().dayStart;
    const qint64 end = nextLocalMidnight(days.last().dayStart);
    if (start != m_windowStart || end != m_windowEnd) {
        m_windowStart = start;
        m_windowEnd = end;
    }
    emit windowChanged();
}

const GuideFilters::Filter* GuideGridModel::currentFilter() const {
    return m_filterIndex >= 0 && m_filterIndex < m_filters->count() ? &m_filters->at(m_filterIndex)
                                                                    : nullptr;
}

void GuideGridModel::setFilterIndex(int index) {
    if (index < 0 || index >= m_filters->count() || index == m_filterIndex)
        return;
    auto choose = [this, index](bool unlocked) {
        const QString keep = focusKey();
        m_filterIndex = index;
        m_filterUnlocked = unlocked;
        emit filterChanged();
        applyFilter(keep);
    };
    if (!m_filters->at(index).adult) {
        choose(false);
        return;
    }
    m_util.showLockAlert(m_context, [self = QPointer(this), index, choose] {
        if (self && index < self->m_filters->count())
            choose(true);
    });
}

void GuideGridModel::applyFilter(const QString& keepKey) {
    const GuideFilters::Filter* filter = currentFilter();
    QList<GuideChannelRows::Row> rows;
    const GuideFilters::Kind kind = filter ? filter->kind : GuideFilters::Kind::All;
    for (const auto& row : std::as_const(m_allRows)) {
        bool keep = true;
        switch (kind) {
        case GuideFilters::Kind::All:
            break;
        case GuideFilters::Kind::Favourites:
            keep = row.channel->liked;
            break;
        case GuideFilters::Kind::Category:
            keep = row.channel->categoryId == filter->categoryId;
            break;
        case GuideFilters::Kind::WithGuide:
            keep = row.hasGuide;
            break;
        }
        if (keep)
            rows.append(row);
    }
    m_rows->setRows(std::move(rows));
    // The page is read anew for the new rows.
    m_page = Page{};
    m_cells->setCells({});
    m_focusedCell = -1;
    int focus = m_rows->indexOf(keepKey);
    if (focus < 0)
        focus = m_rows->count() > 0 ? 0 : -1;
    const qint64 time =
        m_focusTime > 0 ? std::clamp(m_focusTime, m_windowStart, m_windowEnd - 1) : m_now;
    setFocus(focus, time, time);
    if (m_viewport.lastRow >= m_viewport.firstRow)
        setViewport(m_viewport.firstRow, m_viewport.lastRow, m_viewport.from, m_viewport.to);
}

// ---- cells

QList<GuideCells::Cell> GuideGridModel::rowCells(int row, qint64 from, qint64 to) const {
    QList<GuideCells::Cell> cells;
    from = std::max(from, m_windowStart);
    to = std::min(to, m_windowEnd);
    if (row < 0 || row >= m_rows->count() || from >= to)
        return cells;
    const GuideChannelRows::Row& channel = m_rows->at(row);
    const GuideStore* guide = store();
    QList<std::shared_ptr<ProgramModel>> programmes;
    if (guide && channel.hasGuide)
        programmes = guide->programmes(channel.key, from, to, PAGE_LIMIT);
    auto gap = [&](qint64 start, qint64 stop) {
        GuideCells::Cell cell;
        cell.row = row;
        cell.start = start;
        cell.stop = stop;
        // A channel without a guide shows its name across the grid.
        cell.title = channel.hasGuide ? QString() : QString(channel.channel->title);
        markCell(cell);
        cells.append(std::move(cell));
    };
    // Where the cells so far end: a gap runs from there to the next programme.
    qint64 edge = from;
    for (qsizetype i = 0; i < programmes.size(); ++i) {
        const auto& programme = programmes[i];
        // The same start twice: the first one stays.
        if (i > 0 && programme->startTime <= programmes[i - 1]->startTime)
            continue;
        // Overlapping programmes: the later start cuts the earlier one.
        qint64 stop = programme->stopTime;
        for (qsizetype j = i + 1; j < programmes.size(); ++j) {
            if (programmes[j]->startTime > programme->startTime) {
                stop = std::min(stop, programmes[j]->startTime);
                break;
            }
        }
        // Clipped to the axis only, so that a cell keeps its place from page to page.
        const qint64 start = std::max(programme->startTime, m_windowStart);
        stop = std::min(stop, m_windowEnd);
        if (stop <= start || stop <= from)
            continue;
        if (start > edge)
            gap(edge, start);
        GuideCells::Cell cell;
        cell.row = row;
        cell.start = start;
        cell.stop = stop;
        cell.title = programme->title;
        cell.programme = programme;
        markCell(cell);
        cells.append(std::move(cell));
        edge = std::max(edge, stop);
    }
    if (edge < to)
        gap(edge, to);
    return cells;
}

void GuideGridModel::markCell(GuideCells::Cell& cell) const {
    const qint64 start = cell.programme ? cell.programme->startTime : cell.start;
    const qint64 stop = cell.programme ? cell.programme->stopTime : cell.stop;
    cell.onAir = cell.programme && start <= m_now && m_now < stop;
    cell.past = cell.programme && stop <= m_now;
    cell.future = cell.programme && start > m_now;
    const bool archived =
        cell.row >= 0 && cell.row < m_rows->count() && m_rows->at(cell.row).channel->tvArchived;
    cell.archive = cell.past && archived;
    const QString key =
        cell.row >= 0 && cell.row < m_rows->count() ? m_rows->at(cell.row).key : QString();
    cell.reminder = cell.future && m_sources.reminders && m_sources.reminders->has(key, start);
    cell.focused = cell.row == m_focusRow && cell.start < m_focusStop && cell.stop > m_focusStart;
}

void GuideGridModel::readPage(int firstRow, int lastRow, qint64 from, qint64 to) {
    QList<GuideCells::Cell> cells;
    // A scroll across channels keeps the hours: the rows both pages hold are not read again.
    const bool sameHours =
        m_page.lastRow >= m_page.firstRow && m_page.from == from && m_page.to == to;
    const QList<GuideCells::Cell>& held = m_cells->all();
    qsizetype next = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        if (sameHours && row >= m_page.firstRow && row <= m_page.lastRow) {
            while (next < held.size() && held[next].row < row)
                ++next;
            for (; next < held.size() && held[next].row == row; ++next)
                cells.append(held[next]);
            continue;
        }
        cells.append(rowCells(row, from, to));
    }
    m_page = Page{firstRow, lastRow, from, to};
    m_cells->setCells(std::move(cells));
    m_focusedCell = -1;
    for (int i = 0; i < m_cells->count(); ++i)
        if (m_cells->at(i).focused)
            m_focusedCell = i;
}

void GuideGridModel::setViewport(int firstRow, int lastRow, qint64 from, qint64 to) {
    m_viewport = Page{firstRow, lastRow, from, to};
    const int last = m_rows->count() - 1;
    if (last < 0 || m_windowEnd <= m_windowStart) {
        m_page = Page{};
        m_cells->setCells({});
        return;
    }
    firstRow = std::clamp(firstRow, 0, last);
    lastRow = std::clamp(lastRow, firstRow, last);
    from = std::clamp(from, m_windowStart, m_windowEnd);
    to = std::clamp(to, from, m_windowEnd);
    if (m_page.contains(firstRow, lastRow, from, to))
        return;
    readPage(std::max(0, firstRow - ROW_MARGIN), std::min(last, lastRow + ROW_MARGIN),
             std::max(m_windowStart, from - TIME_MARGIN), std::min(m_windowEnd, to + TIME_MARGIN));
}

void GuideGridModel::refreshCells() {
    const Page page = m_page;
    m_page = Page{};
    if (page.lastRow >= page.firstRow)
        readPage(page.firstRow, std::min(page.lastRow, m_rows->count() - 1), page.from, page.to);
    setFocus(m_focusRow, m_focusTime, m_focusTime);
}

void GuideGridModel::remark() {
    m_focusedCell = -1;
    for (int i = 0; i < m_cells->count(); ++i) {
        GuideCells::Cell cell = m_cells->at(i);
        markCell(cell);
        m_cells->updateCell(i, cell);
        if (cell.focused)
            m_focusedCell = i;
    }
    markCell(m_focusCell);
}

void GuideGridModel::tick() {
    const qint64 now = wallNow();
    if (now == m_now)
        return;
    const qint64 oldDay = localMidnight(m_now);
    m_now = now;
    emit nowChanged();
    if (localMidnight(now) != oldDay) {
        buildDays();
        refreshCells();
    } else {
        remark();
    }
    emit focusChanged(); // the details' on-air and past marks
}

// ---- focus

GuideCells::Cell GuideGridModel::cellAt(int row, qint64 time) const {
    GuideCells::Cell none;
    none.row = -1;
    if (row < 0 || row >= m_rows->count() || m_windowEnd <= m_windowStart)
        return none;
    time = std::clamp(time, m_windowStart, m_windowEnd - 1);
    const bool guided = m_rows->at(row).hasGuide;
    // A channel without a guide is one cell across the grid.
    const qint64 from = guided ? time - FOCUS_REACH : m_windowStart;
    const qint64 to = guided ? time + FOCUS_REACH : m_windowEnd;
    const QList<GuideCells::Cell> cells = rowCells(row, from, to);
    for (const auto& cell : cells)
        if (cell.start <= time && time < cell.stop)
            return cell;
    return none;
}

void GuideGridModel::setFocus(int row, qint64 time, qint64 keepTime) {
    GuideCells::Cell cell = row >= 0 ? cellAt(row, time) : GuideCells::Cell{};
    if (row < 0 || cell.row < 0) {
        m_focusRow = -1;
        m_focusCell = GuideCells::Cell{};
        m_focusCell.row = -1;
        m_focusStart = m_focusStop = 0;
    } else {
        m_focusRow = row;
        m_focusCell = cell;
        m_focusStart = cell.start;
        m_focusStop = cell.stop;
    }
    m_focusTime = keepTime;
    remark();
    emit focusChanged();
}

void GuideGridModel::moveLeft() {
    if (m_focusRow < 0 || m_focusStart <= m_windowStart)
        return;
    const GuideCells::Cell cell = cellAt(m_focusRow, m_focusStart - 1);
    setFocus(m_focusRow, m_focusStart - 1, cell.row < 0 ? m_focusTime : cell.start);
}

void GuideGridModel::moveRight() {
    if (m_focusRow < 0 || m_focusStop >= m_windowEnd)
        return;
    const qint64 next = m_focusStop;
    setFocus(m_focusRow, next, next);
}

void GuideGridModel::moveUp() {
    if (m_focusRow > 0)
        setFocus(m_focusRow - 1, m_focusTime, m_focusTime);
}

void GuideGridModel::moveDown() {
    if (m_focusRow >= 0 && m_focusRow + 1 < m_rows->count())
        setFocus(m_focusRow + 1, m_focusTime, m_focusTime);
}

void GuideGridModel::pageUp(int rows) {
    if (m_focusRow > 0)
        setFocus(std::max(0, m_focusRow - std::max(1, rows)), m_focusTime, m_focusTime);
}

void GuideGridModel::pageDown(int rows) {
    const int last = m_rows->count() - 1;
    if (m_focusRow >= 0 && m_focusRow < last)
        setFocus(std::min(last, m_focusRow + std::max(1, rows)), m_focusTime, m_focusTime);
}

void GuideGridModel::goNow() {
    setFocus(std::max(m_focusRow, m_rows->count() > 0 ? 0 : -1), m_now, m_now);
}

void GuideGridModel::jumpTo(qint64 dayStart, int hour) {
    const QDate date = QDateTime::fromSecsSinceEpoch(dayStart).date();
    const qint64 time =
        std::clamp(QDateTime(date, QTime(std::clamp(hour, 0, 23), 0)).toSecsSinceEpoch(),
                   m_windowStart, std::max(m_windowStart, m_windowEnd - 1));
    setFocus(std::max(m_focusRow, m_rows->count() > 0 ? 0 : -1), time, time);
}

void GuideGridModel::focusAt(int row, qint64 time) {
    if (row < 0 || row >= m_rows->count())
        return;
    setFocus(row, time, std::clamp(time, m_windowStart, std::max(m_windowStart, m_windowEnd - 1)));
}

void GuideGridModel::focusChannel(const QString& channelKey) {
    const int row = m_rows->indexOf(channelKey);
    setFocus(row >= 0 ? row : (m_rows->count() > 0 ? 0 : -1), m_now, m_now);
}

GuideCellDetails GuideGridModel::details() const {
    GuideCellDetails details;
    if (m_focusRow < 0 || m_focusRow >= m_rows->count())
        return details;
    const GuideChannelRows::Row& row = m_rows->at(m_focusRow);
    details.channelName = row.channel->title;
    const auto& programme = m_focusCell.programme;
    details.gap = !programme;
    if (!programme) {
        details.title = details.channelName;
        return details;
    }
    details.title = programme->title;
    details.timeText =
        timeLabel(programme->startTime) + QStringLiteral(" - ") + timeLabel(programme->stopTime);
    details.subTitle = programme->subTitle;
    details.description = programme->description;
    details.category = programme->category;
    details.episode = programme->episode;
    details.icon = programme->icon;
    details.onAir = m_focusCell.onAir;
    details.past = m_focusCell.past;
    details.archive = m_focusCell.archive;
    details.future = m_focusCell.future;
    details.reminder = m_focusCell.reminder;
    return details;
}

// ---- choosing

bool GuideGridModel::filterUnlocksAdult() const {
    return m_filterUnlocked;
}

void GuideGridModel::openChannel(int row, std::function<void()> open) {
    const GuideChannelRows::Row& channel = m_rows->at(row);
    if (!channel.adult || filterUnlocksAdult() || m_unlocked.contains(channel.key)) {
        open();
        return;
    }
    const QString key = channel.key;
    m_util.showLockAlert(m_context, [self = QPointer(this), key, open = std::move(open)] {
        if (!self)
            return;
        self->m_unlocked.insert(key);
        open();
    });
}

void GuideGridModel::activate() {
    if (m_focusRow < 0 || m_focusRow >= m_rows->count())
        return;
    const GuideCells::Cell cell = m_focusCell;
    const GuideChannelRows::Row& row = m_rows->at(m_focusRow);
    const QString key = row.key;
    // A gap over now plays the channel live as well: the channel runs, its guide is unknown.
    const bool live = cell.onAir || (cell.gap() && cell.start <= m_now && m_now < cell.stop);
    if (live) {
        openChannel(m_focusRow, [self = QPointer(this), key] {
            if (!self)
                return;
            if (self->m_playingKey == key) {
                emit self->fullScreenRequested(key);
            } else {
                self->setPlayingKey(key);
                emit self->playRequested(key);
            }
        });
    } else if (cell.archive) {
        const qint64 start = cell.programme->startTime;
        const qint64 stop = cell.programme->stopTime;
        openChannel(m_focusRow, [self = QPointer(this), key, start, stop] {
            if (self)
                emit self->catchUpRequested(key, start, stop);
        });
    } else if (cell.future && m_sources.reminders) {
        Reminder reminder;
        reminder.channelKey = key;
        reminder.channelName = row.channel->title;
        reminder.title = cell.programme->title;
        reminder.start = cell.programme->startTime;
        reminder.stop = cell.programme->stopTime;
        const bool set = m_sources.reminders->toggle(reminder);
        emit reminderToggled(key, reminder.start, set);
    }
}

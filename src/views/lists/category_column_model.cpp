#include "category_column_model.h"

#include "category_order.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/store_keys.h"

#include <QPointer>
#include <QSet>

namespace {

bool isSpecial(const QString& id) {
    return id == special_category::ALL || id == special_category::RECENT ||
           id == special_category::FAVORITES || id == special_category::CONTINUE_WATCHING;
}

} // namespace

CategoryColumnModel::CategoryColumnModel(StorageRepository& storage, UtilRepository& util,
                                         ScreenContext context, Rules rules, QObject* parent)
    : CategoryListModel(parent)
    , m_storage(storage)
    , m_util(util)
    , m_context(context)
    , m_rules(rules)
    , m_hidden(storage.getLockedCategories(rules.kind)) {}

CategoryList CategoryColumnModel::unsearched(const StorageRepository& storage, const Rules& rules,
                                             const CategoryList& categories) {
    QStringList order;
    const QStringList stored = rules.specialsLead && !categories.isEmpty()
                                   ? storage.get(store_keys::categoryOrder(rules.kind))
                                   : QStringList();
    return arrange(categories, rules, stored, storage.getLockedCategories(rules.kind), {}, &order);
}

CategoryList CategoryColumnModel::arrange(const CategoryList& categories, const Rules& rules,
                                          const QStringList& stored, const QStringList& hidden,
                                          const Search& search, QStringList* order) {
    CategoryList ordered;
    if (rules.specialsLead) {
        ordered = category_order::apply(categories, stored, order);
    } else {
        ordered = categories;
        order->clear();
        for (const auto& category : categories)
            order->append(category->id);
    }
    CategoryList shown;
    const QString needle = search.text.toLower();
    if (needle.isEmpty()) {
        shown = ordered;
    } else {
        // Named like the text first (none of the specials that list everything), then the
        // category of every match.
        QSet<QString> kept;
        for (const auto& category : std::as_const(ordered)) {
            if (category->id != special_category::ALL && category->id != special_category::RECENT &&
                category->id != special_category::FAVORITES &&
                category->title.toLower().contains(needle)) {
                shown.append(category);
                kept.insert(category->id);
            }
        }
        for (const QString& id : search.categoryIds) {
            if (kept.contains(id))
                continue;
            kept.insert(id);
            const auto known = std::find_if(ordered.cbegin(), ordered.cend(),
                                            [&](const auto& c) { return c->id == id; });
            if (known != ordered.cend())
                shown.append(*known);
            else if (rules.namesUnknown)
                shown.append(CategoryModel::make(id, QStringLiteral("Unknown-") + id));
        }
    }
    // Hidden categories leave the column; their items stay under the special ones.
    if (!hidden.isEmpty())
        shown.removeIf([&hidden](const auto& c) { return hidden.contains(c->id); });
    return shown;
}

void CategoryColumnModel::setKind(ContentsType kind) {
    m_rules.kind = kind;
    m_hidden = m_storage.getLockedCategories(kind);
    m_category.reset();
    m_unlocked.reset();
    m_selected = -1;
    announceSelection();
}

void CategoryColumnModel::show(const CategoryList& categories, Counts counts,
                               const Search& search) {
    const QStringList stored = m_rules.specialsLead && !categories.isEmpty()
                                   ? m_storage.get(store_keys::categoryOrder(m_rules.kind))
                                   : QStringList();
    m_search = search;
    const CategoryList shown = arrange(categories, m_rules, stored, m_hidden, search, &m_order);

    int& selected = m_selected;
    if (!shown.isEmpty()) {
        if (m_rules.specialsLead) {
            if (selected < 0)
                selected = search.text.isEmpty() && shown.size() >= 2 ? 1 : 0;
            else if (selected >= shown.size())
                selected = 0;
        } else if (selected < 0) {
            selected = 0;
        }
    }
    m_category = selected >= 0 && selected < shown.size() ? shown[selected] : nullptr;
    // A search or a new list can put another category in the chosen place: the PIN given for
    // one category unlocks only that one.
    if (m_category != m_unlocked)
        m_unlocked.reset();
    if (shown != m_shown) {
        m_shown = shown;
        setRecords(m_shown, searched(std::move(counts)));
    } else {
        setCounts(searched(std::move(counts)));
    }
    announceSelection();
}

void CategoryColumnModel::showCounts(Counts counts) {
    setCounts(searched(std::move(counts)));
}

CategoryListModel::Counts CategoryColumnModel::searched(Counts counts) const {
    const QString needle = m_search.text.toLower();
    if (needle.isEmpty())
        return counts;
    for (const auto& category : m_shown)
        if (!isSpecial(category->id) && !category->title.toLower().contains(needle))
            counts.insert(category->id, m_search.counts.value(category->id));
    return counts;
}

void CategoryColumnModel::choose(int index) {
    m_category = index >= 0 && index < m_shown.size() ? m_shown[index] : nullptr;
    m_unlocked.reset();
    m_selected = index;
}

void CategoryColumnModel::announceSelection() {
    if (m_selected == m_announced)
        return;
    m_announced = m_selected;
    emit selectedIndexChanged();
}

QStringList CategoryColumnModel::shownIds() const {
    QStringList ids;
    ids.reserve(m_shown.size());
    for (const auto& category : m_shown)
        ids.append(category->id);
    return ids;
}

void CategoryColumnModel::click(int index) {
    if (index < 0 || index >= m_shown.size())
        return;
    const std::shared_ptr<CategoryModel> category = m_shown[index];
    if (!UtilRepository::isAdult(category->title)) {
        emit chosen(index);
        return;
    }
    m_util.showLockAlert(m_context, [self = QPointer(this), index, category] {
        if (!self)
            return;
        emit self->chosen(index);
        if (self->m_category == category)
            self->m_unlocked = category;
    });
}

bool CategoryColumnModel::channelAsksPin(const ChannelModel& channel,
                                         const CategoryList& all) const {
    if (m_category && UtilRepository::isAdult(m_category->title))
        return false;
    const auto own = std::find_if(all.cbegin(), all.cend(),
                                  [&](const auto& c) { return c->id == channel.categoryId; });
    return own != all.cend() &&
           (UtilRepository::isAdult((*own)->title) || UtilRepository::isAdult(channel.title));
}

void CategoryColumnModel::openChannel(const ChannelModel& channel, const CategoryList& all,
                                      std::function<void()> open) {
    if (channelAsksPin(channel, all))
        m_util.showLockAlert(m_context, std::move(open));
    else if (open)
        open();
}

bool CategoryColumnModel::isMovable(int index) const {
    return m_rules.specialsLead && index >= FIRST_MOVABLE && index < m_shown.size();
}

void CategoryColumnModel::move(int from, int to) {
    if (!isMovable(from) || !isMovable(to) || from == to)
        return;
    const QString id = m_shown[from]->id;
    const qsizetype at = m_order.indexOf(m_shown[to]->id);
    if (at < 0 || !m_order.removeOne(id))
        return;
    m_order.insert(std::min(at, m_order.size()), id);
    m_storage.set(store_keys::categoryOrder(m_rules.kind), m_order);
    emit moved(to);
}

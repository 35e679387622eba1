#pragma once

#include "category_list_model.h"
#include "models/content_lists.h"
#include "shared/screen_context.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class StorageRepository;
class UtilRepository;

// The category column of a browsing page: which of the kind's categories it shows and in
// what order (the user's stored order, without the hidden ones, narrowed by a search), which
// one is chosen, the PIN an adult entry asks for before it is chosen, and the entries that
// move by dragging. The page decides what choosing an entry shows (chosen) and rebuilds after
// a move (moved).
class CategoryColumnModel : public CategoryListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its page")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    // Positions 0 to 2 hold the special categories, which stay in place.
    static constexpr int FIRST_MOVABLE = 3;

    struct Rules {
        // Whose hidden categories leave the column and whose stored order applies.
        ContentsType kind = ContentsType::channel;
        // The kind's three special entries lead the column: the user's stored order applies,
        // the entries after them move by dragging, "all" (the second) is chosen first unless
        // a search runs, and a choice beyond the end goes back to the first entry. Otherwise
        // the column is shown as given, nothing moves, the first entry is chosen first and a
        // choice beyond the end chooses nothing.
        bool specialsLead = true;
        // A search match of a category the lists do not name shows an entry
        // "Unknown-<id>" rather than none.
        bool namesUnknown = false;
    };

    // What a search narrows the column to: the categories of its matches in the order of the
    // matches (a run of one category counted once), and the matches per category.
    struct Search {
        QString text;
        QStringList categoryIds;
        Counts counts;

        // Of a list model's rows (ChannelListModel, ContentListModel) filtered by `text`.
        template <class Matches> static Search of(const QString& text, const Matches& matches) {
            Search search{text, {}, {}};
            CountsByText byId;
            const SharedText* previous = nullptr;
            for (int row = 0, n = matches.count(); row < n; ++row) {
                // The list holds the records: their texts outlive the loop.
                const SharedText& id = matches.recordAt(row)->categoryId;
                ++byId[id.utf8()];
                if (previous && id == *previous)
                    continue;
                previous = &id;
                search.categoryIds.append(id);
            }
            search.counts = byText(byId);
            return search;
        }
    };

    CategoryColumnModel(StorageRepository& storage, UtilRepository& util, ScreenContext context,
                        Rules rules, QObject* parent = nullptr);

    // The column of `categories` as a page opened now shows it without a search.
    static CategoryList unsearched(const StorageRepository& storage, const Rules& rules,
                                   const CategoryList& categories);

    // Another kind (movies or series): the hidden categories and the order are the new
    // kind's, and nothing is chosen.
    void setKind(ContentsType kind);

    // Shows `categories` (the kind's, the special ones first) under the rules; `counts` are
    // the items per category without a search. A category whose title does not match the
    // search counts its matches only.
    void show(const CategoryList& categories, Counts counts, const Search& search = {});
    // New counts for the entries shown, under the search last shown.
    void showCounts(Counts counts);
    // Takes `index` as the chosen entry; the next show() keeps it within the entries and
    // announces it.
    void choose(int index);

    int selectedIndex() const { return m_selected; }
    // The chosen category; null while nothing is shown.
    std::shared_ptr<CategoryModel> selected() const { return m_category; }
    // Whether the chosen category was opened with the PIN (a search or new lists that put
    // another category in its place take that back).
    bool chosenWithPin() const { return m_category && m_category == m_unlocked; }
    const CategoryList& shown() const { return m_shown; }
    QStringList shownIds() const;
    // The ids of every category of the kind in the order in force.
    QStringList order() const { return m_order; }

    // Whether opening `channel` from the chosen category asks for the PIN: never inside an
    // adult chosen category (its PIN was given), otherwise when the channel's own category
    // (looked up in `all`, so hidden ones count) or its name is adult; a channel of an unknown
    // category never asks.
    bool channelAsksPin(const ChannelModel& channel, const CategoryList& all) const;
    // Runs `open` at once, or after the right PIN when the channel asks for it.
    void openChannel(const ChannelModel& channel, const CategoryList& all,
                     std::function<void()> open);

    // A tap or Enter on an entry: an adult one asks for the PIN first, then it is chosen.
    Q_INVOKABLE void click(int index);
    // Whether the entry at `index` may be dragged or dropped upon.
    Q_INVOKABLE bool isMovable(int index) const;
    // Drops the entry at `from` onto the entry at `to`: the moved id takes the place the
    // target's id held in the order, which is stored.
    Q_INVOKABLE void move(int from, int to);

signals:
    void selectedIndexChanged();
    // An entry was clicked and, when adult, unlocked: the page chooses it.
    void chosen(int index);
    // The order was stored with the moved entry at `to`: the page rebuilds and chooses it.
    void moved(int to);

private:
    static CategoryList arrange(const CategoryList& categories, const Rules& rules,
                                const QStringList& stored, const QStringList& hidden,
                                const Search& search, QStringList* order);
    Counts searched(Counts counts) const;
    void announceSelection();

    StorageRepository& m_storage;
    UtilRepository& m_util;
    ScreenContext m_context;
    Rules m_rules;
    QStringList m_hidden;
    QStringList m_order;
    CategoryList m_shown;
    Search m_search;
    int m_selected = -1;
    // What selectedIndexChanged last told.
    int m_announced = -1;
    std::shared_ptr<CategoryModel> m_category;
    // The chosen category when it was opened with the PIN.
    std::shared_ptr<CategoryModel> m_unlocked;
};

#pragma once

#include "models/category_model.h"
#include "models/content_lists.h"
#include "models/content_model.h"
#include "shared/screen_context.h"
#include "views/app_services.h"
#include "views/lists/category_column_model.h"
#include "views/lists/content_list_model.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class StorageRepository;
class UtilRepository;

// The movies or series browser: the category column, the poster grid, the search text and the
// sort choice. Its lists are recomputed from the content state's lists (not kept in sync), on
// a change of category, search, kind, order of the column, or of the lists themselves; marks
// changed on the shared records repaint their rows without a recompute.
class ContentScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool series READ series WRITE setSeries NOTIFY kindChanged)
    Q_PROPERTY(CategoryColumnModel* categories READ categories CONSTANT)
    Q_PROPERTY(ContentListModel* contents READ contents CONSTANT)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedContentIndex READ selectedContentIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(int sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    explicit ContentScreenModel(QObject* parent = nullptr);
    ContentScreenModel(StorageRepository& storage, UtilRepository& util, ScreenContext context,
                       OpenContent opener, QObject* parent = nullptr);

    bool series() const { return m_kind == ContentsType::series; }
    // A change of kind keeps the page: the search, the selection and the hidden categories
    // start over for the new kind.
    void setSeries(bool series);
    ContentsType kind() const { return m_kind; }

    CategoryColumnModel* categories() const { return m_categories; }
    ContentListModel* contents() const { return m_contents; }
    int selectedCategoryIndex() const { return m_categories->selectedIndex(); }
    int selectedContentIndex() const { return m_selectedContent; }
    QString selectedTitle() const { return m_selectedTitle; }
    QString searchText() const { return m_search; }
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order);
    bool loading() const { return m_loading; }

    // A category entry chosen (after its PIN).
    Q_INVOKABLE void selectCategory(int index);
    Q_INVOKABLE void selectContent(int index);
    // A tap on a tile: an item whose title or own category is adult asks for the PIN first,
    // unless the chosen category was opened with the PIN. Opens nothing while an item opened
    // before is still open.
    Q_INVOKABLE void openContent(int index);
    Q_INVOKABLE void setSearchText(const QString& text);
    // The page closes: the live selection and the search text are cleared.
    Q_INVOKABLE void leave();

signals:
    void kindChanged();
    void selectionChanged();
    void searchTextChanged();
    void sortOrderChanged();
    void loadingChanged();
    // A category was chosen: the grid goes back to its top and the entry takes the keyboard.
    void categoryChosen(int index);
    // The grid's rows were replaced in place (a search, an order, another list): it shows its
    // first tiles.
    void contentsReplaced();

private:
    void onState();
    // Recomputes the column and the grid; false when the lists could not be made.
    bool recompute();
    void showItems();
    bool ownCategoryIsAdult(const ContentModel& item) const;
    void goToDetail(std::shared_ptr<ContentModel> item);
    void openNow(std::shared_ptr<ContentModel> item);
    const CategoryList& stateCategories() const;
    const ContentList& stateItems() const;
    // The keys made with stateItems() on the loader's thread.
    std::shared_ptr<const ListKeys> stateKeys() const;

    StorageRepository& m_storage;
    UtilRepository& m_util;
    ScreenContext m_context;
    OpenContent m_opener;
    CategoryColumnModel* m_categories;
    ContentListModel* m_contents;
    // All items of the kind filtered by the search text: what a search keeps.
    ContentListModel* m_matches;

    ContentsType m_kind = ContentsType::movie;
    QString m_search;
    QString m_resumeId;
    int m_selectedContent = -1;
    QString m_selectedTitle;
    int m_sortOrder = 0;
    bool m_reload = true;
    bool m_loading = false;
    bool m_navigationAllowed = true;
    // The kind's lists the shown lists were made from.
    CategoryList m_usedCategories;
    ContentList m_usedItems;
    // What the grid shows now, so that a recompute with the same source keeps its keys.
    QString m_gridCategoryId;
    // The counts without a search: items per category and per mark.
    CategoryListModel::Counts m_markCounts;
    ContentList m_gridItems;
};

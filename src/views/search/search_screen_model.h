#pragma once

#include "models/content_lists.h"
#include "shared/screen_context.h"
#include "views/app_services.h"
#include "views/lists/channel_list_model.h"
#include "views/lists/content_list_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class GuideFlow;
class NavigationGuard;
class NowNextCache;
class StorageRepository;
class UtilRepository;

// Search over the playlist's channels, movies and series by title, in three rows. The home
// form is the home screen's first entry (with an empty text, an overview of everything); the
// page form is opened over another screen with a text and lists movies and series only. The
// rows are recomputed when the content state leaves loading and when the text or the order
// changes; a later change of the lists shows at the next such change.
class SearchScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Set by the page to the request it was pushed with (see open()).
    Q_PROPERTY(QVariant request READ request WRITE open)
    Q_PROPERTY(bool pageForm READ pageForm NOTIFY pageFormChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(int sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(ChannelListModel* channels READ channels CONSTANT)
    Q_PROPERTY(ContentListModel* movies READ movies CONSTANT)
    Q_PROPERTY(ContentListModel* series READ series CONSTANT)
    Q_PROPERTY(bool liveShown READ liveShown NOTIFY rowsChanged)
    Q_PROPERTY(bool moviesShown READ moviesShown NOTIFY rowsChanged)
    Q_PROPERTY(bool seriesShown READ seriesShown NOTIFY rowsChanged)
    Q_PROPERTY(int selectedKind READ selectedKind NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
public:
    // The rows, top to bottom; None is the search field.
    enum Kind { None, Channel, Movie, Series };
    Q_ENUM(Kind)

    // The form QML makes: its page sets `request` to the request it was pushed with.
    explicit SearchScreenModel(QObject* parent = nullptr);
    SearchScreenModel(StorageRepository& storage, UtilRepository& util, ScreenContext context,
                      OpenContent opener, bool pageForm, const QString& text,
                      QObject* parent = nullptr);

    // Shows the rows: the page form searching a SearchPageRequest's text, the home form
    // without one. Once; the form QML makes shows nothing before.
    void open(const QVariant& request);
    QVariant request() const { return m_request; }
    // Where the Live row reads the programmes on air; null for none.
    void setGuideFlow(GuideFlow* flow);

    bool pageForm() const { return m_pageForm; }
    QString searchText() const { return m_search; }
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order);
    bool loading() const { return m_loading; }
    ChannelListModel* channels() const { return m_channels; }
    ContentListModel* movies() const { return m_movies; }
    ContentListModel* series() const { return m_series; }
    bool liveShown() const { return !m_pageForm && m_channels->count() > 0; }
    bool moviesShown() const { return m_pageForm || m_movies->count() > 0; }
    bool seriesShown() const { return m_pageForm || m_series->count() > 0; }
    int selectedKind() const { return m_kind; }
    int selectedIndex() const { return m_index; }

    Q_INVOKABLE void setSearchText(const QString& text);
    // Selects a tile (None and -1 for the search field); `scroll` brings it into view.
    Q_INVOKABLE void selectItem(int kind, int index, bool scroll);
    // A key press (Qt::Key) on the screen; true when it did something.
    Q_INVOKABLE bool handleKey(int key);
    // Opens the selected kind's item at `index`: the PIN first when it or its category is
    // adult; nothing when its category is unknown.
    Q_INVOKABLE void onClickItem(int index);
    // A tap: selects the tile and opens it.
    Q_INVOKABLE void clickItem(int kind, int index);
    // The page form's Back: the live selection is cleared and the page closes.
    Q_INVOKABLE void goBack();

signals:
    void pageFormChanged();
    void searchTextChanged();
    void sortOrderChanged();
    void loadingChanged();
    void rowsChanged();
    void selectionChanged();
    // The rows were recomputed after a change of the order: the row list goes to its top.
    void orderApplied();
    // A tile was selected by the keyboard: the view scrolls it into view and gives it the keys.
    void itemSelected(int kind, int index, bool scroll);
    // The row of `kind` shows other tiles now (a search, an order, other lists).
    void rowReplaced(int kind);
    // The keyboard goes back to the search field.
    void searchFieldRequested();
    // The home form hands its place to another page (a screen table name).
    void openPageRequested(const QString& name);

private:
    // Everything but the first rows, which the public constructors or open() compute.
    struct Unopened {};
    SearchScreenModel(Unopened, StorageRepository& storage, UtilRepository& util,
                      ScreenContext context, OpenContent opener, bool pageForm, const QString& text,
                      QObject* parent);

    void onState();
    // Recomputes the three rows; false (the flag kept) when the lists could not be read.
    bool recompute();
    RecordListModel* row(int kind) const;
    int rowCount(int kind) const;
    // The next row below (+1) or above (-1) `kind` that has tiles; None when there is none.
    int nextRow(int kind, int step) const;
    void goToDetail(int kind, const void* record);
    QCoro::Task<void> openChannel(std::shared_ptr<ChannelModel> channel);

    StorageRepository& m_storage;
    UtilRepository& m_util;
    ScreenContext m_context;
    OpenContent m_opener;
    NavigationGuard* m_guard;
    bool m_pageForm;
    ChannelListModel* m_channels;
    ContentListModel* m_movies;
    ContentListModel* m_series;
    NowNextCache* m_nowNext = nullptr;
    QString m_search;
    int m_sortOrder = 0;
    int m_kind = None;
    int m_index = -1;
    bool m_reload = true;
    bool m_loading = false;
    bool m_openingChannel = false;
    bool m_opened = false;
    QVariant m_request;
};

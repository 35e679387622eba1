#pragma once

#include "menu_entry_list_model.h"
#include "shared/screen_context.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class UtilRepository;
class ContentRepository;
// The property's type must be complete where moc describes it.
Q_MOC_INCLUDE("blocs/content/content_bloc.h")

// The main screen: a collapsible menu (the entries of MenuEntry's table) and the content area
// it fills.
class HomeScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MenuEntryListModel* entries READ entries CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool menuExpanded READ menuExpanded WRITE setMenuExpanded NOTIFY menuExpandedChanged)
    Q_PROPERTY(bool menuShown READ menuShown WRITE setMenuShown NOTIFY menuShownChanged)
    Q_PROPERTY(QUrl contentUrl READ contentUrl NOTIFY contentChanged)
    Q_PROPERTY(int contentIndex READ contentIndex NOTIFY contentChanged)
    // The page already shown stays and only changes its entry (movies and series); any other
    // choice gets a fresh page, so that no page keeps a selection the menu has cleared.
    Q_PROPERTY(bool contentKept READ contentKept NOTIFY contentChanged)
    Q_PROPERTY(QList<QUrl> pageUrls READ pageUrls CONSTANT)
    Q_PROPERTY(ContentBloc* contentBloc READ contentBloc CONSTANT)
    Q_PROPERTY(QString loadProblemKey READ loadProblemKey NOTIFY loadProblemChanged)
    Q_PROPERTY(bool storedListsShown READ storedListsShown NOTIFY loadProblemChanged)
    // The page in the content area shows the playlist's lists, which the load problem is
    // about (not the settings or the playlist screen).
    Q_PROPERTY(bool showsLists READ showsLists NOTIFY contentChanged)
public:
    explicit HomeScreenModel(QObject* parent = nullptr);
    HomeScreenModel(UtilRepository& util, ContentRepository& content, ScreenContext context,
                    QObject* parent = nullptr);

    // Installs the close guard in place of the splash screen's.
    Q_INVOKABLE void start();
    // A menu entry (a MenuEntry::Index) chosen.
    Q_INVOKABLE void onClick(int index);
    Q_INVOKABLE void onExit();
    // A page asks to be replaced by another (a screen table name) in the content area.
    Q_INVOKABLE void openPage(const QString& name);
    // The reload entry: the start-up runs again and refreshes every list.
    Q_INVOKABLE void reload() { onClick(MenuEntry::Reload); }

    // Title key and icon file of each menu entry, top to bottom.
    MenuEntryListModel* entries() const { return m_entries; }
    int selectedIndex() const { return m_selectedIndex; }
    bool menuExpanded() const { return m_menuExpanded; }
    void setMenuExpanded(bool expanded);
    bool menuShown() const { return m_menuShown; }
    void setMenuShown(bool shown);
    QUrl contentUrl() const { return m_contentUrl; }
    // The pages whose types are read as soon as the home screen shows.
    static QList<QUrl> pageUrls();
    // The entry whose screen fills the content area.
    int contentIndex() const { return m_contentIndex; }
    bool contentKept() const { return m_contentKept; }
    // What the content pages show of the current playlist.
    ContentBloc* contentBloc() const;
    // The catalogue key of what went wrong in the last load (its lists came back empty or
    // short); empty when nothing did.
    QString loadProblemKey() const;
    // The lists shown are the stored ones, since the last load could not refresh them.
    bool storedListsShown() const;
    bool showsLists() const;

signals:
    void selectedIndexChanged();
    void menuExpandedChanged();
    void menuShownChanged();
    void contentChanged();
    void loadProblemChanged();

private:
    void showContent(int index);
    QCoro::Task<void> reloadAll();

    UtilRepository& m_util;
    ContentRepository& m_content;
    ScreenContext m_context;
    MenuEntryListModel* m_entries;
    int m_selectedIndex = 0;
    bool m_menuExpanded = false;
    bool m_menuShown = true;
    QUrl m_contentUrl;
    int m_contentIndex = -1;
    bool m_contentKept = false;
    QString m_loadProblemKey;
    bool m_storedListsShown = false;
};

#include "home_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "platform/window_controller.h"
#include "repositories/content_repository.h"
#include "repositories/util_repository.h"
#include "shared/navigator.h"
#include "shared/screen_table.h"
#include "views/app_services.h"

#include <QPointer>

HomeScreenModel::HomeScreenModel(QObject* parent)
    : HomeScreenModel(AppServices::current().util(), AppServices::current().content(),
                      AppServices::current().screenContext(), parent) {}

HomeScreenModel::HomeScreenModel(UtilRepository& util, ContentRepository& content,
                                 ScreenContext context, QObject* parent)
    : QObject(parent)
    , m_util(util)
    , m_content(content)
    , m_context(context)
    , m_entries(new MenuEntryListModel(this)) {
    showContent(MenuEntry::Home);
    if (m_context.contentBloc) {
        m_loadProblemKey = loadProblemKey();
        m_storedListsShown = storedListsShown();
        connect(m_context.contentBloc, &BlocBase::stateChanged, this, [this] {
            const QString key = loadProblemKey();
            if (key == m_loadProblemKey && storedListsShown() == m_storedListsShown)
                return;
            m_loadProblemKey = key;
            m_storedListsShown = storedListsShown();
            emit loadProblemChanged();
        });
    }
}

ContentBloc* HomeScreenModel::contentBloc() const {
    return m_context.contentBloc;
}

QString HomeScreenModel::loadProblemKey() const {
    if (!m_context.contentBloc)
        return {};
    return ::loadProblemKey(m_context.contentBloc->state().loadProblem);
}

bool HomeScreenModel::storedListsShown() const {
    return m_context.contentBloc && m_context.contentBloc->state().keptStoredLists;
}

void HomeScreenModel::start() {
    if (!m_context.window)
        return;
    // The window may keep the guard longer than this model lives, so the callback holds a QPointer
    // and does nothing once the model is gone.
    m_context.window->setCloseGuard([self = QPointer(this)] {
        if (self)
            self->onExit();
    });
}

void HomeScreenModel::onClick(int index) {
    if (!MenuEntry::row(index))
        return;
    setMenuExpanded(false);
    if (m_context.contentBloc) {
        m_context.contentBloc->clearSearch(false);
        m_context.contentBloc->clearSearch(true);
    }
    if (m_selectedIndex != index) {
        m_selectedIndex = index;
        emit selectedIndexChanged();
    }
    if (index == MenuEntry::Reload)
        reloadAll();
    else
        showContent(index);
}

namespace {
QUrl pageOf(const MenuEntry::Row& row) {
    return row.page ? screen_table::urlOf(QString::fromLatin1(row.page)) : QUrl();
}
} // namespace

QList<QUrl> HomeScreenModel::pageUrls() {
    QList<QUrl> urls;
    for (const MenuEntry::Row& row : MenuEntry::rows())
        if (row.preload)
            urls.append(pageOf(row));
    return urls;
}

bool HomeScreenModel::showsLists() const {
    for (const MenuEntry::Row& row : MenuEntry::rows())
        if (row.showsLists && m_contentUrl == pageOf(row))
            return true;
    return false;
}

void HomeScreenModel::showContent(int index) {
    const MenuEntry::Row& row = *MenuEntry::row(index);
    m_contentUrl = pageOf(row);
    m_contentIndex = index;
    m_contentKept = row.keepsPage;
    emit contentChanged();
}

void HomeScreenModel::openPage(const QString& name) {
    const QUrl url = screen_table::urlOf(name);
    if (url.isEmpty())
        return;
    m_contentUrl = url;
    m_contentKept = false;
    emit contentChanged();
}

QCoro::Task<void> HomeScreenModel::reloadAll() {
    // The stored lists stay until complete new ones replace them, so a panel that is down
    // leaves them on screen; the splash screen offers the way back to them.
    m_content.refreshNextLoad();
    if (m_context.navigator)
        m_context.navigator->replaceAll(QStringLiteral("SplashScreen"),
                                        {{QStringLiteral("reloading"), true}});
    co_return;
}

void HomeScreenModel::onExit() {
    m_util.showExitConfirmation(m_context);
}

// Like setMenuShown(), signals only a real change, so writing the same value back from a binding
// cannot start a loop.
void HomeScreenModel::setMenuExpanded(bool expanded) {
    if (m_menuExpanded == expanded)
        return;
    m_menuExpanded = expanded;
    emit menuExpandedChanged();
}

void HomeScreenModel::setMenuShown(bool shown) {
    if (m_menuShown == shown)
        return;
    m_menuShown = shown;
    emit menuShownChanged();
}

#include "detail_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "trailer_link.h"
#include "views/navigation/navigation_guard.h"

// A null item is replaced by a blank one, so the accessors can dereference m_item without a check.
DetailScreenModel::DetailScreenModel(ContentsType kind, std::shared_ptr<ContentModel> item,
                                     ScreenContext context, Services services, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_item(item ? std::move(item) : std::make_shared<ContentModel>())
    , m_context(context)
    , m_services(services)
    , m_guard(new NavigationGuard(context.navigator, this)) {
    // An M3U playlist has no panel to ask: the item's own record is all there is.
    m_loading = !appGlobals().session().isM3uPlaylist;
    m_liked = m_item->liked;
    // The item's own trailer serves until an answer is read; reading the facts overwrites it, even
    // with an empty text when the answer names none.
    m_facts.trailerId = m_item->trailer;
    connect(m_guard, &NavigationGuard::canNavigateChanged, this,
            &DetailScreenModel::canNavigateChanged);
}

DetailScreenModel::~DetailScreenModel() = default;

QString DetailScreenModel::itemId() const {
    return m_item->id;
}
QString DetailScreenModel::title() const {
    return m_item->title;
}
QString DetailScreenModel::poster() const {
    return m_item->icon;
}
bool DetailScreenModel::canNavigate() const {
    return m_guard->canNavigate();
}

bool DetailScreenModel::takeFacts(const JsonDocument& details) {
    const bool ok = DetailFacts::read(details, m_kind, poster(), m_facts);
    // Sent on failure too, because the facts read before the bad value are kept and must be drawn.
    emit changed();
    if (!ok)
        showToast(DETAILS_FAILED);
    return ok;
}

void DetailScreenModel::finishLoading() {
    m_loading = false;
    emit changed();
}

void DetailScreenModel::showToast(const QString& text) {
    m_services.util.showToast(m_context, text, 50);
}

void DetailScreenModel::toggleFavorite() {
    m_liked = !m_liked;
    emit changed();
    if (m_context.contentBloc)
        m_context.contentBloc->liked(m_kind, m_item->id, m_liked);
    // Said only once the mark is on disk; a failed write has its own message, and the mark
    // stays for this run. The toast may come after the screen has closed.
    const QString text = m_liked ? ADDED_TO_FAVORITE : REMOVED_FROM_FAVORITE;
    QCoro::connect(m_services.storage.dataSaved(store_keys::favorites(m_kind).name),
                   &m_context.dialogs,
                   [util = &m_services.util, context = m_context, text](bool saved) {
                       ScreenContext shown = context;
                       if (saved)
                           util->showToast(shown, text, 50);
                   });
}

void DetailScreenModel::openTrailer() {
    trailer_link::open(m_facts.trailerId);
}

void DetailScreenModel::back() {
    if (m_context.navigator)
        m_context.navigator->pop();
}

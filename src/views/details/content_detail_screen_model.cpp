#include "content_detail_screen_model.h"

#include "repositories/content_repository.h"
#include "shared/app_globals.h"
#include "shared/navigator.h"
#include "views/navigation/filmography_request.h"
#include "views/navigation/navigation_guard.h"
#include "views/navigation/page_opening.h"
#include "views/navigation/play_request.h"

#include <QPointer>

ContentDetailScreenModel::ContentDetailScreenModel(std::shared_ptr<ContentModel> movie,
                                                   ScreenContext context, Services services,
                                                   QObject* parent)
    : DetailScreenModel(ContentsType::movie, std::move(movie), context, services, parent)
    , m_cast(new CastListModel(this)) {}

void ContentDetailScreenModel::start() {
    if (m_started)
        return;
    // Set before loading, so a second call during the requests does not send them again.
    m_started = true;
    if (m_loading)
        load();
}

QCoro::Task<void> ContentDetailScreenModel::load() {
    QPointer<ContentDetailScreenModel> self(this);
    ContentRepository& content = m_services.content;
    const QString id = m_item->id;
    // Copied before the first wait, so the cast request uses the value the page started with even
    // if the item changes meanwhile.
    const QString tmdb = m_item->tmdb;
    const JsonDocument details = co_await content.getDetails(ContentsType::movie, id);
    if (!self)
        co_return;
    // Without usable details the cast is not requested, but loading still has to be ended here.
    if (!takeFacts(details)) {
        finishLoading();
        co_return;
    }
    const QList<std::shared_ptr<CastModel>> cast = co_await content.getCasts(tmdb);
    // Each wait needs its own check, as the page can close during either request.
    if (!self)
        co_return;
    if (!cast.isEmpty())
        m_cast->setRecords(cast);
    finishLoading();
}

void ContentDetailScreenModel::watchNow() {
    m_guard->open([this] {
        PlayRequest request;
        request.kind = ContentsType::movie;
        request.item.movie = m_item;
        openPage(*m_context.navigator, request);
    });
}

void ContentDetailScreenModel::openCast(int index) {
    const auto member = m_cast->recordAt(index);
    if (!member)
        return;
    m_guard->open([this, member] { openPage(*m_context.navigator, FilmographyRequest{member}); });
}

void ContentDetailScreenModel::selectCast(int index, bool scroll) {
    // Refusing these indexes stops the arrows at the ends: with 4 members, Right at 3 asks for 4
    // and the selection stays.
    if (index < 0 || index >= m_cast->count())
        return;
    m_selectedCast = index;
    m_castFocused = true;
    // Sent even when the index is unchanged, so a repeated Down scrolls the selected member into
    // view again.
    emit castSelectionChanged();
    if (scroll)
        emit scrollToCast(index);
}

void ContentDetailScreenModel::leaveCast() {
    m_castFocused = false;
    // Forgetting the index makes the next entry into the row start at the first member.
    m_selectedCast = -1;
    emit castSelectionChanged();
}

bool ContentDetailScreenModel::handleKey(int key) {
    // Checked ahead of the switch, so Escape is refused too while navigation is not allowed.
    if (!canNavigate())
        return false;
    const int first = 0;
    const int current = m_selectedCast;
    switch (key) {
    case Qt::Key_Escape:
        back();
        return true;
    case Qt::Key_Down:
        selectCast(current < 0 ? first : current, true);
        return true;
    case Qt::Key_Up:
        if (m_castFocused)
            leaveCast();
        return true;
    case Qt::Key_Left:
        // With nothing selected, Left and Right both begin at the first member.
        selectCast(current < 0 ? first : current - 1, true);
        return true;
    case Qt::Key_Right:
        selectCast(current < 0 ? first : current + 1, true);
        return true;
    case Qt::Key_Tab:
        // Tab toggles between the cast row and the rest of the page.
        if (m_castFocused)
            leaveCast();
        else
            selectCast(current < 0 ? first : current, true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter opens the selected member while the row has the focus, and otherwise plays the
        // movie.
        if (m_castFocused) {
            if (m_selectedCast >= 0)
                openCast(m_selectedCast);
        } else {
            watchNow();
        }
        return true;
    default:
        return false;
    }
}

#include "cast_movies_screen_model.h"

#include "repositories/content_repository.h"
#include "repositories/util_repository.h"
#include "shared/navigator.h"
#include "trailer_link.h"
#include "views/navigation/navigation_guard.h"
#include "views/navigation/search_page_request.h"

#include <QPointer>

// A null member is replaced by an empty CastModel, so name(), picture() and load() can read
// m_member without a check.
CastMoviesScreenModel::CastMoviesScreenModel(std::shared_ptr<CastModel> member,
                                             ScreenContext context, Services services,
                                             QObject* parent)
    : QObject(parent)
    , m_member(member ? std::move(member) : std::make_shared<CastModel>())
    , m_context(context)
    , m_services(services)
    , m_entries(new CastMovieListModel(this))
    , m_searchGuard(new NavigationGuard(m_context.navigator, this)) {}

QString CastMoviesScreenModel::voteText(const QString& voteAverage) {
    bool ok = false;
    const double vote = voteAverage.toDouble(&ok);
    return QString::number(ok ? vote : 0.0, 'f', 1);
}

void CastMoviesScreenModel::start() {
    if (m_started)
        return;
    m_started = true;
    load();
}

QCoro::Task<void> CastMoviesScreenModel::load() {
    // The screen may be destroyed while the request runs. The QPointer is then null, and no member
    // may be touched after the wait.
    QPointer<CastMoviesScreenModel> self(this);
    const QList<std::shared_ptr<CastMovieModel>> movies =
        co_await m_services.content.getMoviesOfCast(m_member->id);
    if (!self)
        co_return;
    m_entries->setRecords(movies);
    // Set directly instead of through select(), so that one changed() reports the selection and
    // the end of loading together.
    if (!movies.isEmpty())
        m_selected = 0;
    m_loading = false;
    emit changed();
}

std::shared_ptr<CastMovieModel> CastMoviesScreenModel::selected() const {
    return m_entries->recordAt(m_selected);
}

QString CastMoviesScreenModel::selectedTitle() const {
    const auto entry = selected();
    return entry ? entry->title : QString();
}
QString CastMoviesScreenModel::selectedIcon() const {
    const auto entry = selected();
    return entry ? entry->icon : QString();
}
QString CastMoviesScreenModel::selectedReleaseDate() const {
    const auto entry = selected();
    return entry ? entry->releaseDate : QString();
}
QString CastMoviesScreenModel::selectedVote() const {
    const auto entry = selected();
    return entry ? voteText(entry->voteAverage) : QString();
}
QString CastMoviesScreenModel::selectedOverview() const {
    const auto entry = selected();
    return entry ? entry->overview : QString();
}
bool CastMoviesScreenModel::selectedHasTrailer() const {
    const auto entry = selected();
    return entry && !entry->key.isEmpty();
}

void CastMoviesScreenModel::select(int index) {
    // Out-of-range indexes are ignored here, so callers may pass a neighbour's index unchecked.
    if (index < 0 || index >= m_entries->count() || index == m_selected)
        return;
    m_selected = index;
    emit changed();
}

void CastMoviesScreenModel::findMovie(int index) {
    if (index >= 0)
        select(index);
    const auto entry = selected();
    if (!entry || !m_context.navigator)
        return;
    m_searchGuard->open([&] {
        const SearchPageRequest request{entry->title};
        m_context.navigator->push(SearchPageRequest::screen(), request.pageProperties());
    });
}

void CastMoviesScreenModel::openTrailer() {
    if (const auto entry = selected())
        trailer_link::open(entry->key);
}

void CastMoviesScreenModel::back() {
    if (m_context.navigator)
        m_context.navigator->pop();
}

bool CastMoviesScreenModel::handleKey(int key) {
    if (key == Qt::Key_Escape) {
        back();
        return true;
    }
    // Without entries Escape is the one key handled; the others are reported as unused.
    if (m_entries->count() == 0)
        return false;
    const int current = m_selected < 0 ? 0 : m_selected;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Tab:
        // Reselecting the current entry changes nothing, but the key still counts as used.
        select(current);
        return true;
    case Qt::Key_Left:
        // The row does not wrap: Left at 0 asks for -1, and Right at the last of 5 entries asks
        // for 5. select() refuses both.
        select(m_selected < 0 ? 0 : m_selected - 1);
        return true;
    case Qt::Key_Right:
        select(m_selected < 0 ? 0 : m_selected + 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        findMovie();
        return true;
    default:
        return false;
    }
}

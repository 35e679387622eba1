#include "content_opener.h"

#include "blocs/episods/episods_bloc.h"
#include "movie_detail_request.h"
#include "navigation_guard.h"
#include "page_opening.h"
#include "series_detail_request.h"
#include "shared/app_globals.h"
#include "shared/navigator.h"

ContentOpener::ContentOpener(ScreenContext context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_guard(new NavigationGuard(context.navigator, this)) {
    connect(m_guard, &NavigationGuard::canNavigateChanged, this, &ContentOpener::canOpenChanged);
    connect(m_guard, &NavigationGuard::closed, this, &ContentOpener::closed);
}

bool ContentOpener::canOpen() const {
    return m_guard->canNavigate();
}

bool ContentOpener::open(ContentsType kind, std::shared_ptr<ContentModel> item) {
    if (!item || !m_context.navigator)
        return false;
    if (kind == ContentsType::movie)
        return m_guard->open([&] { openPage(*m_context.navigator, MovieDetailRequest{item}); });
    if (kind != ContentsType::series)
        return false;
    return m_guard->open([&] {
        // The episodes state takes an M3U series' own lists at once (no wait is needed).
        if (appGlobals().session().isM3uPlaylist && m_context.episodsBloc)
            m_context.episodsBloc->loadEpisods(m_context, item, JsonDocument());
        openPage(*m_context.navigator, SeriesDetailRequest{item});
    });
}

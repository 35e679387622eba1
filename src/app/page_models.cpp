#include "page_models.h"

#include "views/app_services.h"
#include "views/details/cast_movies_screen_model.h"
#include "views/details/content_detail_screen_model.h"
#include "views/details/detail_services.h"
#include "views/details/series_detail_screen_model.h"
#include "views/navigation/channel_play_request.h"
#include "views/navigation/filmography_request.h"
#include "views/navigation/movie_detail_request.h"
#include "views/navigation/play_request.h"
#include "views/navigation/series_detail_request.h"
#include "views/player/channel_player_screen_model.h"
#include "views/player/player_screen_model.h"
#include "views/widgets/player_services.h"

namespace page_models {

namespace {

template <class Request> const Request* as(const QVariant& request) {
    return request.metaType() == QMetaType::fromType<Request>()
               ? static_cast<const Request*>(request.constData())
               : nullptr;
}

} // namespace

std::unique_ptr<QObject> make(AppServices& services, const QVariant& request) {
    const ScreenContext context = services.screenContext();
    if (const auto* movie = as<MovieDetailRequest>(request))
        return std::make_unique<ContentDetailScreenModel>(movie->movie, context,
                                                          DetailServices::from(services));
    if (const auto* series = as<SeriesDetailRequest>(request))
        return std::make_unique<SeriesDetailScreenModel>(series->series, context,
                                                         DetailServices::from(services));
    if (const auto* member = as<FilmographyRequest>(request))
        return std::make_unique<CastMoviesScreenModel>(member->member, context,
                                                       DetailServices::from(services));
    if (const auto* play = as<PlayRequest>(request))
        return std::make_unique<PlayerScreenModel>(*play, context, PlayerServices::from(services));
    if (const auto* channel = as<ChannelPlayRequest>(request))
        return std::make_unique<ChannelPlayerScreenModel>(*channel, context,
                                                          PlayerServices::from(services));
    return nullptr;
}

} // namespace page_models

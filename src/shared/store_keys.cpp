#include "store_keys.h"

#include <QString>

#include <cmath>

namespace store_keys {

namespace {
// Keys of the kinds that have one, in the order movie, episode, series, channel.
struct PerKind {
    const char* movie;
    const char* episod;
    const char* series;
    const char* channel;
};

QLatin1String pick(const PerKind& keys, ContentsType type) {
    const char* name = nullptr;
    switch (type) {
    case ContentsType::movie:
        name = keys.movie;
        break;
    case ContentsType::episod:
        name = keys.episod;
        break;
    case ContentsType::series:
        name = keys.series;
        break;
    case ContentsType::channel:
        name = keys.channel;
        break;
    default:
        break;
    }
    return name ? QLatin1String(name) : QLatin1String();
}
} // namespace

PlaylistList favorites(ContentsType type) {
    return {pick({"favorite-movies", "favorite-episods", "favorite-series", "favorite-channels"},
                 type)};
}

PlaylistList watched(ContentsType type) {
    return {
        pick({"watched-movies", "watched-episods", "watched-series", "watched-channels"}, type)};
}

PlaylistList locked(ContentsType type) {
    return {pick({"locked-movies", nullptr, "locked-series", "locked-channels"}, type)};
}

PlaylistList continueWatch(ContentsType type) {
    return {type == ContentsType::episod ? QLatin1String("continue-watch-episods")
                                         : QLatin1String("continue-watch-movies")};
}

PlaylistList categoryOrder(ContentsType type) {
    return {
        pick({"category-order-movie", nullptr, "category-order-series", "category-order-channel"},
             type)};
}

PlaylistText savedList(ContentsType type) {
    return {pick({"saved-movies", nullptr, "saved-series", "saved-channels"}, type)};
}

PlaylistText savedCategories(ContentsType type) {
    return {pick(
        {"saved-movie-categories", nullptr, "saved-series-categories", "saved-channel-categories"},
        type)};
}

QString realText(double value) {
    if (std::isfinite(value) && value == std::floor(value))
        return QString::number(qint64(value)) + QStringLiteral(".0");
    return QString::number(value, 'g', 15);
}

} // namespace store_keys

/*
 * Maps each kind of content to the text keys its data is stored under, and to a plain name. Each
 * function is a pure lookup without state. A kind that lacks a key falls to the default branch and
 * gets an empty text, so callers need to test for that before using the result; the resume key and
 * the name are never empty.
 */
#include "contents_type.h"

namespace contents_type {

QString favoritesKey(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("favorite-movies");
    case ContentsType::episod:
        return QStringLiteral("favorite-episods");
    case ContentsType::series:
        return QStringLiteral("favorite-series");
    case ContentsType::channel:
        return QStringLiteral("favorite-channels");
    // Programs and none have no favourites.
    default:
        return {};
    }
}

QString watchedKey(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("watched-movies");
    case ContentsType::episod:
        return QStringLiteral("watched-episods");
    case ContentsType::series:
        return QStringLiteral("watched-series");
    case ContentsType::channel:
        return QStringLiteral("watched-channels");
    // The same four kinds as for favourites have a key here.
    default:
        return {};
    }
}

QString lockedKey(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("locked-movies");
    case ContentsType::series:
        return QStringLiteral("locked-series");
    case ContentsType::channel:
        return QStringLiteral("locked-channels");
    // Episodes come here as well as programs and none, so locking covers movies, series and
    // channels.
    default:
        return {};
    }
}

QString savedListKey(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("saved-movies");
    case ContentsType::series:
        return QStringLiteral("saved-series");
    case ContentsType::channel:
        return QStringLiteral("saved-channels");
    // Episodes have no saved list of their own.
    default:
        return {};
    }
}

QString savedCategoriesKey(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("saved-movie-categories");
    case ContentsType::series:
        return QStringLiteral("saved-series-categories");
    case ContentsType::channel:
        return QStringLiteral("saved-channel-categories");
    default:
        return {};
    }
}

QString continueWatchKey(ContentsType type) {
    // There is no empty result here: series, channel, program and none all get the movie key, so a
    // caller cannot use this to tell whether a kind can be resumed.
    return type == ContentsType::episod ? QStringLiteral("continue-watch-episods")
                                        : QStringLiteral("continue-watch-movies");
}

QString name(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("movie");
    case ContentsType::episod:
        return QStringLiteral("episod");
    case ContentsType::series:
        return QStringLiteral("series");
    case ContentsType::channel:
        return QStringLiteral("channel");
    case ContentsType::program:
        return QStringLiteral("program");
    // With no default branch, a compiler can warn when a new kind is not handled; none leaves the
    // switch for the return below.
    case ContentsType::none:
        break;
    }
    return QStringLiteral("none");
}

} // namespace contents_type

#pragma once

#include <QString>

// Kind of content an operation is about. Selects store keys; never stored as a number.
enum class ContentsType { movie, episod, series, channel, program, none };

namespace contents_type {

// Store keys per kind; an empty text means the kind has no such key.
QString favoritesKey(ContentsType type);
QString watchedKey(ContentsType type);
QString lockedKey(ContentsType type);
QString savedListKey(ContentsType type);
QString savedCategoriesKey(ContentsType type);
// Resume lists: episodes have their own, every other kind shares the movie list.
QString continueWatchKey(ContentsType type);

QString name(ContentsType type);

} // namespace contents_type

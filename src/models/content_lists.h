#pragma once

#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/list_keys.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

using CategoryList = QList<std::shared_ptr<CategoryModel>>;
using ContentList = QList<std::shared_ptr<ContentModel>>;
using ChannelList = QList<std::shared_ptr<ChannelModel>>;

// The six lists of one playlist.
struct ContentLists {
    CategoryList movieCategories;
    CategoryList seriesCategories;
    CategoryList channelCategories;
    ContentList movies;
    ContentList series;
    ChannelList channels;
    // Made with the lists on the loader's worker thread, for the screens that show them whole.
    std::shared_ptr<const ListKeys> movieKeys;
    std::shared_ptr<const ListKeys> seriesKeys;
    std::shared_ptr<const ListKeys> channelKeys;
    // The guide addresses an M3U header names (x-tvg-url, url-tvg, tvg-url; each may list
    // several, separated by commas), in their order, without repeats.
    QStringList guideAddresses;
    // The header's tvg-shift in seconds, already applied to the channels without their own.
    qint64 guideShiftSeconds = 0;
};

// Why a load came back short. Its lists are then empty (or some of them are), as after a
// panel with nothing to offer, so the screens say which it was.
enum class LoadProblem {
    none,
    unreachable, // no answer, a server error, or too slow
    unreadable,  // an answer (or a stored list) that is not the list asked for
    tooLarge,    // more than the program takes in
    refused,     // the panel turned the login down (401, 403, or a sign-in with auth 0)
    notFound,    // the address does not exist on its server (404)
    notPlaylist, // an answer that is neither a playlist nor a panel's
};
// The catalogue key of the message that tells the user; empty for none.
QString loadProblemKey(LoadProblem problem);

// The user's favourite and watched marks of one playlist, read once per load.
struct ContentMarks {
    QSet<QString> favoriteMovies, watchedMovies;
    QSet<QString> favoriteSeries, watchedSeries;
    QSet<QString> favoriteEpisods, watchedEpisods;
    QSet<QString> favoriteChannels, watchedChannels;
    // Resume fractions by key: a movie's id; an episode's series id, ":", its id.
    QHash<QString, double> resumeMovies, resumeEpisods;
};

namespace resume_entries {
// A stored resume list ("key-fraction", newest first) by key: the key is the text before an
// entry's first "-", the fraction the number after its last "-" (two decimals or four), 0 when
// that is no number. The newest entry of a key counts.
QHash<QString, double> byKey(const QStringList& entries);
} // namespace resume_entries

namespace content_keys {
// The numbers the movies and series are ordered by: `added` and `rating`; a text that is not a
// number reads as 0.
qint64 added(const ContentModel* item);
double rating(const ContentModel* item);
// `list` read as the keys of its screens' orders.
ListKeys::Source source(const ContentList& list);
// Channels are ordered by their titles or kept in the list's order.
ListKeys::Source source(const ChannelList& list);
} // namespace content_keys

namespace special_categories {
// Puts the kind's first special category, "all" and "favorites" in front.
void prepend(CategoryList& list, const QString& firstId, const QString& firstTitle);
void prependForMovies(CategoryList& list);
void prependForSeriesOrChannels(CategoryList& list);
} // namespace special_categories

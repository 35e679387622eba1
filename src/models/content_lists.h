#pragma once

#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"

#include <QList>
#include <QSet>
#include <QString>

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
};

// Why a load came back short. Its lists are then empty (or some of them are), as after a
// panel with nothing to offer, so the screens say which it was.
enum class LoadProblem {
    none,
    unreachable, // no answer, an error status, or too slow
    unreadable,  // an answer that is not the list asked for
    tooLarge,    // more than the program takes in
};

// The user's favourite and watched marks of one playlist, read once per load.
struct ContentMarks {
    QSet<QString> favoriteMovies, watchedMovies;
    QSet<QString> favoriteSeries, watchedSeries;
    QSet<QString> favoriteEpisods, watchedEpisods;
    QSet<QString> favoriteChannels, watchedChannels;
};

namespace special_categories {
// Puts the kind's first special category, "all" and "favorites" in front.
void prepend(CategoryList& list, const QString& firstId, const QString& firstTitle);
void prependForMovies(CategoryList& list);
void prependForSeriesOrChannels(CategoryList& list);
} // namespace special_categories

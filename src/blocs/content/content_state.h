#pragma once

#include "models/content_lists.h"
#include "models/program_model.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

using ProgramList = QList<std::shared_ptr<ProgramModel>>;

enum class ContentProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    SEARCHED,
    LIKE,
    LIKED,
    WATCH,
    WATCHED,
    CLEAR,
    CLEARED,
    SELECTED_CATEGORY,
    SELECTED_CONTENT,
    UPDATE_PROGRAMS,
    UPDATED_PROGRAMS,
    SELECT_PROGRAM,
    SELECTED_PROGRAM,
};

// How far the running load has come, for a progress display. A panel load counts its six
// lists; a playlist file counts the entries read so far.
struct LoadProgress {
    bool running = false;
    int listsDone = 0;
    int listsTotal = 0;
    qint64 entriesRead = 0;

    bool operator==(const LoadProgress&) const = default;
};

// The fields copyWith may replace; the rest are kept.
struct ContentChanges {
    std::optional<CategoryList> movieCategories;
    std::optional<CategoryList> seriesCategories;
    std::optional<CategoryList> channelCategories;
    std::optional<ContentList> movies;
    std::optional<ContentList> series;
    std::optional<ChannelList> channels;
    std::optional<std::shared_ptr<const ListKeys>> movieKeys;
    std::optional<std::shared_ptr<const ListKeys>> seriesKeys;
    std::optional<std::shared_ptr<const ListKeys>> channelKeys;
    std::optional<QString> secondSearchTitle;
    std::optional<int> selectedChannelCategoryIndex;
    std::optional<int> selectedChannelIndex;
    std::optional<ProgramList> programs;
    std::optional<int> selectedProgramIndex;
    std::optional<LoadProblem> loadProblem;
    std::optional<bool> keptStoredLists;
    std::optional<QStringList> guideAddresses;
};

struct ContentState {
    ContentProcessStatus status = ContentProcessStatus::INIT;
    CategoryList movieCategories;
    CategoryList seriesCategories;
    CategoryList channelCategories;
    ContentList movies;
    ContentList series;
    ChannelList channels;
    // The keys of `movies`, `series` and `channels` made with them, which a screen takes only while
    // they belong to the list it shows. Not compared: they follow from the lists.
    std::shared_ptr<const ListKeys> movieKeys;
    std::shared_ptr<const ListKeys> seriesKeys;
    std::shared_ptr<const ListKeys> channelKeys;
    QString secondSearchTitle;
    int selectedChannelCategoryIndex = -1;
    int selectedChannelIndex = -1;
    ProgramList programs;
    int selectedProgramIndex = -1;
    // What went wrong in the last load, for the screens to say so beside its empty lists.
    LoadProblem loadProblem = LoadProblem::none;
    // The lists shown are the stored ones: the last load could not refresh them.
    bool keptStoredLists = false;
    // The guide addresses the playlist file names in its header. Not compared: they come
    // with the lists.
    QStringList guideAddresses;
    // Not compared: progress alone never makes a new state.
    LoadProgress progress;

    ContentState copyWith(ContentProcessStatus newStatus, ContentChanges changes = {}) const {
        ContentState next = *this;
        next.status = newStatus;
        apply(next.movieCategories, changes.movieCategories);
        apply(next.seriesCategories, changes.seriesCategories);
        apply(next.channelCategories, changes.channelCategories);
        apply(next.movies, changes.movies);
        apply(next.series, changes.series);
        apply(next.channels, changes.channels);
        apply(next.movieKeys, changes.movieKeys);
        apply(next.seriesKeys, changes.seriesKeys);
        apply(next.channelKeys, changes.channelKeys);
        apply(next.secondSearchTitle, changes.secondSearchTitle);
        apply(next.selectedChannelCategoryIndex, changes.selectedChannelCategoryIndex);
        apply(next.selectedChannelIndex, changes.selectedChannelIndex);
        apply(next.programs, changes.programs);
        apply(next.selectedProgramIndex, changes.selectedProgramIndex);
        apply(next.loadProblem, changes.loadProblem);
        apply(next.keptStoredLists, changes.keptStoredLists);
        apply(next.guideAddresses, changes.guideAddresses);
        return next;
    }

    // Lists compare element by element as objects (the same records), not by content.
    bool operator==(const ContentState& o) const {
        return status == o.status && movieCategories == o.movieCategories &&
               seriesCategories == o.seriesCategories && channelCategories == o.channelCategories &&
               movies == o.movies && series == o.series && channels == o.channels &&
               selectedChannelCategoryIndex == o.selectedChannelCategoryIndex &&
               selectedChannelIndex == o.selectedChannelIndex && loadProblem == o.loadProblem &&
               keptStoredLists == o.keptStoredLists;
    }

private:
    template <class T> static void apply(T& field, std::optional<T>& change) {
        if (change)
            field = std::move(*change);
    }
};

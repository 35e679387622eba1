#pragma once

#include "models/episod_model.h"
#include "models/season_model.h"

#include <QList>

#include <memory>
#include <optional>

using SeasonList = QList<std::shared_ptr<SeasonModel>>;
using EpisodList = QList<std::shared_ptr<EpisodModel>>;

// QML receives these as plain integers through the bloc's status property, so reordering them
// changes the numbers it sees.
enum class EpisodsProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SELECT_SEASON,
    SELECTED_SEASON,
    SELECT_EPISOD,
    SELECTED_EPISOD,
    WATCH,
    WATCHED,
};

// A field without a value means "keep"; an empty list is a value and clears.
struct EpisodsChanges {
    std::optional<SeasonList> seasons;
    std::optional<EpisodList> episods;
    std::optional<int> selectedSeasonIndex;
    std::optional<int> selectedEpisodIndex;
};

struct EpisodsState {
    EpisodsProcessStatus status = EpisodsProcessStatus::INIT;
    SeasonList seasons;
    EpisodList episods;
    int selectedSeasonIndex = 0;
    int selectedEpisodIndex = -1;

    EpisodsState copyWith(EpisodsProcessStatus newStatus, EpisodsChanges changes = {}) const {
        EpisodsState next = *this;
        next.status = newStatus;
        if (changes.seasons)
            next.seasons = std::move(*changes.seasons);
        if (changes.episods)
            next.episods = std::move(*changes.episods);
        if (changes.selectedSeasonIndex)
            next.selectedSeasonIndex = *changes.selectedSeasonIndex;
        if (changes.selectedEpisodIndex)
            next.selectedEpisodIndex = *changes.selectedEpisodIndex;
        return next;
    }

    // The episodes of the season at selectedSeasonIndex, in order.
    EpisodList seasonEpisods() const {
        EpisodList list;
        if (selectedSeasonIndex < 0 || selectedSeasonIndex >= seasons.size())
            return list;
        const QString number = seasons[selectedSeasonIndex]->seasonNumber;
        for (const auto& episod : episods)
            if (episod->season == number)
                list.append(episod);
        return list;
    }

    // The indices take no part: a selection publishes its intermediate status first.
    bool operator==(const EpisodsState& o) const {
        return status == o.status && seasons == o.seasons && episods == o.episods;
    }
};

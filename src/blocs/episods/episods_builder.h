#pragma once

#include "episods_state.h"
#include "models/content_model.h"
#include "models/json_document.h"

#include <QStringList>

#include <optional>

// Seasons and episodes of one series from its panel details: "episodes" as an object of
// season groups or as a list of groups, seasons without a description made up from the
// catalogue word, and the user's marks and resume positions on each episode.
namespace episods_builder {

struct Marks {
    QStringList favorites; // "seriesId-episodeId"
    QStringList watched;   // "seriesId-episodeId"
    QStringList resume;    // "seriesId:episodeId-fraction"
};

struct Result {
    SeasonList seasons;
    EpisodList episods;
};

// Nothing when the details cannot give the series' episodes.
std::optional<Result> build(const ContentModel& series, const JsonDocument& details,
                            const Marks& marks, const QString& seasonWord);

} // namespace episods_builder

#pragma once

#include "blocs/content/content_state.h"
#include "models/channel_model.h"

#include <QString>

#include <memory>
#include <utility>

class StorageRepository;

// Where the live channels page shows a channel, for the screens that open it there.
namespace channel_place {

// An order of the channel rows: "a-z", "z-a", or "default" for anything else.
QString validSort(const QString& type);

// The selection (column position, list row) under which a channels page opened now shows
// `channel`: its own category in the user's order of the column, or "all" when that one is
// hidden, and its row in the stored sort. -1s when the page would not show it.
std::pair<int, int> of(const StorageRepository& storage, const ContentState& state,
                       const std::shared_ptr<ChannelModel>& channel);

} // namespace channel_place

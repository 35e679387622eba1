#include "channel_place.h"

#include "category_column_model.h"
#include "channel_list_model.h"
#include "models/category_model.h"
#include "repositories/storage_repository.h"
#include "shared/store_keys.h"

namespace channel_place {

QString validSort(const QString& type) {
    return type == QLatin1String("a-z") || type == QLatin1String("z-a") ? type
                                                                        : QStringLiteral("default");
}

std::pair<int, int> of(const StorageRepository& storage, const ContentState& state,
                       const std::shared_ptr<ChannelModel>& channel) {
    if (!channel)
        return {-1, -1};
    // The column as the channels page makes it without a search.
    const CategoryList shown = CategoryColumnModel::unsearched(
        storage, CategoryColumnModel::Rules{.kind = ContentsType::channel},
        state.channelCategories);
    auto position = [&shown](const QString& id) {
        for (int i = 0; i < shown.size(); ++i)
            if (shown[i]->id == id)
                return i;
        return -1;
    };
    const QString categoryId = channel->categoryId;
    int category = position(categoryId);
    ChannelList source;
    if (category >= 0) {
        for (const auto& c : state.channels)
            if (c->categoryId == categoryId)
                source.append(c);
    } else {
        category = position(special_category::ALL);
        source = state.channels;
    }
    if (category < 0)
        return {-1, -1};
    ChannelListModel rows;
    rows.setSortType(validSort(storage.get(store_keys::SORT_CHANNEL_TYPE)));
    rows.setRecords(std::move(source));
    const int row = rows.rowOf(channel.get());
    return row < 0 ? std::pair(-1, -1) : std::pair(category, row);
}

} // namespace channel_place

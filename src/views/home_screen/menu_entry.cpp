#include "menu_entry.h"

namespace MenuEntry {

namespace {
// The first page comes with the home screen and is made at once; the series share the
// movies' page.
constexpr Row kRows[] = {
    {Home, "home", "menu_home.png", "SearchScreen", false, false, true},
    {LiveTv, "live_tv", "menu_live.png", "ChannelsScreen", true, false, true},
    {CatchUp, "catch_up", "menu_catchup.png", "ReplyScreen", true, false, true},
    {Guide, "guide", "menu_guide.png", "GuideScreen", false, false, true},
    {Movies, "movies", "menu_movie.png", "ContentsScreen", true, true, true},
    {Series, "series", "menu_series.png", "ContentsScreen", false, true, true},
    {Settings, "settings", "menu_setting.png", "SettingScreen", true, false, false},
    {Reload, "reload", "reload.png", nullptr, false, false, false},
};

// The menu shows the rows in their order, and clicks report the row's place.
constexpr bool inIndexOrder() {
    for (int i = 0; i < int(std::size(kRows)); ++i)
        if (kRows[i].index != i)
            return false;
    return true;
}
static_assert(inIndexOrder(), "menu rows must be listed in the order of their indices");
} // namespace

std::span<const Row> rows() {
    return kRows;
}

const Row* row(int index) {
    return index >= 0 && index < int(std::size(kRows)) ? &kRows[index] : nullptr;
}

} // namespace MenuEntry

#pragma once

#include <chrono>

// The fixed pauses of the screens and state containers, in one place. Each lets what was just
// sent land (a state emitted, a list rebuilt, a message shown) before the next step reads it.
// They are awaited through a TimerSource, so that tests drive them with a manual clock.
namespace waits {

using namespace std::chrono_literals;

// A searching or selecting state is seen before the result replaces it.
inline constexpr std::chrono::milliseconds kTransientState = 10ms;
// The stored playlists are in the list before the start-up selects one.
inline constexpr std::chrono::milliseconds kBeforeStartupSelect = 50ms;
// The splash screen stays this long after a playlist is selected, before the home screen.
inline constexpr std::chrono::milliseconds kSplashAfterSelect = 2s;
// How often a reload looks whether the lists are in.
inline constexpr std::chrono::milliseconds kReloadPoll = 200ms;
// A deletion's message shows before the start-up may replace the screens.
inline constexpr std::chrono::milliseconds kAfterPlaylistDeleted = 50ms;
// The channel selection lands in the content state before the channels page opens.
inline constexpr std::chrono::milliseconds kBeforeOpeningChannel = 100ms;
// The emptied episodes are shown before the series' details are asked for.
inline constexpr std::chrono::milliseconds kBeforeSeriesDetails = 100ms;
// The episodes, a season or an episode chosen reach the lists before the next step.
inline constexpr std::chrono::milliseconds kAfterEpisodesChange = 50ms;

} // namespace waits

#pragma once

#include "shared/timer_source.h"

class DialogService;
class Navigator;
class ContentBloc;
class EpisodsBloc;
class PlayListBloc;
class WindowController;

// The calling screen's surroundings, for service operations that show something, navigate or
// reach a state container. Never a QML item: tests build one from plain objects.
struct ScreenContext {
    DialogService& dialogs;
    Navigator* navigator = nullptr;
    ContentBloc* contentBloc = nullptr;
    EpisodsBloc* episodsBloc = nullptr;
    PlayListBloc* playListBloc = nullptr;
    // Where "exit" goes; none in tests that must not end.
    WindowController* window = nullptr;
    // What the screens' fixed waits run on; the event loop's timers when none.
    TimerSource* timers = nullptr;

    TimerSource& clock() const { return timers ? *timers : TimerSource::system(); }
};

#pragma once

#include "player_control_bar_model.h"

#include <functional>

class AppServices;
class MediaPlayer;
class QObject;

// What the players are built from; the registry's services in the program, real stores and a
// test clock in tests.
struct PlayerServices {
    PlayerControlBarModel::Services bar;
    // Makes a media player with the default settings, owned by `parent`.
    std::function<MediaPlayer*(QObject* parent)> makePlayer;

    // The program's services, the system timers and its media players.
    static PlayerServices fromApp();
    static PlayerServices from(AppServices& app);
};

#pragma once

// The lower layers' types QML sees, in one table: the state containers, the players, the
// window and the dialog and navigation services live in libraries below the QML module and
// know nothing of QML registration, so the module registers them from here. The view layer's
// types declare theirs in their own headers.

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "blocs/guide/reminder_service.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/player/player_status.h"
#include "blocs/playlist/play_list_bloc.h"
#include "media/media_player.h"
#include "media/media_track.h"
#include "media/mpv_player.h"
#include "media/mpv_video_item.h"
#include "platform/window_controller.h"
#include "repositories/pin_code_checker.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"

#include <QtQml/qqml.h>

// QML reads this object from MyApp.contentBloc. The text in QML_UNCREATABLE is the error shown
// when markup tries to write ContentBloc {}.
struct ContentBlocForeign {
    Q_GADGET
    QML_FOREIGN(ContentBloc)
    QML_NAMED_ELEMENT(ContentBloc)
    QML_UNCREATABLE("owned by the application root")
};

struct GuideFlowForeign {
    Q_GADGET
    QML_FOREIGN(GuideFlow)
    QML_NAMED_ELEMENT(GuideFlow)
    QML_UNCREATABLE("owned by the application root")
};

struct ReminderServiceForeign {
    Q_GADGET
    QML_FOREIGN(ReminderService)
    QML_NAMED_ELEMENT(ReminderService)
    QML_UNCREATABLE("owned by the application root")
};

// An EpisodsBloc made in markup would hold a state apart from the one MyApp owns, so creation is
// refused and MyApp.episodsBloc is the way in.
struct EpisodsBlocForeign {
    Q_GADGET
    QML_FOREIGN(EpisodsBloc)
    QML_NAMED_ELEMENT(EpisodsBloc)
    QML_UNCREATABLE("owned by the application root")
};

// QML only borrows this object: MyApp holds it in a unique_ptr and decides when it is destroyed.
struct LocalizationBlocForeign {
    Q_GADGET
    QML_FOREIGN(LocalizationBloc)
    QML_NAMED_ELEMENT(LocalizationBloc)
    QML_UNCREATABLE("owned by the application root")
};

// MyApp.playListBloc is a CONSTANT property, so bindings would not notice a replaced pointer; the
// object has to stay the same while QML uses it.
struct PlayListBlocForeign {
    Q_GADGET
    QML_FOREIGN(PlayListBloc)
    QML_NAMED_ELEMENT(PlayListBloc)
    QML_UNCREATABLE("owned by the application root")
};

// Objects of this type come from C++, for instance through MyApp::makePlayer(). The name still
// lets QML declare properties and parameters of type MediaPlayer.
struct MediaPlayerForeign {
    Q_GADGET
    QML_FOREIGN(MediaPlayer)
    QML_NAMED_ELEMENT(MediaPlayer)
    QML_UNCREATABLE("made by a screen's view model")
};

// Without a name, QML can read the properties of a MediaTrack handed over by C++, but it can
// neither create one nor declare a property of that type.
struct MediaTrackForeign {
    Q_GADGET
    QML_FOREIGN(MediaTrack)
    QML_ANONYMOUS
};

// Creatable, unlike MediaPlayer. QML passes no constructor arguments, so the class must keep a
// constructor that can be called without any.
struct MpvPlayerForeign {
    Q_GADGET
    QML_FOREIGN(MpvPlayer)
    QML_NAMED_ELEMENT(MpvPlayer)
};

struct MpvVideoItemForeign {
    Q_GADGET
    QML_FOREIGN(MpvVideoItem)
    QML_NAMED_ELEMENT(MpvVideoItem)
};

// A singleton has one instance per QML engine, so state kept in it is shared by the whole
// interface of that engine.
struct WindowControllerForeign {
    Q_GADGET
    QML_FOREIGN(WindowController)
    QML_NAMED_ELEMENT(WindowController)
    QML_SINGLETON
};

struct PinCodeCheckerForeign {
    Q_GADGET
    QML_FOREIGN(PinCodeChecker)
    QML_NAMED_ELEMENT(PinCodeChecker)
    QML_UNCREATABLE("made by the PIN prompt")
};

struct DialogServiceForeign {
    Q_GADGET
    QML_FOREIGN(DialogService)
    QML_NAMED_ELEMENT(DialogService)
    QML_SINGLETON
};

struct DialogSpecForeign {
    Q_GADGET
    QML_FOREIGN(DialogSpec)
    QML_VALUE_TYPE(dialogSpec)
};

// Screen names are shared with C++ code: the start-up opening compares currentScreen() with
// "HomeScreen", so renaming that screen affects more than the QML files.
struct NavigatorForeign {
    Q_GADGET
    QML_FOREIGN(Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON
};

// QML reads the status as text (statusText); the type is known, not named.
struct PlayerStatusForeign {
    Q_GADGET
    QML_FOREIGN(PlayerStatusNs)
    QML_ANONYMOUS
};

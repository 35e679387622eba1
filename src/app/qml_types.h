#pragma once

// Every C++ type QML sees, in one table. The types themselves live in their layers and know
// nothing of QML registration; the QML module registers them from here.

#include "app/my_app.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/guide/guide_flow.h"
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
#include "views/channels/channels_screen_model.h"
#include "views/content_screen/content_screen_model.h"
#include "views/details/cast_movies_screen_model.h"
#include "views/details/content_detail_screen_model.h"
#include "views/details/detail_screen_model.h"
#include "views/details/series_detail_screen_model.h"
#include "views/home_screen/home_screen_model.h"
#include "views/home_screen/menu_entry_list_model.h"
#include "views/lists/cast_list_model.h"
#include "views/lists/cast_movie_list_model.h"
#include "views/lists/category_list_model.h"
#include "views/lists/channel_list_model.h"
#include "views/lists/content_list_model.h"
#include "views/lists/episod_list_model.h"
#include "views/lists/program_list_model.h"
#include "views/lists/record_list_model.h"
#include "views/lists/season_list_model.h"
#include "views/player/channel_guide.h"
#include "views/player/channel_player_model.h"
#include "views/player/channel_player_screen_model.h"
#include "views/player/player_control_bar_model.h"
#include "views/player/player_episod_list_model.h"
#include "views/player/player_screen_model.h"
#include "views/player/player_settings_model.h"
#include "views/playlist_screen/edit_playlist_model.h"
#include "views/playlist_screen/playlist_card_list_model.h"
#include "views/playlist_screen/playlist_screen_model.h"
#include "views/reply/reply_screen_model.h"
#include "views/search/search_screen_model.h"
#include "views/settings/check_list_model.h"
#include "views/settings/setting_lock_model.h"
#include "views/settings/setting_screen_model.h"
#include "views/settings/subtitle_settings_model.h"
#include "views/splash_screen/splash_screen_model.h"
#include "views/widgets/app_util.h"
#include "views/widgets/set_subtitle_model.h"

#include <QtQml/qqml.h>

struct MyAppForeign {
    Q_GADGET
    QML_FOREIGN(MyApp)
    QML_NAMED_ELEMENT(MyApp)
    QML_SINGLETON
};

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

struct EpisodsBlocForeign {
    Q_GADGET
    QML_FOREIGN(EpisodsBloc)
    QML_NAMED_ELEMENT(EpisodsBloc)
    QML_UNCREATABLE("owned by the application root")
};

struct LocalizationBlocForeign {
    Q_GADGET
    QML_FOREIGN(LocalizationBloc)
    QML_NAMED_ELEMENT(LocalizationBloc)
    QML_UNCREATABLE("owned by the application root")
};

struct PlayListBlocForeign {
    Q_GADGET
    QML_FOREIGN(PlayListBloc)
    QML_NAMED_ELEMENT(PlayListBloc)
    QML_UNCREATABLE("owned by the application root")
};

struct MediaPlayerForeign {
    Q_GADGET
    QML_FOREIGN(MediaPlayer)
    QML_NAMED_ELEMENT(MediaPlayer)
    QML_UNCREATABLE("made by a screen's view model")
};

struct MediaTrackForeign {
    Q_GADGET
    QML_FOREIGN(MediaTrack)
    QML_ANONYMOUS
};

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

struct NavigatorForeign {
    Q_GADGET
    QML_FOREIGN(Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON
};

struct DetailScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(DetailScreenModel)
    QML_NAMED_ELEMENT(DetailScreenModel)
    QML_UNCREATABLE("the movie and series detail screens' common part")
};

struct ContentDetailScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(ContentDetailScreenModel)
    QML_NAMED_ELEMENT(ContentDetailScreenModel)
};

struct SeriesDetailScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(SeriesDetailScreenModel)
    QML_NAMED_ELEMENT(SeriesDetailScreenModel)
};

struct CastMoviesScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(CastMoviesScreenModel)
    QML_NAMED_ELEMENT(CastMoviesScreenModel)
};

struct HomeScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(HomeScreenModel)
    QML_NAMED_ELEMENT(HomeScreenModel)
};

struct SearchScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(SearchScreenModel)
    QML_NAMED_ELEMENT(SearchScreenModel)
};

struct ContentScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(ContentScreenModel)
    QML_NAMED_ELEMENT(ContentScreenModel)
};

struct ChannelsScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(ChannelsScreenModel)
    QML_NAMED_ELEMENT(ChannelsScreenModel)
};

struct ReplyScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(ReplyScreenModel)
    QML_NAMED_ELEMENT(ReplyScreenModel)
};

struct ChannelPlayerModelForeign {
    Q_GADGET
    QML_FOREIGN(ChannelPlayerModel)
    QML_NAMED_ELEMENT(ChannelPlayerModel)
    QML_UNCREATABLE("made by its host")
};

struct ChannelPlayerScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(ChannelPlayerScreenModel)
    QML_NAMED_ELEMENT(ChannelPlayerScreenModel)
};

struct PlayerControlBarModelForeign {
    Q_GADGET
    QML_FOREIGN(PlayerControlBarModel)
    QML_NAMED_ELEMENT(PlayerControlBarModel)
    QML_UNCREATABLE("made by its player")
};

struct PlayerSettingsModelForeign {
    Q_GADGET
    QML_FOREIGN(PlayerSettingsModel)
    QML_NAMED_ELEMENT(PlayerSettingsModel)
    QML_UNCREATABLE("made by its control bar")
};

struct ChannelGuideForeign {
    Q_GADGET
    QML_FOREIGN(ChannelGuide)
    QML_VALUE_TYPE(channelGuide)
};

struct GuideProgrammeForeign {
    Q_GADGET
    QML_FOREIGN(GuideProgramme)
    QML_VALUE_TYPE(guideProgramme)
};

struct PlayerEpisodListModelForeign {
    Q_GADGET
    QML_FOREIGN(PlayerEpisodListModel)
    QML_NAMED_ELEMENT(PlayerEpisodListModel)
    QML_UNCREATABLE("made by the player screen")
};

struct PlayerScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(PlayerScreenModel)
    QML_NAMED_ELEMENT(PlayerScreenModel)
};

// QML reads the status as text (statusText); the type is known, not named.
struct PlayerStatusForeign {
    Q_GADGET
    QML_FOREIGN(PlayerStatusNs)
    QML_ANONYMOUS
};

struct SplashScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(SplashScreenModel)
    QML_NAMED_ELEMENT(SplashScreenModel)
};

struct AppUtilForeign {
    Q_GADGET
    QML_FOREIGN(AppUtil)
    QML_NAMED_ELEMENT(AppUtil)
    QML_SINGLETON
};

struct SetSubtitleModelForeign {
    Q_GADGET
    QML_FOREIGN(SetSubtitleModel)
    QML_NAMED_ELEMENT(SetSubtitleModel)
    QML_UNCREATABLE("made by the player repository")
};

struct MenuEntryListModelForeign {
    Q_GADGET
    QML_FOREIGN(MenuEntryListModel)
    QML_NAMED_ELEMENT(MenuEntryListModel)
    QML_UNCREATABLE("made by the home screen")
};

struct CastListModelForeign {
    Q_GADGET
    QML_FOREIGN(CastListModel)
    QML_NAMED_ELEMENT(CastListModel)
};

struct CastMovieListModelForeign {
    Q_GADGET
    QML_FOREIGN(CastMovieListModel)
    QML_NAMED_ELEMENT(CastMovieListModel)
};

struct CategoryListModelForeign {
    Q_GADGET
    QML_FOREIGN(CategoryListModel)
    QML_NAMED_ELEMENT(CategoryListModel)
};

struct ChannelListModelForeign {
    Q_GADGET
    QML_FOREIGN(ChannelListModel)
    QML_NAMED_ELEMENT(ChannelListModel)
};

struct ContentListModelForeign {
    Q_GADGET
    QML_FOREIGN(ContentListModel)
    QML_NAMED_ELEMENT(ContentListModel)
};

struct EpisodListModelForeign {
    Q_GADGET
    QML_FOREIGN(EpisodListModel)
    QML_NAMED_ELEMENT(EpisodListModel)
};

struct ProgramListModelForeign {
    Q_GADGET
    QML_FOREIGN(ProgramListModel)
    QML_NAMED_ELEMENT(ProgramListModel)
};

struct RecordListModelForeign {
    Q_GADGET
    QML_FOREIGN(RecordListModel)
    QML_ANONYMOUS
};

struct SeasonListModelForeign {
    Q_GADGET
    QML_FOREIGN(SeasonListModel)
    QML_NAMED_ELEMENT(SeasonListModel)
};

struct SettingScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(SettingScreenModel)
    QML_NAMED_ELEMENT(SettingScreenModel)
};

struct CheckListModelForeign {
    Q_GADGET
    QML_FOREIGN(CheckListModel)
    QML_NAMED_ELEMENT(CheckListModel)
    QML_UNCREATABLE("made by the settings screen for its dialogs")
};

struct SettingLockModelForeign {
    Q_GADGET
    QML_FOREIGN(SettingLockModel)
    QML_NAMED_ELEMENT(SettingLockModel)
    QML_UNCREATABLE("made by the settings screen")
};

struct SubtitleSettingsModelForeign {
    Q_GADGET
    QML_FOREIGN(SubtitleSettingsModel)
    QML_NAMED_ELEMENT(SubtitleSettingsModel)
    QML_UNCREATABLE("made by the settings screen")
};

struct PlaylistScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(PlaylistScreenModel)
    QML_NAMED_ELEMENT(PlaylistScreenModel)
};

struct PlaylistCardListModelForeign {
    Q_GADGET
    QML_FOREIGN(PlaylistCardListModel)
    QML_NAMED_ELEMENT(PlaylistCardListModel)
    QML_UNCREATABLE("owned by the playlist screen")
};

struct EditPlaylistModelForeign {
    Q_GADGET
    QML_FOREIGN(EditPlaylistModel)
    QML_NAMED_ELEMENT(EditPlaylistModel)
    QML_UNCREATABLE("made by the playlist screen")
};

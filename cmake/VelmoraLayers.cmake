# The program's layers. Each is a static library that links only the layers below it:
#
#   velmora_models    records and their loaders                 Qt Core, simdjson, expat, zlib, xz
#   velmora_data      shared values, platform, repositories     + Network, Gui, Qml, SQLite
#   velmora_media     the mpv bridge                            + Quick, OpenGL, libmpv
#   velmora_state     state containers and flows                + QCoro
#   velmora_ui        view models, the composition root, QML    the QML module "Velmora"
#
# The folder ranks below are what check_layers.cmake holds every #include to.

set(VELMORA_MODELS_SOURCES
    src/models/cast_model.cpp
    src/models/cast_model.h
    src/models/cast_movie_model.cpp
    src/models/cast_movie_model.h
    src/models/category_model.cpp
    src/models/category_model.h
    src/models/channel_model.cpp
    src/models/channel_model.h
    src/models/content_lists.cpp
    src/models/content_lists.h
    src/models/content_model.cpp
    src/models/content_model.h
    src/models/contents_type.cpp
    src/models/contents_type.h
    src/models/episod_model.cpp
    src/models/episod_model.h
    src/models/guide_channel_matcher.cpp
    src/models/guide_channel_matcher.h
    src/models/guide_decoder.cpp
    src/models/guide_decoder.h
    src/models/json_document.cpp
    src/models/json_document.h
    src/models/json_reader.cpp
    src/models/json_reader.h
    src/models/list_keys.cpp
    src/models/list_keys.h
    src/models/m3u_parser.cpp
    src/models/m3u_parser.h
    src/models/play_list_model.cpp
    src/models/play_list_model.h
    src/models/program_model.cpp
    src/models/program_model.h
    src/models/season_model.cpp
    src/models/season_model.h
    src/models/shared_text.cpp
    src/models/shared_text.h
    src/models/shared_text_pool.cpp
    src/models/shared_text_pool.h
    src/models/xmltv_reader.cpp
    src/models/xmltv_reader.h
    src/models/xmltv_records.h
    src/models/xmltv_time.cpp
    src/models/xmltv_time.h
    src/models/xtream_records.cpp
    src/models/xtream_records.h
)
set(VELMORA_DATA_SOURCES
    src/platform/byte_budget.cpp
    src/platform/byte_budget.h
    src/platform/clipboard.cpp
    src/platform/clipboard.h
    src/platform/desktop_notifier.cpp
    src/platform/desktop_notifier.h
    src/platform/device_identity.cpp
    src/platform/device_identity.h
    src/platform/http_client.cpp
    src/platform/http_client.h
    src/platform/http_fetch.cpp
    src/platform/http_fetch.h
    src/platform/instance_channel.cpp
    src/platform/instance_channel.h
    src/platform/media_art_cache.cpp
    src/platform/media_art_cache.h
    src/platform/mpris_player_adaptor.cpp
    src/platform/mpris_player_adaptor.h
    src/platform/mpris_root_adaptor.cpp
    src/platform/mpris_root_adaptor.h
    src/platform/my_http_overrides.cpp
    src/platform/my_http_overrides.h
    src/platform/network_image_provider.cpp
    src/platform/network_image_provider.h
    src/platform/private_files.cpp
    src/platform/private_files.h
    src/platform/quit_signals.cpp
    src/platform/quit_signals.h
    src/platform/regular_file.cpp
    src/platform/regular_file.h
    src/platform/screen_saver_inhibitor.cpp
    src/platform/screen_saver_inhibitor.h
    src/platform/system_language.cpp
    src/platform/system_language.h
    src/platform/system_media_controls.cpp
    src/platform/system_media_controls.h
    src/platform/url_launcher.cpp
    src/platform/url_launcher.h
    src/platform/window_controller.cpp
    src/platform/window_controller.h
    src/repositories/content_repository.cpp
    src/repositories/content_repository.h
    src/repositories/data_encode_repository.cpp
    src/repositories/data_encode_repository.h
    src/repositories/device_service.cpp
    src/repositories/device_service.h
    src/repositories/guide_import.cpp
    src/repositories/guide_import.h
    src/repositories/guide_store.cpp
    src/repositories/guide_store.h
    src/repositories/http_device_service.cpp
    src/repositories/http_device_service.h
    src/repositories/key_value_store.cpp
    src/repositories/key_value_store.h
    src/repositories/local_device_service.cpp
    src/repositories/local_device_service.h
    src/repositories/pin_code_checker.cpp
    src/repositories/pin_code_checker.h
    src/repositories/player_repository.cpp
    src/repositories/player_repository.h
    src/repositories/playlist_repository.cpp
    src/repositories/playlist_repository.h
    src/repositories/sqlite_statement.h
    src/repositories/storage_repository.cpp
    src/repositories/storage_repository.h
    src/repositories/util_repository.cpp
    src/repositories/util_repository.h
    src/shared/app_constants.h
    src/shared/app_globals.cpp
    src/shared/app_globals.h
    src/shared/app_localizations.cpp
    src/shared/app_localizations.h
    src/shared/app_settings.cpp
    src/shared/app_settings.h
    src/shared/config_file.cpp
    src/shared/config_file.h
    src/shared/device_info.h
    src/shared/dialog_service.cpp
    src/shared/dialog_service.h
    src/shared/dialog_spec.h
    src/shared/gadget_list_model.h
    src/shared/navigator.cpp
    src/shared/navigator.h
    src/shared/pin_digits.cpp
    src/shared/pin_digits.h
    src/shared/playlist_input.cpp
    src/shared/playlist_input.h
    src/shared/playlist_session.h
    src/shared/scrambler_settings.cpp
    src/shared/scrambler_settings.h
    src/shared/screen_context.h
    src/shared/screen_table.cpp
    src/shared/screen_table.h
    src/shared/store_keys.cpp
    src/shared/store_keys.h
    src/shared/timer_source.cpp
    src/shared/timer_source.h
    src/shared/toast.h
    src/shared/waits.h
)
set(VELMORA_MEDIA_SOURCES
    src/media/media_player.cpp
    src/media/media_player.h
    src/media/media_track.h
    src/media/mpv_core.cpp
    src/media/mpv_core.h
    src/media/mpv_event_loop.cpp
    src/media/mpv_event_loop.h
    src/media/mpv_player.cpp
    src/media/mpv_player.h
    src/media/mpv_video_item.cpp
    src/media/mpv_video_item.h
)
set(VELMORA_STATE_SOURCES
    src/blocs/bloc.h
    src/blocs/content/content_bloc.cpp
    src/blocs/content/content_bloc.h
    src/blocs/content/content_event.h
    src/blocs/content/content_state.h
    src/blocs/episods/episods_bloc.cpp
    src/blocs/episods/episods_bloc.h
    src/blocs/episods/episods_builder.cpp
    src/blocs/episods/episods_builder.h
    src/blocs/episods/episods_event.h
    src/blocs/episods/episods_state.h
    src/blocs/guide/guide_download.cpp
    src/blocs/guide/guide_download.h
    src/blocs/guide/guide_flow.cpp
    src/blocs/guide/guide_flow.h
    src/blocs/guide/guide_source.h
    src/blocs/guide/guide_sources.cpp
    src/blocs/guide/guide_sources.h
    src/blocs/guide/reminder.cpp
    src/blocs/guide/reminder.h
    src/blocs/guide/reminder_service.cpp
    src/blocs/guide/reminder_service.h
    src/blocs/localization/localization_bloc.cpp
    src/blocs/localization/localization_bloc.h
    src/blocs/localization/localization_event.h
    src/blocs/localization/localization_state.h
    src/blocs/player/playback_watchdog.cpp
    src/blocs/player/playback_watchdog.h
    src/blocs/player/player_status.cpp
    src/blocs/player/player_status.h
    src/blocs/playlist/play_list_bloc.cpp
    src/blocs/playlist/play_list_bloc.h
    src/blocs/playlist/play_list_event.h
    src/blocs/playlist/play_list_state.h
    src/blocs/playlist/playlist_flow.cpp
    src/blocs/playlist/playlist_flow.h
    src/blocs/storage/save_failure_notice.cpp
    src/blocs/storage/save_failure_notice.h
)
set(VELMORA_UI_SOURCES
    src/app/app_startup.cpp
    src/app/app_startup.h
    src/app/language_choice.cpp
    src/app/language_choice.h
    src/app/my_app.cpp
    src/app/my_app.h
    src/app/page_models.cpp
    src/app/page_models.h
    src/app/qml_types.h
    src/app/service_graph.cpp
    src/app/service_graph.h
    src/app/startup_open.cpp
    src/app/startup_open.h
    src/app/startup_playback.cpp
    src/app/startup_playback.h
    src/views/app_services.cpp
    src/views/app_services.h
    src/views/channels/channels_screen_model.cpp
    src/views/channels/channels_screen_model.h
    src/views/content_screen/content_screen_model.cpp
    src/views/content_screen/content_screen_model.h
    src/views/details/cast_movies_screen_model.cpp
    src/views/details/cast_movies_screen_model.h
    src/views/details/content_detail_screen_model.cpp
    src/views/details/content_detail_screen_model.h
    src/views/details/detail_facts.cpp
    src/views/details/detail_facts.h
    src/views/details/detail_screen_model.cpp
    src/views/details/detail_screen_model.h
    src/views/details/detail_services.cpp
    src/views/details/detail_services.h
    src/views/details/series_detail_screen_model.cpp
    src/views/details/series_detail_screen_model.h
    src/views/details/trailer_link.cpp
    src/views/details/trailer_link.h
    src/views/guide/guide_cell_details.h
    src/views/guide/guide_cells.cpp
    src/views/guide/guide_cells.h
    src/views/guide/guide_channel_rows.cpp
    src/views/guide/guide_channel_rows.h
    src/views/guide/guide_days.cpp
    src/views/guide/guide_days.h
    src/views/guide/guide_filters.cpp
    src/views/guide/guide_filters.h
    src/views/guide/guide_grid_model.cpp
    src/views/guide/guide_grid_model.h
    src/views/guide/guide_screen_model.cpp
    src/views/guide/guide_screen_model.h
    src/views/home_screen/home_screen_model.cpp
    src/views/home_screen/home_screen_model.h
    src/views/home_screen/menu_entry.cpp
    src/views/home_screen/menu_entry.h
    src/views/home_screen/menu_entry_list_model.cpp
    src/views/home_screen/menu_entry_list_model.h
    src/views/lists/cast_list_model.cpp
    src/views/lists/cast_list_model.h
    src/views/lists/cast_movie_list_model.cpp
    src/views/lists/cast_movie_list_model.h
    src/views/lists/category_column_model.cpp
    src/views/lists/category_column_model.h
    src/views/lists/category_list_model.cpp
    src/views/lists/category_list_model.h
    src/views/lists/category_order.cpp
    src/views/lists/category_order.h
    src/views/lists/channel_list_model.cpp
    src/views/lists/channel_list_model.h
    src/views/lists/channel_place.cpp
    src/views/lists/channel_place.h
    src/views/lists/content_list_model.cpp
    src/views/lists/content_list_model.h
    src/views/lists/episod_list_model.cpp
    src/views/lists/episod_list_model.h
    src/views/lists/now_next_cache.cpp
    src/views/lists/now_next_cache.h
    src/views/lists/program_list_model.cpp
    src/views/lists/program_list_model.h
    src/views/lists/record_list.h
    src/views/lists/record_list_model.cpp
    src/views/lists/record_list_model.h
    src/views/lists/record_role.h
    src/views/lists/reminder_list_model.cpp
    src/views/lists/reminder_list_model.h
    src/views/lists/season_list_model.cpp
    src/views/lists/season_list_model.h
    src/views/navigation/catch_up_request.h
    src/views/navigation/channel_play_request.h
    src/views/navigation/content_opener.cpp
    src/views/navigation/content_opener.h
    src/views/navigation/filmography_request.h
    src/views/navigation/movie_detail_request.h
    src/views/navigation/navigation_guard.cpp
    src/views/navigation/navigation_guard.h
    src/views/navigation/page_opening.h
    src/views/navigation/play_request.h
    src/views/navigation/player_content.h
    src/views/navigation/search_page_request.h
    src/views/navigation/series_detail_request.h
    src/views/player/channel_player_screen_model.cpp
    src/views/player/channel_player_screen_model.h
    src/views/player/player_episod_list_model.cpp
    src/views/player/player_episod_list_model.h
    src/views/player/player_screen_model.cpp
    src/views/player/player_screen_model.h
    src/views/playlist_screen/playlist_card_list_model.cpp
    src/views/playlist_screen/playlist_card_list_model.h
    src/views/playlist_screen/playlist_screen_model.cpp
    src/views/playlist_screen/playlist_screen_model.h
    src/views/reply/program_details.h
    src/views/reply/reply_screen_model.cpp
    src/views/reply/reply_screen_model.h
    src/views/search/search_screen_model.cpp
    src/views/search/search_screen_model.h
    src/views/settings/check_list_model.cpp
    src/views/settings/check_list_model.h
    src/views/settings/guide_channel_list_model.cpp
    src/views/settings/guide_channel_list_model.h
    src/views/settings/guide_channel_pick_model.cpp
    src/views/settings/guide_channel_pick_model.h
    src/views/settings/guide_channel_search_model.cpp
    src/views/settings/guide_channel_search_model.h
    src/views/settings/guide_settings_model.cpp
    src/views/settings/guide_settings_model.h
    src/views/settings/guide_source_list_model.cpp
    src/views/settings/guide_source_list_model.h
    src/views/settings/setting_lock_model.cpp
    src/views/settings/setting_lock_model.h
    src/views/settings/setting_screen_model.cpp
    src/views/settings/setting_screen_model.h
    src/views/settings/subtitle_settings_model.cpp
    src/views/settings/subtitle_settings_model.h
    src/views/splash_screen/splash_screen_model.cpp
    src/views/splash_screen/splash_screen_model.h
    src/views/widgets/app_util.cpp
    src/views/widgets/app_util.h
    src/views/widgets/channel_guide.cpp
    src/views/widgets/channel_guide.h
    src/views/widgets/channel_player_model.cpp
    src/views/widgets/channel_player_model.h
    src/views/widgets/edit_playlist_model.cpp
    src/views/widgets/edit_playlist_model.h
    src/views/widgets/player_control_bar_model.cpp
    src/views/widgets/player_control_bar_model.h
    src/views/widgets/player_controls.cpp
    src/views/widgets/player_controls.h
    src/views/widgets/player_media_session.cpp
    src/views/widgets/player_media_session.h
    src/views/widgets/player_services.cpp
    src/views/widgets/player_services.h
    src/views/widgets/player_settings_model.cpp
    src/views/widgets/player_settings_model.h
    src/views/widgets/programme_reminders.cpp
    src/views/widgets/programme_reminders.h
    src/views/widgets/reminder_notice_model.cpp
    src/views/widgets/reminder_notice_model.h
    src/views/widgets/set_subtitle_model.cpp
    src/views/widgets/set_subtitle_model.h
    src/views/widgets/subtitle_style.cpp
    src/views/widgets/subtitle_style.h
)
set(VELMORA_QML
    src/Main.qml
    src/shared/AfterLayoutMixin.qml
    src/shared/AppAssets.qml
    src/shared/AppColors.qml
    src/shared/AppFonts.qml
    src/shared/BackBtn.qml
    src/shared/BackgroundWidget.qml
    src/shared/CheckItem.qml
    src/shared/ContentDefaultImage.qml
    src/shared/CopyTextWidget.qml
    src/shared/CustomTextButton.qml
    src/shared/DefaultImageWidget.qml
    src/shared/HeaderView.qml
    src/shared/IconBtn.qml
    src/shared/LikedWatchdWidget.qml
    src/shared/LiveMarkWidget.qml
    src/shared/LoadingGifWidget.qml
    src/shared/LoadingWidget.qml
    src/shared/LockInputWidget.qml
    src/shared/NetworkImage.qml
    src/shared/NormalBtn.qml
    src/shared/NormalInputWidget.qml
    src/shared/NosignalWidget.qml
    src/shared/PosterFlight.qml
    src/shared/ScrollingText.qml
    src/shared/TimeCounter.qml
    src/shared/TintedIcon.qml
    src/shared/WindowButtons.qml
    src/views/channels/ChannelItem.qml
    src/views/channels/ChannelsScreen.qml
    src/views/channels/ProgramItem.qml
    src/views/content_screen/ContentScreen.qml
    src/views/content_screen/ContentsScreen.qml
    src/views/details/CastItem.qml
    src/views/details/CastMovieItem.qml
    src/views/details/CastMoviesScreen.qml
    src/views/details/ContentDetailScreen.qml
    src/views/details/DetailBackdrop.qml
    src/views/details/DetailHeader.qml
    src/views/details/DetailInfo.qml
    src/views/details/EpisodItem.qml
    src/views/details/RoundedPicture.qml
    src/views/details/SeriesDetailScreen.qml
    src/views/guide/GuideCell.qml
    src/views/guide/GuideDetailsPanel.qml
    src/views/guide/GuideScreen.qml
    src/views/guide/GuideStrip.qml
    src/views/home_screen/HomeMenuBtn.qml
    src/views/home_screen/HomeMenuView.qml
    src/views/home_screen/HomeScreen.qml
    src/views/home_screen/LoadProblemBanner.qml
    src/views/navigation/HomePage.qml
    src/views/player/ChannelPlayerScreen.qml
    src/views/player/PlayerEpisodItem.qml
    src/views/player/PlayerEpisodList.qml
    src/views/player/PlayerScreen.qml
    src/views/playlist_screen/DeviceFactRow.qml
    src/views/playlist_screen/PlaylistActionMenu.qml
    src/views/playlist_screen/PlaylistItem.qml
    src/views/playlist_screen/PlaylistScreen.qml
    src/views/reply/ProgramPanel.qml
    src/views/reply/ReplyProgramItem.qml
    src/views/reply/ReplyScreen.qml
    src/views/search/SearchChannelItem.qml
    src/views/search/SearchItem.qml
    src/views/search/SearchRow.qml
    src/views/search/SearchScreen.qml
    src/views/settings/CheckListWidget.qml
    src/views/settings/ColorWheel.qml
    src/views/settings/ColorWheelPicker.qml
    src/views/settings/GuideChannelPickWidget.qml
    src/views/settings/GuideSettingsScreen.qml
    src/views/settings/LockCategoryListWidget.qml
    src/views/settings/RemindersWidget.qml
    src/views/settings/SettingBtn.qml
    src/views/settings/SettingLockWidget.qml
    src/views/settings/SettingScreen.qml
    src/views/settings/SubtitleSettingsWidget.qml
    src/views/splash_screen/NoConnectView.qml
    src/views/splash_screen/SplashScreen.qml
    src/views/widgets/CategoryColumn.qml
    src/views/widgets/CategoryItem.qml
    src/views/widgets/ChannelInfoView.qml
    src/views/widgets/ChannelPlayer.qml
    src/views/widgets/ContentItem.qml
    src/views/widgets/DialogHost.qml
    src/views/widgets/EditPlaylistWidget.qml
    src/views/widgets/GalleryPage.qml
    src/views/widgets/MainFrame.qml
    src/views/widgets/MessageWidget.qml
    src/views/widgets/OrderByBtn.qml
    src/views/widgets/PinCodeWidget.qml
    src/views/widgets/PlayerControlBar.qml
    src/views/widgets/PlayerSettingsPanel.qml
    src/views/widgets/ReminderNotices.qml
    src/views/widgets/SearchView.qml
    src/views/widgets/SetSubtitleWidget.qml
)

# Folder ranks: a file may include headers of its own rank or lower only.
set(VELMORA_LAYER_RANKS "models=0;shared=1;platform=1;repositories=2;media=3;blocs=4;views=5;app=6")
# Screens: a folder under views/ may include the folders shared by all screens and its own only.
set(VELMORA_SCREENS_IN views)
set(VELMORA_SCREEN_SHARED "lists;widgets;navigation")
# Screen-to-screen includes allowed for now (none: a screen includes only the shared folders).
set(VELMORA_SCREEN_EXCEPTIONS)

add_custom_target(velmora_layer_check
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/src
            "-DRANKS=${VELMORA_LAYER_RANKS}"
            -DSCREENS_IN=${VELMORA_SCREENS_IN}
            "-DSCREEN_SHARED=${VELMORA_SCREEN_SHARED}"
            "-DSCREEN_EXCEPTIONS=${VELMORA_SCREEN_EXCEPTIONS}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that no include runs up the layers"
    VERBATIM)

function(velmora_layer target)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
    add_dependencies(${target} velmora_layer_check)
endfunction()

qt_add_library(velmora_models STATIC ${VELMORA_MODELS_SOURCES})
velmora_layer(velmora_models)
target_link_libraries(velmora_models PUBLIC Qt6::Core simdjson::simdjson)
target_link_libraries(velmora_models PRIVATE EXPAT::EXPAT ZLIB::ZLIB LibLZMA::LibLZMA)

qt_add_library(velmora_data STATIC ${VELMORA_DATA_SOURCES})
velmora_layer(velmora_data)
target_link_libraries(velmora_data PUBLIC
    velmora_models Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Qt6::Concurrent
    QCoro6::Core QCoro6::Network PkgConfig::SQLITE3)
target_compile_definitions(velmora_data PUBLIC VELMORA_VERSION="${PROJECT_VERSION}")
if(TARGET Qt6::DBus AND NOT WIN32)
    target_link_libraries(velmora_data PUBLIC Qt6::DBus)
    target_compile_definitions(velmora_data PRIVATE VELMORA_HAVE_DBUS)
endif()

qt_add_library(velmora_media STATIC ${VELMORA_MEDIA_SOURCES})
velmora_layer(velmora_media)
target_link_libraries(velmora_media PUBLIC velmora_data Qt6::Quick Qt6::OpenGL PkgConfig::MPV)

qt_add_library(velmora_state STATIC ${VELMORA_STATE_SOURCES})
velmora_layer(velmora_state)
target_link_libraries(velmora_state PUBLIC velmora_media velmora_data QCoro6::Core)

set_source_files_properties(src/shared/AppColors.qml src/shared/AppFonts.qml src/shared/AppAssets.qml
    src/shared/PosterFlight.qml
    PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

# Pictures, fonts and catalogues are data: every file of their folders goes in.
file(GLOB VELMORA_IMAGES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/assets/images/*.png ${CMAKE_CURRENT_SOURCE_DIR}/assets/images/*.svg
    ${CMAKE_CURRENT_SOURCE_DIR}/assets/images/*.gif)
file(GLOB VELMORA_FONTS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/assets/fonts/*.ttf)
file(GLOB VELMORA_TS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/l10n/velmora_*.ts)

# The QML module describes the lower layers' types from their moc output (app/qml_types.h).
foreach(layer velmora_data velmora_media velmora_state)
    qt6_extract_metatypes(${layer})
endforeach()

qt_add_library(velmora_ui STATIC ${VELMORA_UI_SOURCES})
velmora_layer(velmora_ui)
qt_add_qml_module(velmora_ui
    URI Velmora
    VERSION 1.0
    RESOURCE_PREFIX /
    OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/qml/Velmora
    # The type description copies QQuickFramebufferObject (MpvVideoItem's base) from Qt Quick's
    # metatypes; its own base, QQuickItem, is found only through this dependency.
    DEPENDENCIES QtQuick
    QML_FILES ${VELMORA_QML}
    RESOURCES ${VELMORA_IMAGES}
)
# The generated type registration includes the type table and each header declaring a QML
# type by its bare file name: only that file gets their folders (the layers include
# "folder/file.h" from src/).
set(VELMORA_UI_HEADER_DIRS "")
foreach(source IN LISTS VELMORA_UI_SOURCES)
    if(source MATCHES "\\.h$")
        get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR}/${source} DIRECTORY)
        list(APPEND VELMORA_UI_HEADER_DIRS ${folder})
    endif()
endforeach()
list(REMOVE_DUPLICATES VELMORA_UI_HEADER_DIRS)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/velmora_ui_qmltyperegistrations.cpp
    PROPERTIES INCLUDE_DIRECTORIES "${VELMORA_UI_HEADER_DIRS}")
qt_add_resources(velmora_ui "config"
    PREFIX "/config"
    BASE assets/config
    FILES assets/config/.env assets/config/settings.env)
qt_add_resources(velmora_ui "fonts"
    PREFIX "/fonts"
    BASE assets/fonts
    FILES ${VELMORA_FONTS})
qt_add_lrelease(velmora_ui
    TS_FILES ${VELMORA_TS}
    OPTIONS -idbased -silent
    QM_FILES_OUTPUT_VARIABLE VELMORA_QM)
qt_add_resources(velmora_ui "translations"
    PREFIX "/i18n"
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${VELMORA_QM})
target_link_libraries(velmora_ui PUBLIC
    velmora_state velmora_media Qt6::Quick Qt6::QuickControls2 Qt6::Svg QCoro6::Qml)

qt_add_executable(velmora src/main.cpp)
target_link_libraries(velmora PRIVATE velmora_ui velmora_uiplugin)

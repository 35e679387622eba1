<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Add Playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Aspect Rate</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Auto-Update Live,Movie, &amp; Series after 2 days</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Auto-Update Live,Movie &amp; Series everyday</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Auto-Update Live,Movie &amp; Series everytime</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>You can't delete demo playlist.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>You can't edit demo playlist.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch Up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Change Language</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Change Playlist</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirm Password</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Curent version is already the latest version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Current password does not match</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Please enter your current password</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Delete Playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Click Yes to delete the playlist. Click No to cancel</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Device Key</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Enable Subtitle</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Enter M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Epg</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Click Yes to exit the app. Click No to cancel.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Find Movie</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Add Address</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Add File</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Guide address (http:// or https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Enter a guide address that starts with http:// or https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>All channels</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>This guide is already in the list</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Chosen: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Has a guide</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>No guide</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 chosen by you.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>No guide has been read for this playlist yet.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Coverage</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Days ahead</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Days back</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>No channels to show</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Cut short</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>The file could not be read</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Not a guide</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Could not be saved</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Too large</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Unreachable</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>This file cannot be read</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Added address</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Added file</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>From the playlist</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Match automatically</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>No channels to show</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>No programme information</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>No guide channel matches</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>No playlist is selected</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>This playlist names no guide. Add an address or a file.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Not read yet</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Time offset</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Pick the guide channel whose programmes this channel shows.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Guide channel for “%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 programmes</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Reading the guide: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 channels, %2 programmes, updated %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; the guide of %2 is kept</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 channel, %1 programmes, updated %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 channel, 1 programme, updated %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 channels, 1 programme, updated %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Search the guide's channels</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Programme Guide</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>The days and the size apply from the next reading; the offset at once.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Largest guide (unpacked)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Guide Sources</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>With a guide</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Without a guide</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Hide Live Categories</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Hide Series Categories</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 hour format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 hour format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Live Channel Sort</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live TV</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>The playlist's address was not found on its server.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>The address did not answer with a playlist.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>The server refused the login: check the user name and password.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>The stored lists are shown: they could not be refreshed.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>The playlist's server sent more data than can be loaded.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>The playlist's server could not be reached.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>The playlist's server sent an answer that could not be read.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Loading content…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Mac Address</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Movies</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Please enter a new password</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>No audio tracks or not loading yet</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>No playlist yet. Add your playlist address or your Xtream login to start watching.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>No reminders set</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>No sound device could be opened: playing without sound.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>No subtitle or not loading yet</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora is General Media Player and it doesnt include any content or playlists.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora doesnt sell playlist or subscriptions</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Cannot open</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 holds no http or https stream to play.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 is not a playlist file: devices and pipes are not opened.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Open Website</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Order by added</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Order by number</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Order by rating</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Failed to change parent account password</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Parental Control</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Parent password is changed successfully.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Please confirm new password</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Password does not match</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Bottom Left</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Bottom Right</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP Position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Top Left</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Top Right</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Play Speed</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Click YES to exit the play. Click NO to cancel</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Failed to add playlist.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Playlist address</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Failed to edit playlist.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>This playlist no longer exists on the device.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Playlist Name</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Please enter a playlist name</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>The playlist name is too long: at most %1 characters.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>The device service refused the playlist's name or address.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>The device service could not be reached. Check the connection and try again.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>The device service sent an answer that could not be read.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Playlist data not saved</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Recently Viewed</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>When it starts</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Switch to the channel when the programme starts</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Remind me</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min before</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Remove reminder</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Set reminder</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Reminders</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Remove from Favorite</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Resume playback from last position?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Resume to Watch</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Save anyway</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora could not write to its data folder:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Changes not saved</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Your changes are saved now.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Search Channels</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Search Movies</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Search Series</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Season</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Select Background Color</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Select Subtitle Color</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Order by A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Order by Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stop Playback?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Edit Playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Subtitle Background</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Subtitle Color</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Subtitle Size</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Subtitle Track</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Subtitle Settings</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Time Format</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>To add/manage the playlists, use following values on website</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Watch Season</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream login</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Please enter the server, user name and password</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Enter the server as an http or https address, such as http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
</TS>

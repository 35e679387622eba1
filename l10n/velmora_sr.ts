<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додај плејлисту</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Размера слике</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудио нумера</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Ауто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Аутоматско ажурирање канала, филмова и серија на свака 2 дана</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Аутоматско ажурирање канала, филмова и серија сваког дана</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Аутоматско ажурирање канала, филмова и серија сваки пут</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Аутоматски</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Не можете да обришете демо плејлисту.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Не можете да измените демо плејлисту.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Улоге</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архива</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Промени језик</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Промени плејлисту</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потврди лозинку</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Повежи</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Тренутна верзија је већ најновија</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Тренутна лозинка није исправна</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Унесите тренутну лозинку</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Обриши плејлисту</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Кликните на Да да бисте обрисали плејлисту. Кликните на Не да бисте отказали</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Обрисати плејлисту „%1“? Кликните на Да да бисте је обрисали. Кликните на Не да бисте отказали</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Кључ уређаја</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Укључи титлове</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Унесите M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>ТВ водич</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗЛАЗ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Кликните на Да да бисте изашли из апликације. Кликните на Не да бисте отказали.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Омиљено</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Пронађи филм</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Водич</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Додај адресу</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Додај датотеку</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Адреса водича (http:// или https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Унесите адресу која почиње са http:// или https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Сви канали</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Овај водич је већ на листи</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Изабрано: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Има водич</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Нема водича</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 од %2 канала има водич: %3 по id, %4 по имену, %5 по слободнијем имену; %6 без</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>Изабрали сте: %1.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>За ову плејлисту још није прочитан водич.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Покривеност</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Дана унапред</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Дана уназад</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Нема канала за приказ</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Отказано</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Прекинуто</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Датотека није могла да се прочита</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Није водич програма</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Није могло да се сачува</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Превелико</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Недоступно</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Ова датотека не може да се прочита</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Додата адреса</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Додата датотека</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Из плејлисте</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Повежи аутоматски</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Нема канала за приказ</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Нема података о емисији</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Ниједан канал водича не одговара</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Није изабрана плејлиста</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Ова плејлиста не наводи водич. Додајте адресу или датотеку.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Још није прочитано</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Сада</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Временски помак</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Изаберите канал водича чије емисије овај канал приказује.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Канал водича за „%1“</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 емисија</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Читање водича: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 канала, %2 емисија, ажурирано %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; водич од %2 је задржан</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 канал, %1 емисија, ажурирано %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 канал, 1 емисија, ажурирано %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 канала, 1 емисија, ажурирано %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Претражи канале водича</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Програмски водич</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Дани и величина важе од следећег читања, помак одмах.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Највећи водич (распакован)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Извори водича</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Данас</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Са водичем</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Без водича</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Сакриј категорије ТВ канала</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Сакриј</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Сакриј категорије серија</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовни формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовни формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортирање ТВ канала</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ТВ уживо</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Адреса плејлисте није пронађена на њеном серверу.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Адреса није одговорила плејлистом.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Сервер је одбио пријаву: проверите корисничко име и лозинку.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Приказане су сачуване листе: нису могле да се освеже.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Сервер плејлисте је послао више података него што може да се учита.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Сервер плејлисте није доступан.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Сервер плејлисте је послао одговор који не може да се прочита.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Учитавање садржаја…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адреса</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филмови</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Нова лозинка</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Унесите нову лозинку</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Нема аудио нумера или још нису учитане</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Још нема плејлисте. Додајте адресу своје плејлисте или своју Xtream пријаву да бисте почели да гледате.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Нема подсетника</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Није могуће отворити звучни уређај: репродукција без звука.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Нема титлова или још нису учитани</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora је општи медијски плејер и не садржи никакав садржај ни плејлисте.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora не продаје плејлисте ни претплате</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Дата адреса није адреса плејлисте. Мора да почиње са http:// или https://, да има највише 2000 знакова и ниједан контролни знак.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Отварање није могуће</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 не садржи ниједан http или https ток за репродукцију.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 није датотека плејлисте: уређаји и цеви се не отварају.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 није могуће прочитати.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Отвори веб-сајт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Поређај по датуму додавања</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Поређај по броју</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Поређај по оцени</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Промена лозинке родитељског налога није успела</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родитељски надзор</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Родитељска лозинка је успешно промењена.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Потврдите нову лозинку</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Лозинке се не подударају</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Доле лево</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Доле десно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положај слике у слици</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе лево</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Горе десно</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Пусти</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Брзина репродукције</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Кликните на ДА да бисте изашли из репродукције. Кликните на НЕ да бисте отказали</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Плејлиста није могла да се дода.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Адреса плејлисте</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Плејлиста није могла да се измени.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Ова плејлиста више не постоји на уређају.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назив плејлисте</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Унесите назив плејлисте</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Назив плејлисте је предугачак: највише %1 знакова.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Услуга уређаја је одбила назив или адресу плејлисте.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Услуга уређаја није доступна. Проверите везу и покушајте поново.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Услуга уређаја је послала одговор који није могао да се прочита.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Плејлиста се репродукује као и обично, али омиљени, историја и позиције наставка чувају се само док се Velmora не затвори.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Подаци плејлисте се не чувају</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно гледано</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Листе плејлисте се освежавају. Сачуване листе остају док не стигну потпуне нове.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Када почне</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Пребаци на канал када емисија почне</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Одбаци</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Подсети ме</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 мин раније</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 у %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Уклони подсетник</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Постави подсетник</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Пребаци</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Подсетници</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Уклони из омиљених</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Наставити репродукцију од последње позиције?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Настави гледање</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Ипак сачувај</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora није могла да пише у своју фасциклу са подацима:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Ваша измена важи док се Velmora не затвори и чува се уз вашу следећу измену. Ослободите простор на том диску да бисте је задржали.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Измене нису сачуване</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Ваше измене су сада сачуване.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Претражи канале</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Претражи филмове</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Претражи серије</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезона</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Изабери боју позадине</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Изабери боју титлова</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серије</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Прикажи</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Поређај од А до Ш</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Поређај од Ш до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зауставити репродукцију?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Измени плејлисту</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Подразумевано</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Позадина титлова</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Боја титлова</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Величина титлова</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Нумера титла</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Подешавања титлова</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времена</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Да бисте додали плејлисте или управљали њима, користите следеће вредности на веб-сајту</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трејлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ажурирај сада</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Гледај сезону</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream пријава</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Унесите сервер, корисничко име и лозинку</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Унесите сервер као http или https адресу, на пример http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Корисничко име</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>

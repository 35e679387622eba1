<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добавяне на плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Съотношение на страните</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудиопътечка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автоматично обновяване на каналите, филмите и сериалите на всеки 2 дни</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автоматично обновяване на каналите, филмите и сериалите всеки ден</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автоматично обновяване на каналите, филмите и сериалите всеки път</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Не можете да изтриете демо плейлиста.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Не можете да редактирате демо плейлиста.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Актьорски състав</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архив</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Смяна на езика</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Смяна на плейлиста</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потвърдете паролата</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Свързване</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Текущата версия вече е най-новата</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Текущата парола е грешна</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Моля, въведете текущата си парола</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Изтриване на плейлиста</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Натиснете „Да“, за да изтриете плейлиста. Натиснете „Не“, за да откажете</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Да се изтрие ли плейлистът „%1“? Кликнете Да, за да го изтриете. Кликнете Не, за да откажете</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ на устройството</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включване на субтитрите</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Въведете M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>ТВ програма</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Натиснете „Да“, за да излезете от приложението. Натиснете „Не“, за да откажете.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Любими</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Намиране на филм</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Програма</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Добави адрес</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Добави файл</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Адрес на справочника (http:// или https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Въведете адрес, който започва с http:// или https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Всички канали</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Този справочник вече е в списъка</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Избран: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Има справочник</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Няма справочник</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 от %2 канала имат справочник: %3 по id, %4 по име, %5 по приблизително име; %6 без</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>Избрани от вас: %1.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>За този плейлист още не е прочетен справочник.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Обхват</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Дни напред</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Дни назад</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Няма канали за показване</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Прекъснато</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Файлът не може да бъде прочетен</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Не е програмен справочник</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Не може да бъде запазено</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Твърде голямо</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Недостъпно</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Този файл не може да бъде прочетен</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Добавен адрес</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Добавен файл</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>От плейлиста</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Съпостави автоматично</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Няма канали за показване</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Няма информация за предаването</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Няма подходящ канал в справочника</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Няма избран плейлист</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Този плейлист не посочва справочник. Добавете адрес или файл.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Още не е прочетено</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Сега</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Часово отместване</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Изберете канала от справочника, чиито предавания показва този канал.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Канал от справочника за „%1“</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 предавания</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Четене на справочника: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 канала, %2 предавания, обновено %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; справочникът от %2 се запазва</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 канал, %1 предавания, обновено %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 канал, 1 предаване, обновено %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 канала, 1 предаване, обновено %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Търсене в каналите на справочника</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Програмен справочник</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Дните и размерът важат от следващото четене, отместването — веднага.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Най-голям справочник (разархивиран)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Източници на справочника</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Днес</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>С програма</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Без справочник</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скриване на категориите на живо</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Скрий</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скриване на категориите сериали</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часов формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часов формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Подреждане на каналите на живо</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Телевизия на живо</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Адресът на плейлистата не е намерен на сървъра ѝ.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Адресът не отговори с плейлиста.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Сървърът отказа входа: проверете потребителското име и паролата.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Показани са запазените списъци: не можаха да бъдат обновени.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Сървърът на плейлистата изпрати повече данни, отколкото могат да бъдат заредени.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Сървърът на плейлистата не може да бъде достигнат.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Сървърът на плейлистата изпрати отговор, който не може да бъде прочетен.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Зареждане на съдържанието…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адрес</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филми</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Нова парола</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Моля, въведете нова парола</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Няма аудиопътечки или още не са заредени</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Все още няма плейлист. Добавете адреса на своя плейлист или своя вход за Xtream, за да започнете.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Няма напомняния</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Не можа да се отвори звуково устройство: възпроизвеждане без звук.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Няма субтитри или още не са заредени</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora е универсален медиен плейър и не включва никакво съдържание или плейлисти.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora не продава плейлисти или абонаменти</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Изкл.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Даденият адрес не е адрес на плейлист. Трябва да започва с http:// или https://, да има най-много 2000 знака и да не съдържа управляващи знаци.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Не може да се отвори</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 не съдържа http или https поток за възпроизвеждане.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 не е файл с плейлист: устройства и канали не се отварят.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 не може да бъде прочетен.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Отваряне на уебсайта</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Подреждане по дата на добавяне</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Подреждане по номер</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Подреждане по рейтинг</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Неуспешна промяна на паролата на родителския профил</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родителски контрол</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Родителската парола е променена успешно.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Моля, потвърдете новата парола</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Паролите не съвпадат</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Долу вляво</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Долу вдясно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Позиция на „картина в картината“</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе вляво</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Горе вдясно</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Пускане</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорост на възпроизвеждане</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Натиснете „ДА“, за да спрете възпроизвеждането. Натиснете „НЕ“, за да откажете</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Плейлистът не можа да бъде добавен.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Адрес на плейлиста</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Плейлистът не можа да бъде редактиран.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Този плейлист вече не съществува на устройството.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Име на плейлиста</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Моля, въведете име на плейлиста</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Името на плейлиста е твърде дълго: най-много %1 знака.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Услугата на устройството отказа името или адреса на плейлиста.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Услугата на устройството не е достъпна. Проверете връзката и опитайте отново.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Услугата на устройството изпрати отговор, който не може да бъде прочетен.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Плейлистата работи както обикновено, но любимите, историята и позициите за продължаване се пазят само докато Velmora е отворена.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Данните на плейлистата не са запазени</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Наскоро гледани</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Презареждане</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Списъците на плейлистата се обновяват. Запазените списъци остават, докато не пристигнат пълни нови.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Когато започне</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Превключване към канала, когато предаването започне</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Затвори</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Напомни ми</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 мин. преди</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Премахни напомнянето</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Задай напомняне</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Превключи</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Напомняния</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Премахване от любими</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продължаване</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Да продължи ли възпроизвеждането от последната позиция?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продължаване на гледането</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Запази въпреки това</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora не успя да запише в папката си с данни:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Промяната ви остава в сила, докато Velmora не бъде затворен, и се запазва при следващата ви промяна. Освободете място на този диск, за да я запазите.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Промените не са запазени</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Промените ви вече са запазени.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Търсене на канали</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Търсене на филми</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Търсене на сериали</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Избор на цвят на фона</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Избор на цвят на субтитрите</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Покажи</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Подреждане от А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Подреждане от Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Да спре ли възпроизвеждането?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редактиране на плейлиста</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон на субтитрите</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвят на субтитрите</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер на субтитрите</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Пътечка със субтитри</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Настройки на субтитрите</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат на часа</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>За да добавите или управлявате плейлистите, използвайте следните данни на уебсайта</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлър</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Актуализиране сега</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Гледане на сезона</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Вход за Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Моля, въведете сървър, потребителско име и парола</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Сървър</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Въведете сървъра като http или https адрес, например http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Потребителско име</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Звуковая дорожка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автообновление каналов, фильмов и сериалов каждые 2 дня</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автообновление каналов, фильмов и сериалов каждый день</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автообновление каналов, фильмов и сериалов каждый раз</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо-плейлист нельзя удалить.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо-плейлист нельзя изменить.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>В ролях</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архив</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Сменить язык</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Сменить плейлист</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Установлена последняя версия</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Неверный текущий пароль</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Нажмите «Да», чтобы удалить плейлист. Нажмите «Нет» для отмены</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Удалить плейлист «%1»? Нажмите Да, чтобы удалить его. Нажмите Нет для отмены</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ устройства</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включить субтитры</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введите M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Телегид</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Нажмите «Да», чтобы выйти из приложения. Нажмите «Нет» для отмены.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Найти фильм</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Добавить адрес</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Добавить файл</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Адрес телегида (http:// или https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Введите адрес, начинающийся с http:// или https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Все каналы</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Этот телегид уже есть в списке</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Есть телегид</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Нет телегида</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>У %1 из %2 каналов есть телегид: %3 по id, %4 по названию, %5 по приблизительному названию; %6 без него</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>Выбрано вами: %1.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Для этого плейлиста телегид ещё не прочитан.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Охват</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Дней вперёд</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Дней назад</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Нет каналов для показа</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Прервано</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Это не телепрограмма</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Слишком большой</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Недоступен</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Не удаётся прочитать этот файл</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Добавленный адрес</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Добавленный файл</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Из плейлиста</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Подобрать автоматически</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Нет каналов для показа</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Нет сведений о передаче</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Подходящих каналов телегида нет</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Плейлист не выбран</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>В этом плейлисте не указан телегид. Добавьте адрес или файл.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Ещё не прочитан</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Сдвиг времени</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Выберите канал телегида, программы которого показывает этот канал.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Канал телегида для «%1»</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 МБ, %2 передач</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Чтение телегида: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 каналов, %2 передач, обновлено %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; телепрограмма от %2 сохранена</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 канал, %1 передач, обновлено %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 канал, 1 передача, обновлено %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 каналов, 1 передача, обновлено %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Поиск по каналам телегида</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Телегид</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Дни и размер действуют со следующего чтения, сдвиг — сразу.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Наибольший телегид (в распакованном виде)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Источники телегида</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>С телепрограммой</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Без телегида</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скрыть категории ТВ</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скрыть категории сериалов</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовой формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовой формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Адрес плейлиста не найден на его сервере.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>По этому адресу нет плейлиста.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Сервер отклонил вход: проверьте имя пользователя и пароль.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Показаны сохранённые списки: обновить их не удалось.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Сервер плейлиста прислал больше данных, чем можно загрузить.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Не удалось связаться с сервером плейлиста.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Сервер плейлиста прислал ответ, который не удаётся прочитать.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Загрузка контента…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Нет звуковых дорожек или они ещё не загружены</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Плейлистов пока нет. Добавьте адрес своего плейлиста или данные входа Xtream, чтобы начать просмотр.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Напоминаний нет</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Не удалось открыть звуковое устройство: воспроизведение без звука.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Нет субтитров или они ещё не загружены</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora — универсальный медиаплеер, он не содержит никакого контента или плейлистов.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora не продаёт плейлисты и подписки</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Указанный адрес не является адресом плейлиста. Он должен начинаться с http:// или https://, содержать не более 2000 символов и не содержать управляющих символов.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Не удаётся открыть</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>В %1 нет потока http или https для воспроизведения.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 не является файлом плейлиста: устройства и каналы не открываются.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Открыть сайт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Сортировать по дате добавления</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Сортировать по номеру</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Сортировать по рейтингу</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Не удалось изменить пароль родительской учётной записи</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родительский контроль</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Пароль родительского контроля успешно изменён.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Внизу слева</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Внизу справа</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положение окна «картинка в картинке»</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Вверху слева</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Вверху справа</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Нажмите «ДА», чтобы выйти из просмотра. Нажмите «НЕТ» для отмены</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Не удалось добавить плейлист.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Адрес плейлиста</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Не удалось изменить плейлист.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Этого плейлиста больше нет на устройстве.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Название плейлиста</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Введите название плейлиста</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Название плейлиста слишком длинное: не более %1 символов.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Служба устройства отклонила название или адрес плейлиста.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Служба устройства недоступна. Проверьте подключение и попробуйте снова.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Служба устройства прислала ответ, который не удалось прочитать.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Плейлист воспроизводится как обычно, но избранное, история и позиции продолжения хранятся только до закрытия Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Данные плейлиста не сохраняются</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно просмотренные</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Списки плейлиста обновляются. Сохранённые списки остаются, пока не придут полные новые.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>В начале</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Переключаться на канал, когда начнётся передача</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Напомнить</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>За %1 мин</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Удалить напоминание</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Напомнить о передаче</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Переключить</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продолжить воспроизведение с места остановки?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Всё равно сохранить</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora не удалось записать данные в свою папку:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Изменение действует, пока Velmora не закрыт, и будет сохранено при следующем изменении. Освободите место на этом диске, чтобы сохранить его.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Изменения не сохранены</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Ваши изменения сохранены.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Поиск каналов</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Поиск фильмов</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Поиск сериалов</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Выбрать цвет фона</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Выбрать цвет субтитров</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Сортировать от А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Сортировать от Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон субтитров</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвет субтитров</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер субтитров</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Дорожка субтитров</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Настройки субтитров</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времени</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Чтобы добавить плейлисты или управлять ими, используйте следующие данные на сайте</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Смотреть сезон</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Вход Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Введите сервер, имя пользователя и пароль</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Введите сервер как адрес http или https, например http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>

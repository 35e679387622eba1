<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додати плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Співвідношення сторін</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Звукова доріжка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автооновлення каналів, фільмів і серіалів кожні 2 дні</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автооновлення каналів, фільмів і серіалів щодня</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автооновлення каналів, фільмів і серіалів щоразу</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо-плейлист не можна видалити.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо-плейлист не можна редагувати.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>У ролях</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архів</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Змінити мову</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Змінити плейлист</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Підтвердьте пароль</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Поточна версія вже найновіша</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Неправильний поточний пароль</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Введіть поточний пароль</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Видалити плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Натисніть «Так», щоб видалити плейлист. Натисніть «Ні», щоб скасувати</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Видалити плейлист «%1»? Натисніть Так, щоб видалити його. Натисніть Ні, щоб скасувати</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ пристрою</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Увімкнути субтитри</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введіть M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Телегід</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВИХІД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Натисніть «Так», щоб вийти з програми. Натисніть «Ні», щоб скасувати.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Обране</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Знайти фільм</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Телепрограма</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Додати адресу</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Додати файл</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Адреса телегіду (http:// або https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Введіть адресу, що починається з http:// або https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Усі канали</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Цей телегід уже є у списку</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Є телегід</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Немає телегіду</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 з %2 каналів мають телегід: %3 за id, %4 за назвою, %5 за приблизною назвою; %6 без нього</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>Вибрано вами: %1.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Для цього плейлиста телегід ще не прочитано.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Охоплення</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Днів уперед</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Днів назад</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Немає каналів для показу</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Перервано</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Не вдалося прочитати файл</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Це не телепрограма</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Завеликий</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Недоступний</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Не вдається прочитати цей файл</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Додана адреса</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Доданий файл</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>З плейлиста</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Підібрати автоматично</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Немає каналів для показу</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Немає відомостей про передачу</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Жоден канал телегіду не підходить</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Плейлист не вибрано</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>У цьому плейлисті не вказано телегід. Додайте адресу або файл.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Ще не прочитано</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Зсув часу</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Виберіть канал телегіду, програми якого показує цей канал.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Канал телегіду для «%1»</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 МБ, %2 передач</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Читання телегіду: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 каналів, %2 передач, оновлено %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; телепрограму від %2 збережено</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 канал, %1 передач, оновлено %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 канал, 1 передача, оновлено %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 каналів, 1 передача, оновлено %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Пошук у каналах телегіду</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Телегід</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Дні та розмір діють з наступного читання, зсув — одразу.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Найбільший телегід (розпакований)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Джерела телегіду</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>З телепрограмою</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Без телегіду</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Приховати категорії ТБ</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Приховати</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Приховати категорії серіалів</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-годинний формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-годинний формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортування каналів</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Прямий ефір</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Адресу плейлиста не знайдено на його сервері.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>За цією адресою немає плейлиста.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Сервер відхилив вхід: перевірте ім'я користувача та пароль.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Показано збережені списки: оновити їх не вдалося.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Сервер плейлиста надіслав більше даних, ніж можна завантажити.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Не вдалося зв'язатися із сервером плейлиста.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Сервер плейлиста надіслав відповідь, яку не вдається прочитати.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Завантаження вмісту…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-адреса</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фільми</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Новий пароль</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Введіть новий пароль</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Немає звукових доріжок або вони ще не завантажені</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Плейлистів ще немає. Додайте адресу свого плейлиста або дані входу Xtream, щоб почати перегляд.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Нагадувань немає</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Не вдалося відкрити звуковий пристрій: відтворення без звуку.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Немає субтитрів або вони ще не завантажені</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora — універсальний медіаплеєр, він не містить жодного контенту чи плейлистів.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora не продає плейлисти чи підписки</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Вказана адреса не є адресою плейлиста. Вона має починатися з http:// або https://, містити не більше 2000 символів і жодних керівних символів.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Не вдається відкрити</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>У %1 немає потоку http або https для відтворення.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 не є файлом плейлиста: пристрої та канали не відкриваються.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>Не вдалося прочитати %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Відкрити сайт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Сортувати за датою додавання</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Сортувати за номером</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Сортувати за рейтингом</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Не вдалося змінити пароль батьківського облікового запису</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Батьківський контроль</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Пароль батьківського контролю успішно змінено.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Підтвердьте новий пароль</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Унизу ліворуч</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Унизу праворуч</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положення вікна «картинка в картинці»</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Угорі ліворуч</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Угорі праворуч</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Натисніть «ТАК», щоб вийти з перегляду. Натисніть «НІ», щоб скасувати</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Не вдалося додати плейлист.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Адреса плейлиста</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Не вдалося змінити плейлист.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Цього плейлиста більше немає на пристрої.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назва плейлиста</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Введіть назву плейлиста</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Назва плейлиста задовга: не більше %1 символів.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Служба пристрою відхилила назву або адресу плейлиста.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Служба пристрою недоступна. Перевірте з’єднання та спробуйте ще раз.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Служба пристрою надіслала відповідь, яку не вдалося прочитати.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Плейлист відтворюється як зазвичай, але обране, історія та позиції продовження зберігаються лише до закриття Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Дані плейлиста не зберігаються</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Нещодавно переглянуті</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Списки плейлиста оновлюються. Збережені списки лишаються, доки не надійдуть повні нові.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>На початку</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Перемикатися на канал, коли почнеться передача</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Нагадати</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>За %1 хв</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 о %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Видалити нагадування</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Нагадати про передачу</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Перемкнути</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Видалити з обраного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продовжити відтворення з місця зупинки?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продовжити перегляд</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Усе одно зберегти</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora не вдалося записати дані у свою теку:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Зміна діє, доки Velmora не закрито, і буде збережена з наступною зміною. Звільніть місце на цьому диску, щоб зберегти її.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Зміни не збережено</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Ваші зміни збережено.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Пошук каналів</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Пошук фільмів</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Пошук серіалів</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Вибрати колір фону</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Вибрати колір субтитрів</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серіали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Сортувати від А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Сортувати від Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зупинити відтворення?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редагувати плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон субтитрів</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Колір субтитрів</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Розмір субтитрів</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Доріжка субтитрів</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Налаштування субтитрів</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат часу</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Щоб додати плейлисти або керувати ними, використовуйте такі дані на сайті</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Дивитися сезон</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Вхід Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Введіть сервер, ім’я користувача та пароль</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Введіть сервер як адресу http або https, наприклад http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Так</translation>
    </message>
</context>
</TS>

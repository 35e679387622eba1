<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automatyczna aktualizacja kanałów na żywo, filmów i seriali co 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automatyczna aktualizacja kanałów na żywo, filmów i seriali codziennie</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automatyczna aktualizacja kanałów na żywo, filmów i seriali za każdym razem</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Nie możesz usunąć playlisty demonstracyjnej.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Nie możesz edytować playlisty demonstracyjnej.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Obsada</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archiwum TV</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Zmień playlistę</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Bieżąca wersja jest już najnowsza</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Obecne hasło jest nieprawidłowe</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Wprowadź obecne hasło</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Usuń playlistę</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliknij Tak, aby usunąć playlistę. Kliknij Nie, aby anulować</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Usunąć playlistę „%1”? Kliknij Tak, aby ją usunąć. Kliknij Nie, aby anulować</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Klucz urządzenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Włącz napisy</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Wprowadź M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Przewodnik TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kliknij Tak, aby zamknąć aplikację. Kliknij Nie, aby anulować.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Znajdź film</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Przewodnik</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Dodaj adres</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Dodaj plik</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Adres przewodnika (http:// lub https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Wpisz adres zaczynający się od http:// lub https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Wszystkie kanały</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Ten przewodnik jest już na liście</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Ma przewodnik</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Brak przewodnika</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 z %2 kanałów ma przewodnik: %3 po id, %4 po nazwie, %5 po luźniejszej nazwie; %6 bez</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>Wybrane przez ciebie: %1.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Dla tej listy nie wczytano jeszcze przewodnika.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Pokrycie</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Dni naprzód</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Dni wstecz</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Brak kanałów do wyświetlenia</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Przerwano</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Nie udało się odczytać pliku</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>To nie jest przewodnik programowy</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Nie udało się zapisać</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Za duży</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Niedostępny</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Nie można odczytać tego pliku</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Dodany adres</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Dodany plik</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Z listy odtwarzania</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Dopasuj automatycznie</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Brak kanałów do pokazania</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Brak informacji o programie</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Żaden kanał przewodnika nie pasuje</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Nie wybrano listy odtwarzania</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Ta lista odtwarzania nie podaje przewodnika. Dodaj adres lub plik.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Jeszcze nie odczytano</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Przesunięcie czasu</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Wybierz kanał przewodnika, którego programy pokazuje ten kanał.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Kanał przewodnika dla „%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 audycji</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Wczytywanie przewodnika: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 kanałów, %2 audycji, zaktualizowano %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; przewodnik z %2 zostaje zachowany</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 kanał, %1 audycji, zaktualizowano %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 kanał, 1 audycja, zaktualizowano %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 kanałów, 1 audycja, zaktualizowano %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Szukaj w kanałach przewodnika</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Przewodnik po programach</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Dni i rozmiar obowiązują od następnego wczytania, przesunięcie od razu.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Największy przewodnik (po rozpakowaniu)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Źródła przewodnika</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Z przewodnikiem</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Bez przewodnika</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ukryj kategorie na żywo</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ukryj kategorie seriali</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12-godzinny</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24-godzinny</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortowanie kanałów na żywo</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Telewizja na żywo</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Nie znaleziono adresu playlisty na jej serwerze.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Pod tym adresem nie ma playlisty.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Serwer odrzucił logowanie: sprawdź nazwę użytkownika i hasło.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Wyświetlane są zapisane listy: nie udało się ich odświeżyć.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Serwer playlisty wysłał więcej danych, niż można wczytać.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Nie można połączyć się z serwerem playlisty.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Serwer playlisty wysłał odpowiedź, której nie można odczytać.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Wczytywanie zawartości…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Brak ścieżek dźwiękowych lub nie zostały jeszcze wczytane</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Nie ma jeszcze playlisty. Dodaj adres swojej playlisty lub dane logowania Xtream, aby zacząć oglądać.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Brak przypomnień</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Nie można otworzyć urządzenia dźwiękowego: odtwarzanie bez dźwięku.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Brak napisów lub nie zostały jeszcze wczytane</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora to uniwersalny odtwarzacz multimediów i nie zawiera żadnych treści ani playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora nie sprzedaje playlist ani subskrypcji</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Podany adres nie jest adresem playlisty. Musi zaczynać się od http:// lub https://, mieć najwyżej 2000 znaków i nie zawierać znaków sterujących.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 nie zawiera strumienia http ani https do odtworzenia.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 nie jest plikiem playlisty: urządzenia i potoki nie są otwierane.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Otwórz stronę internetową</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortuj według daty dodania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortuj według numeru</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortuj według oceny</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Nie udało się zmienić hasła konta rodzica</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Hasło rodzicielskie zostało zmienione.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Lewy dolny róg</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozycja okna PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Prawy górny róg</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliknij TAK, aby zakończyć odtwarzanie. Kliknij NIE, aby anulować</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Nie udało się dodać playlisty.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Adres playlisty</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Nie udało się edytować playlisty.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Ta playlista nie istnieje już na urządzeniu.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nazwa playlisty</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Wprowadź nazwę playlisty</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Nazwa playlisty jest za długa: najwyżej %1 znaków.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Usługa urządzenia odrzuciła nazwę lub adres playlisty.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Nie można połączyć się z usługą urządzenia. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Usługa urządzenia wysłała odpowiedź, której nie można odczytać.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Playlista działa normalnie, ale ulubione, historia i pozycje wznowienia są przechowywane tylko do zamknięcia Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Dane playlisty nie są zapisywane</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Ostatnio oglądane</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Odświeżanie list playlisty. Zapisane listy pozostają, dopóki nie nadejdą pełne nowe.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>W chwili rozpoczęcia</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Przełącz na kanał, gdy program się zacznie</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Przypomnij mi</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min wcześniej</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Usuń przypomnienie</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Ustaw przypomnienie</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Przełącz</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wznowić odtwarzanie od ostatniej pozycji?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Oglądaj dalej</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora nie mogła zapisać danych w swoim folderze:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Twoja zmiana obowiązuje do zamknięcia Velmora i zostanie zapisana przy następnej zmianie. Zwolnij miejsce na tym dysku, aby ją zachować.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Zmiany nie zostały zapisane</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Twoje zmiany zostały zapisane.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Szukaj kanałów</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Szukaj filmów</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Szukaj seriali</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Wybierz kolor tła</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Wybierz kolor napisów</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortuj od A do Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortuj od Z do A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zatrzymać odtwarzanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Edytuj playlistę</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Tło napisów</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kolor napisów</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Rozmiar napisów</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Ścieżka napisów</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ustawienia napisów</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format czasu</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Aby dodać playlisty lub nimi zarządzać, użyj następujących danych na stronie internetowej</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Oglądaj sezon</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Logowanie Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Wpisz serwer, nazwę użytkownika i hasło</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Wpisz serwer jako adres http lub https, np. http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
</TS>

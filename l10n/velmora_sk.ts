<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Pridať playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Pomer strán</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Zvuková stopa</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každé 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každý deň</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály zakaždým</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Demo playlist nemôžete odstrániť.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Demo playlist nemôžete upraviť.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Obsadenie</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archív</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Zmeniť playlist</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potvrdiť heslo</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Aktuálna verzia je už najnovšia</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Aktuálne heslo nie je správne</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Zadajte svoje aktuálne heslo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Odstrániť playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliknutím na Áno playlist odstránite. Kliknutím na Nie akciu zrušíte</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Odstrániť playlist „%1“? Kliknutím na Áno ho odstránite. Kliknutím na Nie akciu zrušíte</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kľúč zariadenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Zapnúť titulky</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Zadať M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>TV program</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>UKONČIŤ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kliknutím na Áno ukončíte aplikáciu. Kliknutím na Nie akciu zrušíte.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Obľúbené</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Nájsť film</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Program</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Pridať adresu</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Pridať súbor</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Adresa sprievodcu (http:// alebo https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Zadajte adresu, ktorá začína http:// alebo https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Všetky kanály</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Tento sprievodca už je v zozname</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Vybraté: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Má sprievodcu</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Bez sprievodcu</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 z %2 kanálov má sprievodcu: %3 podľa id, %4 podľa názvu, %5 podľa voľnejšieho názvu; %6 bez</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>Vybrané vami: %1.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Pre tento playlist sa ešte nenačítal žiadny sprievodca.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Pokrytie</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Dni dopredu</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Dni dozadu</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Žiadne kanály na zobrazenie</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Zrušené</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Prerušené</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Súbor sa nepodarilo prečítať</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Nie je to programový sprievodca</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Nepodarilo sa uložiť</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Príliš veľké</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Nedostupné</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Tento súbor sa nedá prečítať</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Pridaná adresa</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Pridaný súbor</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Z playlistu</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Priradiť automaticky</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Žiadne kanály na zobrazenie</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Žiadne informácie o relácii</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Žiadny kanál sprievodcu nezodpovedá</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Nie je vybraný žiadny playlist</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Tento playlist neuvádza žiadneho sprievodcu. Pridajte adresu alebo súbor.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Ešte neprečítané</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Časový posun</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Vyberte kanál sprievodcu, ktorého programy tento kanál zobrazuje.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Kanál sprievodcu pre „%1“</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 relácií</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Načítava sa sprievodca: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 kanálov, %2 relácií, aktualizované %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; sprievodca z %2 zostáva</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 kanál, %1 relácií, aktualizované %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 kanál, 1 relácia, aktualizované %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 kanálov, 1 relácia, aktualizované %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Hľadať v kanáloch sprievodcu</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Programový sprievodca</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Dni a veľkosť platia od ďalšieho načítania, posun hneď.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Najväčší sprievodca (rozbalený)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Zdroje sprievodcu</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>S programom</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Bez sprievodcu</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skryť kategórie živého vysielania</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Skryť</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skryť kategórie seriálov</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-hodinový formát</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-hodinový formát</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Zoradenie živých kanálov</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Živé vysielanie</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Adresa playlistu sa na jeho serveri nenašla.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Adresa neodpovedala playlistom.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Server odmietol prihlásenie: skontrolujte meno používateľa a heslo.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Zobrazujú sa uložené zoznamy: nepodarilo sa ich obnoviť.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Server playlistu poslal viac údajov, ako je možné načítať.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Server playlistu nie je dostupný.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Server playlistu poslal odpoveď, ktorú nemožno prečítať.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Načítava sa obsah…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC adresa</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nové heslo</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Zadajte nové heslo</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Žiadne zvukové stopy alebo sa ešte nenačítali</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Zatiaľ nemáte žiadny playlist. Pridajte adresu svojho playlistu alebo prihlásenie Xtream a začnite sledovať.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Žiadne pripomienky</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Nepodarilo sa otvoriť zvukové zariadenie: prehráva sa bez zvuku.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Žiadne titulky alebo sa ešte nenačítali</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora je univerzálny prehrávač médií a neobsahuje žiadny obsah ani playlisty.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora nepredáva playlisty ani predplatné</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Zadaná adresa nie je adresou playlistu. Musí začínať http:// alebo https://, mať najviac 2000 znakov a žiadne riadiace znaky.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Nedá sa otvoriť</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 neobsahuje žiadny stream http ani https na prehratie.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 nie je súbor playlistu: zariadenia a rúry sa neotvárajú.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 sa nepodarilo prečítať.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Otvoriť webovú stránku</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Zoradiť podľa dátumu pridania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Zoradiť podľa čísla</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Zoradiť podľa hodnotenia</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Heslo rodičovského účtu sa nepodarilo zmeniť</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Rodičovská kontrola</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Rodičovské heslo bolo úspešne zmenené.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Vľavo dole</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Vpravo dole</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Poloha obrazu v obraze</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Vľavo hore</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Vpravo hore</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliknutím na ÁNO ukončíte prehrávanie. Kliknutím na NIE akciu zrušíte</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Playlist sa nepodarilo pridať.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Adresa playlistu</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Playlist sa nepodarilo upraviť.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Tento playlist už v zariadení neexistuje.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Názov playlistu</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Zadajte názov playlistu</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Názov playlistu je príliš dlhý: najviac %1 znakov.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Služba zariadenia odmietla názov alebo adresu playlistu.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Služba zariadenia je nedostupná. Skontrolujte pripojenie a skúste to znova.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Služba zariadenia poslala odpoveď, ktorú nemožno prečítať.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Playlist hrá ako zvyčajne, ale obľúbené, história a pozície pokračovania sa uchovajú len do zatvorenia Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Údaje playlistu sa neukladajú</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Nedávno pozerané</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Znova načítať</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Zoznamy playlistu sa obnovujú. Uložené zoznamy zostanú, kým neprídu úplné nové.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Na začiatku</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Prepnúť na kanál, keď sa relácia začne</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Zavrieť</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Pripomenúť</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min vopred</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Odstrániť pripomienku</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Nastaviť pripomienku</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Prepnúť</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Pripomienky</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Odstrániť z obľúbených</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Pokračovať v prehrávaní od poslednej pozície?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Pokračovať v pozeraní</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Aj tak uložiť</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora nemohla zapisovať do svojho priečinka s údajmi:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Vaša zmena platí, kým sa Velmora nezatvorí, a uloží sa s vašou ďalšou zmenou. Uvoľnite miesto na tom disku, aby ste ju zachovali.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Zmeny neboli uložené</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Vaše zmeny sú teraz uložené.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Hľadať kanály</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Hľadať filmy</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Hľadať seriály</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Séria</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Vybrať farbu pozadia</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Vybrať farbu titulkov</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriály</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Zoradiť od A po Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Zoradiť od Z po A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zastaviť prehrávanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Upraviť playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Pozadie titulkov</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farba titulkov</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Veľkosť titulkov</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Stopa titulkov</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Nastavenia titulkov</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formát času</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Ak chcete pridať alebo spravovať playlisty, použite na webovej stránke nasledujúce údaje</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Upútavka</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizovať teraz</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Pozerať sériu</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Prihlásenie Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Zadajte server, používateľské meno a heslo</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Zadajte server ako adresu http alebo https, napríklad http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Afspeellijst toevoegen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Live, films en series elke 2 dagen automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Live, films en series dagelijks automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Live, films en series elke keer automatisch bijwerken</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Je kunt de demo-afspeellijst niet verwijderen.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Je kunt de demo-afspeellijst niet bewerken.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Rolverdeling</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Terugkijken</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Taal wijzigen</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Andere afspeellijst kiezen</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>De huidige versie is al de nieuwste versie</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Het huidige wachtwoord is onjuist</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Voer je huidige wachtwoord in</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Afspeellijst verwijderen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik op Ja om de afspeellijst te verwijderen. Klik op Nee om te annuleren</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Afspeellijst “%1” verwijderen? Klik op Ja om hem te verwijderen. Klik op Nee om te annuleren</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Apparaatsleutel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ondertiteling inschakelen</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U invoeren</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-gids</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUITEN</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik op Ja om de app af te sluiten. Klik op Nee om te annuleren.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorieten</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film zoeken</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Gids</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Adres toevoegen</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Adres van de gids (http:// of https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Voer een adres in dat begint met http:// of https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Alle zenders</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Deze gids staat al in de lijst</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Gekozen: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Heeft een gids</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Geen gids</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 van %2 zenders hebben een gids: %3 op id, %4 op naam, %5 op een ruimere naam; %6 zonder</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 door jou gekozen.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Voor deze afspeellijst is nog geen gids gelezen.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Dekking</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Dagen vooruit</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Dagen terug</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Geen zenders om te tonen</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Afgebroken</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Het bestand kon niet worden gelezen</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Geen programmagids</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Kon niet worden opgeslagen</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Te groot</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Onbereikbaar</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Dit bestand kan niet worden gelezen</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Toegevoegd adres</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Toegevoegd bestand</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Uit de afspeellijst</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Automatisch koppelen</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Geen zenders om te tonen</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Geen programma-informatie</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Geen zender uit de gids past</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Geen afspeellijst gekozen</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Deze afspeellijst noemt geen gids. Voeg een adres of een bestand toe.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Nog niet gelezen</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Tijdverschuiving</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Kies de zender uit de gids waarvan deze zender de programma’s toont.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Gidszender voor ‘%1’</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 programma’s</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Gids wordt gelezen: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 zenders, %2 programma’s, bijgewerkt %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; de gids van %2 blijft behouden</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 zender, %1 programma’s, bijgewerkt %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 zender, 1 programma, bijgewerkt %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 zenders, 1 programma, bijgewerkt %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Zoek in de zenders van de gids</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Programmagids</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>De dagen en de grootte gelden vanaf de volgende keer lezen, de verschuiving meteen.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Grootste gids (uitgepakt)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Gidsbronnen</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Met gids</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Zonder gids</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Livecategorieën verbergen</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Seriecategorieën verbergen</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-uursnotatie</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-uursnotatie</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering livezenders</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Het adres van de afspeellijst is niet gevonden op de server.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Het adres antwoordde niet met een afspeellijst.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>De server heeft de aanmelding geweigerd: controleer de gebruikersnaam en het wachtwoord.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>De opgeslagen lijsten worden getoond: ze konden niet worden vernieuwd.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>De server van de afspeellijst stuurde meer gegevens dan er geladen kunnen worden.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>De server van de afspeellijst is niet bereikbaar.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>De server van de afspeellijst stuurde een antwoord dat niet gelezen kan worden.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Inhoud wordt geladen…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adres</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Voer een nieuw wachtwoord in</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Geen audiosporen of nog niet geladen</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Nog geen afspeellijst. Voeg het adres van je afspeellijst of je Xtream-login toe om te beginnen met kijken.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Geen herinneringen</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Er kon geen geluidsapparaat worden geopend: afspelen zonder geluid.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Geen ondertiteling of nog niet geladen</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora is een algemene mediaspeler en bevat geen content of afspeellijsten.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora verkoopt geen afspeellijsten of abonnementen</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Het opgegeven adres is geen afspeellijstadres. Het moet beginnen met http:// of https://, hoogstens 2000 tekens hebben en geen stuurtekens bevatten.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Kan niet openen</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 bevat geen http- of https-stream om af te spelen.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 is geen afspeellijstbestand: apparaten en pipes worden niet geopend.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 kon niet worden gelezen.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Website openen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sorteren op datum toegevoegd</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sorteren op nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sorteren op beoordeling</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Wachtwoord van ouderaccount wijzigen mislukt</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ouderlijk toezicht</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Het ouderwachtwoord is gewijzigd.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bevestig het nieuwe wachtwoord</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Linksonder</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PiP-positie</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Linksboven</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik op JA om het afspelen te stoppen. Klik op NEE om te annuleren</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>De afspeellijst kon niet worden toegevoegd.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Adres van de afspeellijst</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>De afspeellijst kon niet worden bewerkt.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Deze afspeellijst bestaat niet meer op het apparaat.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Naam afspeellijst</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Voer een naam voor de playlist in</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>De naam van de afspeellijst is te lang: hoogstens %1 tekens.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>De apparaatdienst heeft de naam of het adres van de afspeellijst geweigerd.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>De apparaatdienst is niet bereikbaar. Controleer de verbinding en probeer het opnieuw.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>De apparaatdienst stuurde een antwoord dat niet gelezen kon worden.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>De afspeellijst speelt gewoon af, maar favorieten, geschiedenis en hervatposities blijven alleen bewaard tot Velmora wordt gesloten.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Afspeellijstgegevens niet opgeslagen</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Recent bekeken</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>De lijsten van de afspeellijst worden vernieuwd. De opgeslagen lijsten blijven tot er volledige nieuwe zijn.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Bij de start</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Naar de zender overschakelen wanneer het programma begint</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Herinner me</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min. vooraf</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 om %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Herinnering verwijderen</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Herinnering instellen</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Overschakelen</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Afspelen hervatten vanaf de laatste positie?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Verder kijken</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Toch opslaan</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora kon niet naar zijn gegevensmap schrijven:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Je wijziging blijft van kracht tot Velmora wordt gesloten en wordt bij je volgende wijziging opgeslagen. Maak ruimte vrij op die schijf om haar te bewaren.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Wijzigingen niet opgeslagen</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Je wijzigingen zijn nu opgeslagen.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Zenders zoeken</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Films zoeken</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Series zoeken</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Ondertitelkleur kiezen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sorteren van A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sorteren van Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Afspelen stoppen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Afspeellijst bewerken</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Achtergrond ondertiteling</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kleur ondertiteling</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Grootte ondertiteling</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Ondertitelspoor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Instellingen ondertiteling</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Gebruik de volgende gegevens op de website om afspeellijsten toe te voegen of te beheren</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Seizoen bekijken</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream-login</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Vul de server, gebruikersnaam en het wachtwoord in</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Voer de server in als http- of https-adres, bijvoorbeeld http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>

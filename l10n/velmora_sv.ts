<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Lägg till spellista</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Bildformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Uppdatera live, filmer och serier automatiskt varannan dag</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Uppdatera live, filmer och serier automatiskt varje dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Uppdatera live, filmer och serier automatiskt varje gång</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Du kan inte ta bort demospellistan.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Du kan inte redigera demospellistan.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Rollista</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Se i efterhand</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Byt språk</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Byt spellista</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Den aktuella versionen är redan den senaste</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Nuvarande lösenord är felaktigt</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Ta bort spellista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicka på Ja för att ta bort spellistan. Klicka på Nej för att avbryta</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Ta bort spellistan ”%1”? Klicka på Ja för att ta bort den. Klicka på Nej för att avbryta</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhetsnyckel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivera undertexter</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Ange M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-guide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AVSLUTA</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicka på Ja för att avsluta appen. Klicka på Nej för att avbryta.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriter</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Hitta film</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Lägg till adress</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Lägg till fil</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Guidens adress (http:// eller https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Ange en adress som börjar med http:// eller https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Alla kanaler</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Den här guiden finns redan i listan</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Vald: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Har guide</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Ingen guide</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 av %2 kanaler har en guide: %3 via id, %4 via namn, %5 via ett friare namn; %6 utan</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 valda av dig.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Ingen guide har lästs för den här spellistan än.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Täckning</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Dagar framåt</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Dagar bakåt</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Inga kanaler att visa</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Avbröts</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Filen kunde inte läsas</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Ingen programguide</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Kunde inte sparas</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>För stor</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Går inte att nå</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Filen kan inte läsas</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Tillagd adress</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Tillagd fil</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Från spellistan</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Matcha automatiskt</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Inga kanaler att visa</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Ingen programinformation</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Ingen guidekanal matchar</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Ingen spellista är vald</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Den här spellistan anger ingen guide. Lägg till en adress eller en fil.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Inte läst än</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Tidsförskjutning</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Välj den guidekanal vars program den här kanalen visar.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Guidekanal för ”%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 program</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Läser guiden: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 kanaler, %2 program, uppdaterad %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; guiden från %2 behålls</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 kanal, %1 program, uppdaterad %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 kanal, 1 program, uppdaterad %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 kanaler, 1 program, uppdaterad %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Sök bland guidens kanaler</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Programguide</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Dagarna och storleken gäller från nästa läsning, förskjutningen direkt.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Största guide (uppackad)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Guidekällor</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Med programguide</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Utan guide</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Dölj livekategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dölj seriekategorier</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timmarsformat</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timmarsformat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering av livekanaler</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Spellistans adress hittades inte på dess server.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Adressen svarade inte med en spellista.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Servern avvisade inloggningen: kontrollera användarnamnet och lösenordet.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>De sparade listorna visas: de kunde inte uppdateras.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Spellistans server skickade mer data än vad som kan läsas in.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Det gick inte att nå spellistans server.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Spellistans server skickade ett svar som inte kunde läsas.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Läser in innehåll…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmer</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ange ett nytt lösenord</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Inga ljudspår eller inte inlästa ännu</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Ingen spellista ännu. Lägg till din spellistas adress eller din Xtream-inloggning för att börja titta.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Inga påminnelser</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Ingen ljudenhet kunde öppnas: spelar upp utan ljud.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Inga undertexter eller inte inlästa ännu</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora är en allmän mediespelare och innehåller inget innehåll eller några spellistor.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora säljer inte spellistor eller prenumerationer</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Den angivna adressen är ingen spellisteadress. Den måste börja med http:// eller https://, ha högst 2000 tecken och inga styrtecken.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Kan inte öppna</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 innehåller ingen http- eller https-ström att spela.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 är ingen spellistefil: enheter och rör öppnas inte.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 kunde inte läsas.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Öppna webbplatsen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortera efter datum tillagd</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortera efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortera efter betyg</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Det gick inte att ändra lösenordet för föräldrakontot</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Föräldrakontroll</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Föräldralösenordet har ändrats.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekräfta det nya lösenordet</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Lösenorden matchar inte</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PiP-position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klicka på JA för att avsluta uppspelningen. Klicka på NEJ för att avbryta</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Spellistan kunde inte läggas till.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Spellistans adress</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Spellistan kunde inte redigeras.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Den här spellistan finns inte längre på enheten.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Spellistans namn</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Ange ett namn på spellistan</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Spellistans namn är för långt: högst %1 tecken.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Enhetstjänsten avvisade spellistans namn eller adress.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Enhetstjänsten kunde inte nås. Kontrollera anslutningen och försök igen.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Enhetstjänsten skickade ett svar som inte kunde läsas.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Spellistan spelas som vanligt, men favoriter, historik och återupptagningspositioner sparas bara tills Velmora stängs.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Spellistans data sparas inte</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Nyligen visade</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Spellistans listor uppdateras. De sparade listorna finns kvar tills kompletta nya har kommit.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>När det börjar</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Byt till kanalen när programmet börjar</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Påminn mig</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min före</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 kl. %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Ta bort påminnelse</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Ställ in påminnelse</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Byt</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Vill du återuppta uppspelningen från senaste position?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Fortsätt titta</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Spara ändå</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora kunde inte skriva till sin datamapp:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Din ändring gäller tills Velmora stängs och sparas med din nästa ändring. Frigör utrymme på den disken för att behålla den.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Ändringarna sparades inte</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Dina ändringar är nu sparade.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Sök kanaler</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Sök filmer</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Sök serier</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Säsong</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Välj bakgrundsfärg</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Välj undertextfärg</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortera A-Ö</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortera Ö-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Vill du stoppa uppspelningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Redigera spellista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Undertextbakgrund</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Undertextfärg</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Undertextstorlek</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Undertextspår</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Undertextinställningar</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Använd följande värden på webbplatsen för att lägga till eller hantera spellistorna</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Se säsong</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream-inloggning</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Ange server, användarnamn och lösenord</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Ange servern som en http- eller https-adress, till exempel http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Användarnamn</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>

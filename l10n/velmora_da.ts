<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tilføj playliste</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Billedformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Lydspor</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Opdater live, film og serier automatisk hver 2. dag</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Opdater live, film og serier automatisk hver dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Opdater live, film og serier automatisk hver gang</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Du kan ikke slette demo-playlisten.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Du kan ikke redigere demo-playlisten.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Medvirkende</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Se igen</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Skift sprog</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Skift playliste</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Den aktuelle version er allerede den nyeste</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Den nuværende adgangskode er forkert</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Indtast din nuværende adgangskode</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Slet playliste</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik på Ja for at slette playlisten. Klik på Nej for at annullere</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Slet playlisten “%1”? Klik på Ja for at slette den. Klik på Nej for at annullere</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhedsnøgle</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivér undertekster</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Indtast M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-guide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUT</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik på Ja for at afslutte appen. Klik på Nej for at annullere.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritter</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Find film</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Tilføj adresse</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Tilføj fil</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Guidens adresse (http:// eller https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Indtast en adresse, der begynder med http:// eller https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Alle kanaler</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Denne guide er allerede på listen</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Valgt: %1</translation>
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
        <translation>%1 af %2 kanaler har en guide: %3 via id, %4 via navn, %5 via et løsere navn; %6 uden</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 valgt af dig.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Der er endnu ikke læst nogen guide for denne afspilningsliste.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Dækning</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Dage frem</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Dage tilbage</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Ingen kanaler at vise</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Afbrudt</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Filen kunne ikke læses</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Ikke en programguide</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Kunne ikke gemmes</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>For stor</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Kan ikke nås</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Filen kan ikke læses</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Tilføjet adresse</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Tilføjet fil</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Fra afspilningslisten</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Match automatisk</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Ingen kanaler at vise</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Ingen programinformation</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Ingen guidekanal passer</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Ingen afspilningsliste er valgt</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Denne afspilningsliste angiver ingen guide. Tilføj en adresse eller en fil.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Ikke læst endnu</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Tidsforskydning</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Vælg den guidekanal, hvis programmer denne kanal viser.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Guidekanal for “%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 udsendelser</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Læser guiden: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 kanaler, %2 udsendelser, opdateret %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; guiden fra %2 beholdes</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 kanal, %1 udsendelser, opdateret %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 kanal, 1 udsendelse, opdateret %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 kanaler, 1 udsendelse, opdateret %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Søg i guidens kanaler</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Programguide</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Dagene og størrelsen gælder fra næste indlæsning, forskydningen med det samme.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Største guide (udpakket)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Guidekilder</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Med programguide</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Uden guide</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skjul live-kategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skjul seriekategorier</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timers format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timers format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering af livekanaler</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Playlistens adresse blev ikke fundet på dens server.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Adressen svarede ikke med en playliste.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Serveren afviste login: kontrollér brugernavn og adgangskode.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>De gemte lister vises: de kunne ikke opdateres.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Playlistens server sendte flere data, end der kan indlæses.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Playlistens server kunne ikke nås.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Playlistens server sendte et svar, der ikke kunne læses.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Indlæser indhold…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Ny adgangskode</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Indtast en ny adgangskode</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ingen lydspor, eller de er ikke indlæst endnu</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Ingen playliste endnu. Tilføj din playlistes adresse eller dit Xtream-login for at begynde at se.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Ingen påmindelser</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Ingen lydenhed kunne åbnes: afspiller uden lyd.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Ingen undertekster, eller de er ikke indlæst endnu</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora er en generel medieafspiller og indeholder ikke noget indhold eller nogen playlister.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora sælger ikke playlister eller abonnementer</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Den angivne adresse er ikke en playlisteadresse. Den skal begynde med http:// eller https://, have højst 2000 tegn og ingen kontroltegn.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Kan ikke åbne</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 indeholder ingen http- eller https-stream at afspille.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 er ikke en playlistefil: enheder og rør åbnes ikke.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 kunne ikke læses.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Åbn websted</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortér efter dato tilføjet</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortér efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortér efter bedømmelse</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Adgangskoden til forældrekontoen kunne ikke ændres</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Forældrekontrol</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Forældreadgangskoden er blevet ændret.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekræft den nye adgangskode</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Adgangskoderne stemmer ikke overens</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nederst til højre</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PiP-placering</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Øverst til højre</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik på JA for at afslutte afspilningen. Klik på NEJ for at annullere</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Playlisten kunne ikke tilføjes.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Playlistens adresse</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Playlisten kunne ikke redigeres.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Denne playliste findes ikke længere på enheden.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Navn på playliste</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Indtast et navn på playlisten</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Playlistens navn er for langt: højst %1 tegn.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Enhedstjenesten afviste playlistens navn eller adresse.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Enhedstjenesten kunne ikke nås. Kontroller forbindelsen, og prøv igen.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Enhedstjenesten sendte et svar, der ikke kunne læses.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Playlisten afspilles som normalt, men favoritter, historik og genoptagelsespositioner gemmes kun, indtil Velmora lukkes.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Playlistens data gemmes ikke</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Senest sete</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Playlistens lister opdateres. De gemte lister bliver, indtil fuldstændige nye er hentet.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Når det starter</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Skift til kanalen, når programmet starter</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Afvis</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Påmind mig</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min. før</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 kl. %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Fjern påmindelse</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Sæt påmindelse</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Skift</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Påmindelser</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Vil du genoptage afspilningen fra sidste position?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Fortsæt med at se</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Gem alligevel</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora kunne ikke skrive til sin datamappe:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Din ændring gælder, indtil Velmora lukkes, og gemmes med din næste ændring. Frigør plads på det drev for at beholde den.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Ændringer ikke gemt</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Dine ændringer er nu gemt.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Søg efter kanaler</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Søg efter film</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Søg efter serier</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sæson</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Vælg baggrundsfarve</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Vælg farve på undertekster</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortér A-Å</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortér Å-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Vil du stoppe afspilningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Rediger playliste</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Baggrund for undertekster</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farve på undertekster</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Størrelse på undertekster</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Undertekstspor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Indstillinger for undertekster</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Brug følgende værdier på webstedet for at tilføje eller administrere playlisterne</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Opdater nu</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Se sæson</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream-login</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Indtast server, brugernavn og adgangskode</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Angiv serveren som en http- eller https-adresse, f.eks. http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Live, Filme &amp; Serien alle 2 Tage automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Live, Filme &amp; Serien täglich automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Live, Filme &amp; Serien jedes Mal automatisch aktualisieren</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Die Demo-Playlist kann nicht gelöscht werden.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Die Demo-Playlist kann nicht bearbeitet werden.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Besetzung</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Sendung verpasst</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Playlist wechseln</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Die aktuelle Version ist bereits die neueste Version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Das aktuelle Passwort ist falsch</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Bitte geben Sie Ihr aktuelles Passwort ein</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicken Sie auf Ja, um die Playlist zu löschen. Klicken Sie auf Nein, um abzubrechen</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Playlist „%1“ löschen? Klicke auf Ja, um sie zu löschen. Klicke auf Nein, um abzubrechen</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Geräteschlüssel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Untertitel aktivieren</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U eingeben</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>TV-Programm</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AUSGANG</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicken Sie auf Ja, um die App zu beenden. Klicken Sie auf Nein, um abzubrechen.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film finden</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Programmführer</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Adresse hinzufügen</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Adresse des Programmführers (http:// oder https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Gib eine Adresse ein, die mit http:// oder https:// beginnt</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Alle Sender</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Dieser Programmführer ist schon in der Liste</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Hat Programm</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Kein Programm</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 von %2 Sendern haben einen Programmführer: %3 über die ID, %4 über den Namen, %5 über einen ähnlichen Namen; %6 ohne</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 von dir gewählt.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Für diese Playlist wurde noch kein Programmführer gelesen.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Abdeckung</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Tage voraus</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Tage zurück</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Keine Sender zum Anzeigen</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Unvollständig</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Kein Programmführer</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Konnte nicht gespeichert werden</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Zu groß</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Diese Datei kann nicht gelesen werden</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Hinzugefügte Adresse</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Hinzugefügte Datei</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Aus der Playlist</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Automatisch zuordnen</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Keine Sender</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Keine Sendungsinformationen</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Kein Kanal passt</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Keine Playlist ausgewählt</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Diese Playlist nennt keinen Programmführer. Füge eine Adresse oder eine Datei hinzu.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Noch nicht gelesen</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Zeitversatz</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Wähle den Kanal des Programmführers, dessen Sendungen dieser Sender zeigt.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Programmkanal für „%1“</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 Sendungen</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Programmführer wird gelesen: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 Sender, %2 Sendungen, aktualisiert %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; der Programmführer von %2 bleibt erhalten</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 Sender, %1 Sendungen, aktualisiert %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 Sender, 1 Sendung, aktualisiert %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 Sender, 1 Sendung, aktualisiert %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Kanäle des Programmführers durchsuchen</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Programmführer</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Tage und Größe gelten ab dem nächsten Lesen, der Versatz sofort.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Größter Programmführer (entpackt)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Programmquellen</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Mit Programmführer</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Ohne Programmführer</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Live-Kategorien ausblenden</translation>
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
        <translation>Serienkategorien ausblenden</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortierung der Live-Sender</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Die Adresse der Playlist wurde auf ihrem Server nicht gefunden.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Die Adresse hat nicht mit einer Playlist geantwortet.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Der Server hat die Anmeldung abgelehnt: Prüfen Sie Benutzername und Passwort.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Die gespeicherten Listen werden angezeigt: Sie konnten nicht aktualisiert werden.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Der Server der Playlist hat mehr Daten gesendet, als geladen werden können.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Der Server der Playlist ist nicht erreichbar.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Der Server der Playlist hat eine Antwort gesendet, die nicht gelesen werden kann.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Inhalte werden geladen…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Bitte geben Sie ein neues Passwort ein</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Keine Audiospuren vorhanden oder noch nicht geladen</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Noch keine Playlist. Fügen Sie die Adresse Ihrer Playlist oder Ihre Xtream-Anmeldung hinzu, um loszulegen.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Keine Erinnerungen</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Es konnte kein Audiogerät geöffnet werden: Wiedergabe ohne Ton.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Keine Untertitel vorhanden oder noch nicht geladen</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora ist ein allgemeiner Mediaplayer und enthält keine Inhalte oder Playlists.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora verkauft keine Playlists oder Abonnements</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Die angegebene Adresse ist keine Playlist-Adresse. Sie muss mit http:// oder https:// beginnen, darf höchstens 2000 Zeichen lang sein und keine Steuerzeichen enthalten.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 enthält keinen http- oder https-Stream zum Abspielen.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 ist keine Playlist-Datei: Geräte und Pipes werden nicht geöffnet.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Website öffnen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Nach Hinzufügedatum sortieren</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Nach Nummer sortieren</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Nach Bewertung sortieren</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Das Passwort des Elternkontos konnte nicht geändert werden</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kindersicherung</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Das Elternpasswort wurde erfolgreich geändert.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bitte bestätigen Sie das neue Passwort</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Bild-in-Bild-Position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klicken Sie auf JA, um die Wiedergabe zu beenden. Klicken Sie auf NEIN, um abzubrechen</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Die Playlist konnte nicht hinzugefügt werden.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Playlist-Adresse</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Die Playlist konnte nicht bearbeitet werden.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Diese Playlist gibt es auf dem Gerät nicht mehr.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Name der Playlist</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Bitte geben Sie einen Playlist-Namen ein</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Der Name der Playlist ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Der Gerätedienst hat den Namen oder die Adresse der Playlist abgelehnt.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Der Gerätedienst ist nicht erreichbar. Prüfe die Verbindung und versuche es erneut.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Der Gerätedienst hat eine Antwort gesendet, die nicht gelesen werden konnte.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Die Playlist spielt wie gewohnt, aber Favoriten, Verlauf und Fortsetzungspositionen bleiben nur erhalten, bis Velmora geschlossen wird.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Playlist-Daten nicht gespeichert</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Zuletzt angesehen</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Die Listen der Playlist werden aktualisiert. Die gespeicherten Listen bleiben, bis vollständige neue da sind.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Zu Beginn</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Zum Sender wechseln, wenn die Sendung beginnt</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 Min. vorher</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Erinnerung entfernen</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Erinnerung setzen</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Umschalten</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wiedergabe an der letzten Position fortsetzen?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Weiterschauen</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora konnte nicht in seinen Datenordner schreiben:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Ihre Änderung bleibt wirksam, bis Velmora geschlossen wird, und wird mit Ihrer nächsten Änderung gespeichert. Geben Sie auf diesem Laufwerk Speicherplatz frei, um sie zu behalten.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Ihre Änderungen sind jetzt gespeichert.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Sender suchen</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Filme suchen</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Serien suchen</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Staffel</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Hintergrundfarbe auswählen</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Untertitelfarbe auswählen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Von A bis Z sortieren</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Von Z bis A sortieren</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Wiedergabe beenden?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Untertitelhintergrund</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Untertitelfarbe</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Untertitelgröße</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Untertitelspur</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Untertiteleinstellungen</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Um Playlists hinzuzufügen oder zu verwalten, verwenden Sie die folgenden Werte auf der Website</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Staffel ansehen</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream-Anmeldung</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Bitte geben Sie Server, Benutzername und Passwort ein</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Gib den Server als http- oder https-Adresse ein, z. B. http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>

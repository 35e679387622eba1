<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporzioni</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Aggiornamento automatico di Live, Film e Serie ogni 2 giorni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Aggiornamento automatico di Live, Film e Serie ogni giorno</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Aggiornamento automatico di Live, Film e Serie ogni volta</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Non puoi eliminare la playlist demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Non puoi modificare la playlist demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Cambia playlist</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>La versione attuale è già la più recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>La password attuale non è corretta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Elimina playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Fai clic su Sì per eliminare la playlist. Fai clic su No per annullare</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Eliminare la playlist «%1»? Fai clic su Sì per eliminarla. Fai clic su No per annullare</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chiave dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Attiva sottotitoli</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Inserisci M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guida TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Fai clic su Sì per uscire dall'app. Fai clic su No per annullare.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Trova film</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Aggiungi indirizzo</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Indirizzo della guida (http:// o https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Inserisci un indirizzo che inizia con http:// o https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Questa guida è già nell’elenco</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Scelto: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Ha una guida</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Nessuna guida</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 canali su %2 hanno una guida: %3 per id, %4 per nome, %5 per nome approssimato; %6 senza</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 scelti da te.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Per questa playlist non è ancora stata letta alcuna guida.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Copertura</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Giorni avanti</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Giorni indietro</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Nessun canale da mostrare</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Interrotto</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Non è una guida TV</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Impossibile salvare</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Troppo grande</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Non raggiungibile</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Impossibile leggere questo file</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Indirizzo aggiunto</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>File aggiunto</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Dalla playlist</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Abbina automaticamente</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Nessun canale da mostrare</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Nessuna informazione sul programma</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Nessun canale della guida corrisponde</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Nessuna playlist selezionata</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Questa playlist non indica alcuna guida. Aggiungi un indirizzo o un file.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Non ancora letta</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Scostamento orario</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Scegli il canale della guida di cui questo canale mostra i programmi.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Canale della guida per «%1»</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 programmi</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Lettura della guida: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 canali, %2 programmi, aggiornata %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; resta la guida delle %2</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 canale, %1 programmi, aggiornata %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 canale, 1 programma, aggiornata %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 canali, 1 programma, aggiornata %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Cerca tra i canali della guida</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Guida ai programmi</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>I giorni e la dimensione valgono dalla prossima lettura, lo scostamento subito.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Guida più grande (decompressa)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Fonti della guida</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Con guida</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Senza guida</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Nascondi categorie live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Nascondi categorie serie</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato 12 ore</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato 24 ore</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordinamento canali live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>L'indirizzo della playlist non è stato trovato sul suo server.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>L'indirizzo non ha risposto con una playlist.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Il server ha rifiutato l'accesso: controlla nome utente e password.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Sono mostrati gli elenchi salvati: non è stato possibile aggiornarli.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Il server della playlist ha inviato più dati di quanti se ne possano caricare.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Impossibile raggiungere il server della playlist.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Il server della playlist ha inviato una risposta illeggibile.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Caricamento dei contenuti…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Inserisci una nuova password</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nessuna traccia audio o non ancora caricata</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Ancora nessuna playlist. Aggiungi l’indirizzo della tua playlist o il tuo accesso Xtream per iniziare a guardare.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Nessun promemoria</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Impossibile aprire un dispositivo audio: riproduzione senza audio.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nessun sottotitolo o non ancora caricato</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora è un lettore multimediale generico e non include alcun contenuto né playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora non vende playlist né abbonamenti</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>L’indirizzo indicato non è un indirizzo di playlist. Deve iniziare con http:// o https://, avere al massimo 2000 caratteri e nessun carattere di controllo.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 non contiene alcuno stream http o https da riprodurre.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 non è un file di playlist: dispositivi e pipe non vengono aperti.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Apri sito web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordina per data di aggiunta</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordina per numero</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordina per valutazione</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Impossibile modificare la password dell'account genitore</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controllo genitori</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>La password genitore è stata modificata correttamente.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posizione PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Fai clic su SÌ per uscire dalla riproduzione. Fai clic su NO per annullare</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Impossibile aggiungere la playlist.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Indirizzo della playlist</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Impossibile modificare la playlist.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Questa playlist non esiste più sul dispositivo.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome playlist</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Inserisci un nome per la playlist</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Il nome della playlist è troppo lungo: al massimo %1 caratteri.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Il servizio del dispositivo ha rifiutato il nome o l'indirizzo della playlist.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Il servizio del dispositivo non è raggiungibile. Controlla la connessione e riprova.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Il servizio del dispositivo ha inviato una risposta illeggibile.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>La playlist funziona normalmente, ma preferiti, cronologia e posizioni di ripresa vengono conservati solo fino alla chiusura di Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Dati della playlist non salvati</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Visti di recente</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Aggiornamento degli elenchi della playlist. Gli elenchi salvati restano finché non arrivano quelli nuovi completi.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>All'inizio</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Passa al canale quando inizia il programma</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Ricordamelo</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min prima</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Rimuovi promemoria</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Imposta promemoria</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Passa</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Riprendere la riproduzione dall'ultima posizione?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continua a guardare</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Salva comunque</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora non è riuscito a scrivere nella sua cartella dei dati:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>La modifica resta valida finché Velmora non viene chiuso e viene salvata con la prossima modifica. Libera spazio su quel disco per conservarla.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Le tue modifiche sono state salvate.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Cerca canali</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Cerca film</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Cerca serie</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Stagione</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Seleziona colore di sfondo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Seleziona colore sottotitoli</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordina dalla A alla Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordina dalla Z alla A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Interrompere la riproduzione?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondo sottotitoli</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Colore sottotitoli</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Dimensione sottotitoli</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Traccia sottotitoli</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Impostazioni sottotitoli</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Per aggiungere o gestire le playlist, usa i seguenti valori sul sito web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Guarda stagione</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Accesso Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Inserisci server, nome utente e password</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Inserisci il server come indirizzo http o https, ad esempio http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
</TS>

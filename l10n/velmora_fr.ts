<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Format d'image</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Mise à jour automatique du direct, des films et des séries tous les 2 jours</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Mise à jour automatique du direct, des films et des séries tous les jours</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Mise à jour automatique du direct, des films et des séries à chaque fois</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Vous ne pouvez pas supprimer la playlist de démonstration.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Vous ne pouvez pas modifier la playlist de démonstration.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Distribution</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Changer de playlist</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>La version actuelle est déjà la plus récente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Le mot de passe actuel est incorrect</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Veuillez saisir votre mot de passe actuel</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Cliquez sur Oui pour supprimer la playlist. Cliquez sur Non pour annuler</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Supprimer la playlist « %1 » ? Cliquez sur Oui pour la supprimer. Cliquez sur Non pour annuler</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clé de l'appareil</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activer les sous-titres</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Saisir le lien M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guide TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SORTIE</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Cliquez sur Oui pour quitter l'application. Cliquez sur Non pour annuler.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoris</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Trouver un film</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Ajouter une adresse</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Adresse du guide (http:// ou https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Saisissez une adresse qui commence par http:// ou https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Ce guide est déjà dans la liste</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Choisi : %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>A un guide</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Pas de guide</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 chaînes sur %2 ont un guide : %3 par identifiant, %4 par nom, %5 par un nom approché ; %6 sans</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 choisies par vous.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Aucun guide n’a encore été lu pour cette playlist.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Couverture</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Jours à venir</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Jours passés</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Aucune chaîne à afficher</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Interrompu</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Le fichier n’a pas pu être lu</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Pas un guide des programmes</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>N’a pas pu être enregistré</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Trop volumineux</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Injoignable</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Ce fichier ne peut pas être lu</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Adresse ajoutée</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Fichier ajouté</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>De la playlist</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Associer automatiquement</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Aucune chaîne à afficher</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Aucune information sur le programme</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Aucune chaîne du guide ne correspond</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Aucune playlist sélectionnée</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Cette playlist n’indique aucun guide. Ajoutez une adresse ou un fichier.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Pas encore lu</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Décalage horaire</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Choisissez la chaîne du guide dont cette chaîne affiche les programmes.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Chaîne du guide pour « %1 »</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 Mo, %2 programmes</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Lecture du guide : %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 chaînes, %2 programmes, mis à jour %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1 ; le guide de %2 est conservé</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 chaîne, %1 programmes, mis à jour %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 chaîne, 1 programme, mis à jour %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 chaînes, 1 programme, mis à jour %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Rechercher dans les chaînes du guide</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Les jours et la taille s’appliquent à la prochaine lecture, le décalage tout de suite.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Guide le plus grand (décompressé)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Sources du guide</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Avec un guide</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Sans guide</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Masquer les catégories du direct</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Masquer les catégories de séries</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 heures</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 heures</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Tri des chaînes en direct</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>L'adresse de la playlist est introuvable sur son serveur.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>L'adresse n'a pas répondu par une playlist.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Le serveur a refusé la connexion : vérifiez le nom d'utilisateur et le mot de passe.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Les listes enregistrées sont affichées : elles n'ont pas pu être actualisées.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Le serveur de la playlist a envoyé plus de données qu'il n'est possible d'en charger.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Le serveur de la playlist est injoignable.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Le serveur de la playlist a envoyé une réponse illisible.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Chargement du contenu…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Veuillez saisir un nouveau mot de passe</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Aucune piste audio ou chargement en cours</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Aucune playlist pour l’instant. Ajoutez l’adresse de votre playlist ou votre identifiant Xtream pour commencer.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Aucun rappel</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Aucun périphérique audio n’a pu être ouvert : lecture sans son.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Aucun sous-titre ou chargement en cours</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora est un lecteur multimédia généraliste et ne comprend aucun contenu ni aucune playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora ne vend ni playlists ni abonnements</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>L’adresse donnée n’est pas une adresse de playlist. Elle doit commencer par http:// ou https://, compter au plus 2000 caractères et ne contenir aucun caractère de contrôle.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 ne contient aucun flux http ou https à lire.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 n’est pas un fichier de playlist : les périphériques et les tubes ne sont pas ouverts.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 n’a pas pu être lu.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Trier par date d'ajout</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Trier par numéro</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Trier par note</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Échec de la modification du mot de passe du compte parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Le mot de passe parental a bien été modifié.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Veuillez confirmer le nouveau mot de passe</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Position de l'incrustation</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Cliquez sur OUI pour quitter la lecture. Cliquez sur NON pour annuler</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Impossible d'ajouter la playlist.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Adresse de la playlist</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Impossible de modifier la playlist.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Cette playlist n'existe plus sur l'appareil.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Veuillez saisir un nom de playlist</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Le nom de la playlist est trop long : %1 caractères au plus.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Le service de l'appareil a refusé le nom ou l'adresse de la playlist.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Le service de l'appareil est injoignable. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Le service de l'appareil a envoyé une réponse illisible.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>La playlist fonctionne normalement, mais ses favoris, son historique et ses positions de reprise ne sont conservés que jusqu’à la fermeture de Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Données de la playlist non enregistrées</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vus récemment</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Actualisation des listes de la playlist. Les listes enregistrées restent jusqu'à l'arrivée de nouvelles listes complètes.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Au début</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Passer à la chaîne quand le programme commence</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Me rappeler</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min avant</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Supprimer le rappel</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Créer un rappel</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Regarder</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Reprendre la lecture à la dernière position ?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora n’a pas pu écrire dans son dossier de données :</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Votre modification reste en vigueur jusqu’à la fermeture de Velmora et sera enregistrée avec votre prochaine modification. Libérez de l’espace sur ce disque pour la conserver.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Vos modifications sont maintenant enregistrées.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Rechercher des chaînes</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Rechercher des films</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Rechercher des séries</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Choisir la couleur des sous-titres</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Trier de A à Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Trier de Z à A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Arrêter la lecture ?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifier la playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fond des sous-titres</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Couleur des sous-titres</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Taille des sous-titres</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Piste de sous-titres</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Paramètres des sous-titres</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format de l'heure</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Pour ajouter ou gérer les playlists, utilisez les valeurs suivantes sur le site web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Regarder la saison</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Identifiant Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Veuillez saisir le serveur, le nom d’utilisateur et le mot de passe</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Saisissez le serveur sous forme d'adresse http ou https, par exemple http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
</TS>

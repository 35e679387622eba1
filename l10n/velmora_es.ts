<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Añadir lista de reproducción</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Actualizar automáticamente En vivo, Películas y Series cada 2 días</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Actualizar automáticamente En vivo, Películas y Series todos los días</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Actualizar automáticamente En vivo, Películas y Series cada vez</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>No puedes eliminar la lista de reproducción de demostración.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>No puedes editar la lista de reproducción de demostración.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Reparto</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>TV a la carta</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Cambiar lista de reproducción</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>La versión actual ya es la más reciente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>La contraseña actual no es correcta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Introduce tu contraseña actual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Eliminar lista de reproducción</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Haz clic en Sí para eliminar la lista de reproducción. Haz clic en No para cancelar</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>¿Eliminar la lista «%1»? Haz clic en Sí para eliminarla. Haz clic en No para cancelar</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clave del dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activar subtítulos</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introducir M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guía de TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Haz clic en Sí para salir de la aplicación. Haz clic en No para cancelar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Buscar película</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Añadir dirección</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Dirección de la guía (http:// o https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Introduce una dirección que empiece por http:// o https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Esta guía ya está en la lista</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Elegido: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Con guía</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Sin guía</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 de %2 canales tienen guía: %3 por id, %4 por nombre, %5 por un nombre aproximado; %6 sin guía</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 elegidos por ti.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Aún no se ha leído ninguna guía para esta lista.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Días adelante</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Días atrás</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>No hay canales que mostrar</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Interrumpido</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>No es una guía</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Demasiado grande</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Inaccesible</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>No se puede leer este archivo</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Dirección añadida</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Archivo añadido</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>De la lista</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Asignar automáticamente</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>No hay canales que mostrar</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Sin información del programa</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Ningún canal de la guía coincide</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>No hay ninguna lista seleccionada</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Esta lista no indica ninguna guía. Añade una dirección o un archivo.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Aún no leída</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Desfase horario</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Elige el canal de la guía cuyos programas muestra este canal.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Canal de la guía para «%1»</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 programas</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Leyendo la guía: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 canales, %2 programas, actualizada %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; se conserva la guía de las %2</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 canal, %1 programas, actualizada %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 canal, 1 programa, actualizada %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 canales, 1 programa, actualizada %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Buscar en los canales de la guía</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Guía de programación</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Los días y el tamaño se aplican en la próxima lectura; el desfase, al instante.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Guía más grande (descomprimida)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Fuentes de la guía</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Con guía</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Sin guía</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorías en vivo</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorías de series</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato de 24 horas</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Orden de canales en vivo</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV en vivo</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>No se encontró la dirección de la lista de reproducción en su servidor.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>La dirección no respondió con una lista de reproducción.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>El servidor rechazó el inicio de sesión: comprueba el nombre de usuario y la contraseña.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Se muestran las listas guardadas: no se pudieron actualizar.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>El servidor de la lista de reproducción envió más datos de los que se pueden cargar.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>No se pudo conectar con el servidor de la lista de reproducción.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>El servidor de la lista de reproducción envió una respuesta que no se puede leer.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Cargando contenido…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Introduce una nueva contraseña</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>No hay pistas de audio o aún no se han cargado</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Todavía no hay ninguna lista. Añade la dirección de tu lista o tu acceso Xtream para empezar a ver.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>No hay recordatorios</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>No se pudo abrir ningún dispositivo de sonido: se reproduce sin sonido.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>No hay subtítulos o aún no se han cargado</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora es un reproductor multimedia genérico y no incluye ningún contenido ni listas de reproducción.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora no vende listas de reproducción ni suscripciones</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>La dirección indicada no es una dirección de lista de reproducción. Debe empezar por http:// o https://, tener como máximo 2000 caracteres y ningún carácter de control.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 no contiene ninguna emisión http o https que reproducir.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 no es un archivo de lista de reproducción: no se abren dispositivos ni tuberías.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordenar por fecha de adición</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por valoración</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>No se pudo cambiar la contraseña de la cuenta parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Control parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>La contraseña parental se ha cambiado correctamente.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirma la nueva contraseña</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posición de PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Haz clic en SÍ para salir de la reproducción. Haz clic en NO para cancelar</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>No se pudo añadir la lista.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Dirección de la lista</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>No se pudo editar la lista.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Esta lista ya no existe en el dispositivo.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nombre de la lista de reproducción</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Introduce un nombre para la lista de reproducción</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>El nombre de la lista es demasiado largo: como máximo %1 caracteres.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>El servicio del dispositivo rechazó el nombre o la dirección de la lista.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>No se pudo contactar con el servicio del dispositivo. Comprueba la conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>El servicio del dispositivo envió una respuesta que no se pudo leer.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>La lista se reproduce con normalidad, pero sus favoritos, historial y posiciones de reanudación solo se conservan hasta que se cierre Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Los datos de la lista no se guardan</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recientemente</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Actualizando las listas de la lista de reproducción. Las listas guardadas se mantienen hasta que lleguen otras nuevas completas.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Al empezar</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Cambiar al canal cuando empiece el programa</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min antes</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Quitar recordatorio</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Crear recordatorio</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>¿Reanudar la reproducción desde la última posición?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora no pudo escribir en su carpeta de datos:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Tu cambio sigue vigente hasta que cierres Velmora y se guarda con tu próximo cambio. Libera espacio en ese disco para conservarlo.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Cambios no guardados</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Tus cambios ya están guardados.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Buscar canales</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Buscar películas</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Buscar series</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Seleccionar color de fondo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Seleccionar color de subtítulos</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordenar de la A a la Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordenar de la Z a la A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>¿Detener la reproducción?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista de reproducción</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fondo de subtítulos</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Color de subtítulos</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamaño de subtítulos</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista de subtítulos</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ajustes de subtítulos</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para añadir o gestionar las listas de reproducción, usa los siguientes valores en el sitio web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Ver temporada</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Acceso Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Introduce el servidor, el usuario y la contraseña</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Introduce el servidor como dirección http o https, por ejemplo http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Usuario</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
</TS>

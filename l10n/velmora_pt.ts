<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Adicionar lista de reprodução</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporção do ecrã</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Atualizar automaticamente canais, filmes e séries a cada 2 dias</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Atualizar automaticamente canais, filmes e séries todos os dias</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Atualizar automaticamente canais, filmes e séries todas as vezes</translation>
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
        <translation>Não é possível eliminar a lista de reprodução de demonstração.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Não é possível editar a lista de reprodução de demonstração.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Elenco</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Programas anteriores</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Alterar idioma</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Alterar lista de reprodução</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar palavra-passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>A versão atual já é a mais recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>A palavra-passe atual está incorreta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Introduza a sua palavra-passe atual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Eliminar lista de reprodução</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Clique em Sim para eliminar a lista de reprodução. Clique em Não para cancelar</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Eliminar a lista «%1»? Clique em Sim para a eliminar. Clique em Não para cancelar</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chave do dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ativar legendas</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Inserir M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guia TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Clique em Sim para sair da aplicação. Clique em Não para cancelar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Procurar filme</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Adicionar endereço</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Adicionar ficheiro</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Endereço do guia (http:// ou https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Introduza um endereço que comece por http:// ou https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Todos os canais</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Este guia já está na lista</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Escolhido: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Tem guia</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Sem guia</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 de %2 canais têm guia: %3 por id, %4 por nome, %5 por um nome aproximado; %6 sem guia</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 escolhidos por si.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Ainda não foi lido nenhum guia para esta lista.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Dias para a frente</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Dias para trás</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Sem canais para mostrar</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Interrompido</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Não foi possível ler o ficheiro</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Não é um guia de programação</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Não foi possível guardar</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Demasiado grande</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Inacessível</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Não é possível ler este ficheiro</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Endereço adicionado</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Ficheiro adicionado</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Da lista</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Associar automaticamente</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Nenhum canal para mostrar</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Sem informação do programa</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Nenhum canal do guia corresponde</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Nenhuma lista selecionada</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Esta lista não indica nenhum guia. Adicione um endereço ou um ficheiro.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Ainda não lido</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Desvio horário</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Escolha o canal do guia cujos programas este canal mostra.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Canal do guia para «%1»</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 programas</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>A ler o guia: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 canais, %2 programas, atualizado %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; mantém-se o guia das %2</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 canal, %1 programas, atualizado %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 canal, 1 programa, atualizado %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 canais, 1 programa, atualizado %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Pesquisar nos canais do guia</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Guia de programação</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Os dias e o tamanho aplicam-se na próxima leitura; o desvio, de imediato.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Maior guia (descomprimido)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Fontes do guia</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Com guia</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Sem guia</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorias de canais em direto</translation>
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
        <translation>Ocultar categorias de séries</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Ordenação dos canais</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV em direto</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>O endereço da lista de reprodução não foi encontrado no servidor.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>O endereço não respondeu com uma lista de reprodução.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>O servidor recusou o acesso: verifique o nome de utilizador e a palavra-passe.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>São mostradas as listas guardadas: não foi possível atualizá-las.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>O servidor da lista de reprodução enviou mais dados do que é possível carregar.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Não foi possível contactar o servidor da lista de reprodução.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>O servidor da lista de reprodução enviou uma resposta que não pode ser lida.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>A carregar conteúdo…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nova palavra-passe</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Introduza uma nova palavra-passe</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Sem faixas de áudio ou ainda não carregadas</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Ainda não há lista de reprodução. Adicione o endereço da sua lista ou o seu acesso Xtream para começar a ver.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Sem lembretes</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Não foi possível abrir um dispositivo de som: a reproduzir sem som.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Sem legendas ou ainda não carregadas</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>O Velmora é um leitor multimédia genérico e não inclui quaisquer conteúdos ou listas de reprodução.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>O Velmora não vende listas de reprodução nem subscrições</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>O endereço indicado não é um endereço de lista de reprodução. Tem de começar por http:// ou https://, ter no máximo 2000 caracteres e nenhum carácter de controlo.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Não é possível abrir</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 não contém nenhuma emissão http ou https para reproduzir.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 não é um ficheiro de lista de reprodução: dispositivos e pipes não são abertos.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Abrir site</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordenar por data de adição</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por classificação</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Não foi possível alterar a palavra-passe da conta parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controlo parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>A palavra-passe parental foi alterada com sucesso.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirme a nova palavra-passe</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posição do PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Canto superior direito</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Clique em SIM para sair da reprodução. Clique em NÃO para cancelar</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Não foi possível adicionar a lista.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Endereço da lista</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Não foi possível editar a lista.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Esta lista já não existe no dispositivo.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome da lista de reprodução</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Introduza um nome para a lista de reprodução</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>O nome da lista de reprodução é demasiado longo: no máximo %1 caracteres.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>O serviço do dispositivo recusou o nome ou o endereço da lista.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Não foi possível contactar o serviço do dispositivo. Verifique a ligação e tente novamente.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>O serviço do dispositivo enviou uma resposta que não foi possível ler.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>A lista reproduz normalmente, mas os favoritos, o histórico e as posições de retoma só são guardados até fechar o Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Dados da lista não guardados</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recentemente</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>A atualizar as listas da lista de reprodução. As listas guardadas mantêm-se até chegarem listas novas completas.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Quando começar</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Mudar para o canal quando o programa começar</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Ignorar</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min antes</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 às %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Remover lembrete</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Definir lembrete</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Mudar</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Retomar a reprodução a partir da última posição?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuar a ver</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Guardar mesmo assim</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>O Velmora não conseguiu escrever na sua pasta de dados:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>A sua alteração mantém-se até fechar o Velmora e é guardada com a próxima alteração. Liberte espaço nesse disco para a manter.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Alterações não guardadas</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>As suas alterações foram guardadas.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Pesquisar canais</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Pesquisar filmes</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Pesquisar séries</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Selecionar cor de fundo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Selecionar cor das legendas</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordenar de A a Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordenar de Z a A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Parar a reprodução?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista de reprodução</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fundo das legendas</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Cor das legendas</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamanho das legendas</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Faixa de legendas</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Definições de legendas</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato da hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para adicionar/gerir as listas de reprodução, utilize os seguintes valores no site</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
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
        <translation>Acesso Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Introduza o servidor, o nome de utilizador e a palavra-passe</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Introduza o servidor como endereço http ou https, por exemplo http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
</TS>

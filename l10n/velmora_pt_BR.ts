<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporção da tela</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Não é possível excluir a lista de reprodução de demonstração.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>A senha atual está incorreta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Excluir lista de reprodução</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Clique em Sim para excluir a lista de reprodução. Clique em Não para cancelar</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Excluir a playlist “%1”? Clique em Sim para excluí-la. Clique em Não para cancelar</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Clique em Sim para sair do aplicativo. Clique em Não para cancelar.</translation>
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
        <translation>Adicionar arquivo</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Endereço do guia (http:// ou https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Digite um endereço que comece com http:// ou https://</translation>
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
        <translation>%1 escolhidos por você.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Nenhum guia foi lido para esta playlist ainda.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Dias à frente</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Dias para trás</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Nenhum canal para mostrar</translation>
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
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Não é um guia de programação</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Grande demais</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Inacessível</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Não é possível ler este arquivo</translation>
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
        <translation>Arquivo adicionado</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Da playlist</translation>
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
        <translation>Sem informações do programa</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Nenhum canal do guia corresponde</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Nenhuma playlist selecionada</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Esta playlist não indica nenhum guia. Adicione um endereço ou um arquivo.</translation>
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
        <translation>Ajuste de horário</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Escolha o canal do guia cujos programas este canal mostra.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Canal do guia para “%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 programas</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Lendo o guia: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 canais, %2 programas, atualizado %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; o guia das %2 foi mantido</translation>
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
        <translation>Buscar nos canais do guia</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Guia de programação</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Os dias e o tamanho valem a partir da próxima leitura; o ajuste, na hora.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Maior guia (descompactado)</translation>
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
        <translation>Ocultar categorias de canais ao vivo</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV ao vivo</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>O endereço da playlist não foi encontrado no servidor.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>O endereço não respondeu com uma playlist.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>O servidor recusou o login: verifique o nome de usuário e a senha.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>As listas salvas estão sendo exibidas: não foi possível atualizá-las.</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Digite uma nova senha</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Ainda não há playlist. Adicione o endereço da sua playlist ou o seu login Xtream para começar a assistir.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Nenhum lembrete</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Não foi possível abrir um dispositivo de som: reproduzindo sem som.</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>O Velmora é um player de mídia genérico e não inclui nenhum conteúdo ou lista de reprodução.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>O Velmora não vende listas de reprodução nem assinaturas</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>O endereço informado não é um endereço de playlist. Ele deve começar com http:// ou https://, ter no máximo 2000 caracteres e nenhum caractere de controle.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 não contém nenhum stream http ou https para reproduzir.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 não é um arquivo de playlist: dispositivos e pipes não são abertos.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Não foi possível alterar a senha da conta parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controle parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>A senha parental foi alterada com sucesso.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirme a nova senha</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Não foi possível adicionar a playlist.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Endereço da playlist</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Não foi possível editar a playlist.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Esta playlist não existe mais no dispositivo.</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Digite um nome para a playlist</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>O nome da playlist é longo demais: no máximo %1 caracteres.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>O serviço do dispositivo recusou o nome ou o endereço da playlist.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Não foi possível acessar o serviço do dispositivo. Verifique a conexão e tente novamente.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>O serviço do dispositivo enviou uma resposta que não pôde ser lida.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>A playlist toca normalmente, mas os favoritos, o histórico e as posições de retomada só são mantidos até o Velmora ser fechado.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Dados da playlist não salvos</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Atualizando as listas da playlist. As listas salvas continuam até chegarem listas novas completas.</translation>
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
        <translation>Dispensar</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Me lembrar</translation>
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
        <translation>Criar lembrete</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Mudar</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuar assistindo</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Salvar mesmo assim</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>O Velmora não conseguiu gravar na sua pasta de dados:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Sua alteração continua valendo até o Velmora ser fechado e é salva com a sua próxima alteração. Libere espaço nesse disco para mantê-la.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Suas alterações foram salvas.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Configurações de legenda</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para adicionar/gerenciar as listas de reprodução, use os seguintes valores no site</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Assistir temporada</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Login Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Digite o servidor, o nome de usuário e a senha</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Digite o servidor como endereço http ou https, por exemplo http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
</context>
</TS>

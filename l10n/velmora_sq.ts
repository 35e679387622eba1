<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Shto listë luajtjeje</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Raporti i pamjes</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Përditëso automatikisht kanalet, filmat dhe serialet çdo 2 ditë</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Përditëso automatikisht kanalet, filmat dhe serialet çdo ditë</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Përditëso automatikisht kanalet, filmat dhe serialet çdo herë</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Nuk mund ta fshini listën demo të luajtjes.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Nuk mund ta modifikoni listën demo të luajtjes.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Aktorët</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Rishiko emisionet</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ndrysho gjuhën</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Ndrysho listën e luajtjes</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmo fjalëkalimin</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Lidhu</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Versioni aktual është tashmë më i fundit</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Fjalëkalimi aktual është i pasaktë</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ju lutemi vendosni fjalëkalimin aktual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Fshi listën e luajtjes</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klikoni Po për të fshirë listën e luajtjes. Klikoni Jo për ta anuluar</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Të fshihet lista e luajtjes “%1”? Klikoni Po për ta fshirë. Klikoni Jo për ta anuluar</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Çelësi i pajisjes</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifiko</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivizo titrat</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Vendos M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Udhëzuesi TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>DALJE</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klikoni Po për të dalë nga aplikacioni. Klikoni Jo për ta anuluar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Të preferuarat</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Gjej film</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Udhëzuesi</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Shto adresë</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Shto skedar</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Adresa e udhëzuesit (http:// ose https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Shkruani një adresë që fillon me http:// ose https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Të gjitha kanalet</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Ky udhëzues është tashmë në listë</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Zgjedhur: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Ka udhëzues</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Pa udhëzues</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 nga %2 kanale kanë udhëzues: %3 sipas id, %4 sipas emrit, %5 sipas një emri të përafërt; %6 pa</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 të zgjedhura nga ju.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Për këtë listë ende nuk është lexuar asnjë udhëzues.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Mbulimi</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Ditë përpara</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Ditë pas</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Nuk ka kanale për të shfaqur</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Anuluar</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>I ndërprerë</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Skedari nuk u lexua dot</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Nuk është udhëzues programesh</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Nuk u ruajt dot</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Shumë i madh</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>I paarritshëm</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Ky skedar nuk mund të lexohet</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Adresë e shtuar</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Skedar i shtuar</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Nga lista</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Përputh automatikisht</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Asnjë kanal për të shfaqur</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Nuk ka informacion për programin</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Asnjë kanal i udhëzuesit nuk përputhet</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Nuk është zgjedhur asnjë listë</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Kjo listë nuk tregon asnjë udhëzues. Shtoni një adresë ose një skedar.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Ende i palexuar</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Tani</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Zhvendosja e orës</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Zgjidhni kanalin e udhëzuesit, programet e të cilit shfaq ky kanal.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Kanali i udhëzuesit për “%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 programe</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Po lexohet udhëzuesi: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 kanale, %2 programe, përditësuar %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; udhëzuesi i %2 mbahet</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 kanal, %1 programe, përditësuar %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 kanal, 1 program, përditësuar %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 kanale, 1 program, përditësuar %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Kërko në kanalet e udhëzuesit</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Udhëzuesi i programeve</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Ditët dhe madhësia vlejnë nga leximi i ardhshëm, zhvendosja menjëherë.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Udhëzuesi më i madh (i shpaketuar)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Burimet e udhëzuesit</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Me udhëzues</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Pa udhëzues</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Fshih kategoritë e TV-së drejtpërdrejt</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Fshih</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Fshih kategoritë e serialeve</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Kreu</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formati 12-orësh</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formati 24-orësh</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Renditja e kanaleve drejtpërdrejt</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV drejtpërdrejt</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Adresa e listës së luajtjes nuk u gjet në serverin e saj.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Adresa nuk u përgjigj me një listë luajtjeje.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Serveri e refuzoi hyrjen: kontrolloni emrin e përdoruesit dhe fjalëkalimin.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Po shfaqen listat e ruajtura: nuk mund të rifreskoheshin.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Serveri i listës së luajtjes dërgoi më shumë të dhëna nga sa mund të ngarkohen.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Serveri i listës së luajtjes nuk mund të arrihej.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Serveri i listës së luajtjes dërgoi një përgjigje që nuk mund të lexohet.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Po ngarkohet përmbajtja…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filma</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Fjalëkalimi i ri</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ju lutemi vendosni një fjalëkalim të ri</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Jo</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nuk ka pista audio ose ende nuk janë ngarkuar</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Ende nuk ka listë luajtjeje. Shtoni adresën e listës suaj ose hyrjen tuaj Xtream për të filluar shikimin.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Nuk ka kujtesa</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Nuk u hap dot asnjë pajisje zëri: po luhet pa zë.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nuk ka titra ose ende nuk janë ngarkuar</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora është një luajtës i përgjithshëm mediash dhe nuk përfshin asnjë përmbajtje apo listë luajtjeje.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora nuk shet lista luajtjeje apo abonime</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Joaktiv</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Adresa e dhënë nuk është adresë liste luajtjeje. Duhet të fillojë me http:// ose https://, të ketë të shumtën 2000 karaktere dhe asnjë karakter kontrolli.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Nuk mund të hapet</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 nuk përmban asnjë transmetim http ose https për t’u luajtur.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 nuk është skedar liste luajtjeje: pajisjet dhe tubat nuk hapen.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 nuk mund të lexohej.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Hap faqen e internetit</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Rendit sipas datës së shtimit</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Rendit sipas numrit</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Rendit sipas vlerësimit</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Ndryshimi i fjalëkalimit të llogarisë prindërore dështoi</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrolli prindëror</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Fjalëkalimi prindëror u ndryshua me sukses.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Ju lutemi konfirmoni fjalëkalimin e ri</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Fjalëkalimet nuk përputhen</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Poshtë majtas</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Poshtë djathtas</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozicioni i figurës në figurë</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lart majtas</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Lart djathtas</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Luaj</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Shpejtësia e luajtjes</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klikoni PO për të dalë nga luajtja. Klikoni JO për ta anuluar</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Lista e luajtjes nuk mund të shtohej.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Adresa e listës</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Lista e luajtjes nuk mund të ndryshohej.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Kjo listë e luajtjes nuk ekziston më në pajisje.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Emri i listës së luajtjes</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Ju lutemi shkruani një emër për listën</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Emri i listës së luajtjes është shumë i gjatë: të shumtën %1 karaktere.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Shërbimi i pajisjes refuzoi emrin ose adresën e listës së luajtjes.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Shërbimi i pajisjes nuk u arrit. Kontrolloni lidhjen dhe provoni përsëri.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Shërbimi i pajisjes dërgoi një përgjigje që nuk mund të lexohej.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Lista luhet si zakonisht, por të preferuarat, historiku dhe pozicionet e vazhdimit ruhen vetëm deri sa të mbyllet Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Të dhënat e listës nuk ruhen</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Të shikuara së fundi</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ringarko</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Po rifreskohen listat e listës së luajtjes. Listat e ruajtura mbeten derisa të vijnë lista të reja të plota.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Kur fillon</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Kalo te kanali kur fillon programi</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Hidhe poshtë</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Më kujto</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 min më parë</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 në %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Hiq kujtesën</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Vendos kujtesë</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Kalo</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Kujtesat</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hiq nga të preferuarat</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Vazhdo</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Të vazhdohet luajtja nga pozicioni i fundit?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Vazhdo shikimin</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Ruaje gjithsesi</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora nuk mundi të shkruajë në dosjen e vet të të dhënave:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Ndryshimi juaj mbetet në fuqi derisa të mbyllet Velmora dhe ruhet me ndryshimin tuaj të radhës. Lironi pak hapësirë në atë disk për ta mbajtur.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Ndryshimet nuk u ruajtën</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Ndryshimet tuaja u ruajtën tani.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Kërko kanale</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Kërko filma</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Kërko seriale</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezoni</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Zgjidh ngjyrën e sfondit</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Zgjidh ngjyrën e titrave</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Shfaq</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Rendit nga A në Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Rendit nga Z në A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Të ndalohet luajtja?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifiko listën e luajtjes</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Parazgjedhje</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondi i titrave</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Ngjyra e titrave</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Madhësia e titrave</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista e titrave</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Cilësimet e titrave</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formati i orës</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Për të shtuar ose menaxhuar listat e luajtjes, përdorni vlerat e mëposhtme në faqen e internetit</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Traileri</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>I panjohur</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Përditëso tani</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Shiko sezonin</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Hyrje Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Ju lutemi shkruani serverin, emrin e përdoruesit dhe fjalëkalimin</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Serveri</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Shkruani serverin si adresë http ose https, p.sh. http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Emri i përdoruesit</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Po</translation>
    </message>
</context>
</TS>

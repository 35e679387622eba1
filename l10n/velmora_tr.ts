<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Oynatma Listesi Ekle</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>En Boy Oranı</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ses Parçası</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Oto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Canlı, Film ve Dizileri 2 günde bir otomatik güncelle</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Canlı, Film ve Dizileri her gün otomatik güncelle</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Canlı, Film ve Dizileri her seferinde otomatik güncelle</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Demo oynatma listesini silemezsiniz.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Demo oynatma listesini düzenleyemezsiniz.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Oyuncular</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Tekrar İzle</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Dili Değiştir</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Oynatma Listesini Değiştir</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Şifreyi Onayla</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Mevcut sürüm zaten en son sürüm</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Mevcut şifre yanlış</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Lütfen mevcut şifrenizi girin</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Oynatma Listesini Sil</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Oynatma listesini silmek için Evet'e tıklayın. İptal etmek için Hayır'a tıklayın</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>“%1” oynatma listesi silinsin mi? Silmek için Evet'e tıklayın. İptal etmek için Hayır'a tıklayın</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Cihaz Anahtarı</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Altyazıyı Etkinleştir</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U Girin</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>TV Rehberi</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Uygulamadan çıkmak için Evet'e tıklayın. İptal etmek için Hayır'a tıklayın.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriler</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film Bul</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Rehber</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Adres ekle</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Dosya ekle</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Yayın akışı adresi (http:// veya https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>http:// veya https:// ile başlayan bir adres girin</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Tüm kanallar</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Bu yayın akışı zaten listede</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Seçilen: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Akış var</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Akış yok</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%2 kanalın %1 tanesinin yayın akışı var: %3 kimlikle, %4 adla, %5 benzer adla; %6 kanal akışsız</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 tanesini siz seçtiniz.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Bu oynatma listesi için henüz yayın akışı okunmadı.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Kapsam</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>İleriye gün</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Geriye gün</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Gösterilecek kanal yok</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Yarıda kesildi</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Dosya okunamadı</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Yayın akışı değil</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Çok büyük</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Ulaşılamıyor</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Bu dosya okunamıyor</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Eklenen adres</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Eklenen dosya</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Oynatma listesinden</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Otomatik eşleştir</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Gösterilecek kanal yok</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Program bilgisi yok</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Eşleşen yayın akışı kanalı yok</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Oynatma listesi seçilmedi</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Bu oynatma listesi bir yayın akışı belirtmiyor. Bir adres veya dosya ekleyin.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Henüz okunmadı</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Saat farkı</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Bu kanalın programlarını gösterdiği yayın akışı kanalını seçin.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>“%1” için yayın akışı kanalı</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 program</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Yayın akışı okunuyor: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 kanal, %2 program, güncellendi %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; %2 tarihli yayın akışı korunuyor</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 kanal, %1 program, güncellendi %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 kanal, 1 program, güncellendi %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 kanal, 1 program, güncellendi %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Yayın akışı kanallarında ara</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Yayın akışı</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Günler ve boyut bir sonraki okumada, saat farkı hemen geçerli olur.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>En büyük yayın akışı (açılmış)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Yayın akışı kaynakları</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Rehberi olanlar</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Yayın akışı olmayanlar</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Canlı Kategorileri Gizle</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dizi Kategorilerini Gizle</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 saat biçimi</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 saat biçimi</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Canlı Kanal Sıralaması</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Oynatma listesinin adresi sunucusunda bulunamadı.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Adres bir oynatma listesiyle yanıt vermedi.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Sunucu girişi reddetti: kullanıcı adını ve parolayı kontrol edin.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Kayıtlı listeler gösteriliyor: yenilenemediler.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Oynatma listesinin sunucusu yüklenebilecek olandan fazla veri gönderdi.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Oynatma listesinin sunucusuna ulaşılamadı.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Oynatma listesinin sunucusu okunamayan bir yanıt gönderdi.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>İçerik yükleniyor…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC Adresi</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Yeni Şifre</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Lütfen yeni bir şifre girin</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ses parçası yok veya henüz yüklenmedi</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Henüz çalma listesi yok. İzlemeye başlamak için çalma listenizin adresini veya Xtream girişinizi ekleyin.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Hatırlatıcı yok</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Hiçbir ses aygıtı açılamadı: ses olmadan oynatılıyor.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Altyazı yok veya henüz yüklenmedi</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora genel amaçlı bir medya oynatıcıdır ve herhangi bir içerik veya oynatma listesi içermez.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora oynatma listesi veya abonelik satmaz</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Verilen adres bir oynatma listesi adresi değil. http:// veya https:// ile başlamalı, en fazla 2000 karakter olmalı ve denetim karakteri içermemelidir.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Açılamıyor</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 oynatılacak bir http veya https yayını içermiyor.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 bir oynatma listesi dosyası değil: aygıtlar ve borular açılmaz.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 okunamadı.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Web Sitesini Aç</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Eklenme tarihine göre sırala</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Numaraya göre sırala</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Puana göre sırala</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Ebeveyn hesabı şifresi değiştirilemedi</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ebeveyn Denetimi</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Ebeveyn şifresi başarıyla değiştirildi.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Lütfen yeni şifreyi onaylayın</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Sol Alt</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Sağ Alt</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PiP Konumu</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Sol Üst</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Sağ Üst</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Oynatma Hızı</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Oynatmadan çıkmak için EVET'e tıklayın. İptal etmek için HAYIR'a tıklayın</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Oynatma listesi eklenemedi.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Çalma listesi adresi</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Oynatma listesi düzenlenemedi.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Bu oynatma listesi artık cihazda yok.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Oynatma Listesi Adı</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Lütfen bir oynatma listesi adı girin</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Oynatma listesi adı çok uzun: en fazla %1 karakter.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Cihaz hizmeti oynatma listesinin adını veya adresini reddetti.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Cihaz hizmetine ulaşılamadı. Bağlantıyı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Cihaz hizmeti okunamayan bir yanıt gönderdi.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Oynatma listesi her zamanki gibi oynatılır, ancak favoriler, geçmiş ve devam konumları yalnızca Velmora kapanana kadar saklanır.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Oynatma listesi verileri kaydedilmiyor</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Son İzlenenler</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Oynatma listesinin listeleri yenileniyor. Kayıtlı listeler, eksiksiz yenileri gelene kadar kalır.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Başladığında</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Program başladığında kanala geç</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Bana hatırlat</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 dk önce</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1, %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Hatırlatıcıyı kaldır</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Hatırlatıcı kur</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Geç</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Hatırlatıcılar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Favorilerden Kaldır</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Devam Et</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Oynatmaya kaldığınız yerden devam edilsin mi?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>İzlemeye Devam Et</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Yine de kaydet</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora veri klasörüne yazamadı:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Değişikliğiniz Velmora kapanana kadar geçerli kalır ve bir sonraki değişikliğinizle kaydedilir. Korumak için o diskte biraz yer açın.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Değişiklikler kaydedilmedi</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Değişiklikleriniz artık kaydedildi.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Kanal Ara</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Film Ara</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Dizi Ara</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Arka Plan Rengini Seç</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Altyazı Rengini Seç</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A'dan Z'ye sırala</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z'den A'ya sırala</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Oynatma durdurulsun mu?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Altyazı Arka Planı</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Altyazı Rengi</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Altyazı Boyutu</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Altyazı Parçası</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Altyazı Ayarları</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Saat Biçimi</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Oynatma listelerini eklemek veya yönetmek için web sitesinde aşağıdaki değerleri kullanın</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Şimdi Güncelle</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Sezonu İzle</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream girişi</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Lütfen sunucuyu, kullanıcı adını ve şifreyi girin</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Sunucuyu http veya https adresi olarak girin, örneğin http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
</context>
</TS>

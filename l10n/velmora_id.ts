<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tambah Playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Rasio Aspek</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Trek Audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Perbarui otomatis Live, Film &amp; Serial setiap 2 hari</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Perbarui otomatis Live, Film &amp; Serial setiap hari</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Perbarui otomatis Live, Film &amp; Serial setiap kali</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Anda tidak dapat menghapus playlist demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Anda tidak dapat mengubah playlist demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Pemeran</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Tayangan Ulang</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ubah Bahasa</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Ganti Playlist</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmasi Kata Sandi</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Versi saat ini sudah versi terbaru</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Kata sandi saat ini salah</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Masukkan kata sandi Anda saat ini</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Hapus Playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik Ya untuk menghapus playlist. Klik Tidak untuk membatalkan</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Hapus playlist “%1”? Klik Ya untuk menghapusnya. Klik Tidak untuk membatalkan</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kunci Perangkat</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktifkan Subtitle</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Masukkan M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Panduan TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>KELUAR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik Ya untuk keluar dari aplikasi. Klik Tidak untuk membatalkan.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Temukan Film</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Panduan</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Tambah Alamat</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Tambah Berkas</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Alamat panduan (http:// atau https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Masukkan alamat yang diawali http:// atau https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Semua saluran</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Panduan ini sudah ada di daftar</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Dipilih: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Ada panduan</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Tanpa panduan</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 dari %2 saluran punya panduan: %3 lewat id, %4 lewat nama, %5 lewat nama yang mirip; %6 tanpa</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 dipilih oleh Anda.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Belum ada panduan yang dibaca untuk playlist ini.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Cakupan</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Hari ke depan</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Hari ke belakang</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Tidak ada saluran untuk ditampilkan</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Terputus</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Berkas tidak dapat dibaca</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Bukan panduan acara</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Tidak dapat disimpan</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Terlalu besar</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Tidak dapat dijangkau</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Berkas ini tidak dapat dibaca</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Alamat tambahan</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Berkas tambahan</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Dari playlist</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Cocokkan otomatis</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Tidak ada saluran untuk ditampilkan</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Tidak ada informasi acara</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Tidak ada saluran panduan yang cocok</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Belum ada playlist yang dipilih</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Playlist ini tidak menyebut panduan. Tambahkan alamat atau berkas.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Belum dibaca</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Sekarang</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Selisih waktu</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Pilih saluran panduan yang acaranya ditampilkan saluran ini.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Saluran panduan untuk “%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 acara</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Membaca panduan: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 saluran, %2 acara, diperbarui %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; panduan dari %2 tetap dipakai</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 saluran, %1 acara, diperbarui %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 saluran, 1 acara, diperbarui %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 saluran, 1 acara, diperbarui %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Cari di saluran panduan</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Panduan Acara</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Hari dan ukuran berlaku pada pembacaan berikutnya, selisih waktu langsung.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Panduan terbesar (setelah dibuka)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Sumber panduan</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Dengan panduan</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Tanpa panduan</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Sembunyikan Kategori Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Sembunyikan Kategori Serial</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 jam</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 jam</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Urutan Saluran Live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV Langsung</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Alamat playlist tidak ditemukan di servernya.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Alamat tersebut tidak menjawab dengan playlist.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Server menolak login: periksa nama pengguna dan kata sandi.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Daftar yang tersimpan ditampilkan: daftar tersebut tidak dapat diperbarui.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Server playlist mengirim data lebih banyak daripada yang dapat dimuat.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Server playlist tidak dapat dijangkau.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Server playlist mengirim jawaban yang tidak dapat dibaca.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Memuat konten…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Alamat MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Kata Sandi Baru</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Masukkan kata sandi baru</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Tidak ada trek audio atau belum dimuat</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Belum ada playlist. Tambahkan alamat playlist atau login Xtream Anda untuk mulai menonton.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Tidak ada pengingat</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Tidak ada perangkat suara yang dapat dibuka: diputar tanpa suara.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Tidak ada subtitle atau belum dimuat</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora adalah pemutar media umum dan tidak menyertakan konten atau playlist apa pun.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora tidak menjual playlist atau langganan</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Alamat yang diberikan bukan alamat playlist. Alamat harus diawali http:// atau https://, paling banyak 2000 karakter, dan tanpa karakter kontrol.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Tidak dapat dibuka</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 tidak berisi stream http atau https untuk diputar.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 bukan file playlist: perangkat dan pipa tidak dibuka.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 tidak dapat dibaca.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Buka Situs Web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Urutkan berdasarkan tanggal ditambahkan</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Urutkan berdasarkan nomor</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Urutkan berdasarkan rating</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Gagal mengubah kata sandi akun orang tua</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrol Orang Tua</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Kata sandi orang tua berhasil diubah.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Konfirmasikan kata sandi baru</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Kiri Bawah</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Kanan Bawah</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posisi PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Kiri Atas</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Kanan Atas</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Kecepatan Putar</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik YA untuk keluar dari pemutaran. Klik TIDAK untuk membatalkan</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Gagal menambahkan playlist.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Alamat playlist</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Gagal mengedit playlist.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Playlist ini sudah tidak ada di perangkat.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nama Playlist</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Masukkan nama playlist</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Nama playlist terlalu panjang: paling banyak %1 karakter.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Layanan perangkat menolak nama atau alamat playlist.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Layanan perangkat tidak dapat dijangkau. Periksa koneksi dan coba lagi.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Layanan perangkat mengirim jawaban yang tidak dapat dibaca.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Playlist diputar seperti biasa, tetapi favorit, riwayat, dan posisi lanjutannya hanya disimpan sampai Velmora ditutup.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Data playlist tidak disimpan</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Terakhir Ditonton</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Muat Ulang</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Memperbarui daftar playlist. Daftar yang tersimpan tetap ada sampai daftar baru yang lengkap tiba.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Saat dimulai</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Pindah ke saluran saat acara dimulai</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Ingatkan saya</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 menit sebelumnya</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 pukul %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Hapus pengingat</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Pasang pengingat</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Pindah</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Pengingat</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hapus dari Favorit</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Lanjutkan pemutaran dari posisi terakhir?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Lanjutkan Menonton</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Tetap simpan</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora tidak dapat menulis ke folder datanya:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Perubahan Anda tetap berlaku sampai Velmora ditutup dan disimpan bersama perubahan Anda berikutnya. Kosongkan ruang di disk tersebut untuk menyimpannya.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Perubahan tidak disimpan</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Perubahan Anda kini telah disimpan.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Cari Saluran</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Cari Film</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Cari Serial</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Musim</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Pilih Warna Latar</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Pilih Warna Subtitle</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Urutkan A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Urutkan Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Hentikan pemutaran?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Ubah Playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Latar Subtitle</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Warna Subtitle</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Ukuran Subtitle</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Trek Subtitle</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Pengaturan Subtitle</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format Waktu</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Untuk menambah/mengelola playlist, gunakan nilai berikut di situs web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Cuplikan</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Tidak Diketahui</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Perbarui Sekarang</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Tonton Musim</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Login Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Masukkan server, nama pengguna, dan kata sandi</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Masukkan server sebagai alamat http atau https, misalnya http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Nama pengguna</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
</context>
</TS>

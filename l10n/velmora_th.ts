<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>เพิ่มเพลย์ลิสต์</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>อัตราส่วนภาพ</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>แทร็กเสียง</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>ออโต้</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุก 2 วัน</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกวัน</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกครั้ง</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>คุณไม่สามารถลบเพลย์ลิสต์สาธิตได้</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>คุณไม่สามารถแก้ไขเพลย์ลิสต์สาธิตได้</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>นักแสดง</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>ดูย้อนหลัง</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>เปลี่ยนภาษา</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>เปลี่ยนเพลย์ลิสต์</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>เวอร์ชันปัจจุบันเป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>รหัสผ่านปัจจุบันไม่ถูกต้อง</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>โปรดป้อนรหัสผ่านปัจจุบันของคุณ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>ลบเพลย์ลิสต์</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>คลิก ใช่ เพื่อลบเพลย์ลิสต์ คลิก ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>ลบเพลย์ลิสต์ “%1” หรือไม่ คลิก ใช่ เพื่อลบ คลิก ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>คีย์อุปกรณ์</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>เปิดคำบรรยาย</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>ป้อน M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>ผังรายการ</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ออก</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>คลิก ใช่ เพื่อออกจากแอป คลิก ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>รายการโปรด</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>หาภาพยนตร์</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>ผังรายการ</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>เพิ่มที่อยู่</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>เพิ่มไฟล์</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>ที่อยู่ผังรายการ (http:// หรือ https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>ป้อนที่อยู่ที่ขึ้นต้นด้วย http:// หรือ https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>ทุกช่อง</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>ผังรายการนี้อยู่ในรายการแล้ว</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>ที่เลือก: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>มีผังรายการ</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>ไม่มีผังรายการ</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 จาก %2 ช่องมีผังรายการ: %3 ตาม id, %4 ตามชื่อ, %5 ตามชื่อที่ใกล้เคียง; %6 ไม่มี</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>คุณเลือกเอง %1 ช่อง</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>ยังไม่ได้อ่านผังรายการของเพลย์ลิสต์นี้</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>ความครอบคลุม</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>จำนวนวันล่วงหน้า</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>จำนวนวันย้อนหลัง</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>ไม่มีช่องที่จะแสดง</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>ขาดกลางคัน</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>อ่านไฟล์ไม่ได้</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>ไม่ใช่ผังรายการ</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>บันทึกไม่ได้</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>ใหญ่เกินไป</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>เข้าถึงไม่ได้</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>อ่านไฟล์นี้ไม่ได้</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>ที่อยู่ที่เพิ่ม</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>ไฟล์ที่เพิ่ม</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>จากเพลย์ลิสต์</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>จับคู่อัตโนมัติ</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>ไม่มีช่องที่จะแสดง</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>ไม่มีข้อมูลรายการ</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>ไม่มีช่องในผังรายการที่ตรงกัน</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>ยังไม่ได้เลือกเพลย์ลิสต์</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>เพลย์ลิสต์นี้ไม่ได้ระบุผังรายการ เพิ่มที่อยู่หรือไฟล์</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>ยังไม่ได้อ่าน</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>ตอนนี้</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>ชดเชยเวลา</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>เลือกช่องในผังรายการที่ช่องนี้แสดงรายการของช่องนั้น</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>ช่องในผังรายการสำหรับ “%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 รายการ</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>กำลังอ่านผังรายการ: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 ช่อง, %2 รายการ, อัปเดต %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; ยังใช้ผังรายการของ %2</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 ช่อง, %1 รายการ, อัปเดต %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 ช่อง, 1 รายการ, อัปเดต %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 ช่อง, 1 รายการ, อัปเดต %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>ค้นหาช่องในผังรายการ</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>ผังรายการ</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>จำนวนวันและขนาดมีผลในการอ่านครั้งถัดไป ส่วนการชดเชยเวลามีผลทันที</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>ขนาดผังรายการสูงสุด (หลังแตกไฟล์)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>แหล่งผังรายการ</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>ช่องที่มีผังรายการ</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>ไม่มีผังรายการ</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>ซ่อนหมวดหมู่ช่องสด</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>ซ่อนหมวดหมู่ซีรีส์</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>รูปแบบ 12 ชั่วโมง</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>รูปแบบ 24 ชั่วโมง</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>การเรียงลำดับช่องสด</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ทีวีสด</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>ไม่พบที่อยู่ของเพลย์ลิสต์บนเซิร์ฟเวอร์</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>ที่อยู่นี้ไม่ได้ตอบกลับเป็นเพลย์ลิสต์</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธการเข้าสู่ระบบ: ตรวจสอบชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>กำลังแสดงรายการที่บันทึกไว้: ไม่สามารถรีเฟรชได้</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>เซิร์ฟเวอร์ของเพลย์ลิสต์ส่งข้อมูลมากเกินกว่าที่จะโหลดได้</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ของเพลย์ลิสต์ได้</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>เซิร์ฟเวอร์ของเพลย์ลิสต์ส่งคำตอบที่อ่านไม่ได้</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>กำลังโหลดเนื้อหา…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>ที่อยู่ MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>โปรดป้อนรหัสผ่านใหม่</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>ไม่มีแทร็กเสียงหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>ยังไม่มีเพลย์ลิสต์ เพิ่มที่อยู่เพลย์ลิสต์หรือข้อมูลเข้าสู่ระบบ Xtream ของคุณเพื่อเริ่มรับชม</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>ไม่มีการแจ้งเตือน</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>ไม่สามารถเปิดอุปกรณ์เสียงได้: กำลังเล่นโดยไม่มีเสียง</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>ไม่มีคำบรรยายหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora เป็นโปรแกรมเล่นสื่อทั่วไป และไม่มีเนื้อหาหรือเพลย์ลิสต์ใดๆ</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora ไม่ได้จำหน่ายเพลย์ลิสต์หรือการสมัครสมาชิก</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>ที่อยู่ที่ให้มาไม่ใช่ที่อยู่ของเพลย์ลิสต์ ต้องขึ้นต้นด้วย http:// หรือ https:// ยาวไม่เกิน 2000 อักขระ และไม่มีอักขระควบคุม</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>ไม่สามารถเปิดได้</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 ไม่มีสตรีม http หรือ https ให้เล่น</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 ไม่ใช่ไฟล์เพลย์ลิสต์: จะไม่เปิดอุปกรณ์และไปป์</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>ไม่สามารถอ่าน %1 ได้</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>เปิดเว็บไซต์</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>เรียงตามวันที่เพิ่ม</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>เรียงตามหมายเลข</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>เรียงตามคะแนน</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>เปลี่ยนรหัสผ่านบัญชีผู้ปกครองไม่สำเร็จ</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>การควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>เปลี่ยนรหัสผ่านผู้ปกครองเรียบร้อยแล้ว</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>โปรดยืนยันรหัสผ่านใหม่</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>ล่างซ้าย</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>ล่างขวา</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>ตำแหน่งภาพซ้อนภาพ</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>บนซ้าย</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>บนขวา</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>คลิก ใช่ เพื่อออกจากการเล่น คลิก ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>เพิ่มเพลย์ลิสต์ไม่สำเร็จ</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>ที่อยู่เพลย์ลิสต์</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>แก้ไขเพลย์ลิสต์ไม่สำเร็จ</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>ไม่มีเพลย์ลิสต์นี้ในอุปกรณ์อีกต่อไป</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>ชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>โปรดป้อนชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>ชื่อเพลย์ลิสต์ยาวเกินไป: ไม่เกิน %1 อักขระ</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>บริการของอุปกรณ์ปฏิเสธชื่อหรือที่อยู่ของเพลย์ลิสต์</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อบริการของอุปกรณ์ได้ ตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>บริการของอุปกรณ์ส่งคำตอบที่อ่านไม่ได้</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>เพลย์ลิสต์เล่นได้ตามปกติ แต่รายการโปรด ประวัติ และตำแหน่งที่ดูค้างไว้จะถูกเก็บไว้จนกว่าจะปิด Velmora เท่านั้น</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>ไม่ได้บันทึกข้อมูลเพลย์ลิสต์</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>ดูล่าสุด</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>โหลดใหม่</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>กำลังรีเฟรชรายการของเพลย์ลิสต์ รายการที่บันทึกไว้จะยังอยู่จนกว่ารายการใหม่ที่สมบูรณ์จะมาถึง</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>เมื่อเริ่ม</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>เปลี่ยนไปที่ช่องเมื่อรายการเริ่ม</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>เตือนฉัน</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>ก่อน %1 นาที</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 เวลา %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>ลบการแจ้งเตือน</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>ตั้งการแจ้งเตือน</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>เปลี่ยนช่อง</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>ลบออกจากรายการโปรด</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>เล่นต่อ</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>เล่นต่อจากตำแหน่งล่าสุดหรือไม่?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>ดูต่อ</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>บันทึกต่อไป</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora ไม่สามารถเขียนลงในโฟลเดอร์ข้อมูลได้:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>การเปลี่ยนแปลงของคุณจะมีผลจนกว่าจะปิด Velmora และจะถูกบันทึกพร้อมกับการเปลี่ยนแปลงครั้งถัดไป เพิ่มพื้นที่ว่างในดิสก์นั้นเพื่อเก็บไว้</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>ไม่ได้บันทึกการเปลี่ยนแปลง</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>บันทึกการเปลี่ยนแปลงของคุณแล้ว</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>ค้นหาช่อง</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>ค้นหาภาพยนตร์</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>ค้นหาซีรีส์</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>ซีซัน</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>เลือกสีพื้นหลัง</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>เลือกสีคำบรรยาย</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>ซีรีส์</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>เรียงจาก A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>เรียงจาก Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>หยุดการเล่นหรือไม่?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>แก้ไขเพลย์ลิสต์</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>พื้นหลังคำบรรยาย</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>สีคำบรรยาย</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>ขนาดคำบรรยาย</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>แทร็กคำบรรยาย</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>การตั้งค่าคำบรรยาย</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>รูปแบบเวลา</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>หากต้องการเพิ่มหรือจัดการเพลย์ลิสต์ ให้ใช้ค่าต่อไปนี้บนเว็บไซต์</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ตัวอย่างภาพยนตร์</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>อัปเดตทันที</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>ดูซีซันนี้</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>เข้าสู่ระบบ Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>โปรดป้อนเซิร์ฟเวอร์ ชื่อผู้ใช้ และรหัสผ่าน</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>ป้อนเซิร์ฟเวอร์เป็นที่อยู่ http หรือ https เช่น http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
</context>
</TS>

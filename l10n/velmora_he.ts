<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>הוספת פלייליסט</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>יחס גובה-רוחב</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>רצועת שמע</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>עדכון אוטומטי של שידורים חיים, סרטים וסדרות כל יומיים</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>עדכון אוטומטי של שידורים חיים, סרטים וסדרות מדי יום</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>עדכון אוטומטי של שידורים חיים, סרטים וסדרות בכל פעם</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>אוטומטית</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>לא ניתן למחוק את פלייליסט ההדגמה.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>לא ניתן לערוך את פלייליסט ההדגמה.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>שחקנים</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>צפייה חוזרת</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>שינוי שפה</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>החלפת פלייליסט</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>אימות סיסמה</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>התחברות</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>הגרסה הנוכחית היא כבר הגרסה העדכנית ביותר</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>הסיסמה הנוכחית שגויה</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>נא להזין את הסיסמה הנוכחית</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>מחיקת פלייליסט</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>יש ללחוץ על כן כדי למחוק את הפלייליסט. יש ללחוץ על לא כדי לבטל</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>למחוק את רשימת ההשמעה „%1”? לחץ על כן כדי למחוק אותה. לחץ על לא כדי לבטל</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>מפתח מכשיר</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>הפעלת כתוביות</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>הזנת M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>מדריך שידורים</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>יציאה</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>יש ללחוץ על כן כדי לצאת מהאפליקציה. יש ללחוץ על לא כדי לבטל.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>מועדפים</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>מציאת סרט</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>מדריך</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>הוספת כתובת</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>הוספת קובץ</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>כתובת המדריך (http:// או https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>הזינו כתובת שמתחילה ב־http:// או https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>כל הערוצים</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>המדריך הזה כבר ברשימה</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>נבחר: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>יש מדריך</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>אין מדריך</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>ל־%1 מתוך %2 ערוצים יש מדריך: %3 לפי מזהה, %4 לפי שם, %5 לפי שם דומה; %6 בלי</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 נבחרו על ידך.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>עדיין לא נקרא מדריך לרשימת ההשמעה הזו.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>כיסוי</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>ימים קדימה</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>ימים אחורה</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>אין ערוצים להצגה</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>בוטל</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>נקטע</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>לא ניתן היה לקרוא את הקובץ</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>אינו מדריך שידורים</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>לא ניתן היה לשמור</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>גדול מדי</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>לא ניתן להגיע</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>לא ניתן לקרוא את הקובץ הזה</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>כתובת שנוספה</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>קובץ שנוסף</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>מרשימת ההשמעה</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>התאמה אוטומטית</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>אין ערוצים להצגה</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>אין מידע על התוכנית</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>אין ערוץ מדריך מתאים</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>לא נבחרה רשימת השמעה</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>רשימת ההשמעה הזו לא מציינת מדריך. הוסיפו כתובת או קובץ.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>עדיין לא נקרא</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>עכשיו</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>הפרש שעות</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>בחרו את ערוץ המדריך שאת שידוריו הערוץ הזה מציג.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>ערוץ המדריך עבור „%1”</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>‏%1 MB, ‏%2 תוכניות</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>קורא את המדריך: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>‏%1 ערוצים, ‏%2 תוכניות, עודכן %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; המדריך מ־%2 נשמר</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>ערוץ אחד, ‏%1 תוכניות, עודכן %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>ערוץ אחד, תוכנית אחת, עודכן %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>‏%1 ערוצים, תוכנית אחת, עודכן %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>חיפוש בערוצי המדריך</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>מדריך שידורים</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>הימים והגודל חלים מהקריאה הבאה, ההפרש מיד.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>המדריך הגדול ביותר (אחרי פריסה)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>מקורות המדריך</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>עם לוח שידורים</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>בלי מדריך</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>הסתרת קטגוריות של שידורים חיים</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>הסתר</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>הסתרת קטגוריות של סדרות</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>דף הבית</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>תבנית 12 שעות</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>תבנית 24 שעות</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>מיון ערוצי שידור חי</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>טלוויזיה בשידור חי</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>כתובת הפלייליסט לא נמצאה בשרת שלו.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>הכתובת לא השיבה בפלייליסט.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>השרת דחה את ההתחברות: בדקו את שם המשתמש והסיסמה.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>מוצגות הרשימות השמורות: לא ניתן היה לרענן אותן.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>השרת של הפלייליסט שלח יותר נתונים ממה שניתן לטעון.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>לא ניתן להתחבר לשרת של הפלייליסט.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>השרת של הפלייליסט שלח תשובה שלא ניתן לקרוא.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>התוכן נטען…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>כתובת MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>סרטים</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>סיסמה חדשה</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>נא להזין סיסמה חדשה</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>אין רצועות שמע או שהן עדיין לא נטענו</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>עדיין אין רשימת השמעה. הוסיפו את כתובת רשימת ההשמעה או את פרטי הכניסה ל-Xtream כדי להתחיל לצפות.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>אין תזכורות</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>לא ניתן היה לפתוח התקן שמע: מנגן ללא קול.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>אין כתוביות או שהן עדיין לא נטענו</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora הוא נגן מדיה כללי ואינו כולל תוכן או פלייליסטים כלשהם.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora אינו מוכר פלייליסטים או מינויים</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>הכתובת שניתנה אינה כתובת של רשימת השמעה. עליה להתחיל ב-http:// או ב-https://, להכיל עד 2000 תווים וללא תווי בקרה.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>לא ניתן לפתוח</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 אינו מכיל שידור http או https להשמעה.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 אינו קובץ רשימת השמעה: התקנים וצינורות אינם נפתחים.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>לא ניתן לקרוא את %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>פתיחת האתר</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>מיון לפי תאריך הוספה</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>מיון לפי מספר</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>מיון לפי דירוג</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>שינוי הסיסמה של חשבון ההורים נכשל</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>בקרת הורים</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>סיסמת ההורים שונתה בהצלחה.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>נא לאמת את הסיסמה החדשה</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>הסיסמאות אינן תואמות</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>למטה משמאל</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>למטה מימין</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>מיקום תמונה בתוך תמונה</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>למעלה משמאל</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>למעלה מימין</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>הפעלה</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>מהירות הפעלה</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>יש ללחוץ על כן כדי לצאת מההפעלה. יש ללחוץ על לא כדי לבטל</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>לא ניתן היה להוסיף את רשימת ההשמעה.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>כתובת רשימת ההשמעה</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>לא ניתן היה לערוך את רשימת ההשמעה.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>רשימת השמעה זו כבר לא קיימת במכשיר.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>שם הפלייליסט</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>נא להזין שם לרשימת ההשמעה</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>שם רשימת ההשמעה ארוך מדי: עד %1 תווים.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>שירות המכשיר דחה את השם או הכתובת של רשימת ההשמעה.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>לא ניתן להגיע לשירות המכשיר. בדוק את החיבור ונסה שוב.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>שירות המכשיר שלח תשובה שלא ניתן לקרוא.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>רשימת ההשמעה פועלת כרגיל, אך המועדפים, ההיסטוריה ונקודות ההמשך נשמרים רק עד לסגירת Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>נתוני רשימת ההשמעה לא נשמרים</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>נצפו לאחרונה</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>טעינה מחדש</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>מרענן את רשימות הפלייליסט. הרשימות השמורות נשארות עד שיגיעו רשימות חדשות שלמות.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>כשהתוכנית מתחילה</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>לעבור לערוץ כשהתוכנית מתחילה</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>סגירה</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>להזכיר לי</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 דקות לפני</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 בשעה %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>הסרת תזכורת</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>הגדרת תזכורת</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>מעבר</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>תזכורות</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>הסרה מהמועדפים</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>המשך</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>להמשיך את ההפעלה מהמקום שבו הופסקה?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>המשך צפייה</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>שמור בכל זאת</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>‏Velmora לא הצליח לכתוב לתיקיית הנתונים שלו:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>השינוי שלך נשאר בתוקף עד ש-Velmora ייסגר, ויישמר עם השינוי הבא שלך. פנה מקום בכונן הזה כדי לשמור אותו.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>השינויים לא נשמרו</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>השינויים שלך נשמרו כעת.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>חיפוש ערוצים</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>חיפוש סרטים</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>חיפוש סדרות</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>עונה</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>בחירת צבע רקע</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>בחירת צבע כתוביות</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>סדרות</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>הצג</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>מיון מא׳ עד ת׳</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>מיון מת׳ עד א׳</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>לעצור את ההפעלה?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>עריכת פלייליסט</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>רקע כתוביות</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>צבע כתוביות</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>גודל כתוביות</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>רצועת כתוביות</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>הגדרות כתוביות</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>תבנית שעה</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>כדי להוסיף או לנהל את הפלייליסטים, יש להשתמש בערכים הבאים באתר</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>טריילר</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>עדכון עכשיו</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>צפייה בעונה</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>כניסה ל-Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>נא להזין שרת, שם משתמש וסיסמה</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>שרת</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>הזן את השרת ככתובת http או https, למשל http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>שם משתמש</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>כן</translation>
    </message>
</context>
</TS>

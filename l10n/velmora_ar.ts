<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>المسار الصوتي</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا كل يومين</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا كل يوم</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا في كل مرة</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>تلقائيًا</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>لا يمكنك حذف قائمة التشغيل التجريبية.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>لا يمكنك تعديل قائمة التشغيل التجريبية.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>طاقم التمثيل</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>مشاهدة ما فاتك</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>تغيير قائمة التشغيل</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>الإصدار الحالي هو أحدث إصدار بالفعل</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>كلمة المرور الحالية غير صحيحة</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>يُرجى إدخال كلمة المرور الحالية</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>حذف قائمة التشغيل</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>انقر على نعم لحذف قائمة التشغيل. انقر على لا للإلغاء</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>حذف قائمة التشغيل «%1»؟ انقر على نعم لحذفها. انقر على لا للإلغاء</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>مفتاح الجهاز</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>تفعيل الترجمة</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>إدخال رابط M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>دليل البرامج</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>خروج</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>انقر على نعم للخروج من التطبيق. انقر على لا للإلغاء.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>العثور على فيلم</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>إضافة عنوان</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>إضافة ملف</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>عنوان الدليل (http:// أو https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>أدخل عنوانًا يبدأ بـ http:// أو https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>كل القنوات</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>هذا الدليل موجود في القائمة بالفعل</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>المختار: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>لها دليل</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>لا يوجد دليل</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 من %2 قناة لها دليل: %3 بالمعرّف، %4 بالاسم، %5 باسم مقارب؛ %6 بدون دليل</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 اخترتها بنفسك.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>لم تتم قراءة أي دليل لقائمة التشغيل هذه بعد.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>التغطية</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>أيام قادمة</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>أيام سابقة</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>لا توجد قنوات لعرضها</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>انقطع قبل اكتماله</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>ليس دليل برامج</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>تعذّر الحفظ</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>كبير جدًا</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>يتعذّر الوصول إليه</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>تعذرت قراءة هذا الملف</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>عنوان مضاف</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>ملف مضاف</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>من قائمة التشغيل</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>مطابقة تلقائية</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>لا توجد قنوات لعرضها</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>لا توجد معلومات عن البرنامج</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>لا توجد قناة مطابقة في الدليل</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>لم يتم اختيار قائمة تشغيل</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>لا تذكر قائمة التشغيل هذه أي دليل. أضف عنوانًا أو ملفًا.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>لم يُقرأ بعد</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>فرق التوقيت</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>اختر قناة الدليل التي تعرض هذه القناة برامجها.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>قناة الدليل لـ «%1»</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 ميغابايت، %2 برنامج</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>جارٍ قراءة الدليل: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 قناة، %2 برنامج، حُدّث %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1؛ يُحتفظ بدليل %2</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>قناة واحدة، %1 برنامج، حُدّث %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>قناة واحدة، برنامج واحد، حُدّث %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 قناة، برنامج واحد، حُدّث %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>ابحث في قنوات الدليل</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>تسري الأيام والحجم من القراءة التالية، وفرق التوقيت فورًا.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>أكبر حجم للدليل (بعد فك الضغط)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>مصادر الدليل</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>القنوات التي لها دليل</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>بدون دليل</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>إخفاء فئات البث المباشر</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>إخفاء فئات المسلسلات</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>نظام 12 ساعة</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>نظام 24 ساعة</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>ترتيب القنوات المباشرة</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>البث التلفزيوني المباشر</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>لم يُعثر على عنوان قائمة التشغيل على خادمها.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>لم يُجب العنوان بقائمة تشغيل.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>رفض الخادم تسجيل الدخول: تحقّق من اسم المستخدم وكلمة المرور.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>تُعرض القوائم المحفوظة: تعذّر تحديثها.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>أرسل خادم قائمة التشغيل بيانات أكثر مما يمكن تحميله.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>تعذّر الوصول إلى خادم قائمة التشغيل.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>أرسل خادم قائمة التشغيل ردًا تعذّرت قراءته.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>جارٍ تحميل المحتوى…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>عنوان MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>يُرجى إدخال كلمة مرور جديدة</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>لا توجد مسارات صوتية أو لم يكتمل تحميلها بعد</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>لا توجد قائمة تشغيل بعد. أضف عنوان قائمة التشغيل أو بيانات دخول Xtream للبدء بالمشاهدة.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>لا توجد تذكيرات</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>تعذّر فتح جهاز الصوت: يستمر التشغيل بدون صوت.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>لا توجد ترجمة أو لم يكتمل تحميلها بعد</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora مشغّل وسائط عام ولا يتضمن أي محتوى أو قوائم تشغيل.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora لا يبيع قوائم تشغيل أو اشتراكات</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>العنوان المُعطى ليس عنوان قائمة تشغيل. يجب أن يبدأ بـ http:// أو https:// وألا يتجاوز 2000 حرف وألا يحتوي على أحرف تحكم.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>تعذّر الفتح</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>لا يحتوي %1 على أي بث http أو https لتشغيله.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 ليس ملف قائمة تشغيل: لا تُفتح الأجهزة والأنابيب.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>تعذّرت قراءة %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>فتح الموقع الإلكتروني</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>الترتيب حسب تاريخ الإضافة</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>الترتيب حسب الرقم</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>الترتيب حسب التقييم</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>تعذّر تغيير كلمة مرور حساب الوالدين</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>تم تغيير كلمة مرور الرقابة الأبوية بنجاح.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>يُرجى تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>موضع نافذة الصورة داخل الصورة</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>انقر على نعم للخروج من التشغيل. انقر على لا للإلغاء</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>تعذرت إضافة قائمة التشغيل.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>عنوان قائمة التشغيل</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>تعذر تعديل قائمة التشغيل.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>لم تعد قائمة التشغيل هذه موجودة على الجهاز.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>اسم قائمة التشغيل</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>يرجى إدخال اسم قائمة التشغيل</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>اسم قائمة التشغيل طويل جدًا: %1 حرفًا على الأكثر.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>رفضت خدمة الجهاز اسم قائمة التشغيل أو عنوانها.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>تعذر الوصول إلى خدمة الجهاز. تحقق من الاتصال وحاول مرة أخرى.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>أرسلت خدمة الجهاز ردًا تعذرت قراءته.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>يعمل قائمة التشغيل كالمعتاد، لكن المفضلة والسجل ومواضع الاستئناف تُحفظ فقط حتى إغلاق Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>لم يتم حفظ بيانات قائمة التشغيل</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>تمت مشاهدتها مؤخرًا</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>جارٍ تحديث قوائم قائمة التشغيل. تبقى القوائم المحفوظة إلى أن تصل قوائم جديدة كاملة.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>عند بدايته</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>الانتقال إلى القناة عند بدء البرنامج</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>ذكّرني</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>قبل %1 دقيقة</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 في %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>إزالة التذكير</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>تعيين تذكير</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>انتقال</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>التذكيرات</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>هل تريد استئناف التشغيل من آخر موضع؟</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>احفظ على أي حال</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>تعذّر على Velmora الكتابة في مجلد بياناته:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>يبقى تغييرك ساريًا حتى يُغلق Velmora، ويُحفظ مع تغييرك التالي. حرّر بعض المساحة على ذلك القرص للاحتفاظ به.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>لم تُحفظ التغييرات</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>تم حفظ تغييراتك الآن.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>البحث في القنوات</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>البحث في الأفلام</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>البحث في المسلسلات</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>الموسم</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>اختيار لون الخلفية</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>اختيار لون الترجمة</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>الترتيب من أ إلى ي</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>الترتيب من ي إلى أ</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>هل تريد إيقاف التشغيل؟</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>تعديل قائمة التشغيل</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>خلفية الترجمة</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>لون الترجمة</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>حجم الترجمة</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>مسار الترجمة</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>إعدادات الترجمة</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>تنسيق الوقت</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>لإضافة قوائم التشغيل أو إدارتها، استخدم القيم التالية على الموقع الإلكتروني</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>الإعلان الترويجي</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>مشاهدة الموسم</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>دخول Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>يرجى إدخال الخادم واسم المستخدم وكلمة المرور</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>أدخل الخادم كعنوان http أو https، مثل http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
</context>
</TS>

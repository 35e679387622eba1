<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>प्लेलिस्ट जोड़ें</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>आस्पेक्ट रेशियो</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>ऑडियो ट्रैक</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर 2 दिन में अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर दिन अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर बार अपने-आप अपडेट करें</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>आप डेमो प्लेलिस्ट नहीं हटा सकते।</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>आप डेमो प्लेलिस्ट में बदलाव नहीं कर सकते।</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>कलाकार</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>पिछले कार्यक्रम</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>भाषा बदलें</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>प्लेलिस्ट बदलें</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>मौजूदा संस्करण पहले से ही नवीनतम है</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>मौजूदा पासवर्ड गलत है</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>कृपया अपना मौजूदा पासवर्ड दर्ज करें</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएं</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>प्लेलिस्ट हटाएं</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>प्लेलिस्ट हटाने के लिए हाँ पर क्लिक करें। रद्द करने के लिए नहीं पर क्लिक करें</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>प्लेलिस्ट “%1” हटाएँ? इसे हटाने के लिए हाँ पर क्लिक करें। रद्द करने के लिए नहीं पर क्लिक करें</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>डिवाइस कुंजी</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>सबटाइटल चालू करें</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U दर्ज करें</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>टीवी गाइड</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>ऐप से बाहर निकलने के लिए हाँ पर क्लिक करें। रद्द करने के लिए नहीं पर क्लिक करें।</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>फ़िल्म ढूंढें</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>गाइड</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>पता जोड़ें</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>गाइड का पता (http:// या https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>ऐसा पता डालें जो http:// या https:// से शुरू हो</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>सभी चैनल</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>यह गाइड पहले से सूची में है</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>चुना गया: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>गाइड है</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>गाइड नहीं</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%2 में से %1 चैनलों की गाइड है: %3 आईडी से, %4 नाम से, %5 मिलते-जुलते नाम से; %6 बिना गाइड</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 आपने चुने।</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>इस प्लेलिस्ट के लिए अभी तक कोई गाइड नहीं पढ़ी गई।</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>कवरेज</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>आगे के दिन</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>पीछे के दिन</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>दिखाने के लिए कोई चैनल नहीं</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>बीच में कट गया</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>यह कार्यक्रम गाइड नहीं है</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>सहेजा नहीं जा सका</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>बहुत बड़ा</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>पहुँच से बाहर</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>यह फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>जोड़ा गया पता</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>जोड़ी गई फ़ाइल</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>प्लेलिस्ट से</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>अपने आप मिलाएँ</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>दिखाने के लिए कोई चैनल नहीं</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>कार्यक्रम की कोई जानकारी नहीं</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>कोई गाइड चैनल मेल नहीं खाता</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>कोई प्लेलिस्ट नहीं चुनी गई</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>यह प्लेलिस्ट कोई गाइड नहीं बताती। कोई पता या फ़ाइल जोड़ें।</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>अभी पढ़ा नहीं गया</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>अभी</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>समय का अंतर</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>वह गाइड चैनल चुनें जिसके कार्यक्रम यह चैनल दिखाता है।</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>“%1” के लिए गाइड चैनल</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 कार्यक्रम</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>गाइड पढ़ी जा रही है: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 चैनल, %2 कार्यक्रम, %3 को अपडेट</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1; %2 वाली गाइड रखी गई है</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 चैनल, %1 कार्यक्रम, %2 को अपडेट</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 चैनल, 1 कार्यक्रम, %1 को अपडेट</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 चैनल, 1 कार्यक्रम, %2 को अपडेट</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>गाइड के चैनलों में खोजें</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>कार्यक्रम गाइड</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>दिन और आकार अगली बार पढ़ने से लागू होंगे, समय का अंतर तुरंत।</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>सबसे बड़ी गाइड (खोलने के बाद)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>गाइड के स्रोत</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>गाइड वाले चैनल</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>बिना गाइड</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>लाइव श्रेणियां छिपाएं</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>सीरीज़ श्रेणियां छिपाएं</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 घंटे का प्रारूप</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 घंटे का प्रारूप</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>लाइव चैनल का क्रम</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>लाइव टीवी</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>प्लेलिस्ट का पता उसके सर्वर पर नहीं मिला।</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>इस पते से प्लेलिस्ट का जवाब नहीं मिला।</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>सर्वर ने लॉगिन अस्वीकार कर दिया: उपयोगकर्ता नाम और पासवर्ड जाँचें।</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>सहेजी गई सूचियाँ दिखाई जा रही हैं: उन्हें ताज़ा नहीं किया जा सका।</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>प्लेलिस्ट के सर्वर ने लोड की जा सकने वाली सीमा से अधिक डेटा भेजा।</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>प्लेलिस्ट के सर्वर तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>प्लेलिस्ट के सर्वर ने ऐसा जवाब भेजा जिसे पढ़ा नहीं जा सका।</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>सामग्री लोड हो रही है…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC पता</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>फ़िल्में</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>कृपया नया पासवर्ड दर्ज करें</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>कोई ऑडियो ट्रैक नहीं है या अभी लोड नहीं हुआ है</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>अभी कोई प्लेलिस्ट नहीं है। देखना शुरू करने के लिए अपनी प्लेलिस्ट का पता या अपना Xtream लॉगिन जोड़ें।</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>कोई रिमाइंडर नहीं</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>कोई ध्वनि उपकरण नहीं खोला जा सका: बिना आवाज़ के चल रहा है।</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>कोई सबटाइटल नहीं है या अभी लोड नहीं हुआ है</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora एक सामान्य मीडिया प्लेयर है और इसमें कोई सामग्री या प्लेलिस्ट शामिल नहीं है।</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora प्लेलिस्ट या सब्सक्रिप्शन नहीं बेचता</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>दिया गया पता प्लेलिस्ट का पता नहीं है। यह http:// या https:// से शुरू होना चाहिए, इसमें अधिकतम 2000 अक्षर हों और कोई नियंत्रण वर्ण न हो।</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>खोला नहीं जा सकता</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 में चलाने के लिए कोई http या https स्ट्रीम नहीं है।</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 प्लेलिस्ट फ़ाइल नहीं है: डिवाइस और पाइप नहीं खोले जाते।</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>%1 पढ़ा नहीं जा सका।</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>वेबसाइट खोलें</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>जोड़ने की तारीख के अनुसार क्रमबद्ध करें</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>नंबर के अनुसार क्रमबद्ध करें</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>रेटिंग के अनुसार क्रमबद्ध करें</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>पैरेंट खाते का पासवर्ड बदलने में विफल</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>अभिभावक नियंत्रण</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>पैरेंट पासवर्ड सफलतापूर्वक बदल दिया गया है।</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>कृपया नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>नीचे बाएं</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>नीचे दाएं</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP की स्थिति</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>ऊपर बाएं</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>ऊपर दाएं</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>चलाएं</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>प्लेबैक स्पीड</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>प्लेबैक से बाहर निकलने के लिए हाँ पर क्लिक करें। रद्द करने के लिए नहीं पर क्लिक करें</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>प्लेलिस्ट जोड़ी नहीं जा सकी।</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>प्लेलिस्ट का पता</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>प्लेलिस्ट संपादित नहीं की जा सकी।</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>यह प्लेलिस्ट अब डिवाइस पर मौजूद नहीं है।</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>प्लेलिस्ट का नाम</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>कृपया प्लेलिस्ट का नाम दर्ज करें</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>प्लेलिस्ट का नाम बहुत लंबा है: अधिकतम %1 अक्षर।</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>डिवाइस सेवा ने प्लेलिस्ट का नाम या पता अस्वीकार कर दिया।</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>डिवाइस सेवा तक नहीं पहुँचा जा सका। कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>डिवाइस सेवा ने ऐसा उत्तर भेजा जिसे पढ़ा नहीं जा सका।</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>प्लेलिस्ट सामान्य रूप से चलती है, लेकिन इसके पसंदीदा, इतिहास और फिर से शुरू करने की स्थितियाँ केवल Velmora बंद होने तक रखी जाती हैं।</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>प्लेलिस्ट डेटा सहेजा नहीं गया</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>हाल ही में देखे गए</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>फिर से लोड करें</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>प्लेलिस्ट की सूचियाँ ताज़ा की जा रही हैं। पूरी नई सूचियाँ आने तक सहेजी गई सूचियाँ बनी रहती हैं।</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>शुरू होने पर</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>कार्यक्रम शुरू होने पर चैनल पर जाएँ</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>मुझे याद दिलाएँ</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1, %2 बजे</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>रिमाइंडर हटाएँ</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>रिमाइंडर सेट करें</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>बदलें</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>रिमाइंडर</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>पसंदीदा से हटाएं</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>पिछली स्थिति से प्लेबैक जारी रखें?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>देखना जारी रखें</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>फिर भी सहेजें</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora अपने डेटा फ़ोल्डर में नहीं लिख सका:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>आपका बदलाव Velmora बंद होने तक लागू रहेगा और आपके अगले बदलाव के साथ सहेजा जाएगा। इसे रखने के लिए उस डिस्क पर कुछ जगह खाली करें।</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>बदलाव सहेजे नहीं गए</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>आपके बदलाव अब सहेज लिए गए हैं।</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>चैनल खोजें</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>फ़िल्में खोजें</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>सीरीज़ खोजें</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>सीज़न</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>बैकग्राउंड का रंग चुनें</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>सबटाइटल का रंग चुनें</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A-Z क्रम में लगाएं</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z-A क्रम में लगाएं</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>प्लेबैक रोकें?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>प्लेलिस्ट संपादित करें</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>सबटाइटल का बैकग्राउंड</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>सबटाइटल का रंग</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>सबटाइटल का आकार</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>सबटाइटल ट्रैक</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>सबटाइटल सेटिंग्स</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>समय प्रारूप</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>प्लेलिस्ट जोड़ने या प्रबंधित करने के लिए, वेबसाइट पर नीचे दी गई जानकारी का उपयोग करें</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ट्रेलर</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>सीज़न देखें</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream लॉगिन</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>कृपया सर्वर, उपयोगकर्ता नाम और पासवर्ड दर्ज करें</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>सर्वर</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>सर्वर को http या https पते के रूप में दर्ज करें, जैसे http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Προσθήκη λίστας αναπαραγωγής</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Αναλογία εικόνας</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Κομμάτι ήχου</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Αυτόματη ενημέρωση καναλιών, ταινιών και σειρών κάθε 2 ημέρες</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Αυτόματη ενημέρωση καναλιών, ταινιών και σειρών καθημερινά</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Αυτόματη ενημέρωση καναλιών, ταινιών και σειρών κάθε φορά</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Δεν μπορείτε να διαγράψετε τη λίστα αναπαραγωγής επίδειξης.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Δεν μπορείτε να επεξεργαστείτε τη λίστα αναπαραγωγής επίδειξης.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Ηθοποιοί</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Προηγούμενες εκπομπές</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Αλλαγή γλώσσας</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Αλλαγή λίστας αναπαραγωγής</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Η τρέχουσα έκδοση είναι ήδη η πιο πρόσφατη</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Ο τρέχων κωδικός πρόσβασης είναι λανθασμένος</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Εισαγάγετε τον τρέχοντα κωδικό πρόσβασης</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Διαγραφή λίστας αναπαραγωγής</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Πατήστε Ναι για να διαγράψετε τη λίστα αναπαραγωγής. Πατήστε Όχι για ακύρωση</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>Διαγραφή της λίστας «%1»; Κάντε κλικ στο Ναι για διαγραφή. Κάντε κλικ στο Όχι για ακύρωση</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Κλειδί συσκευής</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ενεργοποίηση υποτίτλων</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Εισαγωγή M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Οδηγός προγράμματος</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ΕΞΟΔΟΣ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Πατήστε Ναι για έξοδο από την εφαρμογή. Πατήστε Όχι για ακύρωση.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Εύρεση ταινίας</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Οδηγός</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>Προσθήκη διεύθυνσης</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>Προσθήκη αρχείου</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>Διεύθυνση οδηγού (http:// ή https://)</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>Εισαγάγετε μια διεύθυνση που αρχίζει με http:// ή https://</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>Όλα τα κανάλια</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>Αυτός ο οδηγός υπάρχει ήδη στη λίστα</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>Επιλογή: %1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>Έχει οδηγό</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>Χωρίς οδηγό</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%1 από %2 κανάλια έχουν οδηγό: %3 με id, %4 με όνομα, %5 με παρόμοιο όνομα· %6 χωρίς</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>%1 επιλεγμένα από εσάς.</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>Δεν έχει διαβαστεί ακόμη οδηγός για αυτή τη λίστα.</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>Κάλυψη</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>Ημέρες μπροστά</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>Ημέρες πίσω</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>Δεν υπάρχουν κανάλια για εμφάνιση</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>Ακυρώθηκε</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>Δεν είναι οδηγός προγράμματος</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>Πολύ μεγάλο</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>Μη προσβάσιμο</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>Αυτό το αρχείο δεν μπορεί να διαβαστεί</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>Προστιθέμενη διεύθυνση</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>Προστιθέμενο αρχείο</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>Από τη λίστα</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>Αυτόματη αντιστοίχιση</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>Κανένα κανάλι για εμφάνιση</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>Δεν υπάρχουν πληροφορίες προγράμματος</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>Κανένα κανάλι του οδηγού δεν ταιριάζει</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>Δεν έχει επιλεγεί λίστα</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>Αυτή η λίστα δεν ορίζει οδηγό. Προσθέστε μια διεύθυνση ή ένα αρχείο.</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>Δεν έχει διαβαστεί ακόμη</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Τώρα</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>Χρονική μετατόπιση</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>Επιλέξτε το κανάλι του οδηγού του οποίου τα προγράμματα δείχνει αυτό το κανάλι.</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>Κανάλι οδηγού για «%1»</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB, %2 εκπομπές</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>Ανάγνωση οδηγού: %1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 κανάλια, %2 εκπομπές, ενημέρωση %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1· ο οδηγός της %2 διατηρείται</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 κανάλι, %1 εκπομπές, ενημέρωση %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 κανάλι, 1 εκπομπή, ενημέρωση %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 κανάλια, 1 εκπομπή, ενημέρωση %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>Αναζήτηση στα κανάλια του οδηγού</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>Οδηγός προγράμματος</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>Οι ημέρες και το μέγεθος ισχύουν από την επόμενη ανάγνωση, η μετατόπιση αμέσως.</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>Μέγιστος οδηγός (αποσυμπιεσμένος)</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>Πηγές οδηγού</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>Με οδηγό προγράμματος</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>Χωρίς οδηγό</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Απόκρυψη κατηγοριών ζωντανών καναλιών</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Απόκρυψη κατηγοριών σειρών</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12ωρη μορφή</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24ωρη μορφή</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ταξινόμηση ζωντανών καναλιών</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Ζωντανή τηλεόραση</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>Η διεύθυνση της λίστας αναπαραγωγής δεν βρέθηκε στον διακομιστή της.</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>Η διεύθυνση δεν απάντησε με λίστα αναπαραγωγής.</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>Ο διακομιστής απέρριψε τη σύνδεση: ελέγξτε το όνομα χρήστη και τον κωδικό πρόσβασης.</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>Εμφανίζονται οι αποθηκευμένες λίστες: δεν ήταν δυνατή η ανανέωσή τους.</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>Ο διακομιστής της λίστας αναπαραγωγής έστειλε περισσότερα δεδομένα από όσα μπορούν να φορτωθούν.</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τον διακομιστή της λίστας αναπαραγωγής.</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>Ο διακομιστής της λίστας αναπαραγωγής έστειλε μια απάντηση που δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>Φόρτωση περιεχομένου…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Ταινίες</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Νέος κωδικός πρόσβασης</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Εισαγάγετε νέο κωδικό πρόσβασης</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Δεν υπάρχουν κομμάτια ήχου ή δεν έχουν φορτωθεί ακόμη</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>Δεν υπάρχει ακόμη λίστα αναπαραγωγής. Προσθέστε τη διεύθυνση της λίστας σας ή τα στοιχεία σύνδεσης Xtream για να ξεκινήσετε.</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>Δεν υπάρχουν υπενθυμίσεις</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει συσκευή ήχου: αναπαραγωγή χωρίς ήχο.</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Δεν υπάρχουν υπότιτλοι ή δεν έχουν φορτωθεί ακόμη</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Το Velmora είναι ένα γενικό πρόγραμμα αναπαραγωγής πολυμέσων και δεν περιλαμβάνει περιεχόμενο ή λίστες αναπαραγωγής.</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Το Velmora δεν πουλάει λίστες αναπαραγωγής ή συνδρομές</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>Η διεύθυνση που δόθηκε δεν είναι διεύθυνση λίστας αναπαραγωγής. Πρέπει να αρχίζει με http:// ή https://, να έχει έως 2000 χαρακτήρες και κανέναν χαρακτήρα ελέγχου.</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>Δεν είναι δυνατό το άνοιγμα</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>Το %1 δεν περιέχει ροή http ή https για αναπαραγωγή.</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>Το %1 δεν είναι αρχείο λίστας αναπαραγωγής: συσκευές και σωληνώσεις δεν ανοίγουν.</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του %1.</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Άνοιγμα ιστότοπου</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ταξινόμηση κατά ημερομηνία προσθήκης</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ταξινόμηση κατά αριθμό</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ταξινόμηση κατά βαθμολογία</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Αποτυχία αλλαγής κωδικού πρόσβασης του γονικού λογαριασμού</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Γονικός έλεγχος</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Ο γονικός κωδικός πρόσβασης άλλαξε με επιτυχία.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Επιβεβαιώστε τον νέο κωδικό πρόσβασης</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Θέση εικόνας σε εικόνα</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Πατήστε ΝΑΙ για έξοδο από την αναπαραγωγή. Πατήστε ΟΧΙ για ακύρωση</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>Δεν ήταν δυνατή η προσθήκη της λίστας.</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>Διεύθυνση λίστας</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>Δεν ήταν δυνατή η επεξεργασία της λίστας.</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>Αυτή η λίστα δεν υπάρχει πλέον στη συσκευή.</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Όνομα λίστας αναπαραγωγής</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>Εισαγάγετε ένα όνομα λίστας αναπαραγωγής</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>Το όνομα της λίστας αναπαραγωγής είναι πολύ μεγάλο: έως %1 χαρακτήρες.</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>Η υπηρεσία της συσκευής απέρριψε το όνομα ή τη διεύθυνση της λίστας.</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>Η υπηρεσία της συσκευής δεν είναι διαθέσιμη. Ελέγξτε τη σύνδεση και δοκιμάστε ξανά.</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>Η υπηρεσία της συσκευής έστειλε μια απάντηση που δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>Η λίστα παίζει κανονικά, αλλά τα αγαπημένα, το ιστορικό και οι θέσεις συνέχισης διατηρούνται μόνο μέχρι να κλείσει το Velmora.</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>Τα δεδομένα της λίστας δεν αποθηκεύονται</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Προβλήθηκαν πρόσφατα</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>Γίνεται ανανέωση των λιστών της λίστας αναπαραγωγής. Οι αποθηκευμένες λίστες μένουν μέχρι να έρθουν πλήρεις νέες.</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>Όταν ξεκινά</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>Μετάβαση στο κανάλι όταν ξεκινά το πρόγραμμα</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Απόρριψη</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>Υπενθύμιση</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>%1 λεπτά πριν</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 στις %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>Κατάργηση υπενθύμισης</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>Ορισμός υπενθύμισης</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Μετάβαση</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>Υπενθυμίσεις</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Αφαίρεση από τα αγαπημένα</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Συνέχεια</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Συνέχιση αναπαραγωγής από το σημείο που σταματήσατε;</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Συνέχεια παρακολούθησης</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Αποθήκευση ούτως ή άλλως</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Το Velmora δεν μπόρεσε να γράψει στον φάκελο δεδομένων του:</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>Η αλλαγή σας ισχύει μέχρι να κλείσει το Velmora και αποθηκεύεται με την επόμενη αλλαγή σας. Ελευθερώστε χώρο σε αυτόν τον δίσκο για να τη διατηρήσετε.</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>Οι αλλαγές δεν αποθηκεύτηκαν</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>Οι αλλαγές σας αποθηκεύτηκαν.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Αναζήτηση καναλιών</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Αναζήτηση ταινιών</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Αναζήτηση σειρών</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Σεζόν</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Επιλογή χρώματος φόντου</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Επιλογή χρώματος υποτίτλων</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Σειρές</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ταξινόμηση Α-Ω</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ταξινόμηση Ω-Α</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Διακοπή αναπαραγωγής;</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Επεξεργασία λίστας αναπαραγωγής</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Φόντο υποτίτλων</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Χρώμα υποτίτλων</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Μέγεθος υποτίτλων</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Κομμάτι υποτίτλων</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ρυθμίσεις υποτίτλων</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Μορφή ώρας</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Για να προσθέσετε ή να διαχειριστείτε τις λίστες αναπαραγωγής, χρησιμοποιήστε τις παρακάτω τιμές στον ιστότοπο</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Τρέιλερ</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ενημέρωση τώρα</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Παρακολούθηση σεζόν</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Σύνδεση Xtream</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>Εισαγάγετε διακομιστή, όνομα χρήστη και κωδικό πρόσβασης</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>Διακομιστής</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>Εισαγάγετε τον διακομιστή ως διεύθυνση http ή https, π.χ. http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
</context>
</TS>

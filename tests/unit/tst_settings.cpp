#include "blocs/content/content_bloc.h"
#include "models/category_model.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "views/settings/check_list_model.h"
#include "views/settings/setting_screen_model.h"
#include "views/settings/subtitle_settings_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <cmath>

// The settings page's keys and its dialogs' storage, over the fixture's real stores.
class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    // Built from objects that m_fx owns, so it has to go before them. Declaring it after m_fx
    // gives that order in the destructor too, as members are destroyed in reverse.
    std::unique_ptr<SettingScreenModel> m_page;

    StorageRepository& storage() { return *m_fx->storage; }

    // The view model inside the open dialog with that id.
    template <typename T> T* dialogModel(int id) {
        for (const DialogSpec& d : DialogService::instance().dialogs()) {
            if (d.id == id)
                return qobject_cast<T*>(d.properties.value("dialogModel").value<QObject*>());
        }
        return nullptr;
    }
    // Opens a button's dialog and answers its check list, watched by the model tester.
    CheckListModel* openList(int button) {
        const int id = m_page->openDialog(button);
        auto* list = dialogModel<CheckListModel>(id);
        if (list)
            new QAbstractItemModelTester(
                list, QAbstractItemModelTester::FailureReportingMode::QtTest, list);
        return list;
    }
    int row(CheckListModel* list, const QString& value) {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->data(list->index(r), CheckListModel::ValueRole).toString() == value)
                return r;
        return -1;
    }
    bool dialogsOpen() { return DialogService::instance().openCount() > 0; }

    // Loads a playlist with the categories "GA", "GB" and "GC" for each kind and answers, per
    // kind, the ids the content state gave them under the names "a", "b" and "c".
    QHash<QString, QString> loadCategories(ContentsType kind) {
        // The host is local to this method, so the playlist can only be fetched while the wait
        // below runs. The ids are read from the content state afterwards, which lets the tests
        // work without knowing how ids are made.
        test_support::M3uHost host;
        QByteArray text = "#EXTM3U\n";
        // Each group name is used by one live, one film and one series entry, told apart by the
        // path and, for the series, by the season and episode in tvg-name. Every kind therefore
        // gets the same three category names, and one set of expectations serves all three.
        for (const char* group : {"GA", "GB", "GC"}) {
            text += QByteArray("#EXTINF:-1 group-title=\"") + group + "\",Live " + group +
                    "\nhttp://127.0.0.1:1/live/u/p/1.ts\n";
            text += QByteArray("#EXTINF:-1 group-title=\"") + group + "\",Film " + group +
                    "\nhttp://127.0.0.1:1/movie/u/p/2.mkv\n";
            text += QByteArray("#EXTINF:-1 tvg-name=\"Show ") + group +
                    " S01 E01\" group-title=\"" + group +
                    "\",Show\nhttp://127.0.0.1:1/series/u/p/3.mkv\n";
        }
        host.setPlaylist("/p.m3u", text);
        m_fx->content->loadContents(host.url("/p.m3u"));
        QHash<QString, QString> ids;
        // Waits for the status and for series categories together, for at most ten seconds. On a
        // timeout the hash goes back empty, which the caller notices by its size.
        if (!QTest::qWaitFor(
                [&] {
                    return m_fx->content->state().status == ContentProcessStatus::LOADED &&
                           !m_fx->content->state().seriesCategories.isEmpty();
                },
                10000))
            return ids;
        const ContentState& state = m_fx->content->state();
        // Any kind other than movie and series falls through to the channel categories.
        const CategoryList& categories = kind == ContentsType::movie    ? state.movieCategories
                                         : kind == ContentsType::series ? state.seriesCategories
                                                                        : state.channelCategories;
        // The leading G marks the categories that came from the playlist; a title without it is
        // skipped. "GB", for example, loses its first letter and is lower-cased, so its id is
        // filed under "b".
        for (const auto& category : categories)
            if (category->title.startsWith("G"))
                ids.insert(category->title.mid(1).toLower(), category->id);
        return ids;
    }
    // Turns the letters of the data rows into real ids. A name without an id passes through
    // unchanged: {"gone", "a"} becomes "gone" followed by the id of GA, which is how a row can
    // name a category that doesn't exist.
    static QStringList mapped(const QStringList& names, const QHash<QString, QString>& ids) {
        QStringList out;
        for (const QString& name : names)
            out << ids.value(name, name);
        return out;
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_fx = std::make_unique<test_support::AppFixture>();
        m_page = std::make_unique<SettingScreenModel>(
            SettingScreenModel::Services{*m_fx->storage, *m_fx->util, *m_fx->playerRepository,
                                         *m_fx->playlistFlow, m_fx->localization.get()},
            m_fx->context());
    }
    // Dialogs are closed while the page that opened them still exists, and the page is dropped
    // before the fixture whose objects it was given. Another order would leave one of them holding
    // something already destroyed.
    void cleanup() {
        test_support::closeAllDialogs();
        m_page.reset();
        m_fx.reset();
    }

    // Right and Left along the chain 0, 1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7, from the first
    // occurrence.
    void chain_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("left");
        // Where there is no move the highlight stays.
        QTest::newRow("0 starts it") << 0 << 1 << 0;
        QTest::newRow("1 goes back to 0") << 1 << 7 << 0;
        QTest::newRow("7: first occurrence") << 7 << 2 << 1;
        QTest::newRow("2") << 2 << 8 << 7;
        QTest::newRow("8") << 8 << 3 << 2;
        QTest::newRow("3") << 3 << 9 << 8;
        QTest::newRow("9") << 9 << 4 << 3;
        QTest::newRow("4") << 4 << 10 << 9;
        QTest::newRow("10") << 10 << 5 << 4;
        QTest::newRow("5") << 5 << 11 << 10;
        QTest::newRow("11 goes on to 6") << 11 << 6 << 5;
        QTest::newRow("6 goes back up to 7") << 6 << 7 << 11;
    }
    void chain() {
        QFETCH(int, from);
        m_page->setHighlightedIndex(from);
        QVERIFY(m_page->handleKey(Qt::Key_Right));
        QTEST(m_page->highlightedIndex(), "right");
        m_page->setHighlightedIndex(from);
        QVERIFY(m_page->handleKey(Qt::Key_Left));
        QTEST(m_page->highlightedIndex(), "left");
    }

    // Down and Up in position order without wrapping; with nothing highlighted the first key
    // only highlights button 0.
    void upAndDown() {
        QCOMPARE(m_page->highlightedIndex(), -1);
        QVERIFY(m_page->handleKey(Qt::Key_Down));
        QCOMPARE(m_page->highlightedIndex(), 0);
        m_page->handleKey(Qt::Key_Up);
        QCOMPARE(m_page->highlightedIndex(), 0);
        for (int i = 1; i < SettingScreenModel::BUTTON_COUNT; ++i) {
            m_page->handleKey(i % 2 ? Qt::Key_Down : Qt::Key_Tab);
            QCOMPARE(m_page->highlightedIndex(), i);
        }
        m_page->handleKey(Qt::Key_Down);
        m_page->handleKey(Qt::Key_Tab);
        QCOMPARE(m_page->highlightedIndex(), SettingScreenModel::BUTTON_COUNT - 1);
        m_page->setHighlightedIndex(-1);
        QVERIFY(m_page->handleKey(Qt::Key_Left));
        QCOMPARE(m_page->highlightedIndex(), 0);
        QVERIFY(!m_page->handleKey(Qt::Key_Escape));
    }

    // The language table: 25 entries; the stored code picks its entry ignoring case; OK
    // stores the code lower-cased and tells the language state.
    void languages_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checkedAtFirst");
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("Brasil") << ""
                                << ""
                                << "Brasil"
                                << "pt_br";
        // The list carries the table's own spelling, pt_BR, while storage holds pt_br. A
        // comparison that minded case would open this dialog with nothing checked.
        QTest::newRow("stored pt_br checks Brasil") << "pt_br"
                                                    << "pt_BR"
                                                    << "Deutsch"
                                                    << "de";
        QTest::newRow("Arabic") << "en"
                                << "en"
                                << "Arabic"
                                << "ar";
        QTest::newRow("Hebrew") << "de"
                                << "de"
                                << "עברית"
                                << "he";
        // Chooses the entry that is already checked. It has to stay checked, since OK needs a
        // choice, and the stored "ZH" is rewritten as "zh" although the language is the same.
        QTest::newRow("last entry") << "ZH"
                                    << "zh"
                                    << "中文"
                                    << "zh";
    }
    void languages() {
        QFETCH(QString, stored);
        QFETCH(QString, checkedAtFirst);
        QFETCH(QString, chosenName);
        storage().saveCoreData("language-code", stored);
        const auto& table = SettingScreenModel::languages();
        QCOMPARE(table.size(), 25);
        CheckListModel* list = openList(SettingScreenModel::CHANGE_LANGUAGE);
        QVERIFY(list);
        QCOMPARE(list->checkedValues(),
                 checkedAtFirst.isEmpty() ? QStringList() : QStringList{checkedAtFirst});
        // Without a checked entry the cursor is -1. The scroll check that follows expects three
        // rows above the cursor once it is past row 5: a cursor at 10 gives first row 7, while a
        // cursor at 5 gives -1, no scrolling.
        QCOMPARE(list->cursor(), checkedAtFirst.isEmpty() ? -1 : row(list, checkedAtFirst));
        // Far down the list it opens scrolled so that the checked row shows.
        QCOMPARE(list->firstRowShown(), list->cursor() > 5 ? list->cursor() - 3 : -1);
        // The entry is looked up by name in the table and its index is then used as a row of the
        // list, so the list must keep the table's order.
        int chosen = -1;
        for (int r = 0; r < table.size(); ++r)
            if (table.at(r).name == chosenName)
                chosen = r;
        list->choose(chosen);
        QVERIFY(list->accept());
        QTEST(storage().getCoreData("language-code"), "storedAfter");
        QTEST(m_fx->localization->selectedCode(), "storedAfter");
    }

    // With no entry checked OK stores nothing and the dialog stays.
    void languageOkWithoutChoice() {
        // accept() answers false when it refuses, and the dialog must still be open afterwards so
        // that the user can choose.
        CheckListModel* list = openList(SettingScreenModel::CHANGE_LANGUAGE);
        QVERIFY(!list->accept());
        QCOMPARE(storage().getCoreData("language-code"), QString());
        QVERIFY(dialogsOpen());
    }

    // The one-choice dialogs: the current value (or the default) checked at first; OK stores
    // the chosen value. The live sort also turns the archive marks off, even unchanged.
    void choices_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checkedAtFirst");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("time format, fresh") << int(SettingScreenModel::TIME_FORMAT) << "time-format"
                                            << ""
                                            << "12-hour"
                                            << "24-hour";
        QTest::newRow("time format back") << int(SettingScreenModel::TIME_FORMAT) << "time-format"
                                          << "24-hour"
                                          << "24-hour"
                                          << "12-hour";
        QTest::newRow("update period, fresh")
            << int(SettingScreenModel::AUTOMATIC) << "content-update-period"
            << ""
            << "1"
            << "0";
        // A stored "0" is a real choice. Code that took zero for a missing value would check the
        // default "1" here.
        QTest::newRow("update period 2 days")
            << int(SettingScreenModel::AUTOMATIC) << "content-update-period"
            << "0"
            << "0"
            << "2";
        QTest::newRow("live sort, fresh")
            << int(SettingScreenModel::LIVE_SORT) << "sort-channel-type"
            << ""
            << "default"
            << "z-a";
        // Chooses what is already stored, which shows that OK itself turns the archive marks off
        // and not a change of the order.
        QTest::newRow("live sort unchanged")
            << int(SettingScreenModel::LIVE_SORT) << "sort-channel-type"
            << "a-z"
            << "a-z"
            << "a-z";
    }
    void choices() {
        QFETCH(int, button);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        storage().saveCoreData(key, stored);
        // This flag is a global and not part of the page, so it is set on every row. Without that,
        // a live sort row could leave it false for the row after it.
        appGlobals().visibleArchiveIcon = true;
        CheckListModel* list = openList(button);
        QVERIFY(list);
        // value(0) gives an empty string for an empty list, so a dialog with nothing checked fails
        // the comparison instead of reading past the end.
        QTEST(list->checkedValues().value(0), "checkedAtFirst");
        QCOMPARE(list->cursor(), row(list, list->checkedValues().value(0)));
        // The cursor and Enter choose, as the keys do.
        list->setCursor(row(list, chosen));
        list->chooseCursor();
        // The whole list is compared, not just its first item: in a one-choice dialog the new
        // choice must push out the old one.
        QCOMPARE(list->checkedValues(), QStringList{chosen});
        QVERIFY(list->accept());
        QCOMPARE(storage().getCoreData(key), chosen);
        // Only the live sort button has the side effect, and it shows in two places, the stored
        // key and the global. For the other buttons the key must stay unwritten and the flag true.
        const bool sort = button == SettingScreenModel::LIVE_SORT;
        QCOMPARE(storage().getCoreData("visible-archive-icon"), sort ? QString("0") : QString());
        QCOMPARE(appGlobals().visibleArchiveIcon, !sort);
    }

    // Closing a dialog without OK stores nothing, in the subtitle dialog after a colour was
    // picked too.
    void cancelStoresNothing() {
        // Both model types are tried on each dialog. The cast that doesn't fit gives null, so the
        // check lists get a new choice and the subtitle dialog gets its edits within one loop.
        for (int button : {int(SettingScreenModel::TIME_FORMAT), int(SettingScreenModel::LIVE_SORT),
                           int(SettingScreenModel::SUBTITLES)}) {
            const int id = m_page->openDialog(button);
            if (auto* list = dialogModel<CheckListModel>(id))
                list->choose(list->rowCount() - 1);
            if (auto* subtitles = dialogModel<SubtitleSettingsModel>(id)) {
                subtitles->setColor(Qt::red);
                subtitles->setSize(80);
                subtitles->setEnabled(false);
            }
            // Closes through the service by id, without accept(), after the edits have been made.
            DialogService::instance().close(id);
        }
        // The keys include visible-archive-icon, so the side effect of the live sort is shown to
        // wait for OK as well. QCOMPARE treats a null and an empty string as equal, so this can't
        // tell a missing key from one stored empty.
        for (const char* key :
             {"time-format", "sort-channel-type", "visible-archive-icon", "subtitle-color",
              "subtitle-size", "subtitle-enabled", "subtitle-background-color"})
            QCOMPARE(storage().getCoreData(key), QString());
    }

    // The slider's steps: 20 to 100 by 10; a stored size outside opens at the nearest end.
    void subtitleSizes_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("shown");
        QTest::newRow("nothing stored") << "" << 40.0;
        QTest::newRow("below 20") << "12" << 20.0;
        QTest::newRow("a step") << "70.0" << 70.0;
        // 34 lies between 30 and 40 and goes to the nearer step, 30.
        QTest::newRow("between steps") << "34" << 30.0;
        QTest::newRow("above 100") << "180" << 100.0;
        // Text that is no number opens at 40, the same as a missing value, and not at the lower
        // end.
        QTest::newRow("not a number") << "big" << 40.0;
    }
    void subtitleSizes() {
        QFETCH(QString, stored);
        storage().saveCoreData("subtitle-size", stored);
        auto* model =
            dialogModel<SubtitleSettingsModel>(m_page->openDialog(SettingScreenModel::SUBTITLES));
        QVERIFY(model);
        QTEST(model->size(), "shown");
        // The setter snaps as the opening does: 57 goes up to 60, and 5 is raised to the lower
        // end, 20.
        model->setSize(57);
        QCOMPARE(model->size(), 60.0);
        model->setSize(5);
        QCOMPARE(model->size(), 20.0);
        // NaN is neither below 20 nor above 100, so a plain range check would let it through.
        // snapSize has to turn it into a real step.
        QCOMPARE(SubtitleSettingsModel::snapSize(std::nan("")), 20.0);
    }

    // OK stores the four values, colours as their ARGB number in decimal.
    void subtitleOk() {
        // Starting from enabled makes the later change to false visible in storage.
        storage().saveCoreData("subtitle-enabled", "1");
        const int id = m_page->openDialog(SettingScreenModel::SUBTITLES);
        auto* model = dialogModel<SubtitleSettingsModel>(id);
        QVERIFY(model->enabled());
        QCOMPARE(model->color(), QColor(Qt::white));
        model->setEnabled(false);
        model->setSize(90);
        // The alpha byte comes first: FF makes this yellow opaque, stored as 4294967040. The
        // background's 80 is about half transparent, stored as 2147483648. Both numbers are above
        // the largest signed 32-bit value, so they must be written and read as unsigned.
        model->setColor(QColor::fromRgba(0xFFFFFF00));
        model->setBackground(QColor::fromRgba(0x80000000));
        model->accept();
        QCOMPARE(storage().getCoreData("subtitle-enabled"), QString("0"));
        QCOMPARE(storage().getCoreData("subtitle-size"), QString("90.0"));
        QCOMPARE(storage().getCoreData("subtitle-color"), QString::number(0xFFFFFF00u));
        QCOMPARE(storage().getCoreData("subtitle-background-color"), QString::number(0x80000000u));
        // The players read back what was stored.
        QCOMPARE(m_fx->playerRepository->getSubtitleSize(), 90.0);
        // With true the repository answers the background colour, not the text colour. Its alpha
        // must survive the trip through the decimal text.
        QCOMPARE(m_fx->playerRepository->getSubtitleColor(true), QColor::fromRgba(0x80000000));
        QVERIFY(!m_fx->playerRepository->getSubtitleEnabled());
    }

    // The hidden-category lists: stored ids keep their places, an unchecked id goes, a newly
    // checked one is appended; special categories are never offered; a leading "," is read
    // as an empty item that names no category.
    void hiddenCategories_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("checkedAtFirst");
        QTest::addColumn<QStringList>("toggled");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("nothing hidden, nothing chosen")
            << int(ContentsType::movie) << "" << QStringList{} << QStringList{} << "";
        QTest::newRow("two chosen in order")
            << int(ContentsType::movie) << "" << QStringList{} << QStringList{"c", "a"} << "c,a";
        QTest::newRow("kept places, removed, appended")
            << int(ContentsType::series) << "b,a" << QStringList{"b", "a"} << QStringList{"c", "b"}
            << "a,c";
        QTest::newRow("everything unchecked stores empty")
            << int(ContentsType::channel) << "a,b" << QStringList{"a", "b"} << QStringList{"a", "b"}
            << "";
        QTest::newRow("leading comma")
            << int(ContentsType::movie) << ",b" << QStringList{"b"} << QStringList{"a"} << "b,a";
        QTest::newRow("an id no longer offered stays")
            << int(ContentsType::channel) << "gone,a" << QStringList{"gone", "a"}
            << QStringList{"a"} << "gone";
    }
    void hiddenCategories() {
        QFETCH(int, kind);
        QFETCH(QString, stored);
        QFETCH(QStringList, toggled);
        const auto type = ContentsType(kind);
        const QHash<QString, QString> ids = loadCategories(type);
        QCOMPARE(ids.size(), 3);
        const QString storedIds =
            stored.isEmpty() ? QString() : mapped(stored.split(','), ids).join(',');
        storage().saveStringData(store_keys::locked(type).name, storedIds);
        const int button = type == ContentsType::movie    ? SettingScreenModel::HIDE_MOVIES
                           : type == ContentsType::series ? SettingScreenModel::HIDE_SERIES
                                                          : SettingScreenModel::HIDE_LIVE;
        CheckListModel* list = openList(button);
        QVERIFY(list);
        QCOMPARE(list->rowCount(), 3); // the special categories are not offered
        QFETCH(QStringList, checkedAtFirst);
        QCOMPARE(list->checkedValues(), mapped(checkedAtFirst, ids));
        QCOMPARE(list->cursor(), 0);
        for (const QString& id : toggled)
            list->choose(row(list, ids.value(id)));
        QVERIFY(list->accept());
        QFETCH(QString, storedAfter);
        QCOMPARE(storage().getStringData(store_keys::locked(type).name),
                 storedAfter.isEmpty() ? QString() : mapped(storedAfter.split(','), ids).join(','));
    }

    // Clear history empties the recently viewed and resume lists of the checked kinds;
    // favourites stay.
    void clearHistory() {
        storage().saveStringData("watched-movies", "1,2");
        storage().saveStringData("continue-watch-movies", "1-0.5");
        storage().saveStringData("watched-series", "7");
        storage().saveStringData("watched-channels", "3");
        storage().saveStringData("favorite-movies", "1");
        CheckListModel* list = openList(SettingScreenModel::CLEAR_HISTORY);
        QCOMPARE(list->checkedValues(), QStringList());
        // Rows 0 and 2 are chosen and row 1 is left alone, so the series list must come through
        // untouched.
        list->choose(0); // movies
        list->choose(2); // live
        QVERIFY(list->accept());
        // Only this first comparison waits, since the clearing may end after accept() has
        // returned. The ones after it are made at once and count on the other lists being done by
        // then.
        QTRY_COMPARE(storage().getStringData("watched-movies"), QString());
        QCOMPARE(storage().getStringData("continue-watch-movies"), QString());
        QCOMPARE(storage().getStringData("watched-channels"), QString());
        QCOMPARE(storage().getStringData("watched-series"), QString("7"));
        QCOMPARE(storage().getStringData("favorite-movies"), QString("1"));
    }

    // Update Now with the newest version running says so; Change Playlist asks the host for
    // the playlist page.
    void updateNowAndChangePlaylist() {
        // Equal version strings are what makes the page report that nothing newer exists.
        appGlobals().device.appVersion = "1.0";
        appGlobals().device.latestVersion = "1.0";
        // The log is created before the button is activated so that it is there when the message
        // appears.
        test_support::ToastLog toasts;
        m_page->activate(SettingScreenModel::UPDATE_NOW);
        QCOMPARE(toasts.first(), AppLocalizations::text("current_is_latest_version"));
        QSignalSpy pages(m_page.get(), &SettingScreenModel::openPageRequested);
        // Return acts on the highlighted button, so this goes the whole way from key to signal.
        // The signal's first argument is the page's name.
        m_page->setHighlightedIndex(0);
        m_page->handleKey(Qt::Key_Return);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first().toString(), QString("PlaylistScreen"));
    }
};

// Starts an application object and runs every private slot. A slot ending in _data supplies the
// rows for the slot of the same name.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

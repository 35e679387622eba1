#include "repositories/local_device_service.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "support/app_fixture.h"
#include "support/small_disk.h"
#include "views/settings/setting_lock_model.h"
#include "views/widgets/edit_playlist_model.h"

#include <QtTest>

using test_support::await;

// The user's stored changes on a full disk, made through the services the screens use: each
// is told (a message naming the data folder and the reason), stays in force for the run, and
// reaches the disk with the next change once there is room, which a toast then says.
class TestUnsavedChanges : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::SmallDisk> m_disk;
    std::unique_ptr<test_support::AppFixture> m_fx;
    QTemporaryDir m_copy;
    static inline const QString kPlaylist = QStringLiteral("7");

    QString onDisk(bool core, const QString& key) {
        const QString store =
            core ? QStringLiteral("velmora-core") : StorageRepository::setBoxName(kPlaylist);
        return test_support::storedValue(m_disk->path(), m_copy.path(), store, key);
    }
    QString inMemory(bool core, const QString& key) {
        return core ? m_fx->storage->getCoreData(key) : m_fx->storage->getStringData(key);
    }
    // The open "Changes not saved" message, empty when there is none.
    static QString failureMessage() {
        for (const DialogSpec& dialog : DialogService::instance().dialogs()) {
            if (dialog.title == "Changes not saved")
                return dialog.properties.value("message").toString();
        }
        return {};
    }
    bool changePin(const QString& next) {
        SettingLockModel lock(*m_fx->util, *m_fx->playlistFlow, m_fx->context());
        return await(lock.change(m_fx->util->getLockCode(), next, next));
    }
    // The change a row names, as the screens make it.
    void make(const QString& change) {
        ContentBloc& content = *m_fx->content;
        if (change == "favourite")
            content.liked(ContentsType::movie, "508", true);
        else if (change == "watched mark")
            content.watched(ContentsType::movie, "508");
        else if (change == "resume position")
            content.addToContinueMovies("508", 0.4);
        else if (change == "episode resume position")
            m_fx->episods->addToContinueEpisods("31-2-5", 0.25);
        else if (change == "language")
            m_fx->localization->selectLanguage("de");
        else if (change == "PIN")
            QVERIFY(changePin("4321"));
        else if (change == "playlist")
            QVERIFY(await(
                EditPlaylistModel(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), std::nullopt)
                    .save("Harbour TV", "http://127.0.0.1:9/m.m3u")));
        else if (change == "next playlist-store change")
            content.watched(ContentsType::channel, "900");
        else if (change == "next core-store change")
            QVERIFY(changePin("9999"));
        else if (change == "next core-store change after the PIN")
            m_fx->localization->selectLanguage("fr");
        else
            QFAIL("unknown change");
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }

    void init() {
        m_disk = std::make_unique<test_support::SmallDisk>();
        if (!m_disk->mounted())
            QSKIP(qPrintable(m_disk->whyNot()));
        m_fx = std::make_unique<test_support::AppFixture>();
        config_file::apply({}); // the shipped default PIN
        m_fx->useDeviceService(std::make_unique<LocalDeviceService>(*m_fx->storage));
        // Both stores on the small disk.
        appGlobals().device.localDataPath = m_disk->path();
        QVERIFY(await(m_fx->storage->initCoreStorage()));
        QVERIFY(await(m_fx->storage->initDataStroage(kPlaylist)));
    }
    void cleanup() {
        test_support::closeAllDialogs();
        m_fx.reset();
        m_disk.reset();
    }

    // `value`: what the change puts in the stored value (a list or a document holds more).
    void changeOnAFullDisk_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("core");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("favourite") << "favourite" << false << "favorite-movies"
                                   << "508";
        QTest::newRow("watched mark") << "watched mark" << false << "watched-movies"
                                      << "508";
        QTest::newRow("resume position") << "resume position" << false << "continue-watch-movies"
                                         << "508-0.40";
        QTest::newRow("episode resume position")
            << "episode resume position" << false << "continue-watch-episods"
            << "31-2-5-0.25";
        QTest::newRow("language") << "language" << true << "language-code"
                                  << "de";
        QTest::newRow("PIN") << "PIN" << true << "lock-code"
                             << "4321";
        QTest::newRow("playlist") << "playlist" << true << "device-playlists"
                                  << "Harbour TV";
    }
    void changeOnAFullDisk() {
        QFETCH(QString, change);
        QFETCH(bool, core);
        QFETCH(QString, key);
        QFETCH(QString, value);
        test_support::ToastLog toasts;
        QVERIFY(m_disk->fill());
        make(change);
        QTRY_VERIFY(!failureMessage().isEmpty());
        const QString message = failureMessage();
        QVERIFY2(message.contains(m_disk->path()), qPrintable(message));
        QVERIFY2(message.contains("database or disk is full"), qPrintable(message));
        const QString kept = inMemory(core, key);
        QVERIFY2(kept.contains(value), qPrintable(kept));
        QCOMPARE(onDisk(core, key), QString());
        // Nothing claimed it was saved (the PIN's toast says "changed successfully").
        QTest::qWait(50);
        for (const QString& toast : toasts.texts())
            QVERIFY2(!toast.contains("success", Qt::CaseInsensitive), qPrintable(toast));

        test_support::closeAllDialogs();
        m_disk->free();
        const QString next = !core             ? "next playlist-store change"
                             : change == "PIN" ? "next core-store change after the PIN"
                                               : "next core-store change";
        make(next);
        QTRY_VERIFY(toasts.contains("Your changes are saved now."));
        QCOMPARE(onDisk(core, key), kept);
        QCOMPARE(failureMessage(), QString());
        QCOMPARE(inMemory(core, key), kept);
    }
};

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsaved_changes.moc"

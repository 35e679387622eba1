#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "support/app_fixture.h"
#include "support/fake_media_player.h"
#include "support/test_support.h"
#include "views/widgets/player_controls.h"
#include "views/widgets/set_subtitle_model.h"

#include <QPointer>
#include <QtTest>

using test_support::await;
using test_support::FakeMediaPlayer;
// QTest passes column values through QVariant, so the enum has to be a known metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(ContentsType)

namespace {

// Short track lists for table rows: "auto", "no", then "id|title|language" entries.
MediaTracks tracks(const QStringList& entries) {
    MediaTracks list;
    for (const QString& entry : entries) {
        // value() gives an empty string for a missing part, so "auto" becomes a track with only an
        // id, and "2||" one with an empty title and language.
        const QStringList parts = entry.split('|');
        list << MediaTrack{parts.value(0), parts.value(1), parts.value(2)};
    }
    return list;
}

// Reduces tracks to their ids, so that QCOMPARE can compare the lists and name the first
// difference.
QStringList ids(const MediaTracks& list) {
    QStringList result;
    for (const MediaTrack& track : list)
        result << track.id;
    return result;
}

} // namespace

class TestPlayerRepository : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_app;
    // This is the shared instance, not a part of the fixture, so toast checks compare with a count
    // taken beforehand instead of expecting zero.
    DialogService& m_dialogs = DialogService::instance();

    // The only open dialog, or an empty one.
    DialogSpec openDialog() const {
        const QList<DialogSpec> open = m_dialogs.dialogs();
        return open.size() == 1 ? open.first() : DialogSpec();
    }

private slots:
    // Runs once before the tests, because labels, titles and toasts are compared as English text.
    void initTestCase() { test_support::installEnglishCatalogue(); }

    // Runs after a failed row too, so the next init starts without the old fixture.
    void cleanup() { m_app.reset(); }

    void init() {
        m_app = std::make_unique<test_support::AppFixture>();
        // A newly built session replaces the whole old one, so a serverTimeOffset set by a
        // catchUpAddresses row cannot reach the next row.
        PlaylistSession session;
        session.xtreamServer = "http://panel.example:8080";
        session.xtreamUsername = "alice";
        session.xtreamPassword = "s3cr3t";
        appGlobals().replaceSession(session);
    }

    void streamAddresses_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("movie") << "movie"
                               << "1203"
                               << "mkv"
                               << "http://panel.example:8080/movie/alice/s3cr3t/1203.mkv";
        // The row passes m3u8 and expects .ts. Code that handed the extension through for live
        // streams would pass the other two rows and fail here.
        QTest::newRow("live ignores its extension")
            << "live"
            << "88"
            << "m3u8"
            << "http://panel.example:8080/live/alice/s3cr3t/88.ts";
        QTest::newRow("episode") << "series"
                                 << "901"
                                 << "mp4"
                                 << "http://panel.example:8080/series/alice/s3cr3t/901.mp4";
    }
    void streamAddresses() {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        // The call takes no server or account; these come from the session that init stored.
        QCOMPARE(PlayerRepository::getPlayUrl(kind, id, extension), expected);
    }

    void catchUpAddresses_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("minutes");
        // 3600 s / 60 gives 60 minutes, and the offset of 3600 s moves the requested start from
        // 20:30 back to 19:30.
        QTest::newRow("one hour, panel an hour ahead")
            << qint64(3600) << qint64(3600) << qint64(60);
        // 3599 / 60 is 59.98, and the part minute is dropped rather than rounded up to 60.
        QTest::newRow("59:59 rounds down") << qint64(3599) << qint64(0) << qint64(59);
    }
    void catchUpAddresses() {
        QFETCH(qint64, length);
        QFETCH(qint64, offset);
        QFETCH(qint64, minutes);
        // Changes the offset alone and keeps the server and account from init, which the expected
        // address needs.
        test_support::updateSession([&](PlaylistSession& s) { s.serverTimeOffset = offset; });
        // A local time. The programme gets it as epoch seconds and the expected text is formatted
        // from the same value, so the test does not depend on the time zone of the machine.
        const QDateTime t(QDate(2024, 3, 5), QTime(20, 30));
        ProgramModel program;
        program.setTimes(t.toSecsSinceEpoch(), t.toSecsSinceEpoch() + length);
        // The offset is subtracted: with 3600 the text is 2024-03-05:19-30.
        const QString start = t.addSecs(-offset).toString("yyyy-MM-dd:HH-mm");
        QCOMPARE(
            PlayerRepository::getProgramPlayUrl("77", program),
            QString(
                "http://panel.example:8080/streaming/timeshift.php?username=alice&password=s3cr3t"
                "&stream=77&start=%1&duration=%2")
                .arg(start)
                .arg(minutes));
        // The expected start comes from a format pattern written in this test, so the row without
        // an offset also pins it to a literal text.
        if (offset == 0)
            QCOMPARE(start, QString("2024-03-05:20-30"));
    }

    // A new id goes to the front and is followed by a comma. An id already in the list leaves the
    // string as it is, so watching 5 again does not move it before 7.
    void watchedListKeepsItsOrder() {
        QVERIFY(await(m_app->playerRepository->watched(ContentsType::movie, "5")));
        QCOMPARE(m_app->storage->getStringData("watched-movies"), QString("5,"));
        QVERIFY(await(m_app->playerRepository->watched(ContentsType::movie, "7")));
        QCOMPARE(m_app->storage->getStringData("watched-movies"), QString("7,5,"));
        QVERIFY(await(m_app->playerRepository->watched(ContentsType::movie, "5")));
        QCOMPARE(m_app->storage->getStringData("watched-movies"), QString("7,5,"));
        // Episodes go to a key of their own, and their id is stored whole, dash included.
        QVERIFY(await(m_app->playerRepository->watched(ContentsType::episod, "12-3")));
        QCOMPARE(m_app->storage->getStringData("watched-episods"), QString("12-3,"));
    }

    // Favourites use the opposite layout to the watched list: the comma comes before the id and
    // new ids go to the end. A second call for the same id removes it with its comma, so ",5,9"
    // without ",5" becomes ",9".
    void favouritesToggle() {
        QVERIFY(await(m_app->playerRepository->liked(ContentsType::movie, "5")));
        QCOMPARE(m_app->storage->getStringData("favorite-movies"), QString(",5"));
        QVERIFY(await(m_app->playerRepository->liked(ContentsType::movie, "9")));
        QCOMPARE(m_app->storage->getStringData("favorite-movies"), QString(",5,9"));
        QVERIFY(await(m_app->playerRepository->liked(ContentsType::movie, "5")));
        QCOMPARE(m_app->storage->getStringData("favorite-movies"), QString(",9"));
        QVERIFY(await(m_app->playerRepository->liked(ContentsType::movie, "9")));
        // QString treats null and empty as equal, so this holds whether the key is kept with an
        // empty value or removed.
        QCOMPARE(m_app->storage->getStringData("favorite-movies"), QString(""));
    }

    void kindsWithoutListsStoreNothing_data() {
        QTest::addColumn<ContentsType>("type");
        QTest::newRow("programme") << ContentsType::program;
        QTest::newRow("none") << ContentsType::none;
    }
    void kindsWithoutListsStoreNothing() {
        QFETCH(ContentsType, type);
        // Both calls must report false for these kinds, not just leave the lists alone.
        QVERIFY(!await(m_app->playerRepository->watched(type, "5")));
        QVERIFY(!await(m_app->playerRepository->liked(type, "5")));
        // The movie keys are checked as well, so that a kind without a list cannot end up in the
        // movie lists by way of a default.
        for (const char* key :
             {"watched-program", "favorite-program", "watched-movies", "favorite-movies"})
            QCOMPARE(m_app->storage->getStringData(key), QString());
    }

    // Fractions are written with four decimals; entries written with two stay as they are.
    void resumeEntries() {
        m_app->storage->saveStringData("continue-watch-movies", "8-0.50,5-0.10,");
        QVERIFY(await(
            m_app->playerRepository->saveToContinueWatching(ContentsType::movie, "5", 0.42674)));
        QCOMPARE(m_app->storage->getStringData("continue-watch-movies"),
                 QString("5-0.4267,8-0.50,"));
        // A key is the text before the first "-": 55 is not 5.
        QVERIFY(
            await(m_app->playerRepository->saveToContinueWatching(ContentsType::movie, "55", 1)));
        QCOMPARE(m_app->storage->getStringData("continue-watch-movies"),
                 QString("55-1.0000,5-0.4267,8-0.50,"));
        QVERIFY(await(
            m_app->playerRepository->saveToContinueWatching(ContentsType::episod, "77:901", 0.2)));
        QCOMPARE(m_app->storage->getStringData("continue-watch-episods"),
                 QString("77:901-0.2000,"));
        QVERIFY(await(m_app->playerRepository->removeFromContinueWatching("5")));
        QCOMPARE(m_app->storage->getStringData("continue-watch-movies"),
                 QString("55-1.0000,8-0.50,"));
        QVERIFY(await(m_app->playerRepository->removeFromContinueWatching("404")));
        QCOMPARE(m_app->storage->getStringData("continue-watch-movies"),
                 QString("55-1.0000,8-0.50,"));
    }

    void playerSettings() {
        // Nothing is saved yet, so this block reads the defaults. The values are in ARGB order:
        // opaque white here, and black with alpha 0xDD for the other colour.
        QCOMPARE(m_app->playerRepository->getSubtitleColor(false).rgba(), 0xFFFFFFFFu);
        QCOMPARE(m_app->playerRepository->getSubtitleColor(true).rgba(), 0xDD000000u);
        QCOMPARE(m_app->playerRepository->getSubtitleSize(), 40.0);
        QVERIFY(m_app->playerRepository->getSubtitleEnabled());
        QCOMPARE(m_app->playerRepository->getPicturePostion(), 0);
        // The colour is stored as decimal text, here 4280193279. That is more than a signed 32-bit
        // number can hold, so reading it back needs an unsigned or wider type.
        m_app->storage->saveCoreData("subtitle-color", QString::number(0xFF1E90FFu));
        m_app->storage->saveCoreData("subtitle-size", "62.5");
        m_app->storage->saveCoreData("subtitle-enabled", "0");
        m_app->storage->saveCoreData("pip-position", "2");
        QCOMPARE(m_app->playerRepository->getSubtitleColor(false).rgba(), 0xFF1E90FFu);
        QCOMPARE(m_app->playerRepository->getSubtitleSize(), 62.5);
        QVERIFY(!m_app->playerRepository->getSubtitleEnabled());
        QCOMPARE(m_app->playerRepository->getPicturePostion(), 2);
        // An empty value counts as enabled, just like a setting that was never saved; "0" is the
        // value shown to turn subtitles off.
        m_app->storage->saveCoreData("subtitle-enabled", "");
        QVERIFY(m_app->playerRepository->getSubtitleEnabled());
    }

    void fixedSteps_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("expected");
        // The step is 10, and 100 is not the upper limit: one step from there gives 110.
        QTest::newRow("louder") << "volumUp" << 0.0 << 0.0 << 100.0 << "volume 110";
        QTest::newRow("louder from silence") << "volumUp" << 0.0 << 0.0 << 0.0 << "volume 10";
        QTest::newRow("quieter") << "volumDown" << 0.0 << 0.0 << 150.0 << "volume 140";
        QTest::newRow("quieter to silence") << "volumDown" << 0.0 << 0.0 << 10.0 << "volume 0";
        QTest::newRow("forward") << "seekForward" << 30.0 << 100.0 << 100.0 << "seek 40";
        QTest::newRow("forward to exactly the end")
            << "seekForward" << 90.0 << 100.0 << 100.0 << "seek 100";
        // 95 + 10 would be 105, past the duration of 100, so the seek goes to 100. The row above
        // reaches 100 without needing the limit.
        QTest::newRow("forward 5 s before the end goes to the end")
            << "seekForward" << 95.0 << 100.0 << 100.0 << "seek 100";
        // 65.5 - 10 keeps its fraction, so positions are not rounded to whole seconds.
        QTest::newRow("back") << "seekPreview" << 65.5 << 100.0 << 100.0 << "seek 55.5";
        QTest::newRow("back from 00:10") << "seekPreview" << 10.0 << 100.0 << 100.0 << "seek 0";
        // 7 - 10 would be -3, so the seek stops at 0.
        QTest::newRow("back from 00:07 goes to 00:00")
            << "seekPreview" << 7.0 << 100.0 << 100.0 << "seek 0";
    }
    void fixedSteps() {
        QFETCH(QString, step);
        QFETCH(double, position);
        QFETCH(double, duration);
        QFETCH(double, volume);
        QFETCH(QString, expected);
        FakeMediaPlayer player;
        player.simulatePlaying();
        player.simulateDuration(duration);
        player.simulatePosition(position);
        player.setVolume(volume);
        // Has to come after the setup, so that nothing recorded while preparing the player, such
        // as the setVolume call, is counted as part of the step.
        player.clearCalls();
        // Any name not matched here runs seekPreview, so a new kind of step needs its own branch.
        if (step == "volumUp")
            PlayerControls::volumUp(player);
        else if (step == "volumDown")
            PlayerControls::volumDown(player);
        else if (step == "seekForward")
            PlayerControls::seekForward(player);
        else
            PlayerControls::seekPreview(player);
        // Compares the whole call list: a step must send exactly one command, and a second one
        // fails even if the value is right.
        QCOMPARE(player.calls(), QStringList{expected});
    }

    void offeredTracks_data() {
        QTest::addColumn<MediaTracks>("reported");
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("selected");
        // Track 2 has neither title nor language and is the one to be dropped. Track 3 has just a
        // language and track 4 just a title, and either is enough to be kept.
        const MediaTracks mixed =
            tracks({"auto", "no", "1|English|eng", "2||", "3||fra", "4|Director's cut|"});
        // The index counts rows after the filtering: auto is 0, no is 1, track 1 is 2 and track 3
        // is 3.
        QTest::newRow("a track without title and language is left out")
            << mixed << "3" << QStringList{"auto", "no", "1", "3", "4"}
            << QStringList{"AUTO", "OFF", "ENGLISH", "FRA", "DIRECTOR'S CUT"} << 3;
        // Track 2 was filtered out, so no row can be marked and the index is -1.
        QTest::newRow("the track in use is not offered")
            << mixed << "2" << QStringList{"auto", "no", "1", "3", "4"}
            << QStringList{"AUTO", "OFF", "ENGLISH", "FRA", "DIRECTOR'S CUT"} << -1;
        QTest::newRow("turned off")
            << mixed << "no" << QStringList{"auto", "no", "1", "3", "4"}
            << QStringList{"AUTO", "OFF", "ENGLISH", "FRA", "DIRECTOR'S CUT"} << 1;
        // The pseudo-tracks stay where the player put them, so auto is found at index 3 here
        // instead of at the top.
        QTest::newRow("the player's order is kept")
            << tracks({"7|Zulu|", "no", "5||deu", "auto"}) << "auto"
            << QStringList{"7", "no", "5", "auto"} << QStringList{"ZULU", "OFF", "DEU", "AUTO"}
            << 3;
    }
    void offeredTracks() {
        QFETCH(MediaTracks, reported);
        QFETCH(QString, inUse);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, labels);
        QFETCH(int, selected);
        // The filtered list, not the reported one, goes on to both the index lookup and the model.
        // Mixing the two would shift the marked row once a track is left out.
        const MediaTracks list = PlayerControls::offeredTracks(reported);
        QCOMPARE(ids(list), offered);
        const int index = PlayerControls::selectedTrackIndex(list, inUse);
        QCOMPARE(index, selected);
        const SetSubtitleModel model(list, index);
        QCOMPARE(model.labels(), labels);
        QCOMPARE(model.selectedIndex(), selected);
    }

    void labelOfATrackWithNeitherTitleNorLanguage() {
        // offeredTracks drops such a track, but the label function gives it a text of its own
        // instead of an empty row.
        QCOMPARE(SetSubtitleModel::label({"9", "", ""}), QString("UNKNOWN"));
        // The id decides for the pseudo-tracks, whatever a stream names them.
        QCOMPARE(SetSubtitleModel::label({"no", "Commentary", "eng"}), QString("OFF"));
        QCOMPARE(SetSubtitleModel::label({"auto", "", "eng"}), QString("AUTO"));
    }

    // The height is 50 per track plus 250, with a limit of 600. Two tracks give 350 and six give
    // 550; seven reach 600 exactly, and twelve would come to 850 without the limit.
    void dialogHeight_data() {
        QTest::addColumn<int>("offered");
        QTest::addColumn<double>("height");
        QTest::newRow("2 tracks") << 2 << 350.0;
        QTest::newRow("6 tracks") << 6 << 550.0;
        QTest::newRow("7 tracks reach the cap") << 7 << 600.0;
        QTest::newRow("12 tracks") << 12 << 600.0;
    }
    void dialogHeight() {
        QFETCH(int, offered);
        QFETCH(double, height);
        QCOMPARE(PlayerControls::trackDialogHeight(offered), height);
    }

    void withoutRealTracksOnlyAToastShows_data() {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<MediaTracks>("reported");
        QTest::addColumn<QString>("toast");
        const QString noSubtitle = "No subtitle or not loading yet";
        const QString noAudio = "No audio tracks or not loading yet";
        QTest::newRow("subtitles: empty list") << false << MediaTracks{} << noSubtitle;
        QTest::newRow("subtitles: only auto and no")
            << false << tracks({"auto", "no"}) << noSubtitle;
        QTest::newRow("audio: empty list") << true << MediaTracks{} << noAudio;
        QTest::newRow("audio: only no and auto") << true << tracks({"no", "auto"}) << noAudio;
    }
    void withoutRealTracksOnlyAToastShows() {
        QFETCH(bool, audio);
        QFETCH(MediaTracks, reported);
        QFETCH(QString, toast);
        FakeMediaPlayer player;
        // The other kind has tracks: the picker must look at the asked kind only.
        const MediaTracks other = tracks({"auto", "no", "1|English|eng"});
        player.simulateTrackLists(audio ? reported : other, audio ? other : reported);
        ScreenContext context{m_dialogs};
        const qsizetype toastsBefore = m_dialogs.toasts().size();
        int chosen = 0;
        const auto onChosen = [&](const MediaTrack&) { ++chosen; };
        const int id = audio ? PlayerControls(*m_app->util).setAutioTrack(context, player, onChosen)
                             : PlayerControls(*m_app->util).setSubtitle(context, player, onChosen);
        QCOMPARE(id, -1);
        QCOMPARE(m_dialogs.openCount(), 0);
        QCOMPARE(m_dialogs.toasts().size(), toastsBefore + 1);
        QCOMPARE(m_dialogs.toasts().last().text, toast);
        QCOMPARE(chosen, 0);
    }

    // The dialog as the service lists it; its picker reports a row as the widget does.
    void choosingARowPassesThatTrack_data() {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected"); // id of the track passed on, empty for none
        QTest::newRow("subtitle: a real track") << false << 3 << "3";
        QTest::newRow("subtitle: off") << false << 1 << "no";
        QTest::newRow("audio: a real track") << true << 2 << "1";
        QTest::newRow("audio: auto") << true << 0 << "auto";
        QTest::newRow("nothing marked only closes") << true << -1 << "";
    }
    void choosingARowPassesThatTrack() {
        QFETCH(bool, audio);
        QFETCH(int, row);
        QFETCH(QString, expected);
        FakeMediaPlayer player;
        const MediaTracks real = tracks({"1|English|eng", "2||", "3||fra"});
        player.simulateTracks(audio ? real : MediaTracks{}, audio ? MediaTracks{} : real);
        // In use: track 2, which is not offered, so no row starts marked.
        if (audio)
            player.setAudioTrack("2");
        else
            player.setSubtitleTrack("2");
        ScreenContext context{m_dialogs};
        QList<MediaTrack> chosen;
        int openWhenChosen = -1;
        const auto onChosen = [&](const MediaTrack& track) {
            chosen << track;
            openWhenChosen = m_dialogs.openCount();
        };
        const int id = audio ? PlayerControls(*m_app->util).setAutioTrack(context, player, onChosen)
                             : PlayerControls(*m_app->util).setSubtitle(context, player, onChosen);
        const DialogSpec spec = openDialog();
        QCOMPARE(spec.id, id);
        QCOMPARE(spec.kind, QString("frame"));
        QCOMPARE(spec.title, QString(audio ? "Audio Track" : "Subtitle Track"));
        QCOMPARE(spec.width, 400.0);
        QCOMPARE(spec.height, 50.0 * 4 + 250);
        QCOMPARE(spec.content.fileName(), QString("SetSubtitleWidget.qml"));
        auto* picker =
            qobject_cast<SetSubtitleModel*>(spec.properties.value("picker").value<QObject*>());
        QVERIFY(picker);
        QCOMPARE(picker->labels(), (QStringList{"AUTO", "OFF", "ENGLISH", "FRA"}));
        QCOMPARE(picker->selectedIndex(), -1);

        picker->setSelectedIndex(row);
        picker->accept();
        picker->accept(); // a second OK before the dialog went changes nothing
        QCOMPARE(m_dialogs.openCount(), 0);
        if (expected.isEmpty()) {
            QVERIFY(chosen.isEmpty());
        } else {
            QCOMPARE(chosen.size(), 1);
            QCOMPARE(chosen.first().id, expected);
            QCOMPARE(openWhenChosen, 0);
        }
        // The picker goes with its dialog.
        QPointer<SetSubtitleModel> gone(picker);
        QTRY_VERIFY(gone.isNull());
    }
};

// Runs without a GUI application, so the dialog test checks the QML file by its name and works the
// picker directly. The moc file is included because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestPlayerRepository)
#include "tst_player_repository.moc"

#include "media/mpv_player.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/dialog_service.h"
#include "support/fake_media_player.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/test_support.h"
#include "views/widgets/player_controls.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <clocale>

using test_support::click;
using test_support::FakeMediaPlayer;
using test_support::findItem;
using test_support::TestHttpServer;
using test_support::TestMedia;

namespace {

// n real tracks named "Track 1" ... "Track n", ids "1" ... "n".
MediaTracks numberedTracks(int n) {
    MediaTracks list;
    for (int i = 1; i <= n; ++i)
        list << MediaTrack{QString::number(i), QStringLiteral("Track %1").arg(i), {}};
    return list;
}

} // namespace

// The audio and subtitle pickers as the dialog host shows them in a real window.
class TestTrackDialogs : public QObject {
    Q_OBJECT

    test_support::TempDataDir m_dir;
    // The order of declaration matters because members are destroyed from the last to the first:
    // the window goes before the engine that serves its items, and the controls go before the
    // repository and storage they were built on.
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<PlayerControls> m_repository;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    DialogService& m_dialogs = DialogService::instance();

    QQuickItem* root() const { return m_window->contentItem(); }
    // Yields null while no such item exists, which openPicker() and cleanup() use to see a picker
    // come and go. Look items up again after a dialog has closed instead of keeping the pointer.
    QQuickItem* item(const char* name) const { return findItem(root(), name); }

    // The rows shown, in list order.
    QList<QQuickItem*> rows() const {
        // The search order is not relied on; the rows are sorted by their own index property. Only
        // rows that exist as items are found.
        QList<QQuickItem*> found = test_support::findItems(root(), "trackRow");
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        return found;
    }
    QStringList rowTexts() const {
        QStringList texts;
        for (QQuickItem* row : rows())
            texts << row->property("text").toString();
        return texts;
    }
    // Returns a list, not a single index, so comparing it with one expected row also proves that
    // no other row is marked.
    QList<int> checkedRows() const {
        QList<int> checked;
        for (QQuickItem* row : rows())
            if (row->property("checked").toBool())
                checked << row->property("index").toInt();
        return checked;
    }
    // Matches the index property, not the position in rows(), so the answer is right even if
    // earlier rows have no item at the moment. Null if the row is not there.
    QQuickItem* row(int index) const {
        for (QQuickItem* candidate : rows())
            if (candidate->property("index").toInt() == index)
                return candidate;
        return nullptr;
    }

    // Opens the subtitle picker for `reported` with `inUse` and waits until it has focus.
    bool openPicker(FakeMediaPlayer& player, const MediaTracks& reported, const QString& inUse,
                    QList<MediaTrack>& chosen) {
        // The lists and the track in use must be set before the picker opens, since it takes its
        // rows and its mark from the player. The setSubtitleTrack() here is the one call that the
        // click test later counts.
        player.simulateTrackLists({}, reported);
        player.setSubtitleTrack(inUse);
        ScreenContext context{m_dialogs};
        const int id = m_repository->setSubtitle(context, player,
                                                 [&chosen](const MediaTrack& t) { chosen << t; });
        // A negative id means that no picker was opened, so the test fails at once and does not
        // sit out the wait below.
        if (id < 0)
            return false;
        // Existing is not enough: key events sent to the window go to the item with active focus,
        // so keys pressed earlier would miss the picker.
        return QTest::qWaitFor([&] {
            QQuickItem* widget = item("setSubtitleWidget");
            return widget && widget->hasActiveFocus();
        });
    }

private slots:
    void initTestCase() {
        // Qt wants the graphics API chosen before the first QQuickWindow is constructed, so this
        // has to stay ahead of showDialogHostWindow().
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        // libmpv needs the C numeric locale, and the Qt application object may have taken another
        // one from the environment. realStreamTracks() depends on this.
        std::setlocale(LC_NUMERIC, "C");
        test_support::installEnglishCatalogue();
        m_storage = m_dir.openStorage();
        m_util = std::make_unique<UtilRepository>(*m_storage);
        m_repository = std::make_unique<PlayerControls>(*m_util);
        test_support::prepareEngine(m_engine);
        m_window = test_support::showDialogHostWindow(m_engine);
        QVERIFY(m_window);
    }

    // Runs after a failed test as well. The widget may outlive the close request for a moment,
    // hence the wait. The audio picker uses the same object name, so this covers both.
    void cleanup() {
        test_support::closeAllDialogs();
        QTRY_VERIFY(!item("setSubtitleWidget"));
    }

    // The reported track "2" has neither a name nor a language and gets no row. The rows are
    // therefore 0 auto, 1 no, 2 id "1", 3 id "3" and 4 id "4", which is why clicking row 4 must
    // give "4" and not "3".
    void clickingARowThenOkPassesThatTrack_data() {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("auto") << 0 << "auto";
        QTest::newRow("off") << 1 << "no";
        QTest::newRow("first real track") << 2 << "1";
        QTest::newRow("last offered, past a left-out track") << 4 << "4";
    }
    void clickingARowThenOkPassesThatTrack() {
        QFETCH(int, clicked);
        QFETCH(QString, expected);
        FakeMediaPlayer player;
        QList<MediaTrack> chosen;
        const MediaTracks reported{
            MediaTrack::automatic(), MediaTrack::none(),         MediaTrack{"1", "English", "eng"},
            MediaTrack{"2", "", ""}, MediaTrack{"3", "", "fra"}, MediaTrack{"4", "Forced", ""}};
        // Track "3" is in use and sits at row 3. No case clicks that row, so the mark has to move
        // every time. Its label FRA comes from the language, as its name is empty.
        QVERIFY(openPicker(player, reported, "3", chosen));
        QCOMPARE(item("frameTitle")->property("text").toString(), QString("Subtitle Track"));
        // Five rows of 50 plus 250 for the rest of the panel make 500.
        QCOMPARE(item("panel")->height(), 50.0 * 5 + 250);
        QCOMPARE(item("panel")->width(), 400.0);
        QCOMPARE(rowTexts(), (QStringList{"AUTO", "OFF", "ENGLISH", "FRA", "FORCED"}));
        QCOMPARE(checkedRows(), QList<int>{3});
        QCOMPARE(item("trackOkButton")->property("text").toString(), QString("OK"));
        QCOMPARE(item("trackCancelButton")->property("text").toString(), QString("CANCEL"));
        QCOMPARE(item("trackOkButton")->width(), item("trackCancelButton")->width());

        click(row(clicked));
        QTRY_COMPARE(checkedRows(), QList<int>{clicked});
        QCOMPARE(m_dialogs.openCount(), 1); // a click only moves the mark
        QVERIFY(chosen.isEmpty());

        click(item("trackOkButton"));
        QTRY_COMPARE(m_dialogs.openCount(), 0);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().id, expected);
        QCOMPARE(player.callCount("subtitleTrack"), 1); // only the set-up's; the caller acts
    }

    // Auto is row 0, off is row 1 and track n is row n + 1. From "1" (row 2) two downs reach row
    // 4, track "3". From "2" (row 3) the fourth up has nowhere to go and stays on row 0.
    void keyboard_data() {
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expected"); // empty: nothing passed on
        const int down = Qt::Key_Down, up = Qt::Key_Up, enter = Qt::Key_Return,
                  escape = Qt::Key_Escape;
        QTest::newRow("down twice, Enter") << "1" << QList<int>{down, down, enter} << "3";
        QTest::newRow("up stops at the first row")
            << "2" << QList<int>{up, up, up, up, enter} << "auto";
        QTest::newRow("down stops at the last row")
            << "3" << QList<int>{down, down, down, enter} << "4";
        // No track has the id "9", so the picker opens without a mark. This row also uses the
        // keypad's Enter, where the others use Return.
        QTest::newRow("no mark: down marks the first row")
            << "9" << QList<int>{down, Qt::Key_Enter} << "auto";
        QTest::newRow("Escape cancels") << "1" << QList<int>{down, escape} << "";
        QTest::newRow("Enter without a mark only closes") << "9" << QList<int>{enter} << "";
    }
    void keyboard() {
        QFETCH(QString, inUse);
        QFETCH(QList<int>, keys);
        QFETCH(QString, expected);
        FakeMediaPlayer player;
        QList<MediaTrack> chosen;
        QVERIFY(openPicker(
            player, MediaTracks{MediaTrack::automatic(), MediaTrack::none()} + numberedTracks(4),
            inUse, chosen));
        for (int key : keys)
            QTest::keyClick(m_window.get(), Qt::Key(key));
        // Every key sequence ends by closing the picker, so the result is read only after the
        // dialog count is back to 0.
        QTRY_COMPARE(m_dialogs.openCount(), 0);
        if (expected.isEmpty()) {
            QVERIFY(chosen.isEmpty());
        } else {
            QCOMPARE(chosen.size(), 1);
            QCOMPARE(chosen.first().id, expected);
        }
    }

    void cancelPassesNothing() {
        FakeMediaPlayer player;
        QList<MediaTrack> chosen;
        QVERIFY(openPicker(player, numberedTracks(3), "1", chosen));
        // Moving the mark first makes sure there is a changed choice for Cancel to throw away.
        click(row(2));
        QTRY_COMPARE(checkedRows(), QList<int>{2});
        click(item("trackCancelButton"));
        QTRY_COMPARE(m_dialogs.openCount(), 0);
        // Gives a callback that arrives after the dialog has closed time to show up; checking at
        // once could miss it.
        QTest::qWait(50);
        QVERIFY(chosen.isEmpty());
    }

    // From row 8 on, the list opens with the marked row fourth from the top: 8 - 3 = 5 and 15 - 3
    // = 12. Rows are 50 high, so those cases expect contentY 250 and 600.
    void longListsOpenAtTheMarkedRow_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<int>("topRow");
        QTest::newRow("row 7 stays where it is") << 20 << "6" << 0; // index 7: auto, no, 1..6
        QTest::newRow("row 8: row 5 on top") << 20 << "7" << 5;
        QTest::newRow("row 15: row 12 on top") << 20 << "14" << 12;
    }
    void longListsOpenAtTheMarkedRow() {
        QFETCH(int, tracks);
        QFETCH(QString, inUse);
        QFETCH(int, topRow);
        FakeMediaPlayer player;
        QList<MediaTrack> chosen;
        QVERIFY(openPicker(player,
                           MediaTracks{MediaTrack::automatic(), MediaTrack::none()} +
                               numberedTracks(tracks),
                           inUse, chosen));
        // With 22 rows, 50 a row plus 250 would come to 1350, but the panel stays at 600 and the
        // list scrolls instead.
        QCOMPARE(item("panel")->height(), 600.0);
        QQuickItem* list = item("trackList");
        QVERIFY(list);
        QTRY_COMPARE(list->property("contentY").toDouble(), topRow * 50.0);
        QTest::qWait(400); // and it stays there
        QCOMPARE(list->property("contentY").toDouble(), topRow * 50.0);
        // Auto and off come before the real tracks, so track "14" is row 15.
        const int marked = inUse.toInt() + 1;
        QCOMPARE(checkedRows().contains(marked), true);
    }

    // The real player's lists of a served clip reach the pickers, and the choice made there
    // switches the real player's track.
    void realStreamTracks() {
        TestMedia media;
        QVERIFY2(media.isValid() && media.makeMixedTracksClip(), qPrintable(media.errorString()));
        TestHttpServer server(TestHttpServer::serveFiles(media.folder()));
        MpvPlayer::Options options;
        options.headless = true;
        options.audioOutput = QStringLiteral("null");
        MpvPlayer player(options);
        QVERIFY(player.open(server.baseUrl() + '/' + TestMedia::MIXED_TRACKS_CLIP));
        // Tracks arrive some time after open(). The wait also covers mpv replacing the automatic
        // choice with a definite subtitle track, because the mark checked below depends on it. The
        // five subtitle and four audio entries include auto and off, and one of each kind gets no
        // row.
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying() && player.subtitleTracks().size() == 5 &&
                                     player.audioTracks().size() == 4 &&
                                     player.subtitleTrack() != MediaTrack::AUTO,
                                 10000);
        ScreenContext context{m_dialogs};

        QList<MediaTrack> chosen;
        const auto keep = [&chosen](const MediaTrack& track) { chosen << track; };
        QVERIFY(m_repository->setAutioTrack(context, player, keep) > 0);
        QTRY_VERIFY(item("setSubtitleWidget"));
        QCOMPARE(item("frameTitle")->property("text").toString(), QString("Audio Track"));
        QCOMPARE(rowTexts(), (QStringList{"AUTO", "OFF", "ENGLISH"}));
        QCOMPARE(checkedRows(), QList<int>{2}); // mpv plays the first audio track
        click(item("trackCancelButton"));
        QTRY_COMPARE(m_dialogs.openCount(), 0);

        // The picker only reports the choice; switching the player is left to this callback.
        const auto apply = [&player](const MediaTrack& track) {
            player.setSubtitleTrack(track.id);
        };
        QVERIFY(m_repository->setSubtitle(context, player, apply) > 0);
        QTRY_VERIFY(item("setSubtitleWidget"));
        QCOMPARE(rowTexts(), (QStringList{"AUTO", "OFF", "FORCED", "FRA"}));
        // Which subtitle mpv picked is not assumed: track "1" is expected at row 2 and track "2"
        // at row 3.
        const int inUse = player.subtitleTrack() == "1"   ? 2
                          : player.subtitleTrack() == "2" ? 3
                                                          : -1;
        QCOMPARE(checkedRows(), inUse < 0 ? QList<int>{} : QList<int>{inUse});
        click(row(3));
        click(item("trackOkButton"));
        QTRY_COMPARE(player.subtitleTrack(), QString("2"));
        // Still empty at the end, so the cancelled audio picker has not called its callback late
        // either.
        QVERIFY(chosen.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestTrackDialogs)
#include "tst_track_dialogs.moc"

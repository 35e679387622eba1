#include "blocs/guide/guide_flow.h"
#include "platform/window_controller.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "shared/app_globals.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "support/fake_peers.h"
#include "support/player_fixture.h"
#include "views/channels/channels_screen_model.h"
#include "views/lists/now_next_cache.h"
#include "views/search/search_screen_model.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::click;
using test_support::findItem;

namespace {

// An M3U playlist without a guide address of its own: the guide is read into its store by
// the test. Mapped by id, by name, one channel the guide lacks, one whose guide starts later,
// one whose programme ends within seconds (its own source), and many more with a guide.
constexpr int kFillers = 600;

QByteArray playlist() {
    QByteArray text = "#EXTM3U\n"
                      "#EXTINF:-1 tvg-id=\"harbour.news\",Harbour News\n"
                      "http://127.0.0.1:1/live/1.m3u8\n"
                      "#EXTINF:-1 tvg-name=\"Coast Sport HD\",Coast Sport HD\n"
                      "http://127.0.0.1:1/live/2.m3u8\n"
                      "#EXTINF:-1 tvg-id=\"nothing.here\",Quiet Channel\n"
                      "http://127.0.0.1:1/live/3.m3u8\n"
                      "#EXTINF:-1 tvg-id=\"late.film\",Late Film\n"
                      "http://127.0.0.1:1/live/4.m3u8\n"
                      "#EXTINF:-1 tvg-id=\"soon.end\",Soon Ending\n"
                      "http://127.0.0.1:1/live/5.m3u8\n";
    for (int i = 0; i < kFillers; ++i)
        text += QStringLiteral("#EXTINF:-1 tvg-id=\"filler.%1\",Filler %1\n"
                               "http://127.0.0.1:1/live/f%1.m3u8\n")
                    .arg(i)
                    .toUtf8();
    return text;
}

QByteArray xmltvTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() +
           " +0000";
}

QByteArray programme(const char* channel, qint64 start, qint64 stop, const QByteArray& inner) {
    return "<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(stop) +
           "\" channel=\"" + channel + "\">" + inner + "</programme>\n";
}

// The main guide, around `now`: markup-like texts that must show as they are.
QByteArray mainGuide(qint64 now) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                     "<channel id=\"harbour.news\"><display-name>Harbour</display-name></channel>\n"
                     "<channel id=\"coast\"><display-name>Coast Sport HD</display-name></channel>\n"
                     "<channel id=\"late.film\"><display-name>Late</display-name></channel>\n";
    for (int i = 0; i < kFillers; ++i)
        xml += QStringLiteral("<channel id=\"filler.%1\"><display-name>F%1</display-name>"
                              "</channel>\n")
                   .arg(i)
                   .toUtf8();
    xml += programme("harbour.news", now - 1200, now + 2400,
                     "<title>Morning &lt;b&gt;News&lt;/b&gt; &amp; Weather</title>"
                     "<sub-title>Harbour edition</sub-title>"
                     "<desc>The day's stories from the harbour.</desc>"
                     "<category>News</category>"
                     "<episode-num system=\"onscreen\">S2 E14</episode-num>"
                     "<icon src=\"http://127.0.0.1:1/pictures/morning.png\"/>");
    xml += programme("harbour.news", now + 2400, now + 6000, "<title>Evening Report</title>");
    xml += programme("harbour.news", now + 6000, now + 9600, "<title>Night Desk</title>");
    xml += programme("coast", now - 600, now + 3000, "<title>Cup Final</title>");
    xml += programme("coast", now + 3000, now + 4800, "<title>Post-match Talk</title>");
    xml += programme("late.film", now + 1800, now + 7200, "<title>The Long Night</title>");
    for (int i = 0; i < kFillers; ++i) {
        const QByteArray id = "filler." + QByteArray::number(i);
        xml += programme(id.constData(), now - 900, now + 900,
                         "<title>Filler show " + QByteArray::number(i) + "</title>");
        xml += programme(id.constData(), now + 900, now + 2700,
                         "<title>Filler next " + QByteArray::number(i) + "</title>");
    }
    return xml + "</tv>\n";
}

// A source of its own: a programme ending `seconds` from now, then the next one.
QByteArray endingGuide(qint64 now, int seconds) {
    return "<tv><channel id=\"soon.end\"><display-name>Soon</display-name></channel>\n" +
           programme("soon.end", now - 600, now + seconds, "<title>Closing Bell</title>") +
           programme("soon.end", now + seconds, now + seconds + 3600,
                     "<title>After Hours</title>") +
           "</tv>\n";
}

} // namespace

// Programmes from a playlist's guide store in the real main frame: now and next in the Live
// TV rows and in the search overview's Live row, the channel page's excerpt of an M3U channel
// with its details, the bar of the full-screen player, and rows moving on when a programme
// ends. The store is filled through its import with a guide written here. Driven by clicks
// and keys sent to the window; screenshots in build/tests/guide_rows_*.png.
class TestGuideRows : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::PlayerFixture> m_fx;
    std::unique_ptr<test_support::M3uHost> m_host;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    static QString text(QQuickItem* item) {
        return item && item->isVisible() ? item->property("text").toString() : QString();
    }
    // The text of the visible item `name` inside the visible item `within`.
    QString textIn(const QString& within, const QString& name) const {
        return text(findItem(item(within), name));
    }
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }
    GuideFlow* flow() const { return AppServices::current().guideFlow(); }
    GuideStore* store() const { return flow() ? flow()->store() : nullptr; }
    bool import(const QString& source, const QByteArray& xml) {
        GuideStore* guide = store();
        if (!guide)
            return false;
        GuideImport reading(*guide, source, flow()->playlistChannels(), {});
        // In pieces, as a download arrives.
        for (qsizetype at = 0; at < xml.size(); at += 4096)
            if (!reading.feed(QByteArrayView(xml.constData() + at,
                                             std::min<qsizetype>(4096, xml.size() - at))))
                return false;
        return reading.finish();
    }
    ChannelsScreenModel* channels() const {
        QQuickItem* page = item("channelsScreen");
        return page ? qobject_cast<ChannelsScreenModel*>(page->property("model").value<QObject*>())
                    : nullptr;
    }
    bool openLiveTv() {
        click(item("menuEntry1"));
        return QTest::qWaitFor([this] { return channels() && item("channel0"); }, 10000) &&
               settled();
    }
    QString timeOf(qint64 seconds) const {
        return UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(seconds),
                                              m_fx->util->getTimeFormat());
    }
    void shot(const QString& name) {
        QTest::qWait(400);
        m_window->grabWindow().save(QDir::current().filePath("guide_rows_" + name + ".png"));
    }

    qint64 m_now = 0;

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_host = std::make_unique<test_support::M3uHost>();
        m_host->setPlaylist("/guide.m3u", playlist());
        m_fx = std::make_unique<test_support::PlayerFixture>();
        // As at the program's start: the flow follows the loads, and keeps the guide in the
        // playlist's own file.
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("guide-rows"));
        QVERIFY(flow());
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->content->loadContents(m_host->url("/guide.m3u"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx->content->loading() &&
                                     m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 10000);
        QTRY_VERIFY(store());
        QVERIFY(QFileInfo(store()->filePath()).isFile());
        QTRY_COMPARE(flow()->playlistChannels().size(), qsizetype(5 + kFillers));
        m_now = QDateTime::currentSecsSinceEpoch();
        QVERIFY(import("test:main", mainGuide(m_now)));
        QVERIFY(store()->hasGuide(m_fx->content->state().channels[0]->id));

        test_support::prepareEngine(m_engine);
        m_window = test_support::showProgramWindow(m_engine, m_fx->dir.filePath("images"));
        QVERIFY(m_window);
        WindowController::instance().setExitHandler([] {});
        Navigator::instance().replaceAll("HomeScreen");
        QTRY_VERIFY(item("homeScreen"));
        QVERIFY(settled());
    }
    void cleanupTestCase() {
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        Navigator::instance().reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx->waitForLoads();
        m_fx.reset();
        m_host.reset();
    }
    void init() {
        m_window->resize(1300, 800);
        Navigator::instance().replaceAll("HomeScreen");
        QTRY_VERIFY(item("homeScreen"));
        QVERIFY(settled());
    }

    // Each row shows its programme on air with a bar of how far it has gone and the next one
    // with its start, as plain text; a row the guide lacks keeps the single line of a row
    // without any guide; only rows near those drawn are read from the store.
    void liveRowsShowNowAndNext() {
        QVERIFY(openLiveTv());
        ChannelsScreenModel* vm = channels();
        QAbstractItemModelTester tester(vm->channels(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(textIn("channel0", "nowTitle"), QString("Morning <b>News</b> & Weather"));
        QCOMPARE(textIn("channel0", "nextTitle"), timeOf(m_now + 2400) + "  Evening Report");
        QQuickItem* bar = findItem(item("channel0"), "nowProgress");
        QVERIFY(bar && bar->isVisible());
        const QQuickItem* filled = bar->childItems().value(0);
        QVERIFY(filled);
        // 20 minutes of 60 gone.
        QVERIFY2(std::abs(filled->width() / bar->width() - 1.0 / 3) < 0.05,
                 qPrintable(QString::number(filled->width() / bar->width())));

        // By the name the guide gives it.
        QCOMPARE(textIn("channel1", "nowTitle"), QString("Cup Final"));
        QCOMPARE(textIn("channel1", "nextTitle"), timeOf(m_now + 3000) + "  Post-match Talk");
        // Nothing in the guide: the one line, the height of a row without one.
        QVERIFY(!findItem(item("channel2"), "guideLines"));
        QVERIFY(!findItem(item("channel2"), "nowTitle"));
        QCOMPARE(item("channel2")->height(), item("channel2")->implicitHeight());
        QVERIFY(item("channel2")->height() < item("channel0")->height());
        QCOMPARE(item("channel2")->height(), 50.0);
        // Only a later programme: the next one, no bar.
        QCOMPARE(textIn("channel3", "nextTitle"), timeOf(m_now + 1800) + "  The Long Night");
        QVERIFY(!findItem(item("channel3"), "nowTitle"));
        QVERIFY(!findItem(item("channel3"), "nowProgress"));
        QCOMPARE(textIn("channel5", "nowTitle"), QString("Filler show 0"));
        QVERIFY(vm->nowNext()->cachedKeys() < 3 * NowNextCache::PAGE);

        // Far down the list with the keys: the rows drawn there read their own page.
        QTRY_VERIFY(item("categoryList")->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(item("channelList")->hasActiveFocus());
        for (int i = 0; i < 300; ++i)
            key(Qt::Key_Down);
        QTRY_VERIFY(item("channel300"));
        QTRY_COMPARE(textIn("channel300", "nowTitle"), QString("Filler show 295"));
        QVERIFY2(vm->nowNext()->cachedKeys() < vm->channels()->count() - 100,
                 qPrintable(QString::number(vm->nowNext()->cachedKeys())));
        shot("list_scrolled");
    }

    // The channel page's excerpt of the M3U channel comes from the store, the programme on
    // air with its episode, sub-title, category, description and picture; the full-screen
    // player's bar shows the same programme and the next one.
    void excerptAndControlBarFromTheStore() {
        QVERIFY(openLiveTv());
        ChannelsScreenModel* vm = channels();
        QCOMPARE(vm->currentChannel()->title.toString(), QString("Harbour News"));
        QTRY_VERIFY(item("guideLine0"));
        QQuickItem* line = item("guideLine0");
        QCOMPARE(text(findItem(line, "programTitle")), QString("Morning <b>News</b> & Weather"));
        QCOMPARE(line->property("startText").toString(), timeOf(m_now - 1200));
        QCOMPARE(text(findItem(line, "programFacts")),
                 QString("S2 E14  ·  Harbour edition  ·  News"));
        QCOMPARE(text(findItem(line, "programDescription")),
                 QString("The day's stories from the harbour."));
        QQuickItem* picture = findItem(line, "programPicture");
        QVERIFY(picture);
        QCOMPARE(picture->property("url").toString(),
                 QString("http://127.0.0.1:1/pictures/morning.png"));
        QCOMPARE(text(findItem(item("guideLine1"), "programTitle")), QString("Evening Report"));
        QCOMPARE(text(findItem(item("guideLine2"), "programTitle")), QString("Night Desk"));
        // Only the one on air tells more.
        QVERIFY(!findItem(item("guideLine1"), "programFacts"));
        shot("excerpt");

        // The channel again: full screen, and the bar shows once the pointer moves.
        QTRY_VERIFY(item("categoryList")->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(item("channelList")->hasActiveFocus());
        key(Qt::Key_Return);
        QTRY_VERIFY(vm->fullScreen());
        PlayerControlBarModel* bar = vm->channelPlayer()->controlBar();
        QVERIFY(bar);
        QCOMPARE(bar->channelGuide().current.text,
                 timeOf(m_now - 1200) + "   Morning <b>News</b> & Weather");
        QCOMPARE(bar->channelGuide().next.text, timeOf(m_now + 2400) + "   Evening Report");
        QTest::mouseMove(m_window.get(), QPoint(400, 300));
        QTest::mouseMove(m_window.get(), QPoint(420, 320));
        QTRY_VERIFY(item("currentProgramme"));
        QCOMPARE(text(item("currentProgramme")), bar->channelGuide().current.text);
        QCOMPARE(text(item("nextProgramme")), bar->channelGuide().next.text);
        shot("control_bar");
        key(Qt::Key_Escape);
        QTRY_VERIFY(!vm->fullScreen());
    }

    // The search overview's Live row shows now and next on the tiles of channels the guide
    // has, and nothing more on the others.
    void searchOverviewLiveRow() {
        click(item("menuEntry0"));
        QTRY_VERIFY(item("searchScreen") && item("channelTile0"));
        QVERIFY(settled());
        QTRY_COMPARE(textIn("channelTile0", "nowTitle"), QString("Morning <b>News</b> & Weather"));
        QCOMPARE(textIn("channelTile0", "nextTitle"), timeOf(m_now + 2400) + "  Evening Report");
        QVERIFY(!findItem(item("channelTile2"), "guideLines"));
        QCOMPARE(textIn("channelTile3", "nextTitle"), timeOf(m_now + 1800) + "  The Long Night");
        shot("search");
    }

    // When a programme ends the row shows the next one as on air, without a timer per row;
    // nothing keeps a timer for rows without a guide.
    void rowsMoveOnWhenAProgrammeEnds() {
        QVERIFY(import("test:ending", endingGuide(QDateTime::currentSecsSinceEpoch(), 3)));
        QVERIFY(openLiveTv());
        QTRY_COMPARE(textIn("channel4", "nowTitle"), QString("Closing Bell"));
        QTRY_COMPARE_WITH_TIMEOUT(textIn("channel4", "nowTitle"), QString("After Hours"), 15000);
        QCOMPARE(textIn("channel0", "nowTitle"), QString("Morning <b>News</b> & Weather"));

        // A list of channels the guide lacks (the search finds only the quiet one) arms nothing.
        ChannelsScreenModel* vm = channels();
        vm->setSearchText("Quiet");
        QTRY_COMPARE(vm->channels()->count(), 1);
        vm->nowNext()->invalidate();
        QTRY_VERIFY(item("channel0") && !findItem(item("channel0"), "guideLines"));
        QTest::qWait(100);
        QVERIFY(!vm->nowNext()->timerArmed());
        vm->setSearchText(QString());
    }

    // The rows at a large window and right to left.
    void screenshots_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1300x800") << "en" << QSize(1300, 800);
        QTest::newRow("1920x1080") << "en" << QSize(1920, 1080);
        QTest::newRow("arabic") << "ar" << QSize(1300, 800);
    }
    void screenshots() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        std::optional<test_support::InterfaceLanguage> shown;
        if (language != "en") {
            shown.emplace(m_engine, language);
            QVERIFY(shown->loaded());
            m_window->setProperty("rightToLeft", true);
        }
        m_window->resize(size);
        QTRY_COMPARE(root()->size(), QSizeF(size));
        QVERIFY(openLiveTv());
        QTRY_COMPARE(textIn("channel0", "nowTitle"), QString("Morning <b>News</b> & Weather"));
        // Harbour News in the preview, with its excerpt.
        if (channels()->currentChannel()->title.toString() != "Harbour News")
            click(item("channel0"));
        QTRY_COMPARE(channels()->currentChannel()->title.toString(), QString("Harbour News"));
        QTRY_VERIFY(item("guideLine0"));
        const QString name = QString("%1_%2x%3").arg(language).arg(size.width()).arg(size.height());
        shot("live_" + name);
        click(item("menuEntry0"));
        QTRY_VERIFY(item("channelTile0"));
        QTRY_COMPARE(textIn("channelTile0", "nowTitle"), QString("Morning <b>News</b> & Weather"));
        shot("search_" + name);
        m_window->setProperty("rightToLeft", false);
    }
};

QTEST_MAIN(TestGuideRows)
#include "tst_guide_rows.moc"

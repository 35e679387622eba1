#include "blocs/guide/guide_flow.h"
#include "models/xmltv_records.h"
#include "platform/window_controller.h"
#include "repositories/guide_store.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "support/test_http_server.h"
#include "views/home_screen/menu_entry.h"
#include "views/settings/guide_settings_model.h"
#include "views/settings/guide_source_list_model.h"
#include "views/settings/setting_screen_model.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

using test_support::click;
using test_support::findItem;
using test_support::findItems;

namespace {

// A small guide whose programmes run now, in XMLTV's own form.
QByteArray guideWith(const QList<std::pair<QByteArray, QByteArray>>& channels) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto at = [&](int minutes) {
        return now.addSecs(minutes * 60).toString("yyyyMMddHHmmss +0000").toLatin1();
    };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (const auto& [id, name] : channels)
        xml += "  <channel id=\"" + id + "\"><display-name>" + name + "</display-name></channel>\n";
    for (const auto& [id, name] : channels)
        xml += "  <programme start=\"" + at(-30) + "\" stop=\"" + at(30) + "\" channel=\"" + id +
               "\"><title>" + name + " tonight</title></programme>\n";
    return xml + "</tv>\n";
}

// The bytes as a gzip member, as guide hosts serve them.
QByteArray gzipped(const QByteArray& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

// The programme guide page in the real main frame under Xvfb, reached from the settings and
// driven by keys and clicks: the playlist's own guide (an M3U's x-tvg-url on 127.0.0.1), an
// address added, switched off and removed, a guide channel picked for a channel without one,
// the settings, a file, a read cancelled, and the page in Arabic. Saves
// build/tests/guide_settings_*.png.
class TestGuideSettingsScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<test_support::M3uHost> m_host;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    GuideFlow* m_flow = nullptr;
    QTemporaryDir m_guideDir;
    QString m_guideFile;

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    QQuickItem* inDialog(const QString& name) const {
        QQuickItem* dialog = item("frameDialog");
        return dialog ? findItem(dialog, name) : nullptr;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_window.get(), k, modifiers);
    }
    void type(const QString& text) {
        for (const QChar c : text) {
            const QString one(c);
            const auto k = Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, m_window.get(), k, one, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, m_window.get(), k, one, Qt::NoModifier);
        }
    }
    QQuickItem* page() const { return item("guideSettingsScreen"); }
    GuideSettingsModel* vm() const {
        return page() ? page()->property("model").value<GuideSettingsModel*>() : nullptr;
    }
    QString coverage() const {
        return item("guideCoverage") ? item("guideCoverage")->property("text").toString()
                                     : QString();
    }
    QStringList sourceLabels() const {
        QStringList out;
        for (QQuickItem* label : findItems(root(), "guideSourceLabel"))
            out << label->property("text").toString();
        return out;
    }
    QStringList channelTitles() const {
        QStringList out;
        for (QQuickItem* title : findItems(root(), "guideChannelTitle"))
            out << title->property("text").toString();
        return out;
    }
    // The flow's result line for a source label.
    QString resultOf(const QString& label) const {
        for (const GuideFlow::SourceResult& result : m_flow->results())
            if (result.label == label)
                return result.line;
        return {};
    }
    bool focused(const QString& name) const {
        QQuickItem* found = item(name);
        return found && found->hasActiveFocus();
    }
    // Tab until the named item has the keyboard; false after a round without it.
    bool tabTo(const QString& name) {
        for (int i = 0; i < 20 && !focused(name); ++i)
            key(Qt::Key_Tab);
        return focused(name);
    }
    void shot(const QString& name) {
        QTest::qWait(300);
        m_window->grabWindow().save(QDir::current().filePath("guide_settings_" + name + ".png"));
    }
    bool idle() {
        return QTest::qWaitFor([this] { return !m_flow->busy(); }, 15000);
    }
    QString expectedCoverage(int with, int channels, int byId, int byName, int byLoose,
                             int without) const {
        return AppLocalizations::text("guide_coverage")
            .arg(with)
            .arg(channels)
            .arg(byId)
            .arg(byName)
            .arg(byLoose)
            .arg(without);
    }
    // The settings page, then its last button by the keyboard.
    bool openPage() {
        Navigator::instance().replaceAll("HomeScreen");
        if (!QTest::qWaitFor([this] { return item("homeScreen"); }))
            return false;
        if (!QTest::qWaitFor([this] {
                QQuickItem* pages = item("pages");
                return pages && !pages->property("busy").toBool();
            }))
            return false;
        click(item("menuEntry" + QString::number(MenuEntry::Settings)));
        // A button takes the keyboard once the grid is laid out (the one under the pointer,
        // if any); Down, which does not wrap, then ends on the last one whatever it was, and
        // Up walks back to the guide's.
        if (!QTest::qWaitFor(
                [this] {
                    const QQuickItem* focus = m_window->activeFocusItem();
                    return focus && focus->objectName().startsWith("settingButton");
                },
                15000))
            return false;
        for (int i = 0; i < SettingScreenModel::BUTTON_COUNT; ++i)
            key(Qt::Key_Down);
        for (int i = SettingScreenModel::BUTTON_COUNT - 1; i > SettingScreenModel::GUIDE_SETTINGS;
             --i)
            key(Qt::Key_Up);
        key(Qt::Key_Return);
        return QTest::qWaitFor(
            [this] { return page() && item("guideSources") && focused("guideSources"); }, 15000);
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_fx = std::make_unique<test_support::AppFixture>();
        m_host = std::make_unique<test_support::M3uHost>();
        // The playlist names a gzipped guide served here, where "One" and "Two" find theirs by
        // tvg-id; the user adds a file holding the guide channel "Solitary Channel", which
        // "Lonely Hearts" can only be given by a pick.
        m_host->setPlaylist("/epg.xml.gz",
                            gzipped(guideWith({{"one.tv", "One"}, {"two.tv", "Two"}})));
        QVERIFY(m_guideDir.isValid());
        m_guideFile = m_guideDir.filePath("guide.xml");
        QFile guide(m_guideFile);
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.write(guideWith({{"solitary.tv", "Solitary Channel"}}));
        guide.close();
        m_host->setPlaylist("/p.m3u", "#EXTM3U x-tvg-url=\"" + m_host->url("/epg.xml.gz").toUtf8() +
                                          "\"\n"
                                          "#EXTINF:-1 tvg-id=\"one.tv\" group-title=\"News\",One\n"
                                          "http://127.0.0.1:1/live/u/p/1.ts\n"
                                          "#EXTINF:-1 tvg-id=\"two.tv\" group-title=\"News\",Two\n"
                                          "http://127.0.0.1:1/live/u/p/2.ts\n"
                                          "#EXTINF:-1 group-title=\"News\",Lonely Hearts\n"
                                          "http://127.0.0.1:1/live/u/p/3.ts\n");
        // The flow follows the playlist from its first load on.
        m_flow = m_fx->graph->guideFlow();
        QVERIFY(m_flow);
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, QString("7"));
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->content->loadContents(m_host->url("/p.m3u"));
        QVERIFY(QTest::qWaitFor([this] { return m_flow->store() && m_flow->sources().size() == 1; },
                                20000));
        QVERIFY(idle());
        QVERIFY(QTest::qWaitFor([this] { return m_flow->store()->coverage().byId == 2; }, 20000));
        m_flow->addUserSource(m_guideFile);
        QVERIFY(QTest::qWaitFor(
            [this] {
                GuideStore* store = m_flow->store();
                return !m_flow->busy() && store->coverage().channels == 3 &&
                       store->sourceState("file:" + m_guideFile).has_value();
            },
            20000));

        test_support::prepareEngine(m_engine);
        m_window = test_support::showMainFrameWindow(m_engine);
        QVERIFY(m_window);
        WindowController::instance().setUp(m_window.get());
        WindowController::instance().setExitHandler([] {});
    }
    void cleanupTestCase() {
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        Navigator::instance().reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx->waitForLoads();
        m_fx.reset();
    }
    void init() {
        m_window->resize(1300, 800);
        QVERIFY(openPage());
    }
    void cleanup() {
        QTest::mouseMove(m_window.get(), QPoint(5, 5));
        test_support::closeAllDialogs();
        QTRY_VERIFY(!item("frameDialog"));
        QVERIFY(idle());
    }

    // The page shows the playlist's own guide (an x-tvg-url on 127.0.0.1, gzipped) and the
    // user's file, each with its result, the coverage of the playlist's channels and the one
    // without a guide.
    void playlistGuide() {
        QTRY_COMPARE(sourceLabels().size(), 2);
        QCOMPARE(sourceLabels().first(),
                 QUrl(m_host->url("/epg.xml.gz")).authority() + "/epg.xml.gz");
        QCOMPARE(sourceLabels().last(), m_guideFile);
        for (const int row : {0, 1}) {
            const QString line =
                findItem(item(QString("guideSource%1").arg(row)), "guideSourceLine")
                    ->property("text")
                    .toString();
            QVERIFY2(line.startsWith(AppLocalizations::text(row == 0 ? "guide_kind_playlist"
                                                                     : "guide_kind_file")) &&
                         line.contains(resultOf(sourceLabels().value(row))) &&
                         !resultOf(sourceLabels().value(row)).isEmpty(),
                     qPrintable(line));
        }
        QCOMPARE(coverage(), expectedCoverage(2, 3, 2, 0, 0, 1));
        QTRY_COMPARE(channelTitles(), QStringList{"Lonely Hearts"});
        // Only the user's own source can be removed.
        QVERIFY(!findItem(item("guideSource0"), "guideSourceRemove"));
        QVERIFY(findItem(item("guideSource1"), "guideSourceRemove"));
        shot("page");
    }

    // An address is typed in: anything but http and https is refused with a message; a good
    // one is listed and read; Space switches it off, Delete removes it.
    void addSwitchOffRemove() {
        key(Qt::Key_Tab);
        QTRY_VERIFY(
            item("guideAddressField")->property("field").value<QQuickItem*>()->hasActiveFocus());
        type("ftp://127.0.0.1/extra.xml");
        key(Qt::Key_Return);
        QTRY_VERIFY(item("guideAddMessage") && item("guideAddMessage")->isVisible());
        QCOMPARE(item("guideAddMessage")->property("text").toString(),
                 AppLocalizations::text("guide_address_invalid"));
        QCOMPARE(m_flow->sources().size(), 2);
        shot("bad_address");

        key(Qt::Key_A, Qt::ControlModifier);
        const QString address = "http://127.0.0.1:9/extra.xml";
        type(address);
        QVERIFY(!item("guideAddMessage"));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_flow->sources().size(), 3);
        QCOMPARE(m_flow->sources().at(2).kind, GuideSource::Kind::UserAddress);
        QCOMPARE(m_flow->sources().at(2).address, address);
        QTRY_COMPARE(sourceLabels().size(), 3);
        QVERIFY(item("guideAddressField")->property("text").toString().isEmpty());
        QVERIFY(idle());
        // Nothing answers there: its line names the reason, marked as a failure.
        QTRY_VERIFY(vm()->sources()->index(2).data(GuideSourceListModel::FailedRole).toBool());
        QVERIFY(!vm()->sources()->index(0).data(GuideSourceListModel::FailedRole).toBool());
        QTRY_VERIFY(
            findItem(item("guideSource2"), "guideSourceLine")->property("text").toString() !=
            AppLocalizations::text("guide_kind_address"));
        // The same address again is refused.
        type(address);
        key(Qt::Key_Return);
        QTRY_COMPARE(item("guideAddMessage")->property("text").toString(),
                     AppLocalizations::text("guide_already_listed"));
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);

        // Back to the list, down to the new row, Space switches it off.
        key(Qt::Key_Backtab);
        QTRY_VERIFY(focused("guideSources"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        QTRY_VERIFY(!m_flow->sources().at(2).enabled);
        QQuickItem* row = item("guideSource2");
        QVERIFY(row);
        QTRY_VERIFY(!findItem(row, "guideSourceSwitch")->property("checked").toBool());
        QVERIFY(findItem(row, "guideSourceLine")
                    ->property("text")
                    .toString()
                    .contains(AppLocalizations::text("off")));
        shot("switched_off");
        // Space again switches it on.
        key(Qt::Key_Space);
        QTRY_VERIFY(m_flow->sources().at(2).enabled);
        QVERIFY(idle());
        // The playlist's own source cannot be removed; the user's can.
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Delete);
        QCOMPARE(m_flow->sources().size(), 3);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Delete);
        QTRY_COMPARE(m_flow->sources().size(), 2);
        QTRY_COMPARE(sourceLabels().size(), 2);
        QCOMPARE(m_flow->sources().at(1).address, m_guideFile);
    }

    // A guide channel picked by searching the guide's channels: the report counts it at once,
    // the list of channels without a guide loses it, and a refresh keeps it.
    void pickGuideChannel() {
        QVERIFY(tabTo("guideChannels"));
        QTRY_COMPARE(channelTitles(), QStringList{"Lonely Hearts"});
        key(Qt::Key_Return);
        QTRY_VERIFY(inDialog("guideChannelPickWidget"));
        QCOMPARE(item("frameTitle")->property("text").toString(),
                 AppLocalizations::text("guide_pick_title").arg("Lonely Hearts"));
        QTRY_VERIFY(
            inDialog("guidePickSearch")->property("field").value<QQuickItem*>()->hasActiveFocus());
        type("SOLI");
        QTRY_COMPARE(findItems(item("frameDialog"), "guidePickName").size(), 1);
        QCOMPARE(inDialog("guidePickName")->property("text").toString(), "Solitary Channel");
        shot("pick");
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_VERIFY(!item("frameDialog"));
        QTRY_COMPARE(coverage(), expectedCoverage(3, 3, 2, 0, 0, 0) + "\n" +
                                     AppLocalizations::text("guide_coverage_chosen").arg(1));
        QTRY_VERIFY(channelTitles().isEmpty());
        const QHash<QString, QString> chosen = m_flow->store()->chosenChannels();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.begin().value(), "solitary.tv");
        // Its programmes come with the read the pick starts.
        QVERIFY(idle());
        QTRY_VERIFY(m_flow->store()
                        ->nowAndNext({chosen.begin().key()}, QDateTime::currentSecsSinceEpoch())
                        .value(chosen.begin().key())
                        .now);
        QCOMPARE(m_flow->store()
                     ->nowAndNext({chosen.begin().key()}, QDateTime::currentSecsSinceEpoch())
                     .value(chosen.begin().key())
                     .now->title,
                 "Solitary Channel tonight");
        shot("picked");

        // All channels: each with where its guide comes from.
        QVERIFY(tabTo("guideAllTab"));
        key(Qt::Key_Return);
        QTRY_COMPARE(channelTitles(), (QStringList{"One", "Two", "Lonely Hearts"}));
        QStringList statuses;
        for (QQuickItem* status : findItems(root(), "guideChannelStatus"))
            statuses << status->property("text").toString();
        QCOMPARE(statuses,
                 (QStringList{"one.tv", "two.tv",
                              AppLocalizations::text("guide_channel_chosen").arg("solitary.tv")}));

        // A reload reads the guide again; the pick stays.
        QVERIFY(tabTo("guideReload"));
        key(Qt::Key_Return);
        QVERIFY(idle());
        QCOMPARE(m_flow->store()->chosenChannels(), chosen);
        QCOMPARE(m_flow->store()->mappedChannel(chosen.begin().key()).first, "solitary.tv");
        QTRY_COMPARE(coverage(), expectedCoverage(3, 3, 2, 0, 0, 0) + "\n" +
                                     AppLocalizations::text("guide_coverage_chosen").arg(1));

        // Match automatically gives the channel back to the program's own match.
        QTRY_VERIFY(item("guideChannel2"));
        click(item("guideChannel2"));
        QTRY_VERIFY(inDialog("guidePickAutomatic") && inDialog("guidePickAutomatic")->isVisible());
        click(inDialog("guidePickAutomatic"));
        QTRY_VERIFY(!item("frameDialog"));
        QTRY_COMPARE(coverage(), expectedCoverage(2, 3, 2, 0, 0, 1));
        QVERIFY(m_flow->store()->chosenChannels().isEmpty());
        // The list has the keyboard again.
        QTRY_VERIFY(focused("guideChannels"));
    }

    // The settings by the keyboard: Right steps up, Left down; stored at once.
    void settingsByKeys() {
        QVERIFY(tabTo("guideDaysBack"));
        key(Qt::Key_Right);
        QCOMPARE(m_fx->storage->get(store_keys::GUIDE_DAYS_BACK), 3);
        QVERIFY(tabTo("guideLimit"));
        key(Qt::Key_Left);
        QCOMPARE(m_fx->storage->get(store_keys::GUIDE_UNPACKED_LIMIT_MB), 2048);
        QCOMPARE(findItem(item("guideLimit"), "stepperValue")->property("text").toString(), "2 GB");
        QVERIFY(tabTo("guideOffset"));
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Right);
        QCOMPARE(m_fx->storage->get(store_keys::GUIDE_OFFSET_MINUTES), "75");
        QCOMPARE(vm()->offsetText(), "+01:15");
        QVERIFY(findItem(item("guideOffset"), "stepperValue")
                    ->property("text")
                    .toString()
                    .contains("+01:15"));
        // The offset moves the stored guide's times at once.
        QTRY_COMPARE(m_flow->playlistChannels().value(0).shiftSeconds, qint64(75 * 60));
        shot("settings");
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Left);
        QCOMPARE(vm()->offsetText(), "+00:00");
        QVERIFY(tabTo("guideDaysBack"));
        key(Qt::Key_Left);
        QVERIFY(tabTo("guideLimit"));
        key(Qt::Key_Right);
    }

    // Add File opens the file dialog; a file it gives is listed as a file source and read.
    void addFile() {
        QVERIFY(tabTo("guideAddFile"));
        key(Qt::Key_Return);
        QObject* dialog = page()->property("fileDialog").value<QObject*>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        shot("file_dialog");
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());

        QTemporaryDir dir;
        const QString path = dir.filePath("local guide.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(guideWith({{"local.tv", "Local"}}));
        file.close();
        QVERIFY(!vm()->addFilePath(dir.filePath("missing.xml")));
        QCOMPARE(vm()->addMessage(), AppLocalizations::text("guide_file_unreadable"));
        QVERIFY(vm()->addFile(QUrl::fromLocalFile(path)));
        QTRY_COMPARE(m_flow->sources().size(), 3);
        QCOMPARE(m_flow->sources().at(2).kind, GuideSource::Kind::UserFile);
        QVERIFY(idle());
        QTRY_VERIFY(item("guideSource2"));
        QQuickItem* line = findItem(item("guideSource2"), "guideSourceLine");
        QTRY_VERIFY(line->property("text").toString().size() >
                    AppLocalizations::text("guide_kind_file").size());
        QVERIFY(line->property("text").toString().startsWith(
            AppLocalizations::text("guide_kind_file")));
        QTRY_COMPARE(m_flow->store()->searchGuideChannels("local.tv", 5).size(), 1);
        // The same file again is refused.
        QVERIFY(!vm()->addFile(QUrl::fromLocalFile(path)));
        QCOMPARE(vm()->addMessage(), AppLocalizations::text("guide_already_listed"));
        click(findItem(item("guideSource2"), "guideSourceRemove"));
        QTRY_COMPARE(m_flow->sources().size(), 2);
        QTRY_VERIFY(m_flow->store()->searchGuideChannels("local.tv", 5).isEmpty());
        QTRY_VERIFY(m_flow->store()->searchGuideChannels("local.tv", 5).isEmpty());
    }

    // A slow guide shows its progress and Cancel while it is read; Cancel ends the read and
    // its line says so.
    void progressAndCancel() {
        test_support::TestHttpServer slow([](const test_support::HttpRequest&) {
            test_support::HttpResponse response;
            response.contentType = "application/xml";
            response.body = guideWith({{"slow.tv", "Slow"}}) + QByteArray(400 * 1024, ' ');
            response.fault = test_support::Fault::SteadyDrip;
            return response;
        });
        QVERIFY(tabTo("guideAddressField") ||
                (click(item("guideAddressField")->property("field").value<QQuickItem*>()), true));
        QTRY_VERIFY(
            item("guideAddressField")->property("field").value<QQuickItem*>()->hasActiveFocus());
        type(slow.baseUrl() + "/slow.xml");
        key(Qt::Key_Return);
        QTRY_VERIFY(m_flow->busy());
        QTRY_VERIFY(item("guideCancel"));
        QTRY_VERIFY(!item("guideProgress")->property("text").toString().isEmpty());
        QVERIFY(item("guideProgress")
                    ->property("text")
                    .toString()
                    .startsWith(AppLocalizations::text("guide_reading").arg(QString())));
        shot("reading");
        click(item("guideCancel"));
        QVERIFY(idle());
        QTRY_VERIFY(item("guideReload"));
        QVERIFY(item("guideProgress")->property("text").toString().isEmpty());
        QTRY_VERIFY(item("guideSource2"));
        QQuickItem* line = findItem(item("guideSource2"), "guideSourceLine");
        QTRY_VERIFY(line->property("text").toString().size() >
                    AppLocalizations::text("guide_kind_address").size());
        shot("cancelled");
        QVERIFY(vm()->removeSource(2));
        QTRY_COMPARE(m_flow->sources().size(), 2);
    }

    // Right to left: the columns and their texts change sides.
    void arabic() {
        const test_support::InterfaceLanguage texts(m_engine, "ar");
        QVERIFY(texts.loaded());
        m_window->setProperty("rightToLeft", texts.rightToLeft());
        auto leftToRight = qScopeGuard([this] { m_window->setProperty("rightToLeft", false); });
        QVERIFY(openPage());
        QTRY_COMPARE(item("guideSettingsHeader")->property("text").toString(),
                     AppLocalizations::text("guide_settings"));
        QVERIFY(AppLocalizations::text("guide_settings") != "Programme Guide");
        const QPointF sources = item("guideSources")->mapToScene(QPointF(0, 0));
        const QPointF channels = item("guideChannels")->mapToScene(QPointF(0, 0));
        QVERIFY2(sources.x() > channels.x(), "the sources stand on the right in Arabic");
        shot("page_ar");
    }
};

QTEST_MAIN(TestGuideSettingsScreen)
#include "tst_guide_settings_screen.moc"

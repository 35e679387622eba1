#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "blocs/guide/reminder_service.h"
#include "media/mpv_video_item.h"
#include "platform/window_controller.h"
#include "repositories/guide_store.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "support/demo_panel_test.h"
#include "support/image_checks.h"
#include "support/test_support.h"
#include "views/app_services.h"
#include "views/guide/guide_grid_model.h"
#include "views/guide/guide_screen_model.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::click;
using test_support::findItem;
using test_support::measure;

namespace {
// A wheel turn at `at`, delivered to the window as the platform delivers one.
void wheel(QQuickWindow* window, QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}
} // namespace

// The guide page in the real main frame under Xvfb against the development services' demo
// panel and its guide, with the real mpv, driven by keys, the wheel, drags and clicks: opened
// from the home menu, moved from cell to cell, a programme on air played in the preview and
// then full screen, a past programme with an archive played through the timeshift address.
// Keeps screenshots at both window sizes in English and Arabic (build/tests/guide_*.png).
class TestGuideScreen : public test_support::DemoPanelTest {
    Q_OBJECT

    bool settled() const {
        QQuickItem* pages = item("pages");
        return pages && !pages->property("busy").toBool();
    }
    QQuickItem* page() const { return item("guideScreen"); }
    GuideGridModel* grid() const {
        return page() ? qobject_cast<GuideGridModel*>(page()->property("model").value<QObject*>())
                      : nullptr;
    }
    GuideScreenModel* screen() const {
        return page() ? qobject_cast<GuideScreenModel*>(
                            page()->property("screenModel").value<QObject*>())
                      : nullptr;
    }
    QQuickItem* flick() const {
        QQuickItem* cells = item("guideCells");
        return cells ? cells->childItems().value(0) : nullptr;
    }
    MpvVideoItem* video() const {
        QQuickItem* player = item("guidePlayer");
        return player ? qobject_cast<MpvVideoItem*>(findItem(player, "video")) : nullptr;
    }
    bool showHome() {
        m_navigator.replaceAll("HomeScreen");
        return QTest::qWaitFor([this] { return item("homeScreen") && settled(); });
    }
    QString focused() const {
        QQuickItem* f = m_window->activeFocusItem();
        while (f && f->objectName().isEmpty())
            f = f->parentItem();
        return f ? f->objectName() : QString();
    }
    // From the home entry's search field, Tab to the Guide entry and Enter, as a keyboard
    // user does.
    bool openGuideByKeys() {
        QQuickItem* field = item("searchField");
        if (!field)
            return false;
        click(field);
        for (int guard = 0; guard < 40 && focused() != "menuEntry3"; ++guard)
            key(Qt::Key_Tab);
        if (focused() != "menuEntry3")
            return false;
        key(Qt::Key_Return);
        return QTest::qWaitFor(
            [this] {
                return grid() && grid()->rows()->count() > 0 && grid()->focusRow() >= 0 &&
                       item("guideCells")->hasActiveFocus() && settled();
            },
            15000);
    }
    // The video area lit and coloured (the test sources), playing an address with `part`.
    bool showsPicture(const QString& part, const QString& saveAs) {
        return showsPicture(video(), part, saveAs);
    }
    bool showsPicture(MpvVideoItem* v, const QString& part, const QString& saveAs) {
        if (!v || !v->player())
            return false;
        if (!QTest::qWaitFor(
                [v, part] {
                    return v->player()->isPlaying() && v->player()->currentUrl().contains(part);
                },
                90000)) {
            qWarning() << "not playing" << part << v->player()->currentUrl();
            return false;
        }
        QTest::qWait(1500);
        const QImage image = m_window->grabWindow();
        image.save(QDir::current().filePath(saveAs));
        const QRectF r = v->mapRectToScene(QRectF(0, 0, v->width(), v->height()));
        const auto seen = measure(image, r.toRect().intersected(image.rect()));
        qInfo() << saveAs << "lit" << seen.litShare << "hues" << seen.hues;
        return seen.litShare > 0.3 && seen.hues >= 3;
    }
    ReminderService& reminders() const { return *AppServices::current().reminders(); }
    int rowOf(const QString& key) const { return grid()->rows()->indexOf(key); }
    void saveShot(const QString& name) {
        QTest::qWait(700);
        m_window->grabWindow().save(QDir::current().filePath("guide_" + name + ".png"));
    }

private slots:
    void initTestCase() {
        QVERIFY(startDemoPanel(VELMORA_DEV_SERVICES));
        // A named playlist store, which the guide store sits beside.
        // The old one goes first: a fixture's end clears the services view models reach.
        m_fx.reset();
        m_fx = std::make_unique<test_support::MpvAppFixture>(QStringLiteral("guide-screen"));
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("guide-screen"));
        GuideFlow* flow = m_fx->graph->guideFlow();
        QVERIFY(m_services.signInToDemoPanel());
        QVERIFY(m_fx->loadPanel(m_base + "/player_api.php?username=demo&password=demo"));
        QVERIFY(!m_fx->content->state().channels.isEmpty());
        // The demo panel's guide read into the playlist's guide store.
        QTRY_VERIFY_WITH_TIMEOUT(!flow->busy() && flow->store() &&
                                     flow->store()->hasGuide(QStringLiteral("101")),
                                 30000);
        QVERIFY(showWindow());
        QVERIFY(AppServices::current().reminders());
        reminders().load();
    }

    void cleanupTestCase() {
        m_navigator.reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx.reset();
    }

    void init() {
        m_window->resize(1300, 800);
        QVERIFY(showHome());
    }
    void cleanup() { test_support::closeAllDialogs(); }

    // Opened by keys on the programme on air; Down keeps the time, Right goes to the next
    // programme, Left back, Page Down by a screen, Home to now; the focused cell stays in view
    // and the details follow it.
    void opensFromTheMenuAndMovesByKeys() {
        QVERIFY(openGuideByKeys());
        GuideGridModel* g = grid();
        const qint64 now = g->now();
        QVERIFY(g->focusStart() <= now && now < g->focusStop());
        QVERIFY(g->details().onAir);
        saveShot("opened");

        const int row = g->focusRow();
        const qint64 time = g->focusTime();
        key(Qt::Key_Down);
        QTRY_COMPARE(g->focusRow(), row + 1);
        QCOMPARE(g->focusTime(), time);
        QVERIFY(g->focusStart() <= time && time < g->focusStop());

        const qint64 stop = g->focusStop();
        key(Qt::Key_Right);
        QTRY_COMPARE(g->focusStart(), stop);
        const QString title = findItem(page(), "detailsTitle")->property("text").toString();
        QCOMPARE(title, g->details().title);
        key(Qt::Key_Left);
        QTRY_VERIFY(g->focusStart() <= now && now < g->focusStop());

        key(Qt::Key_PageDown);
        QTRY_VERIFY(g->focusRow() > row + 1 || g->focusRow() == g->rows()->count() - 1);
        // The cursor's row is inside the visible rows of the grid.
        QQuickItem* f = flick();
        const double top = f->property("contentY").toDouble();
        const int rowHeight = page()->property("rowHeight").toInt();
        QVERIFY(g->focusRow() * rowHeight >= top - 0.5);
        QVERIFY((g->focusRow() + 1) * rowHeight <= top + f->height() + 0.5);

        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Right);
        QTRY_VERIFY(g->focusStart() > now);
        key(Qt::Key_Home);
        QTRY_VERIFY(g->focusStart() <= now && now < g->focusStop());
        saveShot("moved");

        // Escape leaves the page for the home entry.
        key(Qt::Key_Escape);
        QTRY_VERIFY(item("searchScreen") && !page());
    }

    // The wheel scrolls the channels, Shift with the wheel the time; a drag moves both ways;
    // a click chooses the cell under the pointer.
    void movesWithTheMouse() {
        QVERIFY(openGuideByKeys());
        QQuickItem* f = flick();
        QVERIFY(f);
        QQuickItem* cells = item("guideCells");
        const QPoint centre =
            cells->mapToScene(QPointF(cells->width() / 2, cells->height() / 2)).toPoint();
        QTest::mouseMove(m_window.get(), centre);
        const double y0 = f->property("contentY").toDouble();
        const double x0 = f->property("contentX").toDouble();
        wheel(m_window.get(), centre, QPoint(0, -120), Qt::NoModifier);
        QTRY_VERIFY(f->property("contentY").toDouble() > y0);
        wheel(m_window.get(), centre, QPoint(0, -120), Qt::ShiftModifier);
        QTRY_VERIFY(f->property("contentX").toDouble() > x0);
        const double x1 = f->property("contentX").toDouble();
        wheel(m_window.get(), centre, QPoint(120, 0), Qt::NoModifier);
        QTRY_VERIFY(f->property("contentX").toDouble() < x1);

        // A drag towards the start side shows later times.
        const double x2 = f->property("contentX").toDouble();
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(m_window.get(), centre - QPoint(step * 30, step * 4));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                            centre - QPoint(300, 40));
        QTRY_VERIFY(f->property("contentX").toDouble() > x2 + 100);
        QTest::qWait(500); // the flick settles

        // A click on the cell of the second row's start side.
        GuideGridModel* g = grid();
        const int rowHeight = page()->property("rowHeight").toInt();
        const double top = f->property("contentY").toDouble();
        const int row = int(top / rowHeight) + 1;
        const QPoint target =
            cells->mapToScene(QPointF(40, (row * rowHeight - top) + rowHeight / 2.0)).toPoint();
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, target);
        QTRY_COMPARE(g->focusRow(), row);
        const qint64 shownFrom = qint64(page()->property("shownFrom").toDouble());
        QVERIFY2(g->focusStop() > shownFrom, "the clicked cell is in view");
        saveShot("clicked");
    }

    // Enter on the programme on air switches the preview to its channel; Enter again goes
    // full screen; Escape comes back to the grid with the cursor where it was.
    void onAirPlaysInThePreviewThenFullScreen() {
        QVERIFY(openGuideByKeys());
        GuideGridModel* g = grid();
        GuideScreenModel* vm = screen();
        // The second channel, on air.
        const int to = rowOf(QStringLiteral("102"));
        QVERIFY(to >= 0);
        while (g->focusRow() < to)
            key(Qt::Key_Down);
        while (g->focusRow() > to)
            key(Qt::Key_Up);
        key(Qt::Key_Home);
        QTRY_VERIFY(g->details().onAir);
        key(Qt::Key_Return);
        QTRY_COMPARE(vm->channelKey(), QString("102"));
        QVERIFY(!vm->fullScreen());
        QVERIFY(showsPicture("/102.", "guide_preview.png"));
        const int row = g->focusRow();
        const qint64 time = g->focusTime();

        key(Qt::Key_Return);
        QTRY_VERIFY(vm->fullScreen());
        QTRY_VERIFY(!item("homeMenu"));
        QTRY_VERIFY(video()->width() > m_window->width() * 0.9);
        QVERIFY(showsPicture("/102.", "guide_fullscreen.png"));

        key(Qt::Key_Escape);
        QTRY_VERIFY(!vm->fullScreen());
        QTRY_VERIFY(item("homeMenu"));
        QTRY_VERIFY(item("guideCells")->hasActiveFocus());
        QCOMPARE(g->focusRow(), row);
        QCOMPARE(g->focusTime(), time);
        QVERIFY(video()->width() < m_window->width() * 0.6);
    }

    // A past programme of a channel with an archive plays through the panel's timeshift
    // address for its own start and length; Back returns to the guide.
    void pastProgrammeWithArchivePlays() {
        QVERIFY(openGuideByKeys());
        GuideGridModel* g = grid();
        const int to = rowOf(QStringLiteral("101")); // "Velmora News 24" keeps an archive
        QVERIFY(to >= 0);
        while (g->focusRow() < to)
            key(Qt::Key_Down);
        while (g->focusRow() > to)
            key(Qt::Key_Up);
        key(Qt::Key_Home);
        key(Qt::Key_Left);
        QTRY_VERIFY(g->details().past);
        QVERIFY(g->details().archive);
        const qint64 start = g->focusStart();
        const qint64 stop = g->focusStop();
        saveShot("past");
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_navigator.currentScreen() == "ChannelPlayerScreen", 5000);
        // The pushed player's video, over the guide page (whose preview is paused beneath).
        MpvVideoItem* v = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QQuickItem* each : test_support::findItems(root(), "video")) {
                    auto* candidate = qobject_cast<MpvVideoItem*>(each);
                    if (candidate && candidate->player() &&
                        candidate->player()->currentUrl().contains("timeshift"))
                        v = candidate;
                }
                return v != nullptr;
            }(),
            20000);
        QVERIFY(v != video());
        QTRY_VERIFY(!video()->player()->isPlaying());
        const QString address = v->player()->currentUrl();
        QVERIFY2(address.contains("&stream=101&"), qPrintable(address));
        QVERIFY2(address.contains(QString("&duration=%1").arg((stop - start) / 60)),
                 qPrintable(address));
        QVERIFY2(address.contains(
                     "&start=" + QDateTime::fromSecsSinceEpoch(start).toString("yyyy-MM-dd:HH-mm")),
                 qPrintable(address));
        QVERIFY(showsPicture(v, "timeshift", "guide_catchup_playing.png"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(item("yesButton"));
        click(item("yesButton"));
        QTRY_VERIFY(m_navigator.currentScreen() == "HomeScreen" && page() && settled());
    }

    // Enter on a future programme sets its reminder, marked on the cell and in the details;
    // when the clock reaches the lead time the notice shows over the guide, which keeps the
    // keyboard; Enter again removes the reminder.
    void futureProgrammeTakesAReminder() {
        reminders().setNow([] { return QDateTime::currentSecsSinceEpoch(); });
        QVERIFY(openGuideByKeys());
        GuideGridModel* g = grid();
        key(Qt::Key_Home);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QTRY_VERIFY(g->details().future);
        const QString channel = g->focusKey();
        const qint64 start = g->focusStart();
        QVERIFY(!reminders().has(channel, start));
        QTRY_VERIFY(findItem(page(), "guideFocusedCell"));
        // Only shown items are found.
        QVERIFY(!findItem(findItem(page(), "guideFocusedCell"), "cellReminder"));
        key(Qt::Key_Return);
        QTRY_VERIFY(reminders().has(channel, start));
        QTRY_VERIFY(g->details().reminder);
        QTRY_VERIFY(findItem(page(), "guideFocusedCell"));
        QTRY_VERIFY(findItem(findItem(page(), "guideFocusedCell"), "cellReminder"));
        saveShot("reminder_set");

        reminders().setLeadMinutes(1);
        reminders().setNow([start] { return start - 60; });
        QTRY_VERIFY_WITH_TIMEOUT(item("reminderNotice0"), 5000);
        QCOMPARE(item("reminderNotice0")->property("title").toString(), g->details().title);
        QVERIFY(item("guideCells")->hasActiveFocus());
        saveShot("reminder_due");
        click(item("reminderDismiss0"));
        QTRY_VERIFY(!item("reminderNotice0"));
        QTRY_VERIFY(item("guideCells")->hasActiveFocus());

        reminders().setNow([] { return QDateTime::currentSecsSinceEpoch(); });
        key(Qt::Key_Return);
        QTRY_VERIFY(!reminders().has(channel, start));
        QTRY_VERIFY(!g->details().reminder);
        QTRY_VERIFY(findItem(page(), "guideFocusedCell"));
        QTRY_VERIFY(!findItem(findItem(page(), "guideFocusedCell"), "cellReminder"));
        test_support::closeAllDialogs();
    }

    // Keyboard alone reaches the strips: Tab to the days, Right and Enter shows the next day at
    // the chosen hour; Tab on to the hours and the filters; a category filter keeps only its
    // channels; Tab comes back to the grid.
    void stripsByKeys() {
        QVERIFY(openGuideByKeys());
        GuideGridModel* g = grid();
        const int allRows = g->rows()->count();
        key(Qt::Key_Tab);
        QTRY_COMPARE(focused(), QString("guideNow"));
        key(Qt::Key_Tab);
        QTRY_VERIFY(focused().startsWith("guideDays"));
        QQuickItem* days = item("guideDays");
        const int today = days->property("currentIndex").toInt();
        QVERIFY(g->days()->count() > today + 1);
        const qint64 next = g->days()->at(today + 1).dayStart;
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QTRY_VERIFY(g->focusTime() >= next && g->focusTime() < next + 86400);
        QTRY_VERIFY(qint64(page()->property("shownFrom").toDouble()) >= next);
        saveShot("next_day");

        key(Qt::Key_Tab);
        QTRY_VERIFY(focused().startsWith("guideHours"));
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Return); // 06:00 of that day
        QTRY_COMPARE(g->focusTime(), next + 6 * 3600);

        key(Qt::Key_Tab);
        QTRY_VERIFY(focused().startsWith("guideFilters"));
        int news = -1;
        for (int i = 0; i < g->filters()->count(); ++i)
            if (g->filters()->at(i).title == "News")
                news = i;
        QVERIFY(news > 0);
        for (int i = 0; i < news; ++i)
            key(Qt::Key_Right);
        key(Qt::Key_Return);
        QTRY_COMPARE(g->filterIndex(), news);
        QTRY_VERIFY(g->rows()->count() > 0 && g->rows()->count() < allRows);
        QTRY_VERIFY(item("guideCells")->hasActiveFocus());
        saveShot("filtered");
        // Back to every channel for the cases after.
        key(Qt::Key_Up);
        while (g->focusRow() > 0)
            key(Qt::Key_Up);
        key(Qt::Key_Up);
        QTRY_VERIFY(focused().startsWith("guideFilters"));
        key(Qt::Key_Home);
        for (int i = 0; i < news; ++i)
            key(Qt::Key_Left);
        key(Qt::Key_Return);
        QTRY_COMPARE(g->filterIndex(), 0);
        QTRY_COMPARE(g->rows()->count(), allRows);
    }

    // Live TV's G opens the guide.
    void liveTvGOpensTheGuide() {
        click(item("menuEntry1"));
        QTRY_VERIFY_WITH_TIMEOUT(item("channelsScreen") && item("channel0") && settled(), 10000);
        key(Qt::Key_G);
        QTRY_VERIFY_WITH_TIMEOUT(page() && grid() && settled(), 10000);
        QVERIFY(item("menuEntry3")->property("selected").toBool());
    }

    // One screenshot at both window sizes in English and in Arabic; in Arabic the channels
    // stand at the right and time runs leftwards.
    void screenshots_data() { addScreenshotRows(); }
    void screenshots() {
        const ShownAs shown(*this);
        QVERIFY(shown.ready());
        const bool rtl = shown.rightToLeft();
        QVERIFY(openGuideByKeys());
        // Towards later times: Left in Arabic.
        key(rtl ? Qt::Key_Left : Qt::Key_Right);
        QTest::qWait(300);
        QQuickItem* column = item("guideChannels");
        QQuickItem* cells = item("guideCells");
        const QRectF c = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
        const QRectF g = cells->mapRectToScene(QRectF(0, 0, cells->width(), cells->height()));
        QCOMPARE(rtl, c.center().x() > g.center().x());
        // The focused cell lies after the one on air: to its right, or its left in Arabic.
        GuideGridModel* model = grid();
        QVERIFY(model->focusStart() > model->now());
        saveShot(shown.tag());
    }

    // The same guide for the demo M3U playlist (its header names the guide): the programme on
    // air of the second channel plays its M3U address in the preview. Last: it changes the
    // session's playlist.
    void m3uPlaylistPlaysFromTheGuide() {
        GuideFlow* flow = m_fx->graph->guideFlow();
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->storage->saveCoreData("saved-content-update-date", "");
        m_fx->content->loadContents(m_base + "/demo.m3u");
        QTRY_VERIFY_WITH_TIMEOUT(
            m_fx->content->state().status == ContentProcessStatus::LOADED &&
                !m_fx->content->state().channels.isEmpty() &&
                m_fx->content->state().channels.first()->m3uUrl.startsWith("http"),
            20000);
        const QString second = m_fx->content->state().channels.at(1)->id.toString();
        const QString address = m_fx->content->state().channels.at(1)->m3uUrl;
        QTRY_VERIFY_WITH_TIMEOUT(!flow->busy() && flow->store() && flow->store()->hasGuide(second),
                                 30000);
        QVERIFY(showHome());
        QVERIFY(openGuideByKeys());
        GuideGridModel* g = grid();
        const int to = rowOf(second);
        QVERIFY(to >= 0);
        while (g->focusRow() < to)
            key(Qt::Key_Down);
        while (g->focusRow() > to)
            key(Qt::Key_Up);
        key(Qt::Key_Home);
        QTRY_VERIFY(g->details().onAir);
        QVERIFY(!g->details().title.isEmpty());
        key(Qt::Key_Return);
        QTRY_COMPARE(screen()->channelKey(), second);
        QVERIFY(showsPicture(address, "guide_m3u_preview.png"));
    }
};

QTEST_MAIN(TestGuideScreen)
#include "tst_guide_screen.moc"

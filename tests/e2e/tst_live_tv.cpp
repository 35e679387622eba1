#include "blocs/guide/guide_flow.h"
#include "media/mpv_player.h"
#include "media/mpv_video_item.h"
#include "platform/network_image_provider.h"
#include "platform/window_controller.h"
#include "repositories/guide_store.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/demo_panel_test.h"
#include "support/image_checks.h"
#include "support/mpv_app_fixture.h"
#include "support/test_support.h"
#include "views/channels/channels_screen_model.h"
#include "views/reply/reply_screen_model.h"

#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

#include <clocale>

using test_support::click;
using test_support::findItem;
using test_support::measure;

// Live TV and catch-up in the real main frame under Xvfb against the development services'
// demo panel with the real mpv, driven by keys and clicks: the preview with its guide, full
// screen, zapping, back, a favourite, the PIN of the adult category, and a past programme
// played through the timeshift address. Keeps screenshots of both screens at two window sizes
// (build/tests/live_*.png).
class TestLiveTv : public test_support::DemoPanelTest {
    Q_OBJECT

    bool settled() const {
        QQuickItem* pages = item("pages");
        return pages && !pages->property("busy").toBool();
    }
    ChannelsScreenModel* channels() const {
        QQuickItem* page = item("channelsScreen");
        return page ? qobject_cast<ChannelsScreenModel*>(page->property("model").value<QObject*>())
                    : nullptr;
    }
    MpvVideoItem* video() const { return qobject_cast<MpvVideoItem*>(item("video")); }
    bool showHome() {
        m_navigator.replaceAll("HomeScreen");
        return QTest::qWaitFor([this] { return item("homeScreen") && settled(); });
    }
    // The player shows a picture (the test sources' colours) playing `address`.
    bool showsPicture(const QString& addressPart, const QString& saveAs) {
        MpvVideoItem* v = video();
        if (!v || !v->player())
            return false;
        if (!QTest::qWaitFor(
                [v, addressPart] {
                    return v->player()->isPlaying() &&
                           v->player()->currentUrl().contains(addressPart);
                },
                90000)) {
            qWarning() << "not playing" << addressPart << v->player()->currentUrl();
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
    void saveShot(const QString& name) {
        QTest::qWait(700);
        m_window->grabWindow().save(QDir::current().filePath("live_" + name + ".png"));
    }
    bool openLiveTv() {
        click(item("menuEntry1"));
        return QTest::qWaitFor([this] { return channels() && item("channel0") && settled(); },
                               10000);
    }

private slots:
    void initTestCase() {
        QVERIFY(startDemoPanel(VELMORA_DEV_SERVICES));
        // Made before the first load, as at the program's start: it reads the panel's guide.
        QVERIFY(m_fx->graph->guideFlow());
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_fx->content->loading() && !m_fx->content->state().channels.isEmpty(), 30000);
        QVERIFY(showWindow());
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

    // Live TV opens on "All" with its first channel in the preview and the guide beside it;
    // the arrows and Enter choose the second channel, Enter again plays it full screen,
    // channel up zaps to the third, Escape comes back to the page; the favourite button puts
    // the channel under "Favorite".
    void previewFullScreenZapAndBack() {
        QVERIFY(openLiveTv());
        ChannelsScreenModel* vm = channels();
        QCOMPARE(vm->selectedCategoryIndex(), 1);
        QCOMPARE(vm->currentChannel()->id, QString("101"));
        QVERIFY(showsPicture("/101.", "live_preview.png"));
        QTRY_VERIFY_WITH_TIMEOUT(item("guideLine0"), 15000);
        QVERIFY(!item("guideLine0")->property("title").toString().isEmpty());

        key(Qt::Key_Right); // from the column to the list
        QTRY_VERIFY(findItem(item("channelsScreen"), "channelList")->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(vm->currentChannel()->id, QString("102"));
        QVERIFY(!vm->fullScreen());
        QVERIFY(showsPicture("/102.", "live_second.png"));
        key(Qt::Key_Return);
        QTRY_VERIFY(vm->fullScreen());
        // The player fills the page and the home menu is gone.
        QTRY_VERIFY(!item("homeMenu"));
        QTRY_VERIFY(video()->width() > m_window->width() * 0.9);
        QVERIFY(showsPicture("/102.", "live_fullscreen.png"));
        QTRY_VERIFY(m_fx->storage->getWatchedContents(ContentsType::channel).contains("102"));

        key(Qt::Key_PageUp);
        QTRY_COMPARE(vm->currentChannel()->id, QString("103"));
        QVERIFY(showsPicture("/103.", "live_zapped.png"));
        // The bar shows the new channel's programme once its guide has come.
        QTRY_VERIFY_WITH_TIMEOUT(
            !vm->channelPlayer()->controlBar()->channelGuide().current.text.isEmpty(), 10000);
        QTRY_VERIFY(!vm->channelPlayer()->controlBar()->channelGuide().next.text.isEmpty());
        QCOMPARE(m_fx->content->state().selectedChannelIndex, 2);

        key(Qt::Key_Escape);
        QTRY_VERIFY(!vm->fullScreen());
        QTRY_VERIFY(item("homeMenu"));
        QTRY_VERIFY(findItem(item("channelsScreen"), "channelList")->hasActiveFocus());
        QVERIFY(item("channel2")->property("selected").toBool());

        // Right to the guide button, Right to the favourite button, Enter.
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QTRY_VERIFY(item("favoriteButton")->hasActiveFocus());
        key(Qt::Key_Return);
        QTRY_VERIFY(vm->channelLiked());
        QTRY_COMPARE(item("favoriteButton")->property("text").toString(),
                     QString("Remove from Favorite"));
        QVERIFY(clickPastMenu(item("category2")));
        QTRY_COMPARE(vm->selectedCategoryIndex(), 2);
        QTRY_COMPARE(vm->channels()->count(), 1);
        QCOMPARE(item("channel0")->property("title").toString(), QString("Sports Arena HD"));
        // Escape from the column goes back to the home entry.
        key(Qt::Key_Escape);
        QTRY_VERIFY(item("searchScreen") && !item("channelsScreen"));
    }

    // The panel's full guide, read into the playlist's store, shows in the rows: the
    // programme on air and the next one of the channels it maps; the excerpt of the current
    // channel starts with the store's programme on air.
    void panelGuideInTheRows() {
        GuideFlow* flow = m_fx->graph->guideFlow();
        QTRY_VERIFY_WITH_TIMEOUT(flow->store() && !flow->busy() && !flow->results().isEmpty(),
                                 30000);
        QVERIFY2(!flow->results().first().failed, qPrintable(flow->results().first().line));
        QVERIFY(openLiveTv());
        ChannelsScreenModel* vm = channels();
        const QString key = vm->channels()->recordAt(0)->id;
        const auto stored = flow->store()->nowAndNext({key}, QDateTime::currentSecsSinceEpoch());
        QVERIFY(stored.contains(key) && stored[key].now && stored[key].next);
        QQuickItem* row = item("channel0");
        QTRY_COMPARE(findItem(row, "nowTitle")->property("text").toString(),
                     stored[key].now->title);
        QVERIFY(findItem(row, "nextTitle")
                    ->property("text")
                    .toString()
                    .endsWith("  " + stored[key].next->title));
        QTRY_VERIFY(item("guideLine0"));
        QCOMPARE(findItem(item("guideLine0"), "programTitle")->property("text").toString(),
                 stored[key].now->title);
        saveShot("guide_rows");
    }

    // The adult category asks for the PIN before it shows its channels.
    void adultCategoryAsksForThePin() {
        QVERIFY(openLiveTv());
        ChannelsScreenModel* vm = channels();
        const int adult = int(vm->categories()->shownIds().indexOf("5"));
        QVERIFY(adult > 2);
        QVERIFY(clickPastMenu(item(QString("category%1").arg(adult))));
        QTRY_VERIFY(DialogService::instance().openCount() > 0);
        QVERIFY(vm->selectedCategoryIndex() != adult);
        test_support::closeAllDialogs();
    }

    // Catch-up: the News category and its first archive channel open with today's
    // programmes; a card with an archive plays full window through the timeshift address,
    // and Escape and Yes come back to the catch-up page.
    void catchUpPlaysAProgramme() {
        click(item("menuEntry2"));
        QTRY_VERIFY_WITH_TIMEOUT(item("replyScreen") && item("programCard0") && settled(), 20000);
        auto* vm = qobject_cast<ReplyScreenModel*>(
            item("replyScreen")->property("model").value<QObject*>());
        QVERIFY(vm);
        QCOMPARE(vm->channelTitle(), QString("Velmora News 24"));
        QVERIFY(vm->days().size() >= 2);
        click(item(QString("day%1").arg(0)));
        QTRY_COMPARE(vm->selectedDayIndex(), 0);
        QTRY_VERIFY(item("programCard0"));
        click(item("programCard0"));
        QTRY_VERIFY_WITH_TIMEOUT(m_navigator.currentScreen() == "ChannelPlayerScreen", 5000);
        QVERIFY(showsPicture("timeshift", "live_catchup_playing.png"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(item("yesButton"));
        click(item("yesButton"));
        QTRY_VERIFY(m_navigator.currentScreen() == "HomeScreen" && item("replyScreen") &&
                    settled());
    }

    // The day tabs by keys: Up from the programme grid's first row gives them the keyboard,
    // which the tab of the shown day draws; an arrow shows the next day's programmes at once.
    void catchUpDaysByKeys() {
        click(item("menuEntry2"));
        QTRY_VERIFY_WITH_TIMEOUT(item("replyScreen") && item("programCard0") && settled(), 20000);
        auto* vm = qobject_cast<ReplyScreenModel*>(
            item("replyScreen")->property("model").value<QObject*>());
        QVERIFY(vm);
        const int days = int(vm->days().size());
        QVERIFY(days >= 2);
        QTRY_VERIFY(item("replyCategoryList")->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(item("replyChannelList")->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(item("programGrid")->hasActiveFocus());
        const int day = vm->selectedDayIndex();
        QQuickItem* tab = item(QString("day%1").arg(day));
        const QRect tabRect =
            tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height())).toAlignedRect();
        const QImage unfocused = m_window->grabWindow().copy(tabRect);
        key(Qt::Key_Up);
        QTRY_VERIFY(item("dayTabs")->hasActiveFocus());
        QTest::qWait(100);
        QVERIFY(m_window->grabWindow().copy(tabRect) != unfocused);
        saveShot("catchup_day_focus");
        const auto firstStart = [vm] {
            QAbstractItemModel* list = vm->dayPrograms();
            const int role = list->roleNames().key("start", -1);
            return list->rowCount() > 0 ? list->index(0, 0).data(role) : QVariant();
        };
        const QVariant shownStart = firstStart();
        QVERIFY(shownStart.isValid());
        const int next = day + 1 < days ? day + 1 : day - 1;
        key(next > day ? Qt::Key_Right : Qt::Key_Left);
        QTRY_COMPARE(vm->selectedDayIndex(), next);
        // The grid holds that day's programmes without Enter.
        QTRY_VERIFY(firstStart().isValid() && firstStart() != shownStart);
        QTRY_VERIFY(item("programCard0"));
        QVERIFY(item("dayTabs")->hasActiveFocus());
    }

    // The guide button opens the channel's catch-up panel over the page; Back returns and
    // the preview plays again.
    void guideButtonOpensChannelMode() {
        QVERIFY(openLiveTv());
        ChannelsScreenModel* vm = channels();
        QVERIFY(showsPicture("/101.", "live_before_guide.png"));
        click(item("guideButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_navigator.currentScreen() == "ReplyScreen" && settled() &&
                                     item("programCard0"),
                                 20000);
        QVERIFY(!vm->previewAllowed());
        QCOMPARE(findItem(item("programPanel"), "panelChannel")->property("text").toString(),
                 QString("Velmora News 24"));
        saveShot("catchup_channel_mode");
        click(item("replyBack"));
        QTRY_VERIFY(m_navigator.currentScreen() == "HomeScreen" && settled());
        QTRY_VERIFY(vm->previewAllowed());
        QVERIFY(showsPicture("/101.", "live_after_guide.png"));
    }

    // The guide button of a channel without an archive shows that channel's programmes of
    // the day; none plays: a choice says so and stays on the page.
    void guideButtonWithoutArchiveShowsTheDay() {
        QVERIFY(openLiveTv());
        ChannelsScreenModel* vm = channels();
        int row = -1;
        for (int i = 0; i < vm->channels()->count(); ++i)
            if (vm->channels()->recordAt(i)->id == "102") // "World Report", no archive
                row = i;
        QVERIFY(row >= 0);
        QVERIFY(!vm->channels()->recordAt(row)->tvArchived);
        click(item(qPrintable(QString("channel%1").arg(row))));
        QTRY_COMPARE(vm->channelTitle(), QString("World Report"));
        click(item("guideButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_navigator.currentScreen() == "ReplyScreen" && settled() &&
                                     item("programCard0"),
                                 20000);
        QCOMPARE(findItem(item("programPanel"), "panelChannel")->property("text").toString(),
                 QString("World Report"));
        saveShot("catchup_without_archive");
        const test_support::ToastLog toasts;
        click(item("programCard0"));
        QTRY_VERIFY_WITH_TIMEOUT(toasts.contains("Unavailable to play the program"), 20000);
        QTest::qWait(300);
        QCOMPARE(m_navigator.currentScreen(), QString("ReplyScreen"));
        QVERIFY(!item("playerScreen"));
        click(item("replyBack"));
        QTRY_VERIFY(m_navigator.currentScreen() == "HomeScreen" && settled());
    }

    // One screenshot of each screen at both window sizes, in English and in Arabic.
    void screenshots_data() { addScreenshotRows(); }
    void screenshots() {
        const ShownAs shown(*this);
        QVERIFY(shown.ready());
        const QSize size = shown.size();
        const bool rtl = shown.rightToLeft();
        const QString tag = shown.tag();

        QVERIFY(openLiveTv());
        QTRY_VERIFY_WITH_TIMEOUT(item("guideLine0"), 15000);
        QVERIFY(showsPicture("/", "live_channels_" + tag + ".png"));
        // The preview stands at the end edge: the left one in Arabic.
        QQuickItem* frame = item("previewFrame");
        const QRectF r = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        QCOMPARE(rtl, r.center().x() < size.width() / 2.0);
        QVERIFY(QRectF(0, 0, size.width(), size.height()).contains(r));

        click(item("menuEntry2"));
        QTRY_VERIFY_WITH_TIMEOUT(item("replyScreen") && item("programCard0") && settled(), 20000);
        saveShot("catchup_" + tag);
    }
};

QTEST_MAIN(TestLiveTv)
#include "tst_live_tv.moc"

#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "support/player_fixture.h"
#include "views/widgets/channel_player_model.h"
#include "views/widgets/player_control_bar_model.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

using test_support::FakeMediaPlayer;
using test_support::PlayerFixture;

namespace {

std::shared_ptr<ProgramModel> program(qint64 start, qint64 stop, const QString& title) {
    auto p = std::make_shared<ProgramModel>();
    p->setTimes(start, stop);
    p->title = title;
    return p;
}

// Share of pixels whose colour differs noticeably from the reference's.
double differingShare(const QImage& image, const QImage& reference) {
    // Grabs of another size cannot be compared pixel by pixel and count as wholly different.
    if (image.size() != reference.size())
        return 1;
    // One common format without alpha, so that both images yield comparable pixel values.
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The three channel differences are added up: 20 + 20 + 20 is 60 and still counts as
            // equal, 61 does not. This leaves room for smoothing and rounding.
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) >
                60)
                ++differing;
        }
    return double(differing) / double(a.width() * a.height());
}

// Items of a QML type anywhere under `root`, shown or not.
int countOfType(QQuickItem* root, const char* type) {
    // The root itself is not counted, just what lies below it.
    int count = 0;
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        // A prefix is compared because the engine may append a suffix such as _QMLTYPE_12 to the
        // class name of a type written in QML. Other types that begin with the same name count
        // too.
        if (QByteArray(child->metaObject()->className()).startsWith(type))
            ++count;
        count += countOfType(child, type);
    }
    return count;
}

} // namespace

// The control bar's panels in a real window, used the way a person does: the mouse and the
// keyboard on the window.
class TestPlayerPanels : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The fixture supplies the context, services and clock that the models below are built with,
    // so it is made first and released last.
    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<FakeMediaPlayer> m_player;
    std::unique_ptr<PlayerControlBarModel> m_bar;
    std::unique_ptr<ChannelPlayerModel> m_channelPlayer;
    std::unique_ptr<QQuickView> m_view;
    // How often the bar's onBack callback ran, which means the player was left.
    int m_backs = 0;

    // `source` over a black area in a 1300 x 800 window, given `model`.
    bool show(const QByteArray& source, QObject* model) {
        const QString path = m_dir.filePath(QStringLiteral("Player%1.qml").arg(qHash(source)));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write("import QtQuick\nimport Velmora\n" + source) < 0)
            return false;
        file.close();
        m_view = std::make_unique<QQuickView>();
        test_support::prepareEngine(*m_view->engine());
        m_view->setInitialProperties({{"model", QVariant::fromValue(model)}});
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(path));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return false;
        }
        m_view->resize(1300, 800);
        m_view->show();
        m_view->requestActivate();
        return QTest::qWaitForWindowActive(m_view.get());
    }
    // The bar over a plain picture, in a mirrored layout when asked.
    bool showBar(PlayerControlBarModel& bar, const QByteArray& picture = "black",
                 bool mirrored = false) {
        const QByteArray mirroring = mirrored ? "true" : "false";
        return show("Rectangle {\n"
                    "    color: \"" +
                        picture +
                        "\"\n"
                        "    LayoutMirroring.enabled: " +
                        mirroring +
                        "\n"
                        "    LayoutMirroring.childrenInherit: true\n"
                        "    required property PlayerControlBarModel model\n"
                        "    PlayerControlBar { anchors.fill: parent; model: parent.model }\n"
                        "}\n",
                    &bar);
    }
    PlayerControlBarModel& makeBar(ContentsType type, PlayerContent content) {
        PlayerControlBarModel::Callbacks callbacks;
        callbacks.onBack = [this] { ++m_backs; };
        m_bar = std::make_unique<PlayerControlBarModel>(m_player.get(), type, std::move(content),
                                                        false, std::move(callbacks),
                                                        m_fx->context(), m_fx->services().bar);
        return *m_bar;
    }
    PlayerControlBarModel& movieBar() {
        PlayerContent c;
        c.movie = std::make_shared<ContentModel>();
        c.movie->id = "5";
        c.movie->title = "Film 5";
        return makeBar(ContentsType::movie, c);
    }
    QQuickItem* item(const QString& name) {
        return test_support::findItem(m_view->contentItem(), name);
    }
    // The pointer moves over the player.
    void movePointer(QPoint at = QPoint(650, 300)) {
        QTest::mouseMove(m_view.get(), at);
        QTest::mouseMove(m_view.get(), at + QPoint(5, 5));
    }
    // The bars show, laid out and drawn, so that their buttons are where a click goes.
    bool showBars() {
        QSignalSpy frames(m_view.get(), &QQuickWindow::frameSwapped);
        movePointer();
        return QTest::qWaitFor([&] { return m_bar->barsVisible() && frames.size() > 0; });
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        appGlobals().reset();
        m_fx = std::make_unique<PlayerFixture>();
        m_player = std::make_unique<FakeMediaPlayer>();
        m_backs = 0;
    }
    void cleanup() {
        // WindowController lets go of the window before the view is deleted. The order after that
        // matters: the view first, as its QML reads the models, then the models, then the player
        // they hold, and the fixture at the end.
        WindowController::instance().setUp(nullptr);
        m_view.reset();
        m_channelPlayer.reset();
        m_bar.reset();
        m_player.reset();
        test_support::closeAllDialogs();
        m_fx.reset();
    }

    // The settings panel, 630 high at the right edge, closes by Escape (which then does not
    // leave the player), by a click beside it, and with the bars; a choice closed it before.
    void settingsPanelCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("a click beside it") << "click";
        QTest::newRow("the bars hiding") << "hide";
        QTest::newRow("the pointer leaving") << "leave";
    }
    void settingsPanelCloses() {
        QFETCH(QString, how);
        QVERIFY(showBar(movieBar()));
        QTRY_VERIFY(!item("settingsPanel")); // closed, it is off screen
        QVERIFY(showBars());
        QQuickItem* button = item("settingsButton");
        QVERIFY(button);
        test_support::click(button);
        QTRY_VERIFY(m_bar->settings()->isOpen());
        QTRY_VERIFY(item("settingsPanel")); // it slides in
        QQuickItem* panel = item("settingsPanel");
        QTRY_COMPARE(panel->mapToScene(QPointF(panel->width(), 0)).x(), 1300.0);
        QCOMPARE(panel->width(), 300.0);
        QCOMPARE(panel->height(), 630.0);
        // A click on the panel itself is the panel's.
        test_support::clickAt(panel, QPointF(150, panel->height() - 5));
        QVERIFY(m_bar->settings()->isOpen());
        if (how == "escape")
            m_view->grabWindow().save(QDir::current().filePath("player_settings.png"));

        const int dialogs = DialogService::instance().openCount();
        if (how == "escape") {
            QTest::keyClick(m_view.get(), Qt::Key_Escape);
        } else if (how == "click") {
            QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
        } else if (how == "hide") {
            // Off the panel: on it, the bars and the panel would stay.
            QTest::mouseMove(m_view.get(), QPoint(500, 300));
            QTest::mouseMove(m_view.get(), QPoint(505, 305));
            QTRY_VERIFY(m_bar->settings()->isOpen());
            m_fx->clock.advance(PlayerControlBarModel::HIDE_DELAY_MS);
            QVERIFY(!m_bar->barsShown());
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(m_view.get(), &leave);
            QTRY_VERIFY(!m_bar->barsShown());
        }
        QTRY_VERIFY(!m_bar->settings()->isOpen());
        QTRY_VERIFY(!item("settingsPanel"));
        // Closing the panel is all it does: nothing asks to leave, nothing is left.
        QCOMPARE(DialogService::instance().openCount(), dialogs);
        QCOMPARE(m_backs, 0);
        if (how == "escape") {
            // With the panel closed, Escape asks to leave the movie as before.
            QTest::keyClick(m_view.get(), Qt::Key_Escape);
            QTRY_COMPARE(DialogService::instance().openCount(), dialogs + 1);
        }
    }

    // The bars and the panel stay while the pointer rests on them: they hid 7 s after showing
    // and the next click went to the video. Off them, the usual delay runs again.
    void barsStayWhileThePointerIsOnThem_data() {
        QTest::addColumn<QString>("over");
        QTest::newRow("settings panel") << "settingsPanel";
        QTest::newRow("bottom bar") << "playPauseButton";
        QTest::newRow("top bar") << "backButton";
    }
    void barsStayWhileThePointerIsOnThem() {
        QFETCH(QString, over);
        QVERIFY(showBar(movieBar()));
        QVERIFY(showBars());
        if (over == "settingsPanel") {
            test_support::click(item("settingsButton"));
            QTRY_VERIFY(item("settingsPanel"));
            QTest::qWait(300); // it slides in
        }
        QQuickItem* target = item(over);
        QVERIFY(target);
        const QPoint on =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseMove(m_view.get(), on);
        QTest::mouseMove(m_view.get(), on + QPoint(1, 1));
        QTest::qWait(50);
        m_fx->clock.advance(PlayerControlBarModel::HIDE_DELAY_MS * 2);
        QVERIFY(m_bar->barsShown());
        QCOMPARE(m_bar->settings()->isOpen(), over == "settingsPanel");
        // Back over the video the bars go after the delay.
        QTest::mouseMove(m_view.get(), QPoint(650, 300));
        QTest::mouseMove(m_view.get(), QPoint(655, 305));
        QTRY_VERIFY(m_bar->barsShown());
        if (over == "settingsPanel") {
            QVERIFY(m_bar->settings()->isOpen()); // moving off the panel does not close it
            m_bar->settings()->close();
        }
        m_fx->clock.advance(PlayerControlBarModel::HIDE_DELAY_MS);
        QTRY_VERIFY(!m_bar->barsShown());
    }

    // A tap on the subtitle size slider's track moves the size there and keeps the panel.
    void aTapOnTheSubtitleSliderMovesIt_data() {
        QTest::addColumn<bool>("touch");
        QTest::newRow("mouse") << false;
        QTest::newRow("touch") << true;
    }
    void aTapOnTheSubtitleSliderMovesIt() {
        QFETCH(bool, touch);
        QVERIFY(showBar(movieBar()));
        QVERIFY(showBars());
        test_support::click(item("settingsButton"));
        QTRY_VERIFY(item("settingsPanel"));
        QTest::qWait(300);
        QQuickItem* slider = item("subtitleSizeSlider");
        QVERIFY(slider);
        const double before = m_bar->settings()->subtitleSize();
        const double fraction = before < 60 ? 0.85 : 0.15;
        const QPointF at(slider->width() * fraction, slider->height() / 2);
        if (touch) {
            static QPointingDevice* screen = QTest::createTouchDevice();
            const QPoint point = slider->mapToScene(at).toPoint();
            QTest::touchEvent(m_view.get(), screen).press(0, point, m_view.get());
            QTest::touchEvent(m_view.get(), screen).release(0, point, m_view.get());
            QTest::qWait(100);
        } else {
            test_support::clickAt(slider, at);
        }
        QTRY_VERIFY(m_bar->settings()->subtitleSize() != before);
        QVERIFY(fraction > 0.5 ? m_bar->settings()->subtitleSize() > 80
                               : m_bar->settings()->subtitleSize() < 40);
        QVERIFY(m_bar->settings()->isOpen());
    }

    // The no-signal picture covers the player's area, whatever its size: it was drawn at its
    // own 1280 x 720, cropped in the small window.
    void noSignalFillsThePlayerArea_data() {
        QTest::addColumn<bool>("pictureInPicture");
        QTest::newRow("picture-in-picture window") << true;
        QTest::newRow("whole window") << false;
    }
    void noSignalFillsThePlayerArea() {
        QFETCH(bool, pictureInPicture);
        PlayerContent c;
        c.channel = std::make_shared<ChannelModel>();
        c.channel->id = "88";
        makeBar(ContentsType::channel, c);
        QVERIFY(showBar(*m_bar));
        // Gives the controller the window, which picture-in-picture then shrinks to 350 x 220.
        WindowController::instance().setUp(m_view.get());
        m_fx->clock.advance(4 * PlaybackWatchdog::TICK_MS); // three retries, then the error
        QVERIFY(m_bar->noSignalShown());
        if (pictureInPicture) {
            m_bar->setPictureInPicture(true);
            QTRY_COMPARE(m_view->size(), QSize(350, 220));
        }
        // Read after the resize has settled, so the picture is compared with the final size.
        const QSize area = m_view->size();
        QQuickItem* noSignal = item("noSignal");
        QVERIFY(noSignal);
        QTRY_COMPARE(noSignal->mapRectToScene(noSignal->boundingRect()),
                     QRectF(QPointF(0, 0), QSizeF(area)));
        QTest::qWait(100);
        const QImage shot = m_view->grabWindow();
        shot.save(QDir::current().filePath(
            QStringLiteral("player_nosignal_%1.png").arg(pictureInPicture ? "pip" : "window")));
        // Stretched without keeping the aspect ratio, as the item is expected to draw it: a
        // cropped or letterboxed picture would differ over large parts.
        const QImage picture = QImage(QStringLiteral(":/Velmora/assets/images/no_signal.png"))
                                   .scaled(shot.size() / shot.devicePixelRatio(),
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(!picture.isNull());
        const double differing = differingShare(shot, picture);
        // Scaling in the scene and in QImage do not agree exactly, so 5 % may differ: fewer than
        // 3850 of the 77000 pixels at 350 x 220.
        QVERIFY2(differing < 0.05, qPrintable(QString::number(differing)));
        if (pictureInPicture)
            m_bar->setPictureInPicture(false);
    }

    // With autoPlay off the channel player is a black area: no video, no control bar.
    void autoPlayOffIsBlack() {
        ChannelPlayerModel::Params params;
        params.player = m_player.get();
        // The one setting under test; the channel itself has an id and a URL, so a lack of content
        // is not what keeps the player black.
        params.autoPlay = false;
        params.channel = std::make_shared<ChannelModel>();
        params.channel->id = "88";
        params.channel->m3uUrl = "http://127.0.0.1:1/live/88.ts";
        m_channelPlayer =
            std::make_unique<ChannelPlayerModel>(params, m_fx->context(), m_fx->services());
        m_channelPlayer->build();
        QVERIFY(show("ChannelPlayer {}\n", m_channelPlayer.get()));
        movePointer();
        // Far longer than the 4 ticks after which the no-signal test sees its picture, so a
        // watchdog running by mistake would show up.
        m_fx->clock.advance(30 * PlaybackWatchdog::TICK_MS);
        // Not merely hidden: neither a video item nor a control bar is made, nothing is opened.
        QCOMPARE(countOfType(m_view->contentItem(), "PlayerControlBar"), 0);
        QCOMPARE(countOfType(m_view->contentItem(), "MpvVideoItem"), 0);
        QCOMPARE(m_player->callCount("open"), 0);
        QVERIFY(!item("controlBar"));
        QVERIFY(!item("video"));
        QVERIFY(!item("noSignal"));
        const QImage shot = m_view->grabWindow();
        shot.save(QDir::current().filePath(QStringLiteral("player_autoplay_off.png")));
        QImage black(shot.size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        // Zero means that no pixel is off black by more than 60 over its three channels.
        QCOMPARE(differingShare(shot, black), 0.0);
    }

    // Over a white picture the floating buttons (volume, picture-in-picture) keep a dark
    // edge around their white icons.
    void floatingButtonsShowOnABrightPicture() {
        m_player->simulateVideoSize(1920, 1080);
        movieBar();
        QVERIFY(showBar(*m_bar, "white"));
        QVERIFY(showBars());
        QTest::mouseMove(m_view.get(), QPoint(650, 60)); // not over a button
        QTest::qWait(200);
        const QImage shot = m_view->grabWindow();
        shot.save(QDir::current().filePath(QStringLiteral("player_bright_picture.png")));
        for (const char* name : {"volumeUpButton", "volumeDownButton", "pipButton"}) {
            QQuickItem* button = item(name);
            QVERIFY2(button, name);
            const QRect r = button->mapRectToScene(button->boundingRect()).toRect();
            int dark = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    dark += qGray(shot.pixel(x, y)) < 128;
            QVERIFY2(dark > 20, qPrintable(QString("%1: %2 dark pixels").arg(name).arg(dark)));
        }
    }

    // A long programme title stops short of the next programme, ending in an ellipsis.
    void currentProgrammeElides() {
        // The times are set around the real present: the first programme began 10 minutes ago and
        // has 30 to go, the second follows without a gap.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        auto channel = std::make_shared<ChannelModel>();
        channel->id = "88";
        channel->title = "News";
        channel->programs = {program(now - 600, now + 1800,
                                     "The evening news with the weather, the sport, the markets "
                                     "and a long interview about the week in parliament"),
                             program(now + 1800, now + 3600, "Weather")};
        m_player->simulateVideoSize(1920, 1080);
        PlayerContent c;
        c.channel = channel;
        makeBar(ContentsType::channel, c);
        QVERIFY(showBar(*m_bar));
        m_fx->clock.advance(PlaybackWatchdog::TICK_MS);
        QVERIFY(showBars());
        QQuickItem* current = item("currentProgramme");
        QQuickItem* next = item("nextProgramme");
        QVERIFY(current && next);
        // Text sets truncated once it has elided, which needs a finished layout, hence the wait.
        QTRY_VERIFY(current->property("truncated").toBool());
        const QRectF currentRect = current->mapRectToScene(current->boundingRect());
        // The text is taken to sit at the right of its item, so the empty part on the left is left
        // out: in an item 400 wide with 90 of text the rectangle runs from 310 to 400.
        const QRectF nextRect =
            next->mapRectToScene(QRectF(next->width() - next->property("contentWidth").toReal(), 0,
                                        next->property("contentWidth").toReal(), next->height()));
        // At least 100 pixels stay free between the two titles.
        QVERIFY2(currentRect.right() + 100 <= nextRect.left(),
                 qPrintable(QString("%1 %2").arg(currentRect.right()).arg(nextRect.left())));
        QVERIFY(!next->property("truncated").toBool());
        m_view->grabWindow().save(QDir::current().filePath("player_channel_rows.png"));
    }

    // The channel bar mirrors as one piece: the name beside its logo, and each programme
    // above its own times and the side its progress starts from.
    void channelBarMirrorsAsOnePiece_data() {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void channelBarMirrorsAsOnePiece() {
        QFETCH(bool, mirrored);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        auto channel = std::make_shared<ChannelModel>();
        channel->id = "88";
        channel->title = "News";
        channel->programs = {program(now - 600, now + 1800, "Evening news"),
                             program(now + 1800, now + 3600, "Weather")};
        PlayerContent c;
        c.channel = channel;
        makeBar(ContentsType::channel, c);
        QVERIFY(showBar(*m_bar, "black", mirrored));
        QVERIFY(showBars());
        QTRY_VERIFY(item("currentProgramme") &&
                    item("currentProgramme")->property("text").toString().endsWith("news"));
        const auto scene = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
        const double middle = m_view->width() / 2.0;
        const auto startSide = [&](QQuickItem* i) {
            return mirrored ? scene(i).center().x() > middle : scene(i).center().x() < middle;
        };

        QQuickItem* logo = item("channelBarLogo");
        QQuickItem* name = item("channelBarName");
        QVERIFY(logo && name);
        const double inked = name->property("contentWidth").toReal();
        const bool right = name->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight;
        const QRectF nameBox = scene(name);
        const QRectF ink(right ? nameBox.right() - inked : nameBox.left(), nameBox.top(), inked,
                         nameBox.height());
        const double gap =
            mirrored ? scene(logo).left() - ink.right() : ink.left() - scene(logo).right();
        QVERIFY2(gap >= 0 && gap <= 20, qPrintable(QString("name %1 from its logo").arg(gap)));
        QVERIFY(startSide(logo));

        QVERIFY(startSide(item("currentProgramme")));
        QVERIFY(startSide(item("programmeStart")));
        QVERIFY(!startSide(item("nextProgramme")));
        QVERIFY(!startSide(item("programmeStop")));
        QVERIFY(startSide(item("programmeProgress")));
        m_view->grabWindow().save(QDir::current().filePath(
            QString("player_channel_bar_%1.png").arg(mirrored ? "rtl" : "ltr")));
    }

    // The channel rows read the typed guide: the programme on air with its live mark, the
    // next one, and the progress line with the times of the one on air.
    void channelRowsShowTheGuide() {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        auto channel = std::make_shared<ChannelModel>();
        channel->id = "88";
        channel->title = "News";
        channel->programs = {program(now - 600, now + 1800, "Evening news"),
                             program(now + 1800, now + 3600, "Weather")};
        PlayerContent c;
        c.channel = channel;
        makeBar(ContentsType::channel, c);
        QVERIFY(showBar(*m_bar));
        QVERIFY(showBars());
        QQuickItem* current = item("currentProgramme");
        QQuickItem* next = item("nextProgramme");
        QVERIFY(current && next);
        // What precedes the title is left open, as the times depend on when the test runs; the
        // three spaces before the title are part of the check.
        QTRY_VERIFY(current->property("text").toString().endsWith("   Evening news"));
        QVERIFY(next->property("text").toString().endsWith("   Weather"));
        QVERIFY(item("currentLiveMark"));
        QVERIFY(!item("nextLiveMark"));
        QQuickItem* times = item("programmeTimes");
        QVERIFY(times);
        // The expected text comes from the same formatter, so the check holds in whatever time
        // zone the test runs.
        QCOMPARE(item("programmeStart")->property("text").toString(),
                 m_fx->util->getProgramTime(QString::number(now - 600)));
        QCOMPARE(item("programmeStop")->property("text").toString(),
                 m_fx->util->getProgramTime(QString::number(now + 1800)));
        QQuickItem* progress = item("programmeProgress");
        QVERIFY(progress);
        // 600 of 2400 seconds have passed, which is 0.25 of the line's full width, its parent. The
        // tolerance of 0.01 equals 24 seconds, enough for the time the test itself takes.
        QVERIFY(qAbs(progress->width() / progress->parentItem()->width() - 0.25) < 0.01);
    }
};

QTEST_MAIN(TestPlayerPanels)
#include "tst_player_panels.moc"

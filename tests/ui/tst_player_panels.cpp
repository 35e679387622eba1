#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "support/player_fixture.h"
#include "views/player/channel_player_model.h"
#include "views/player/player_control_bar_model.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

using test_support::FakeMediaPlayer;
using test_support::PlayerFixture;

namespace {

std::shared_ptr<ProgramModel> program(qint64 start, qint64 stop, const QString& title) {
    auto p = std::make_shared<ProgramModel>();
    p->setTimes(start, stop);
    p->title = QString::fromLatin1(title.toUtf8().toBase64());
    return p;
}

} // namespace

// The control bar's panels in a real window, used the way a person does: the mouse and the
// keyboard on the window.
class TestPlayerPanels : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<FakeMediaPlayer> m_player;
    std::unique_ptr<PlayerControlBarModel> m_bar;
    std::unique_ptr<ChannelPlayerModel> m_channelPlayer;
    std::unique_ptr<QQuickView> m_view;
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
    bool showBar(PlayerControlBarModel& bar) {
        return show("Rectangle {\n"
                    "    color: \"black\"\n"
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
    // The pointer moves over the player: the bars show.
    void movePointer(QPoint at = QPoint(650, 300)) {
        QTest::mouseMove(m_view.get(), at);
        QTest::mouseMove(m_view.get(), at + QPoint(5, 5));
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
        WindowController::instance().setUp(nullptr);
        m_view.reset();
        m_channelPlayer.reset();
        m_bar.reset();
        m_player.reset();
        test_support::closeAllDialogs();
        m_fx.reset();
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
        movePointer();
        QTRY_VERIFY(m_bar->barsVisible());
        QQuickItem* current = item("currentProgramme");
        QQuickItem* next = item("nextProgramme");
        QVERIFY(current && next);
        QTRY_VERIFY(current->property("text").toString().endsWith("   Evening news"));
        QVERIFY(next->property("text").toString().endsWith("   Weather"));
        QVERIFY(item("currentLiveMark"));
        QVERIFY(!item("nextLiveMark"));
        QQuickItem* times = item("programmeTimes");
        QVERIFY(times);
        QCOMPARE(item("programmeStart")->property("text").toString(),
                 m_fx->util->getProgramTime(QString::number(now - 600)));
        QCOMPARE(item("programmeStop")->property("text").toString(),
                 m_fx->util->getProgramTime(QString::number(now + 1800)));
        QQuickItem* progress = item("programmeProgress");
        QVERIFY(progress);
        QVERIFY(qAbs(progress->width() / progress->parentItem()->width() - 0.25) < 0.01);
    }
};

QTEST_MAIN(TestPlayerPanels)
#include "tst_player_panels.moc"

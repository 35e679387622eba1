#include "app_fixture.h"

#include "repositories/http_device_service.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/fake_media_player.h"
#include "support/test_support.h"

#include <QRandomGenerator>
#include <QtTest>

namespace test_support {
namespace {

void resetProcessState() {
    closeAllDialogs();
    Navigator::instance().reset();
    appGlobals().reset();
}

} // namespace

// The program's graph with what a test must put in its place.
class AppFixture::Graph final : public ServiceGraph {
public:
    explicit Graph(AppFixture& fx)
        : m_fx(fx) {}

    MediaPlayer* makePlayer(QObject* parent) override { return m_fx.makePlayer(parent); }
    TimerSource& timers() override { return m_fx.m_timers; }
    // Forwards to the fixture's `opener`, which a test may set at any time.
    OpenContent contentOpener() override {
        return [this](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
            if (m_fx.opener)
                m_fx.opener(kind, item);
        };
    }

protected:
    std::unique_ptr<DeviceService> makeDeviceService() override {
        return std::make_unique<HttpDeviceService>(&encoder());
    }

private:
    AppFixture& m_fx;
};

AppFixture::AppFixture(const QString& playlistStore, TimerSource& timers)
    : m_playlistStore(playlistStore.isEmpty()
                          ? QString::number(QRandomGenerator::global()->generate())
                          : playlistStore)
    , m_timers(timers) {
    start();
}

void AppFixture::start() {
    resetProcessState();
    appGlobals().device.localDataPath = dir.path();
    graph = std::make_unique<Graph>(*this);
    storage.reset(&graph->storage());
    if (!await(storage->initCoreStorage()))
        qFatal("core store did not open: %s", qPrintable(storage->lastError()));
    if (!await(storage->initDataStroage(m_playlistStore)))
        qWarning() << "playlist store not opened:" << storage->lastError();
    takePieces();
}

void AppFixture::takePieces() {
    util.reset(&graph->util());
    encoder.reset(&graph->encoder());
    playerRepository.reset(&graph->player());
    contentRepository.reset(&graph->content());
    playlistRepository.reset(&graph->playlists());
    playlistFlow.reset(&graph->playlistFlow());
    content.reset(&graph->contentBloc());
    episods.reset(&graph->episodsBloc());
    playLists.reset(&graph->playListBloc());
    localization.reset(graph->localizationBloc());
}

AppFixture::~AppFixture() {
    stop();
    resetProcessState();
}

void AppFixture::stop() {
    if (!graph)
        return;
    waitForLoads();
    closeAllDialogs();
    // The view models the stack still holds use the services: they go first.
    Navigator::instance().reset();
    // Handlers still waiting on their timers finish before the containers go.
    QTest::qWait(30);
    // As on exit: the stores are flushed and closed last.
    graph.reset();
    storage.reset();
    util.reset();
    encoder.reset();
    playerRepository.reset();
    contentRepository.reset();
    playlistRepository.reset();
    playlistFlow.reset();
    content.reset();
    episods.reset();
    playLists.reset();
    localization.reset();
}

void AppFixture::restart() {
    stop();
    start();
}

void AppFixture::useDeviceService(std::unique_ptr<DeviceService> service) {
    graph->useDeviceService(std::move(service));
    takePieces();
}

ScreenContext AppFixture::context() {
    return graph->screenContext();
}

bool AppFixture::loadPanel(const QString& loginUrl) {
    updateSession([&](PlaylistSession& s) { s.xtreamLoginUrl = loginUrl; });
    storage->saveCoreData("saved-content-update-date", "");
    content->loadContents();
    return QTest::qWaitFor(
        [this] { return content->state().status == ContentProcessStatus::LOADED; }, 10000);
}

void AppFixture::waitForLoads() {
    // Runs the event loop for up to 10 seconds; a load still going then is recorded as a test
    // failure.
    if (content)
        QTRY_VERIFY_WITH_TIMEOUT(!content->loading(), 10000);
}

MediaPlayer* AppFixture::makePlayer(QObject* parent) {
    return new FakeMediaPlayer(parent);
}

} // namespace test_support

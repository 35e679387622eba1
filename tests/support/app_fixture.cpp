#include "app_fixture.h"

#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/fake_media_player.h"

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

AppFixture::Services::Services(AppFixture& fx)
    : m_fx(fx) {
    setCurrent(this);
}

AppFixture::Services::~Services() {
    setCurrent(nullptr);
}

OpenContent AppFixture::Services::contentOpener() {
    return [this](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
        if (m_fx.opener)
            m_fx.opener(kind, item);
    };
}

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
    storage = dir.openStorage();
    saveFailureNotice = std::make_unique<SaveFailureNotice>(*storage, DialogService::instance());
    if (!await(storage->initDataStroage(m_playlistStore)))
        qWarning() << "playlist store not opened:" << storage->lastError();
    util = std::make_unique<UtilRepository>(*storage);
    encoder = std::make_unique<DataEncodeRepository>();
    playerRepository = std::make_unique<PlayerRepository>(*storage);
    contentRepository = std::make_unique<ContentRepository>(*storage);
    playlistRepository = std::make_unique<PlaylistRepository>(*storage, encoder.get());
    playlistFlow =
        std::make_unique<PlaylistFlow>(*playlistRepository, *storage, util.get(), m_timers);
    content =
        std::make_unique<ContentBloc>(*playerRepository, *storage, *contentRepository, m_timers);
    episods = std::make_unique<EpisodsBloc>(*playerRepository, *storage, m_timers);
    playLists = std::make_unique<PlayListBloc>(playlistFlow->selector());
    localization = std::make_unique<LocalizationBloc>(*storage);
    appServices = std::make_unique<Services>(*this);
}

AppFixture::~AppFixture() {
    appServices.reset();
    waitForLoads();
    closeAllDialogs();
    // Handlers still waiting on their timers finish before the containers go.
    QTest::qWait(30);
    playLists.reset();
    episods.reset();
    content.reset();
    resetProcessState();
}

void AppFixture::stop() {
    appServices.reset();
    waitForLoads();
    closeAllDialogs();
    QTest::qWait(30);
    localization.reset();
    playLists.reset();
    episods.reset();
    content.reset();
    playlistFlow.reset();
    playlistRepository.reset();
    contentRepository.reset();
    playerRepository.reset();
    encoder.reset();
    util.reset();
    saveFailureNotice.reset();
    // As on exit: what was written reaches the files before they close.
    storage->flush();
    storage.reset();
}

void AppFixture::restart() {
    stop();
    start();
}

void AppFixture::useDeviceService(std::unique_ptr<DeviceService> service) {
    playLists.reset();
    playlistFlow.reset();
    playlistRepository = std::make_unique<PlaylistRepository>(*storage, std::move(service));
    playlistFlow =
        std::make_unique<PlaylistFlow>(*playlistRepository, *storage, util.get(), m_timers);
    playLists = std::make_unique<PlayListBloc>(playlistFlow->selector());
}

ScreenContext AppFixture::context() {
    return ScreenContext{
        DialogService::instance(), &Navigator::instance(),        content.get(), episods.get(),
        playLists.get(),           &WindowController::instance(), &m_timers};
}

void AppFixture::waitForLoads() {
    if (content)
        QTRY_VERIFY_WITH_TIMEOUT(!content->loading(), 10000);
}

MediaPlayer* AppFixture::makePlayer(QObject* parent) {
    return new FakeMediaPlayer(parent);
}

} // namespace test_support

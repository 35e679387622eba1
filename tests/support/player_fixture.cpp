#include "player_fixture.h"

#include "support/fake_peers.h"

#include <QRandomGenerator>
#include <QtTest>

namespace test_support {

PlayerFixture::PlayerFixture() {
    storage = dir.openStorage();
    await(storage->initDataStroage(QString::number(QRandomGenerator::global()->generate())));
    util = std::make_unique<UtilRepository>(*storage);
    playerRepository = std::make_unique<PlayerRepository>(*storage);
    contentRepository = std::make_unique<ContentRepository>(*storage);
    content = std::make_unique<ContentBloc>(*playerRepository, *storage, *contentRepository);
    episods = std::make_unique<EpisodsBloc>(*playerRepository, *storage);
    appServices = std::make_unique<Services>(*this);
}

PlayerFixture::Services::Services(PlayerFixture& fx)
    : m_fx(fx) {
    setCurrent(this);
}

PlayerFixture::Services::~Services() {
    setCurrent(nullptr);
}

PlaylistFlow& PlayerFixture::Services::playlistFlow() {
    qFatal("the player fixture has no playlist flow");
}

MediaPlayer* PlayerFixture::Services::makePlayer(QObject* parent) {
    return m_fx.services().makePlayer(parent);
}

PlayerFixture::~PlayerFixture() {
    appServices.reset();
    closeAllDialogs();
    // Handlers still waiting on their timers finish before the containers go.
    QTest::qWait(30);
}

PlayerServices PlayerFixture::services() {
    return PlayerServices{PlayerControlBarModel::Services{*playerRepository, *util, *storage, clock,
                                                          WindowController::instance()},
                          [this](QObject* parent) -> MediaPlayer* {
                              auto* made = new FakeMediaPlayer(parent);
                              if (!player)
                                  player = made;
                              return made;
                          }};
}

void PlayerFixture::loadPlaylist(const QByteArray& text) {
    M3uHost host;
    host.setPlaylist("/p.m3u", text);
    content->loadContents(host.url("/p.m3u"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !content->loading() && content->state().status == ContentProcessStatus::LOADED, 10000);
    if (!content->state().series.isEmpty()) {
        auto series = content->state().series.first();
        ScreenContext ctx = context();
        episods->loadEpisods(ctx, series, JsonDocument());
        QTRY_VERIFY(episods->state().status == EpisodsProcessStatus::LOADED);
    }
}

bool PlayerFixture::answerLastDialog(const QString& answer) {
    const QVariantList dialogs = DialogService::instance().dialogs();
    if (dialogs.isEmpty())
        return false;
    const int id = dialogs.last().toMap().value(QStringLiteral("id")).toInt();
    DialogService::instance().answer(id, answer);
    return true;
}

} // namespace test_support

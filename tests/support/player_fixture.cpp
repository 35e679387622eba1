#include "player_fixture.h"

#include "support/fake_peers.h"

#include <QRandomGenerator>
#include <QtTest>

namespace test_support {

PlayerFixture::~PlayerFixture() {
    // The view models' players go with the services, before the fixture's clock.
    stop();
}

MediaPlayer* PlayerFixture::makePlayer(QObject* parent) {
    return services().makePlayer(parent);
}

PlayerServices PlayerFixture::services() {
    return PlayerServices{PlayerControlBarModel::Services{*playerRepository, *util, *storage, clock,
                                                          WindowController::instance()},
                          [this](QObject* parent) -> MediaPlayer* {
                              auto* made = new FakeMediaPlayer(parent);
                              // `player` is a QPointer: once that fake is destroyed, the next one
                              // made takes its place.
                              if (!player)
                                  player = made;
                              return made;
                          }};
}

void PlayerFixture::loadPlaylist(const QByteArray& text) {
    // The host lives only as long as this call, so the playlist must have loaded before it
    // returns.
    M3uHost host;
    host.setPlaylist("/p.m3u", text);
    content->loadContents(host.url("/p.m3u"));
    // On a timeout the macro records a failure and returns from this function only; the calling
    // test runs on.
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
    const QList<DialogSpec> dialogs = DialogService::instance().dialogs();
    if (dialogs.isEmpty())
        return false;
    const int id = dialogs.last().id;
    DialogService::instance().answer(id, answer);
    return true;
}

} // namespace test_support

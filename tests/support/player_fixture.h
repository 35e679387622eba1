#pragma once

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "platform/window_controller.h"
#include "repositories/content_repository.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/fake_media_player.h"
#include "support/manual_clock.h"
#include "support/test_support.h"
#include "views/app_services.h"
#include "views/widgets/player_services.h"

#include <memory>

namespace test_support {

// Real stores and state containers around a fake media player and a manual clock, as the
// players see them in the program.
class PlayerFixture : public AppFixture {
public:
    PlayerFixture() = default;
    ~PlayerFixture() override;

    // Loads an M3U playlist into the content state (and, for its first series, the episodes
    // state) from a local host.
    void loadPlaylist(const QByteArray& text);

    // Services whose players are `player` (the first one made) or new fakes.
    PlayerServices services();
    // Answers the newest open dialog ("yes", "no").
    static bool answerLastDialog(const QString& answer);
    QString data(const QString& key) const { return storage->getStringData(key); }

    ManualClock clock;
    QPointer<FakeMediaPlayer> player;

protected:
    MediaPlayer* makePlayer(QObject* parent) override;
};

} // namespace test_support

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
#include "support/fake_media_player.h"
#include "support/manual_clock.h"
#include "support/test_support.h"
#include "views/app_services.h"
#include "views/player/player_services.h"

#include <memory>

namespace test_support {

// Real stores and state containers around a fake media player and a manual clock, as the
// players see them in the program.
class PlayerFixture {
public:
    // The fixture's pieces as the program's services, so that view models QML creates are
    // wired as the composition root wires them; in force while the fixture lives.
    class Services : public AppServices {
    public:
        explicit Services(PlayerFixture& fx);
        ~Services() override;
        StorageRepository& storage() override { return *m_fx.storage; }
        UtilRepository& util() override { return *m_fx.util; }
        ContentRepository& content() override { return *m_fx.contentRepository; }
        PlayerRepository& player() override { return *m_fx.playerRepository; }
        PlaylistFlow& playlistFlow() override;
        ScreenContext screenContext() override { return m_fx.context(); }
        MediaPlayer* makePlayer(QObject* parent) override;

    private:
        PlayerFixture& m_fx;
    };

    PlayerFixture();
    ~PlayerFixture();

    // Loads an M3U playlist into the content state (and, for its first series, the episodes
    // state) from a local host.
    void loadPlaylist(const QByteArray& text);

    ScreenContext context() {
        return ScreenContext{DialogService::instance(),
                             &Navigator::instance(),
                             content.get(),
                             episods.get(),
                             nullptr,
                             &WindowController::instance()};
    }
    // Services whose players are `player` (the first one made) or new fakes.
    PlayerServices services();
    // Answers the newest open dialog ("yes", "no").
    static bool answerLastDialog(const QString& answer);
    QString data(const QString& key) const { return storage->getStringData(key); }

    TempDataDir dir;
    std::unique_ptr<StorageRepository> storage;
    std::unique_ptr<PlayerRepository> playerRepository;
    std::unique_ptr<UtilRepository> util;
    std::unique_ptr<ContentRepository> contentRepository;
    std::unique_ptr<ContentBloc> content;
    std::unique_ptr<EpisodsBloc> episods;
    ManualClock clock;
    QPointer<FakeMediaPlayer> player;
    // Last, so that it goes first.
    std::unique_ptr<Services> appServices;
};

} // namespace test_support

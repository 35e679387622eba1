#pragma once

#include "models/channel_model.h"
#include "models/program_model.h"
#include "shared/screen_context.h"
#include "views/widgets/channel_player_model.h"
#include "views/widgets/player_services.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class GuideStore;
class MediaPlayer;
class NavigationGuard;
class StorageRepository;
class UtilRepository;

// The guide page's player: the preview of the channel being watched above the grid, the same
// player stretched over the page for full screen, and the catch-up player pushed for a past
// programme. Channels come by their key (the playlist channel's id) from the grid, which has
// asked for the PIN of an adult one already.
class GuideScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChannelPlayerModel* channelPlayer READ channelPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY currentChanged)
    Q_PROPERTY(QString channelKey READ channelKey NOTIFY currentChanged)
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY currentChanged)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY currentChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
public:
    // The programme of a channel between two times, for the catch-up address (null: none).
    using FindProgramme = std::function<std::shared_ptr<ProgramModel>(const QString& channelKey,
                                                                      qint64 start, qint64 stop)>;
    // Plays the content state's selected programme of `channel`; `onBack` when it closes.
    using PlayProgramme = std::function<void(const std::shared_ptr<ChannelModel>& channel,
                                             std::function<void()> onBack)>;

    explicit GuideScreenModel(QObject* parent = nullptr);
    GuideScreenModel(StorageRepository& storage, UtilRepository& util, ScreenContext context,
                     PlayerServices services, FindProgramme find, PlayProgramme play,
                     QObject* parent = nullptr);
    ~GuideScreenModel() override;

    // The programmes of the selected playlist's guide store.
    static FindProgramme programmesFrom(std::function<GuideStore*()> store);

    ChannelPlayerModel* channelPlayer() const { return m_channelPlayer; }
    MediaPlayer* player() const { return m_player; }
    bool hasChannel() const { return m_current != nullptr; }
    QString channelKey() const;
    QString channelTitle() const;
    QString channelIcon() const;
    bool fullScreen() const { return m_fullScreen; }

    // The channel the guide played last in this run, which it opens on; none at first.
    Q_INVOKABLE QString watchedKey() const;
    // The page opened: the watched channel in the preview when channels play at once.
    Q_INVOKABLE void startPreview(const QString& channelKey);
    // A programme on air chosen: the preview switches to its channel.
    Q_INVOKABLE void play(const QString& channelKey);
    // The same chosen again: full screen.
    Q_INVOKABLE void showFullScreen(const QString& channelKey);
    // Escape from full screen: back to the preview.
    Q_INVOKABLE void leaveFullScreen();
    // A past programme with an archive: played through the catch-up address over the page,
    // the preview paused meanwhile.
    Q_INVOKABLE void playArchive(const QString& channelKey, qint64 start, qint64 stop);

signals:
    void playerChanged();
    void currentChanged();
    void fullScreenChanged();

private:
    std::shared_ptr<ChannelModel> channelOf(const QString& key) const;
    void setCurrent(std::shared_ptr<ChannelModel> channel);
    void setPreviewAllowed(bool allowed);
    void makeChannelPlayer();

    StorageRepository& m_storage;
    UtilRepository& m_util;
    ScreenContext m_context;
    PlayerServices m_services;
    FindProgramme m_find;
    PlayProgramme m_play;
    NavigationGuard* m_playerGuard;
    QPointer<MediaPlayer> m_player;
    ChannelPlayerModel* m_channelPlayer = nullptr;
    std::shared_ptr<ChannelModel> m_current;
    bool m_fullScreen = false;
    bool m_previewAllowed = true;
};

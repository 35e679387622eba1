#pragma once

#include "blocs/episods/episods_state.h"
#include "player_episod_list_model.h"
#include "views/navigation/play_request.h"
#include "views/widgets/player_control_bar_model.h"
#include "views/widgets/player_services.h"
#include "views/widgets/subtitle_style.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "media/media_player.h"

// Plays one movie or episode in the whole window, offers to resume from the saved position,
// saves the position when the user skips or leaves, and moves to the next or previous movie
// of the category or episode of the season.
class PlayerScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built with the request its screen is pushed with")
    Q_PROPERTY(MediaPlayer* player READ player CONSTANT)
    Q_PROPERTY(PlayerControlBarModel* controlBar READ controlBar CONSTANT)
    Q_PROPERTY(PlayerEpisodListModel* episodList READ episodList CONSTANT)
    Q_PROPERTY(QString streamAddress READ streamAddress NOTIFY changed)
    Q_PROPERTY(bool titleBarShown READ titleBarShown NOTIFY changed)
    Q_PROPERTY(bool fourByThree READ fourByThree NOTIFY changed)
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY changed)
public:
    static constexpr int SAVE_AFTER_SECONDS = 10;
    static constexpr int END_MARGIN_SECONDS = 30;

    PlayerScreenModel(PlayRequest request, ScreenContext context, PlayerServices services,
                      QObject* parent = nullptr);
    ~PlayerScreenModel() override;

    // Reads the subtitle settings and opens the first item.
    Q_INVOKABLE void start();
    // Stores or drops the resume entry of the current item.
    void saveProgress();
    void skip(bool next, std::optional<int> index);
    void back();

    MediaPlayer* player() const { return m_player; }
    PlayerControlBarModel* controlBar() const { return m_controlBar; }
    PlayerEpisodListModel* episodList() const { return m_episodList; }
    QString streamAddress() const { return m_address; }
    bool titleBarShown() const { return m_titleBarShown; }
    bool fourByThree() const { return m_fourByThree; }
    double subtitleSize() const { return m_subtitles.size; }
    ContentsType kind() const { return m_request.kind; }
    PlayerContent item() const { return m_request.item; }
    double resumeFraction() const { return m_resumeFraction; }
    bool promptShown() const { return m_promptShown; }

    // "45:00", "01:30:00".
    static QString resumeTimeText(qint64 seconds);

signals:
    void changed();
    void closed();

private:
    QString addressOf(const PlayRequest& request) const;
    void openCurrent();
    void onPosition(double seconds);
    void applySubtitleStyle();

    PlayRequest m_request;
    ScreenContext m_context;
    PlayerServices m_services;
    QPointer<MediaPlayer> m_player;
    PlayerControlBarModel* m_controlBar = nullptr;
    PlayerEpisodListModel* m_episodList = nullptr;
    QString m_address;
    double m_resumeFraction = 0;
    bool m_promptShown = false;
    SubtitleStyle m_subtitles;
    bool m_titleBarShown = true;
    bool m_fourByThree = false;
    bool m_started = false;
};

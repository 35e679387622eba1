#pragma once

#include "blocs/episods/episods_state.h"
#include "detail_screen_model.h"
#include "views/lists/episod_list_model.h"
#include "views/lists/season_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

// One series: its facts from the panel, its seasons as tabs and the episodes of the chosen
// season with their watched progress, drawn from the episodes state, which this screen fills
// (Xtream) or finds filled by the opener (M3U). Opens on the episode last watched.
class SeriesDetailScreenModel : public DetailScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built with the request its screen is pushed with")
    Q_PROPERTY(SeasonListModel* seasons READ seasons CONSTANT)
    Q_PROPERTY(EpisodListModel* episods READ episods CONSTANT)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedEpisodIndex READ selectedEpisodIndex NOTIFY selectionChanged)
public:
    SeriesDetailScreenModel(std::shared_ptr<ContentModel> series, ScreenContext context,
                            Services services, QObject* parent = nullptr);

    // Whole minutes of an episode's `duration` in seconds; 0 when it is not a number.
    Q_INVOKABLE static int minutesOf(const QString& durationSeconds);

    // Loads the details and the episodes (Xtream), once.
    Q_INVOKABLE void start();
    Q_INVOKABLE void selectSeason(int index);
    // Plays the shown season's episode at `index`; -1 plays the selected one (the first when
    // none is). Nothing when the season shows no episode.
    Q_INVOKABLE void playEpisod(int index);
    // Empties the episodes state and closes the screen.
    Q_INVOKABLE void back() override;
    // A key press on the screen (Qt::Key); true when it did something.
    Q_INVOKABLE bool handleKey(int key);

    SeasonListModel* seasons() const { return m_seasons; }
    EpisodListModel* episods() const { return m_episods; }
    int selectedSeasonIndex() const { return m_selectedSeason; }
    int selectedEpisodIndex() const { return m_selectedEpisod; }

signals:
    void selectionChanged();
    // Another season was chosen: the episode grid goes back to its top.
    void seasonChosen();

private:
    QCoro::Task<void> load();
    QCoro::Task<void> play(int index);
    QCoro::Task<void> preselectResumed();
    void redraw();

    bool m_started = false;
    SeasonListModel* m_seasons;
    EpisodListModel* m_episods;
    int m_selectedSeason = 0;
    int m_selectedEpisod = -1;
};

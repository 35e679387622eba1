#pragma once

#include "views/lists/episod_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class EpisodsBloc;

// The episode strip of the player screen: the selected season's episodes with one highlighted,
// moved by the arrow keys. It reports an episode index, or -1 when closed without a choice.
class PlayerEpisodListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the player screen")
    // The season's episodes (the episodes state's own records); filled by open().
    Q_PROPERTY(EpisodListModel* episods READ episods CONSTANT)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY changed)
    // The episode the strip scrolls to the front, or -1 to stay.
    Q_PROPERTY(int scrollTarget READ scrollTarget NOTIFY changed)
public:
    PlayerEpisodListModel(EpisodsBloc* bloc, std::function<void(int)> onChosen,
                          QObject* parent = nullptr);

    // On opening: the episodes of the selected season, the selected one highlighted.
    Q_INVOKABLE void open();
    Q_INVOKABLE bool onKeyPressed(int key);
    Q_INVOKABLE void click(int index);
    Q_INVOKABLE void close();
    // The strip has the focus again: bring the highlighted episode back into view.
    Q_INVOKABLE void onFocusRegained();

    EpisodListModel* episods() const { return m_episods; }
    int highlighted() const { return m_highlighted; }
    int scrollTarget() const { return m_scrollTarget; }

signals:
    void changed();

private:
    void moveTo(int index);

    EpisodsBloc* m_bloc;
    std::function<void(int)> m_onChosen;
    EpisodListModel* m_episods;
    int m_highlighted = -1;
    int m_scrollTarget = -1;
};

#include "player_episod_list_model.h"

#include "blocs/episods/episods_bloc.h"

PlayerEpisodListModel::PlayerEpisodListModel(EpisodsBloc* bloc, std::function<void(int)> onChosen,
                                             QObject* parent)
    : QObject(parent)
    , m_bloc(bloc)
    , m_onChosen(std::move(onChosen))
    , m_episods(new EpisodListModel(this)) {
    if (m_bloc)
        m_episods->follow(m_bloc);
}

void PlayerEpisodListModel::open() {
    if (m_bloc) {
        m_episods->setRecords(m_bloc->state().seasonEpisods());
        m_highlighted = m_bloc->state().selectedEpisodIndex;
    } else {
        m_episods->setRecords({});
        m_highlighted = -1;
    }
    m_scrollTarget = m_highlighted > 5 ? m_highlighted - 2 : -1;
    emit changed();
}

void PlayerEpisodListModel::moveTo(int index) {
    m_highlighted = index;
    // The threshold is lower than in open(): index 3 already scrolls to 1.
    m_scrollTarget = m_highlighted > 2 ? m_highlighted - 2 : -1;
    emit changed();
}

void PlayerEpisodListModel::onFocusRegained() {
    moveTo(m_highlighted);
}

bool PlayerEpisodListModel::onKeyPressed(int key) {
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // With nothing highlighted this reports -1, the same as closing.
        if (m_onChosen)
            m_onChosen(m_highlighted);
        return true;
    case Qt::Key_Right:
        // At either end the key is still consumed, though nothing moves.
        if (m_highlighted < m_episods->count() - 1)
            moveTo(m_highlighted + 1);
        return true;
    case Qt::Key_Left:
        if (m_highlighted > 0)
            moveTo(m_highlighted - 1);
        return true;
    default:
        return false;
    }
}

void PlayerEpisodListModel::click(int index) {
    if (m_onChosen)
        m_onChosen(index);
}

void PlayerEpisodListModel::close() {
    if (m_onChosen)
        m_onChosen(-1);
}

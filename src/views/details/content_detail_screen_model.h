#pragma once

#include "detail_screen_model.h"
#include "views/lists/cast_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

// One movie: its facts from the panel, its cast from TMDB, Watch Now through the player
// screen (with its resume question), the trailer, the favourite toggle, and a cast member's
// filmography. The keyboard moves between the buttons and the cast row.
class ContentDetailScreenModel : public DetailScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built with the request its screen is pushed with")
    Q_PROPERTY(CastListModel* cast READ cast CONSTANT)
    Q_PROPERTY(bool castFocused READ castFocused NOTIFY castSelectionChanged)
    Q_PROPERTY(int selectedCast READ selectedCast NOTIFY castSelectionChanged)
public:
    ContentDetailScreenModel(std::shared_ptr<ContentModel> movie, ScreenContext context,
                             Services services, QObject* parent = nullptr);

    // Loads the details and then the cast (once).
    Q_INVOKABLE void start();
    // Plays the movie in the player screen; nothing while a screen opened from here is shown.
    Q_INVOKABLE void watchNow();
    // Opens the filmography of the cast entry at `index`.
    Q_INVOKABLE void openCast(int index);
    // Highlights the cast entry and puts the keyboard in the cast row.
    Q_INVOKABLE void selectCast(int index, bool scroll = false);
    // A key press on the screen (Qt::Key); true when it did something.
    Q_INVOKABLE bool handleKey(int key);

    CastListModel* cast() const { return m_cast; }
    bool castFocused() const { return m_castFocused; }
    int selectedCast() const { return m_selectedCast; }

signals:
    void castSelectionChanged();
    // The cast row should bring the entry to its start.
    void scrollToCast(int index);

private:
    QCoro::Task<void> load();
    void leaveCast();

    CastListModel* m_cast;
    bool m_castFocused = false;
    int m_selectedCast = -1;
    bool m_started = false;
};

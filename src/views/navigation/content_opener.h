#pragma once

#include "models/content_model.h"
#include "models/contents_type.h"
#include "shared/screen_context.h"

#include <QObject>

#include <memory>

class NavigationGuard;

// Opens an item of the movies and series lists: a movie in the movie detail screen, a series
// in the series detail screen (an M3U series gives its own seasons and episodes to the
// episodes state first). One screen at a time: while the screen it opened is shown, further
// calls open nothing.
class ContentOpener : public QObject {
    Q_OBJECT
public:
    // `context` needs its navigator and, for series, its episodes state.
    explicit ContentOpener(ScreenContext context, QObject* parent = nullptr);

    // True when the screen was opened; false for another kind, no item, or while the screen
    // opened before is still shown.
    bool open(ContentsType kind, std::shared_ptr<ContentModel> item);
    // False from an open until the opened screen closes.
    bool canOpen() const;

signals:
    void canOpenChanged();
    // The screen opened last has closed.
    void closed();

private:
    ScreenContext m_context;
    NavigationGuard* m_guard;
};

#pragma once

#include "media/media_track.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The audio or subtitle track picker's state: the offered tracks, their labels and the row
// the user has marked. OK reports the marked row through `finished`; the dialog's owner
// closes the dialog and acts on the track.
class SetSubtitleModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the player repository")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    // Beyond this row the list opens scrolled, so that the marked row is not hidden.
    static constexpr int SCROLL_AFTER_INDEX = 7;
    static constexpr int ROWS_ABOVE_MARKED = 3;

    SetSubtitleModel(MediaTracks tracks, int selectedIndex, QObject* parent = nullptr);

    // A row's text, in capitals: "OFF" for "no", "AUTO" for "auto", else the title, the
    // language or "UNKNOWN", in the current language.
    static QString label(const MediaTrack& track);
    // The row to bring to the top when the list first shows, or -1 to leave it at the start.
    static int firstRowShown(int selectedIndex);

    const MediaTracks& tracks() const { return m_tracks; }
    QStringList labels() const { return m_labels; }
    int count() const { return int(m_tracks.size()); }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index); // out of range is ignored

    Q_INVOKABLE int firstRowShown() const { return firstRowShown(m_selected); }
    // Up (-1) or down (+1); from no mark either goes to the first row.
    Q_INVOKABLE void moveSelection(int step);
    // OK: reports the marked row, -1 when none is marked.
    Q_INVOKABLE void accept();

signals:
    void selectedIndexChanged(int index);
    void finished(int index);

private:
    MediaTracks m_tracks;
    QStringList m_labels;
    int m_selected = -1;
};

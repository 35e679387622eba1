/*
 * Builds the picker's row texts once from the track list and guards each change of the marked row,
 * so `selectedIndexChanged` is emitted only for a real move to an existing row.
 */
#include "set_subtitle_model.h"

#include "shared/app_localizations.h"

#include <algorithm>

SetSubtitleModel::SetSubtitleModel(MediaTracks tracks, int selectedIndex, QObject* parent)
    : QObject(parent)
    , m_tracks(std::move(tracks)) {
    for (const MediaTrack& track : std::as_const(m_tracks))
        m_labels << label(track);
    // An index outside the list leaves the mark at -1, no row.
    if (selectedIndex >= 0 && selectedIndex < count())
        m_selected = selectedIndex;
}

QString SetSubtitleModel::label(const MediaTrack& track) {
    if (track.id == MediaTrack::NO)
        return AppLocalizations::text("off").toUpper();
    if (track.id == MediaTrack::AUTO)
        return AppLocalizations::text("auto").toUpper();
    if (!track.title.isEmpty())
        return track.title.toUpper();
    if (!track.language.isEmpty())
        return track.language.toUpper();
    return AppLocalizations::text("unknown").toUpper();
}

int SetSubtitleModel::firstRowShown(int selectedIndex) {
    // Row 7 still gives -1; row 8 gives 8 - 3 = 5, leaving three rows above it.
    return selectedIndex > SCROLL_AFTER_INDEX ? selectedIndex - ROWS_ABOVE_MARKED : -1;
}

void SetSubtitleModel::setSelectedIndex(int index) {
    if (index < 0 || index >= count() || index == m_selected)
        return;
    m_selected = index;
    emit selectedIndexChanged(index);
}

void SetSubtitleModel::moveSelection(int step) {
    if (count() == 0)
        return;
    // Stops at either end without wrapping; there the index is unchanged and no signal follows.
    const int next = m_selected < 0 ? 0 : std::clamp(m_selected + step, 0, count() - 1);
    setSelectedIndex(next);
}

void SetSubtitleModel::accept() {
    emit finished(m_selected);
}

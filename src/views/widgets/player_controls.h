#pragma once

#include "media/media_track.h"
#include "shared/screen_context.h"

#include <functional>

class MediaPlayer;
class UtilRepository;

// What the control bar does to a player: the fixed volume and seek steps and the audio and
// subtitle track pickers.
class PlayerControls {
public:
    explicit PlayerControls(UtilRepository& util);

    // The control bar's fixed steps. The volume is not clamped here: the bar only steps up
    // below the maximum and down above zero.
    static constexpr double VOLUME_STEP = 10;
    static constexpr double SEEK_STEP_SECONDS = 10;
    static void volumUp(MediaPlayer& player);
    static void volumDown(MediaPlayer& player);
    // Ten seconds on, or to the end when less is left.
    static void seekForward(MediaPlayer& player);
    // Ten seconds back, or to the start.
    static void seekPreview(MediaPlayer& player);

    // The track pickers. Without a real track of the kind a toast says so and -1 comes back;
    // otherwise the framed dialog opens (its id comes back) and `onChosen` gets the track the
    // user confirms with OK, after the dialog has closed.
    using TrackChosen = std::function<void(const MediaTrack&)>;
    int setSubtitle(ScreenContext& context, MediaPlayer& player, TrackChosen onChosen) const;
    int setAutioTrack(ScreenContext& context, MediaPlayer& player, TrackChosen onChosen) const;

    // What the pickers offer, in the player's order: "no" and "auto", and the tracks that have
    // a title or a language (a track with neither could not be told apart).
    static MediaTracks offeredTracks(const MediaTracks& reported);
    static bool hasRealTrack(const MediaTracks& reported);
    // Where the track in use sits among the offered ones, -1 when it is not offered.
    static int selectedTrackIndex(const MediaTracks& offered, const QString& inUse);
    static constexpr double TRACK_ROW_HEIGHT = 50;
    static constexpr double TRACK_DIALOG_EXTRA_HEIGHT = 250;
    static constexpr double TRACK_DIALOG_MAX_HEIGHT = 600;
    static constexpr double TRACK_DIALOG_WIDTH = 400;
    static double trackDialogHeight(qsizetype offeredCount);

private:
    struct TrackDialogTexts {
        const char* emptyKey;
        const char* titleKey;
    };
    int showTrackDialog(ScreenContext& context, const MediaTracks& reported, const QString& inUse,
                        const TrackDialogTexts& texts, TrackChosen onChosen) const;

    UtilRepository& m_util;
};

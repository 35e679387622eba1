#pragma once

#include "media/media_track.h"
#include "models/contents_type.h"
#include "models/program_model.h"

#include <QColor>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>

class MediaPlayer;
class StorageRepository;
class UtilRepository;
struct ScreenContext;

// Stream addresses on an Xtream panel, the watched, favourite and resume lists of the
// current playlist, and the player settings.
class PlayerRepository {
public:
    PlayerRepository();
    PlayerRepository(UtilRepository* util, StorageRepository& storage);

    // {server}/{kind}/{user}/{password}/{id}.{ext}; live streams always end in ".ts".
    static QString getPlayUrl(const QString& kind, const QString& streamId,
                              const QString& extension);
    // The panel's catch-up address for a programme of a channel.
    static QString getProgramPlayUrl(const QString& streamId, const ProgramModel& program);

    // Puts the id in front of the kind's watched list unless it is there.
    QCoro::Task<bool> watched(ContentsType type, QString id);
    // Adds the id to the kind's favourites, or removes it when present.
    QCoro::Task<bool> liked(ContentsType type, QString id);
    // Puts "key-fraction" in front of the resume list, replacing the key's older entry.
    QCoro::Task<bool> saveToContinueWatching(ContentsType type, QString key, double fraction);
    QCoro::Task<bool> removeFromContinueWatching(QString movieId);

    QColor getSubtitleColor(bool background) const;
    double getSubtitleSize() const;
    bool getSubtitleEnabled() const;
    int getPicturePostion() const;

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

    // A resume entry's key (before its first "-") and fraction text (after its last "-").
    static QString resumeKey(const QString& entry);

private:
    struct TrackDialogTexts {
        const char* emptyKey;
        const char* titleKey;
    };
    int showTrackDialog(ScreenContext& context, const MediaTracks& reported, const QString& inUse,
                        const TrackDialogTexts& texts, TrackChosen onChosen) const;
    bool updateList(const QString& key, const std::function<void(QStringList&)>& change);

    UtilRepository* m_util;
    StorageRepository& m_storage;
};

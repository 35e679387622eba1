#include "player_controls.h"

#include "media/media_player.h"
#include "repositories/util_repository.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/screen_table.h"
#include "views/widgets/set_subtitle_model.h"

#include <algorithm>

PlayerControls::PlayerControls(UtilRepository& util)
    : m_util(util) {}

// --- control bar steps ----------------------------------------------------------------------

void PlayerControls::volumUp(MediaPlayer& player) {
    player.setVolume(player.volume() + VOLUME_STEP);
}

void PlayerControls::volumDown(MediaPlayer& player) {
    player.setVolume(player.volume() - VOLUME_STEP);
}

void PlayerControls::seekForward(MediaPlayer& player) {
    const double position = player.position();
    const double duration = player.duration();
    player.seek(position <= duration - SEEK_STEP_SECONDS ? position + SEEK_STEP_SECONDS : duration);
}

void PlayerControls::seekPreview(MediaPlayer& player) {
    const double position = player.position();
    player.seek(position >= SEEK_STEP_SECONDS ? position - SEEK_STEP_SECONDS : 0.0);
}

// --- track pickers --------------------------------------------------------------------------

MediaTracks PlayerControls::offeredTracks(const MediaTracks& reported) {
    MediaTracks offered;
    for (const MediaTrack& track : reported)
        if (track.isPseudo() || !track.title.isEmpty() || !track.language.isEmpty())
            offered << track;
    return offered;
}

bool PlayerControls::hasRealTrack(const MediaTracks& reported) {
    return std::any_of(reported.cbegin(), reported.cend(),
                       [](const MediaTrack& track) { return !track.isPseudo(); });
}

int PlayerControls::selectedTrackIndex(const MediaTracks& offered, const QString& inUse) {
    for (qsizetype i = 0; i < offered.size(); ++i)
        if (offered.at(i).id == inUse)
            return int(i);
    return -1;
}

double PlayerControls::trackDialogHeight(qsizetype offeredCount) {
    return std::min(TRACK_ROW_HEIGHT * double(offeredCount) + TRACK_DIALOG_EXTRA_HEIGHT,
                    TRACK_DIALOG_MAX_HEIGHT);
}

int PlayerControls::setSubtitle(ScreenContext& context, MediaPlayer& player,
                                TrackChosen onChosen) const {
    return showTrackDialog(context, player.subtitleTracks(), player.subtitleTrack(),
                           {"no_subtitle", "subtitle"}, std::move(onChosen));
}

int PlayerControls::setAutioTrack(ScreenContext& context, MediaPlayer& player,
                                  TrackChosen onChosen) const {
    return showTrackDialog(context, player.audioTracks(), player.audioTrack(),
                           {"no_audio", "audio_track"}, std::move(onChosen));
}

int PlayerControls::showTrackDialog(ScreenContext& context, const MediaTracks& reported,
                                    const QString& inUse, const TrackDialogTexts& texts,
                                    TrackChosen onChosen) const {
    if (!hasRealTrack(reported)) {
        m_util.showToast(context, AppLocalizations::text(texts.emptyKey));
        return -1;
    }
    const MediaTracks offered = offeredTracks(reported);
    DialogService& dialogs = context.dialogs;
    // Lives as long as the dialog: the dialog service owns it until the dialog finishes.
    auto* model = new SetSubtitleModel(offered, selectedTrackIndex(offered, inUse), &dialogs);
    const int id = m_util.showAlertDialog(
        screen_table::urlOf(QStringLiteral("SetSubtitleWidget")),
        {{QStringLiteral("picker"), QVariant::fromValue<QObject*>(model)}}, context,
        AppLocalizations::text(texts.titleKey), trackDialogHeight(offered.size()),
        TRACK_DIALOG_WIDTH, UtilRepository::AlertOptions{});
    QObject::connect(&dialogs, &DialogService::dialogFinished, model, [model, id](int finished) {
        if (finished == id)
            model->deleteLater();
    });
    QObject::connect(model, &SetSubtitleModel::finished, model,
                     [&dialogs, model, id, onChosen = std::move(onChosen)](int index) {
                         if (!dialogs.isOpen(id))
                             return; // a second OK before the dialog went
                         // The dialog goes first; the choice then acts on the player.
                         const MediaTracks tracks = model->tracks();
                         dialogs.close(id);
                         if (index >= 0 && index < tracks.size() && onChosen)
                             onChosen(tracks.at(index));
                     });
    return id;
}

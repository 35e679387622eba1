#include "player_repository.h"

#include "app/app_localizations.h"
#include "app/service_registry.h"
#include "media/media_player.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "storage_repository.h"
#include "util_repository.h"
#include "views/widgets/set_subtitle_model.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

namespace {
const QUrl kTrackPicker(QStringLiteral("qrc:/Velmora/src/views/widgets/SetSubtitleWidget.qml"));
} // namespace

PlayerRepository::PlayerRepository()
    : PlayerRepository(&ServiceRegistry::instance().get<UtilRepository>(),
                       ServiceRegistry::instance().get<StorageRepository>()) {}

PlayerRepository::PlayerRepository(UtilRepository* util, StorageRepository& storage)
    : m_util(util)
    , m_storage(storage) {}

QString PlayerRepository::getPlayUrl(const QString& kind, const QString& streamId,
                                     const QString& extension) {
    const AppGlobals& g = appGlobals();
    const QString ext = kind == QLatin1String("live") ? QStringLiteral("ts") : extension;
    return g.xtreamServer + QLatin1Char('/') + kind + QLatin1Char('/') + g.xtreamUsername +
           QLatin1Char('/') + g.xtreamPassword + QLatin1Char('/') + streamId + QLatin1Char('.') +
           ext;
}

QString PlayerRepository::getProgramPlayUrl(const QString& streamId, const ProgramModel& program) {
    const AppGlobals& g = appGlobals();
    const qint64 startMs = program.start.toLongLong() * 1000;
    const qint64 stopMs = program.stop.toLongLong() * 1000;
    const QString start = QDateTime::fromMSecsSinceEpoch(startMs - g.serverTimeOffset * 1000)
                              .toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
    const qint64 minutes = (stopMs - startMs) / 60000;
    return g.xtreamServer + QStringLiteral("/streaming/timeshift.php?username=") +
           g.xtreamUsername + QStringLiteral("&password=") + g.xtreamPassword +
           QStringLiteral("&stream=") + streamId + QStringLiteral("&start=") + start +
           QStringLiteral("&duration=") + QString::number(minutes);
}

QString PlayerRepository::resumeKey(const QString& entry) {
    return entry.section(QLatin1Char('-'), 0, 0);
}

bool PlayerRepository::updateList(const QString& key,
                                  const std::function<void(QStringList&)>& change) {
    if (key.isEmpty() || !m_storage.hasDataStore())
        return false;
    try {
        QStringList list = m_storage.getListData(key);
        change(list);
        m_storage.saveListData(key, list);
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcStore) << "list" << key << "not updated:" << e.what();
        return false;
    }
}

QCoro::Task<bool> PlayerRepository::watched(ContentsType type, QString id) {
    co_return updateList(contents_type::watchedKey(type), [&id](QStringList& list) {
        if (!list.contains(id))
            list.prepend(id);
    });
}

QCoro::Task<bool> PlayerRepository::liked(ContentsType type, QString id) {
    co_return updateList(contents_type::favoritesKey(type), [&id](QStringList& list) {
        if (!list.removeOne(id))
            list.append(id);
    });
}

QCoro::Task<bool> PlayerRepository::saveToContinueWatching(ContentsType type, QString key,
                                                           double fraction) {
    const QString entry = key + QLatin1Char('-') + QString::number(fraction, 'f', 2);
    co_return updateList(contents_type::continueWatchKey(type), [&](QStringList& list) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (resumeKey(list.at(i)) == key) {
                list.removeAt(i);
                break;
            }
        }
        list.prepend(entry);
    });
}

QCoro::Task<bool> PlayerRepository::removeFromContinueWatching(QString movieId) {
    co_return updateList(QStringLiteral("continue-watch-movies"), [&movieId](QStringList& list) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (resumeKey(list.at(i)) == movieId) {
                list.removeAt(i);
                break;
            }
        }
    });
}

QColor PlayerRepository::getSubtitleColor(bool background) const {
    const QString value =
        m_storage.getCoreData(background ? QStringLiteral("subtitle-background-color")
                                         : QStringLiteral("subtitle-color"));
    bool ok = false;
    const qint64 argb = value.toLongLong(&ok);
    if (value.isEmpty() || !ok)
        return QColor::fromRgba(background ? 0xDD000000u : 0xFFFFFFFFu);
    return QColor::fromRgba(QRgb(quint32(argb)));
}

double PlayerRepository::getSubtitleSize() const {
    bool ok = false;
    const double size = m_storage.getCoreData(QStringLiteral("subtitle-size")).toDouble(&ok);
    return ok ? size : 40.0;
}

bool PlayerRepository::getSubtitleEnabled() const {
    const QString value = m_storage.getCoreData(QStringLiteral("subtitle-enabled"));
    return value.isEmpty() || value == QLatin1String("1");
}

int PlayerRepository::getPicturePostion() const {
    bool ok = false;
    const int corner = m_storage.getCoreData(QStringLiteral("pip-position")).toInt(&ok);
    return ok ? corner : 0;
}

// --- control bar steps ----------------------------------------------------------------------

void PlayerRepository::volumUp(MediaPlayer& player) {
    player.setVolume(player.volume() + VOLUME_STEP);
}

void PlayerRepository::volumDown(MediaPlayer& player) {
    player.setVolume(player.volume() - VOLUME_STEP);
}

void PlayerRepository::seekForward(MediaPlayer& player) {
    const double position = player.position();
    const double duration = player.duration();
    player.seek(position <= duration - SEEK_STEP_SECONDS ? position + SEEK_STEP_SECONDS : duration);
}

void PlayerRepository::seekPreview(MediaPlayer& player) {
    const double position = player.position();
    player.seek(position >= SEEK_STEP_SECONDS ? position - SEEK_STEP_SECONDS : 0.0);
}

// --- track pickers --------------------------------------------------------------------------

MediaTracks PlayerRepository::offeredTracks(const MediaTracks& reported) {
    MediaTracks offered;
    for (const MediaTrack& track : reported)
        if (track.isPseudo() || !track.title.isEmpty() || !track.language.isEmpty())
            offered << track;
    return offered;
}

bool PlayerRepository::hasRealTrack(const MediaTracks& reported) {
    return std::any_of(reported.cbegin(), reported.cend(),
                       [](const MediaTrack& track) { return !track.isPseudo(); });
}

int PlayerRepository::selectedTrackIndex(const MediaTracks& offered, const QString& inUse) {
    for (qsizetype i = 0; i < offered.size(); ++i)
        if (offered.at(i).id == inUse)
            return int(i);
    return -1;
}

double PlayerRepository::trackDialogHeight(qsizetype offeredCount) {
    return std::min(TRACK_ROW_HEIGHT * double(offeredCount) + TRACK_DIALOG_EXTRA_HEIGHT,
                    TRACK_DIALOG_MAX_HEIGHT);
}

int PlayerRepository::setSubtitle(ScreenContext& context, MediaPlayer& player,
                                  TrackChosen onChosen) const {
    return showTrackDialog(context, player.subtitleTracks(), player.subtitleTrack(),
                           {"no_subtitle", "subtitle"}, std::move(onChosen));
}

int PlayerRepository::setAutioTrack(ScreenContext& context, MediaPlayer& player,
                                    TrackChosen onChosen) const {
    return showTrackDialog(context, player.audioTracks(), player.audioTrack(),
                           {"no_audio", "audio_track"}, std::move(onChosen));
}

int PlayerRepository::showTrackDialog(ScreenContext& context, const MediaTracks& reported,
                                      const QString& inUse, const TrackDialogTexts& texts,
                                      TrackChosen onChosen) const {
    if (!m_util) {
        qWarning("player repository: no utility service to show the track picker");
        return -1;
    }
    if (!hasRealTrack(reported)) {
        m_util->showToast(context, AppLocalizations::text(texts.emptyKey));
        return -1;
    }
    const MediaTracks offered = offeredTracks(reported);
    DialogService& dialogs = context.dialogs;
    // Lives as long as the dialog: the dialog service owns it until the dialog finishes.
    auto* model = new SetSubtitleModel(offered, selectedTrackIndex(offered, inUse), &dialogs);
    const int id = m_util->showAlertDialog(
        kTrackPicker, {{QStringLiteral("picker"), QVariant::fromValue<QObject*>(model)}}, context,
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

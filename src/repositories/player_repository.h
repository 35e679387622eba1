#pragma once

#include "models/contents_type.h"
#include "models/program_model.h"
#include "shared/store_keys.h"

#include <QColor>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>

class StorageRepository;

// Stream addresses on an Xtream panel, the watched, favourite and resume lists of the
// current playlist, and the player settings.
class PlayerRepository {
public:
    explicit PlayerRepository(StorageRepository& storage);

    // {server}/{kind}/{user}/{password}/{id}.{ext}; live streams always end in ".ts".
    static QString getPlayUrl(const QString& kind, const QString& streamId,
                              const QString& extension);
    // The panel's catch-up address for a programme of a channel.
    static QString getProgramPlayUrl(const QString& streamId, const ProgramModel& program);

    // Puts the id in front of the kind's watched list unless it is there (or empty).
    QCoro::Task<bool> watched(ContentsType type, QString id);
    // Adds the id to the kind's favourites, or removes it when present.
    QCoro::Task<bool> liked(ContentsType type, QString id);
    // Puts "key-fraction" in front of the resume list, replacing the key's older entry; an
    // empty key is not listed.
    QCoro::Task<bool> saveToContinueWatching(ContentsType type, QString key, double fraction);
    QCoro::Task<bool> removeFromContinueWatching(QString movieId);

    QColor getSubtitleColor(bool background) const;
    double getSubtitleSize() const;
    bool getSubtitleEnabled() const;
    int getPicturePostion() const;

    // A resume entry's key (before its first "-") and fraction text (after its last "-").
    static QString resumeKey(const QString& entry);

private:
    bool updateList(const store_keys::PlaylistList& key,
                    const std::function<void(QStringList&)>& change);

    StorageRepository& m_storage;
};

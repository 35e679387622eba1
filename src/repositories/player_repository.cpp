#include "player_repository.h"

#include "shared/app_globals.h"
#include "shared/store_keys.h"
#include "storage_repository.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

PlayerRepository::PlayerRepository(StorageRepository& storage)
    : m_storage(storage) {}

QString PlayerRepository::getPlayUrl(const QString& kind, const QString& streamId,
                                     const QString& extension) {
    const PlaylistSession& g = appGlobals().session();
    const QString ext = kind == QLatin1String("live") ? QStringLiteral("ts") : extension;
    // The parts are joined without escaping, so user name and password must already be fit for a
    // URL path.
    return g.xtreamServer + QLatin1Char('/') + kind + QLatin1Char('/') + g.xtreamUsername +
           QLatin1Char('/') + g.xtreamPassword + QLatin1Char('/') + streamId + QLatin1Char('.') +
           ext;
}

QString PlayerRepository::getProgramPlayUrl(const QString& streamId, const ProgramModel& program) {
    const PlaylistSession& g = appGlobals().session();
    const qint64 startMs = program.startTime * 1000;
    const qint64 stopMs = program.stopTime * 1000;
    // The programme times are multiplied up from seconds, and the offset is taken off before
    // formatting in this machine's local time. With an offset of 3600, a start at 20:00 local time
    // is sent as 19:00.
    const QString start = QDateTime::fromMSecsSinceEpoch(startMs - g.serverTimeOffset * 1000)
                              .toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
    // Whole minutes, with the remainder dropped: 20:00 to 21:30 gives 90.
    const qint64 minutes = (stopMs - startMs) / 60000;
    return g.xtreamServer + QStringLiteral("/streaming/timeshift.php?username=") +
           g.xtreamUsername + QStringLiteral("&password=") + g.xtreamPassword +
           QStringLiteral("&stream=") + streamId + QStringLiteral("&start=") + start +
           QStringLiteral("&duration=") + QString::number(minutes);
}

// "512-0.42" gives "512"; an entry without "-" is returned whole.
QString PlayerRepository::resumeKey(const QString& entry) {
    return entry.section(QLatin1Char('-'), 0, 0);
}

bool PlayerRepository::updateList(const store_keys::PlaylistList& key,
                                  const std::function<void(QStringList&)>& change) {
    if (key.name.isEmpty() || !m_storage.hasDataStore())
        return false;
    try {
        QStringList list = m_storage.get(key);
        change(list);
        m_storage.set(key, list);
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcStore) << "list" << key.name << "not updated:" << e.what();
        return false;
    }
}

QCoro::Task<bool> PlayerRepository::watched(ContentsType type, QString id) {
    // An item without an id (an address played from the command line) is no list entry.
    if (id.isEmpty())
        co_return false;
    co_return updateList(store_keys::watched(type), [&id](QStringList& list) {
        if (!list.contains(id))
            list.prepend(id);
    });
}

QCoro::Task<bool> PlayerRepository::liked(ContentsType type, QString id) {
    co_return updateList(store_keys::favorites(type), [&id](QStringList& list) {
        if (!list.removeOne(id))
            list.append(id);
    });
}

QCoro::Task<bool> PlayerRepository::saveToContinueWatching(ContentsType type, QString key,
                                                           double fraction) {
    if (key.isEmpty())
        co_return false;
    // Four decimals: two put a two-hour film's position up to 36 s off.
    const QString entry = key + QLatin1Char('-') + QString::number(fraction, 'f', 4);
    co_return updateList(store_keys::continueWatch(type), [&](QStringList& list) {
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
    co_return updateList(store_keys::continueWatch(ContentsType::movie),
                         [&movieId](QStringList& list) {
                             for (qsizetype i = 0; i < list.size(); ++i) {
                                 if (resumeKey(list.at(i)) == movieId) {
                                     list.removeAt(i);
                                     break;
                                 }
                             }
                         });
}

QColor PlayerRepository::getSubtitleColor(bool background) const {
    return QColor::fromRgba(QRgb(m_storage.get(background ? store_keys::SUBTITLE_BACKGROUND_COLOR
                                                          : store_keys::SUBTITLE_COLOR)));
}

double PlayerRepository::getSubtitleSize() const {
    return m_storage.get(store_keys::SUBTITLE_SIZE);
}

bool PlayerRepository::getSubtitleEnabled() const {
    return m_storage.get(store_keys::SUBTITLE_ENABLED);
}

int PlayerRepository::getPicturePostion() const {
    return m_storage.get(store_keys::PIP_POSITION);
}

#include "fuzz_targets.h"

#include "models/xtream_records.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// One core store on disk and an in-memory playlist store for the whole run.
StorageRepository& stores() {
    static QTemporaryDir folder;
    static std::unique_ptr<StorageRepository> storage = [] {
        appGlobals().device.localDataPath = folder.path();
        auto s = std::make_unique<StorageRepository>();
        fuzzCheck(QCoro::waitFor(s->initCoreStorage()), "the core store opens");
        s->useDataStorageInMemory(QStringLiteral("fuzz"));
        return s;
    }();
    return *storage;
}

// The ids of a stored comma list: empty entries are part of the stored form, and every
// reader skips them.
QStringList ids(QStringList list) {
    list.removeAll(QString());
    return list;
}

} // namespace

// Values read back from the stores, as another program or a damaged file may have left
// them: the first byte picks the kind, the rest is stored as every list of that kind and as
// the player settings, which are then read and changed the way the player does.
int fuzzStore(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    constexpr ContentsType kinds[] = {ContentsType::movie, ContentsType::series,
                                      ContentsType::channel};
    const ContentsType type = kinds[data[0] % 3];
    const QByteArray value(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    StorageRepository& storage = stores();
    const QString watchedKey = store_keys::watched(type).name;
    const QString favoritesKey = store_keys::favorites(type).name;
    const QString resumeKey = store_keys::continueWatch(type).name;
    for (const QString& key :
         {watchedKey, favoritesKey, resumeKey, QString(store_keys::locked(type).name)})
        storage.saveBytesData(key, value);
    for (const char* key : {"subtitle-color", "subtitle-background-color", "subtitle-size",
                            "subtitle-enabled", "pip-position"})
        storage.saveCoreData(QLatin1String(key), QString::fromUtf8(value));
    storage.getLockedCategories(type);

    PlayerRepository player(storage);
    player.getSubtitleColor(true);
    player.getSubtitleColor(false);
    player.getSubtitleSize();
    player.getSubtitleEnabled();
    player.getPicturePostion();

    const QString id = QStringLiteral("42");
    const QStringList watched = ids(storage.getWatchedContents(type));
    QCoro::waitFor(player.watched(type, id));
    fuzzCheck(ids(storage.getWatchedContents(type)) ==
                  (watched.contains(id) ? watched : QStringList{id} + watched),
              "a watched item is put in front once");

    const QStringList favorites = ids(storage.getFavoriteContents(type));
    QCoro::waitFor(player.liked(type, id));
    const QStringList liked = ids(storage.getFavoriteContents(type));
    // A damaged list may hold the id twice; one toggle then removes one of them.
    if (favorites.count(id) <= 1)
        fuzzCheck(liked.contains(id) != favorites.contains(id), "liking toggles a favourite");

    QCoro::waitFor(player.saveToContinueWatching(type, id, 0.25));
    const QStringList resumed = storage.getListData(resumeKey);
    fuzzCheck(resumed.first() == QLatin1String("42-0.2500"), "a resume position is put in front");
    fuzzCheck(xtream_records::resumeFraction(resumed, id) == 0.25, "a resume position reads back");
    if (type == ContentsType::movie) {
        QCoro::waitFor(player.removeFromContinueWatching(id));
        fuzzCheck(ids(storage.getListData(resumeKey)) == ids(resumed.mid(1)),
                  "removing a resume position removes only it");
    }
    return 0;
}

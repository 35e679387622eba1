#include "storage_repository.h"

#include "shared/app_constants.h"
#include "shared/app_globals.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

StorageRepository::StorageRepository() {
    m_flushWaits.setMaxThreadCount(1);
}

StorageRepository::~StorageRepository() {
    // The writers outlive this object only by the members' destruction; nothing may reach it
    // from there.
    if (m_coreStore)
        m_coreStore->setWriteObserver({});
    for (const auto& store : std::as_const(m_dataStores))
        store->setWriteObserver({});
    flush();
}

void StorageRepository::watchWrites(KeyValueStore& store) {
    const QString folder =
        store.isInMemory() ? storeFolder() : QFileInfo(store.filePath()).absolutePath();
    // Runs on the store's writer thread: hand the report to this object's thread.
    store.setWriteObserver([this, folder](const QString& error) {
        QMetaObject::invokeMethod(
            this,
            [this, folder, error] {
                if (error.isEmpty())
                    emit unsavedWritten();
                else
                    emit writeFailed(folder, error);
            },
            Qt::QueuedConnection);
    });
}

QCoro::Task<bool> StorageRepository::savedIn(std::shared_ptr<KeyValueStore> store, QString key) {
    if (!store)
        co_return false;
    QFuture<void> flushing = QtConcurrent::run(&m_flushWaits, [store] { store->flush(); });
    co_await flushing;
    co_return key.isEmpty() ? !store->hasUnsavedWrites() : !store->isUnsaved(key);
}

QCoro::Task<bool> StorageRepository::coreSaved(QString key) {
    return savedIn(m_coreStore, std::move(key));
}

QCoro::Task<bool> StorageRepository::dataSaved(QString key) {
    return savedIn(m_dataStore, std::move(key));
}

QString StorageRepository::storeFolder() {
    return appGlobals().device.localDataPath;
}

QString StorageRepository::setBoxName(const QString& playlistId) {
    // Id "7" gives "tam-7". The prefix also keeps a playlist's store from ever taking the core
    // store's name.
    return QStringLiteral("tam-") + playlistId;
}

namespace {

using OpenResult = std::pair<std::shared_ptr<KeyValueStore>, QString>;

// Reading every row of a large store takes long enough to stall the interface.
QFuture<OpenResult> openInBackground(const QString& folder, const QString& name) {
    // Folder and name are captured by copy, because the references may be gone by the time the
    // worker runs. The reason travels back with the store, so the worker never touches
    // m_lastError.
    return QtConcurrent::run([folder, name]() {
        QString error;
        std::shared_ptr<KeyValueStore> store = KeyValueStore::open(folder, name, &error);
        return OpenResult(store, error);
    });
}

} // namespace

// The name is taken by value so that it lives in the coroutine's frame across the suspension.
QCoro::Task<std::shared_ptr<KeyValueStore>> StorageRepository::openStore(QString name) {
    // Named, not a temporary of the co_await expression: GCC 12 destroys such temporaries
    // (and the lambda's captured copies) twice.
    QFuture<OpenResult> opening = openInBackground(storeFolder(), name);
    const OpenResult result = co_await opening;
    // Assigned after each open, successful or not, so an earlier reason does not linger.
    m_lastError = result.second;
    co_return result.first;
}

QCoro::Task<bool> StorageRepository::initCoreStorage() {
    auto store = co_await openStore(AppConstants::CORE_STORE_NAME);
    if (!store)
        co_return false;
    // A value that is not text cannot be read. Where a default serves as well it is read as
    // absent; elsewhere the start stops here with the reason rather than at the first read.
    static const QStringList optionalKeys = {store_keys::LANGUAGE_CODE.name,
                                             store_keys::RECENT_PLAYLIST_ID.name};
    for (const QString& key : store->unreadableKeys()) {
        if (optionalKeys.contains(key)) {
            qCWarning(lcStore).noquote() << "ignoring the stored value of" << key << "in"
                                         << store->filePath() << "because it is not text";
            store->ignoreUnreadable(key);
            continue;
        }
        m_lastError = QStringLiteral("cannot use store %1: the value of \"%2\" is not text")
                          .arg(store->filePath(), key);
        co_return false;
    }
    watchWrites(*store);
    m_coreStore = std::move(store);
    co_return true;
}

QCoro::Task<bool> StorageRepository::initDataStroage(const QString& playlistId) {
    const QString name = setBoxName(playlistId);
    if (!KeyValueStore::isValidName(name) || playlistId.isEmpty()) {
        m_lastError = QStringLiteral("playlist id \"%1\" cannot name a store").arg(playlistId);
        co_return false;
    }
    if (auto open = m_dataStores.value(name)) {
        m_dataStore = open;
        co_return true;
    }
    auto store = co_await openStore(name);
    if (!store)
        co_return false;
    // A second selection of the same playlist may have finished opening meanwhile.
    auto& slot = m_dataStores[name];
    if (!slot) {
        watchWrites(*store);
        slot = store;
    }
    m_dataStore = slot;
    co_return true;
}

void StorageRepository::useDataStorageInMemory(const QString& playlistId) {
    const QString name = setBoxName(playlistId);
    auto& slot = m_dataStores[name];
    if (!slot) {
        slot = KeyValueStore::openInMemory(name);
        watchWrites(*slot);
    }
    m_dataStore = slot;
}

bool StorageRepository::isDataStoreInMemory() const {
    return m_dataStore && m_dataStore->isInMemory();
}

void StorageRepository::closeDataStorage(const QString& playlistId) {
    const QString name = setBoxName(playlistId);
    auto store = m_dataStores.take(name);
    // Closing another playlist leaves the current selection alone.
    if (store && store == m_dataStore)
        m_dataStore.reset();
}

QString StorageRepository::getCoreData(const QString& key, const QString& defaultVal) const {
    if (!m_coreStore)
        return defaultVal;
    return m_coreStore->value(key).value_or(defaultVal);
}

void StorageRepository::saveCoreData(const QString& key, const QString& value) {
    if (!m_coreStore) {
        qCWarning(lcStore) << "core store written before it was opened:" << key;
        return;
    }
    m_coreStore->setValue(key, value);
}

QString StorageRepository::getStringData(const QString& key) const {
    if (!m_dataStore)
        return {};
    return m_dataStore->value(key).value_or(QString());
}

void StorageRepository::saveStringData(const QString& key, const QString& value) {
    if (!m_dataStore) {
        qCWarning(lcStore) << "no playlist store is open; dropped write of" << key;
        return;
    }
    m_dataStore->setValue(key, value);
}

QByteArray StorageRepository::getBytesData(const QString& key) const {
    if (!m_dataStore)
        return {};
    return m_dataStore->bytes(key).value_or(QByteArray());
}

void StorageRepository::saveBytesData(const QString& key, const QByteArray& utf8) {
    if (!m_dataStore) {
        qCWarning(lcStore) << "no playlist store is open; dropped write of" << key;
        return;
    }
    m_dataStore->setBytes(key, utf8);
}

void StorageRepository::saveListData(const QString& key, const QStringList& items) {
    // Items must not contain a comma: "a,b" would be read back as two items.
    saveStringData(key, items.join(QLatin1Char(',')));
}

QStringList StorageRepository::getListData(const QString& key) const {
    // A missing or empty value gives a list holding one empty string here, unlike typedList().
    return getStringData(key).split(QLatin1Char(','));
}

QString StorageRepository::get(const store_keys::CoreText& key) const {
    const QString value = getCoreData(key.name);
    return value.isEmpty() ? QString(key.fallback) : value;
}

void StorageRepository::set(const store_keys::CoreText& key, const QString& value) {
    saveCoreData(key.name, value);
}

bool StorageRepository::get(const store_keys::CoreFlag& key) const {
    const std::optional<QString> value =
        m_coreStore ? m_coreStore->value(key.name) : std::optional<QString>();
    if (!value)
        return key.whenAbsent;
    if (value->isEmpty())
        return key.whenEmpty;
    return *value == QLatin1String("1");
}

void StorageRepository::set(const store_keys::CoreFlag& key, bool value) {
    saveCoreData(key.name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int StorageRepository::get(const store_keys::CoreNumber& key) const {
    bool ok = false;
    const int value = getCoreData(key.name).toInt(&ok);
    return ok ? value : key.fallback;
}

void StorageRepository::set(const store_keys::CoreNumber& key, int value) {
    saveCoreData(key.name, QString::number(value));
}

double StorageRepository::get(const store_keys::CoreReal& key) const {
    bool ok = false;
    const double value = getCoreData(key.name).toDouble(&ok);
    return ok ? value : key.fallback;
}

void StorageRepository::set(const store_keys::CoreReal& key, double value) {
    saveCoreData(key.name, store_keys::realText(value));
}

quint32 StorageRepository::get(const store_keys::CoreColor& key) const {
    bool ok = false;
    const qint64 argb = getCoreData(key.name).toLongLong(&ok);
    return ok ? quint32(argb) : key.fallback;
}

void StorageRepository::set(const store_keys::CoreColor& key, quint32 argb) {
    saveCoreData(key.name, QString::number(argb));
}

QString StorageRepository::get(const store_keys::PlaylistText& key) const {
    return getStringData(key.name);
}

void StorageRepository::set(const store_keys::PlaylistText& key, const QString& value) {
    saveStringData(key.name, value);
}

QByteArray StorageRepository::bytes(const store_keys::PlaylistText& key) const {
    return getBytesData(key.name);
}

void StorageRepository::setBytes(const store_keys::PlaylistText& key, const QByteArray& utf8) {
    saveBytesData(key.name, utf8);
}

QStringList StorageRepository::get(const store_keys::PlaylistList& key) const {
    return getListData(key.name);
}

QStringList StorageRepository::items(const store_keys::PlaylistList& key) const {
    if (key.name.isEmpty())
        return {};
    const QString value = getStringData(key.name);
    if (value.isEmpty())
        return {};
    return value.split(QLatin1Char(','));
}

void StorageRepository::set(const store_keys::PlaylistList& key, const QStringList& items) {
    saveListData(key.name, items);
}

QStringList StorageRepository::getLockedCategories(ContentsType type) const {
    return items(store_keys::locked(type));
}

QStringList StorageRepository::getWatchedContents(ContentsType type) const {
    return items(store_keys::watched(type));
}

QStringList StorageRepository::getFavoriteContents(ContentsType type) const {
    return items(store_keys::favorites(type));
}

void StorageRepository::flush() {
    if (m_coreStore)
        m_coreStore->flush();
    // Covers playlists selected earlier in this run too, as their stores stay in the table.
    for (const auto& store : std::as_const(m_dataStores))
        store->flush();
}

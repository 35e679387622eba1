#pragma once

#include "models/contents_type.h"
#include "repositories/key_value_store.h"
#include "shared/store_keys.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <qcoro/qcorotask.h>

#include <memory>

// The program's only persistence: the core store (device identity, playlists, settings) and
// one data store per playlist (cached content, history, favourites, locks, orderings).
// A write that fails (disk full) keeps its value in memory for the run, is written again with
// the next write, and is reported through writeFailed.
class StorageRepository : public QObject {
    Q_OBJECT
public:
    StorageRepository();
    ~StorageRepository() override;

    // Opens the core store in the local data folder. False with lastError() on failure.
    QCoro::Task<bool> initCoreStorage();
    // Opens (or reuses) the playlist's store and makes it current. Earlier ones stay open.
    QCoro::Task<bool> initDataStroage(const QString& playlistId);
    // Makes a store held in memory the playlist's store for this run, for a playlist whose
    // file cannot be used; the file is left as it is.
    void useDataStorageInMemory(const QString& playlistId);
    bool isDataStoreInMemory() const;
    // Forgets a data store (the playlist was deleted) without clearing its file.
    void closeDataStorage(const QString& playlistId);

    static QString setBoxName(const QString& playlistId);

    // Typed reads and writes of the keys in shared/store_keys.h; the default comes with the
    // key. Reads on a store that is not open give the default; writes on it are dropped.
    QString get(const store_keys::CoreText& key) const;
    void set(const store_keys::CoreText& key, const QString& value);
    bool get(const store_keys::CoreFlag& key) const;
    void set(const store_keys::CoreFlag& key, bool value);
    int get(const store_keys::CoreNumber& key) const;
    void set(const store_keys::CoreNumber& key, int value);
    double get(const store_keys::CoreReal& key) const;
    void set(const store_keys::CoreReal& key, double value);
    quint32 get(const store_keys::CoreColor& key) const;
    void set(const store_keys::CoreColor& key, quint32 argb);
    QString get(const store_keys::PlaylistText& key) const;
    void set(const store_keys::PlaylistText& key, const QString& value);
    QByteArray bytes(const store_keys::PlaylistText& key) const;
    void setBytes(const store_keys::PlaylistText& key, const QByteArray& utf8);
    // Split as stored: an empty value gives one empty item.
    QStringList get(const store_keys::PlaylistList& key) const;
    // Without the empty value's item: an empty value gives an empty list.
    QStringList items(const store_keys::PlaylistList& key) const;
    void set(const store_keys::PlaylistList& key, const QStringList& items);

    // By key text, for keys outside the table's types and for the stored form itself.
    QString getCoreData(const QString& key, const QString& defaultVal = QString()) const;
    void saveCoreData(const QString& key, const QString& value);

    QString getStringData(const QString& key) const;
    void saveStringData(const QString& key, const QString& value);
    void saveListData(const QString& key, const QStringList& items);
    // A data-store value as UTF-8, without conversion (big cached texts).
    QByteArray getBytesData(const QString& key) const;
    void saveBytesData(const QString& key, const QByteArray& utf8);
    QStringList getListData(const QString& key) const;

    QStringList getLockedCategories(ContentsType type) const;
    QStringList getWatchedContents(ContentsType type) const;
    QStringList getFavoriteContents(ContentsType type) const;

    bool isCoreOpen() const { return m_coreStore != nullptr; }
    bool hasDataStore() const { return m_dataStore != nullptr; }
    QString lastError() const { return m_lastError; }

    // Waits until every write made so far is on disk; called on exit.
    void flush();
    // Wait until the writes made so far to the core store / the current playlist's store
    // have been tried; true when the key's value (with an empty key: every value of that
    // store) is on disk.
    QCoro::Task<bool> coreSaved(QString key);
    QCoro::Task<bool> dataSaved(QString key);

    // For start-up and tests: the folder both kinds of store live in.
    static QString storeFolder();

signals:
    // A write to a store in `folder` failed for `reason`.
    void writeFailed(const QString& folder, const QString& reason);
    // Every value kept from earlier failures is on disk now.
    void unsavedWritten();

private:
    QCoro::Task<bool> savedIn(std::shared_ptr<KeyValueStore> store, QString key);
    void watchWrites(KeyValueStore& store);
    QCoro::Task<std::shared_ptr<KeyValueStore>> openStore(QString name);

    std::shared_ptr<KeyValueStore> m_coreStore;
    std::shared_ptr<KeyValueStore> m_dataStore;
    QHash<QString, std::shared_ptr<KeyValueStore>> m_dataStores;
    QString m_lastError;
    // One thread: waits end in the order they were asked for, so that confirmations of two
    // quick changes come in the order of the changes. Last, so that it goes first.
    QThreadPool m_flushWaits;
};

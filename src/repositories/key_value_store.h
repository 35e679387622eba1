#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

struct sqlite3;

// Raised by a read whose stored value is not text (written by something other than this program).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A named persistent text map kept in one SQLite file. Every row is held in memory; reads
// never touch the disk. Writes update memory at once and are applied in order by a writer
// thread that batches bursts into one transaction.
class KeyValueStore {
public:
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating on first use) the store `name` in `folder`. Blocking: run it off the UI
    // thread. On failure returns null and sets `error` to a sentence naming the file.
    static std::unique_ptr<KeyValueStore> open(const QString& folder, const QString& name,
                                               QString* error);
    // A store held in memory only, for a run in which its file cannot be used.
    static std::unique_ptr<KeyValueStore> openInMemory(const QString& name);
    // A name is usable when it cannot leave the folder: no separators, no "..", no NUL.
    static bool isValidName(const QString& name);
    static QString fileName(const QString& name);

    QString name() const { return m_name; }
    // Empty for a store held in memory.
    QString filePath() const { return m_path; }
    bool isInMemory() const { return m_path.isEmpty(); }

    bool contains(const QString& key) const;
    // The value, or nothing when absent. Throws StoreError when the stored value is not text.
    std::optional<QString> value(const QString& key) const;
    void setValue(const QString& key, const QString& value);
    // The same values as UTF-8, as they are held: big texts (a playlist, a panel's list) are
    // kept once, in their compact form, and handed over without conversion.
    std::optional<QByteArray> bytes(const QString& key) const;
    void setBytes(const QString& key, const QByteArray& utf8);
    QStringList keys() const;
    // Keys whose stored value is not text (reading them throws), and a way to read one as
    // absent instead; the stored value stays until the key is written.
    QStringList unreadableKeys() const;
    void ignoreUnreadable(const QString& key);

    // Blocks until every write made so far is on disk (or has failed).
    void flush();
    // The last write failure (disk full, I/O error); empty once nothing waits to be written
    // again.
    QString lastWriteError() const;
    // Values whose write failed stay in memory and are written again with the next write (and
    // once more when the store closes). True while the key's value is such a one.
    bool isUnsaved(const QString& key) const;
    bool hasUnsavedWrites() const;
    // Called on the writer thread after a batch: with the reason when it failed, with an empty
    // text when the values kept from earlier failures reached the disk.
    using WriteObserver = std::function<void(const QString& error)>;
    void setWriteObserver(WriteObserver observer);

private:
    KeyValueStore(QString name, QString path, sqlite3* db);
    using Batch = std::deque<std::pair<QString, QByteArray>>;
    void writerLoop();
    bool writeBatch(const Batch& batch, QString* error);
    // Writes the batch; when that fails, each key on its own, so that one value too big for
    // the disk does not hold back the others. The keys that could not be written.
    QHash<QString, QByteArray> writeOrKeepFailed(const Batch& batch, QString* error);

    const QString m_name;
    const QString m_path;
    sqlite3* m_db = nullptr;

    // UI-thread side.
    QHash<QString, QByteArray> m_values; // UTF-8
    QSet<QString> m_nonText;

    // Shared with the writer thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    Batch m_pending;
    // Failed writes, latest value per key, waiting for the next write.
    QHash<QString, QByteArray> m_unsaved;
    bool m_writing = false;
    bool m_stop = false;
    QString m_lastWriteError;
    WriteObserver m_observer;
    std::thread m_writer;
};

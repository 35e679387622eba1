#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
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
    // The last write failure (disk full, I/O error), empty while all writes succeeded.
    QString lastWriteError() const;

private:
    KeyValueStore(QString name, QString path, sqlite3* db);
    void writerLoop();
    bool writeBatch(const std::deque<std::pair<QString, QByteArray>>& batch, QString* error);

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
    std::deque<std::pair<QString, QByteArray>> m_pending;
    bool m_writing = false;
    bool m_stop = false;
    QString m_lastWriteError;
    std::thread m_writer;
};

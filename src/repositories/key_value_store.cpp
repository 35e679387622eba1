#include "key_value_store.h"

#include "platform/private_files.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcStore, "velmora.store")

namespace {

// Marks a database file as one of ours, so that a foreign SQLite file is never taken over.
constexpr int kApplicationId = 0x564C4D52;

QString sqliteError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool exec(sqlite3* db, const char* sql, QString* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // `error` may be null, as in the rollbacks, where the first failure's text must not be
    // overwritten.
    if (error)
        *error = message ? QString::fromUtf8(message) : sqliteError(db);
    sqlite3_free(message);
    return false;
}

// Runs a single-value query; empty optional on failure.
std::optional<QString> queryText(sqlite3* db, const char* sql, QString* error) {
    // A row gives its first column and a query without rows an empty text; only an SQLite error
    // gives no value and fills `error`, which must not be null here.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        *error = sqliteError(db);
        return std::nullopt;
    }
    std::optional<QString> result;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    else if (rc == SQLITE_DONE)
        result = QString();
    else
        *error = sqliteError(db);
    // Finalizing frees the column's memory, so the text had to be copied into `result` before.
    sqlite3_finalize(stmt);
    return result;
}

// The primary key is what the ON CONFLICT clause in writeBatch() relies on. NOT NULL is spelled
// out because SQLite otherwise accepts null in a text primary key.
bool createTable(sqlite3* db, QString* error) {
    return exec(db,
                "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT)",
                error);
}

} // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory(const QString& name) {
    sqlite3* db = nullptr;
    QString reason;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
            SQLITE_OK ||
        !createTable(db, &reason)) {
        // Only a failed allocation gets here; without memory nothing else would work either.
        qFatal("in-memory store %s: %s", qPrintable(name),
               db ? sqlite3_errmsg(db) : "out of memory");
    }
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(name, QString(), db));
    // The thread holds a plain pointer, which stays valid when the unique_ptr moves, because the
    // object itself does not; the destructor joins the thread before the object goes.
    store->m_writer = std::thread([s = store.get()] { s->writerLoop(); });
    return store;
}

// The name becomes part of a path, so separators of both styles, colons and null characters are
// refused. ".." is refused anywhere, so "a..b" fails too.
bool KeyValueStore::isValidName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")) &&
           !name.contains(QChar(0)) && !name.contains(QLatin1Char(':'));
}

QString KeyValueStore::fileName(const QString& name) {
    return name + QStringLiteral(".db");
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const QString& folder, const QString& name,
                                                   QString* error) {
    QString reason;
    auto fail = [&](const QString& path, const QString& why) {
        if (error)
            *error = QStringLiteral("cannot open store %1: %2").arg(path, why);
        return nullptr;
    };
    if (!isValidName(name))
        return fail(QStringLiteral("\"%1\"").arg(name),
                    QStringLiteral("the name would leave the data folder"));

    const QString path = folder + QLatin1Char('/') + fileName(name);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(path, QStringLiteral("not a regular file"));
    // SQLite is opened below without its create flag, so a missing file must be made first.
    if (!info.exists() && !private_files::createPrivateFile(path, &reason))
        return fail(path, reason);

    sqlite3* db = nullptr;
    // SQLite expects file names in UTF-8, whatever the system's own encoding is.
    const QByteArray nativePath = path.toUtf8();
    if (sqlite3_open_v2(nativePath.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        reason = db ? sqliteError(db) : QStringLiteral("out of memory");
        // A failed open can still hand back a handle that must be closed, after its error text was
        // read; closing null does nothing.
        sqlite3_close_v2(db);
        return fail(path, reason);
    }
    // Needed only until the store object below owns the handle; after that its destructor does the
    // closing.
    auto closeAndFail = [&](const QString& why) {
        sqlite3_close_v2(db);
        return fail(path, why);
    };
    sqlite3_busy_timeout(db, 2000);
    // Error codes become more specific; the comparisons with SQLITE_OK, SQLITE_ROW and SQLITE_DONE
    // are not affected.
    sqlite3_extended_result_codes(db, 1);

    // The first read rolls back a journal left by a crash while the store was being created;
    // only after it does the page count tell a new store from a used one (the file size does
    // not: such a crash leaves a full first page behind).
    const auto pages = queryText(db, "PRAGMA page_count", &reason);
    if (!pages)
        return closeAndFail(QStringLiteral("not a valid store (%1)").arg(reason));
    const bool isNew = pages->toLongLong() == 0;

    if (!isNew) {
        // A damaged page is otherwise only noticed when a read reaches it.
        const auto check = queryText(db, "PRAGMA quick_check", &reason);
        if (!check)
            return closeAndFail(QStringLiteral("not a valid store (%1)").arg(reason));
        // quick_check reports damage as result text, not as an SQLite error, so a query that
        // succeeded still has to say "ok".
        if (*check != QLatin1String("ok"))
            return closeAndFail(QStringLiteral("the store is damaged (%1)").arg(*check));
        const auto appId = queryText(db, "PRAGMA application_id", &reason);
        if (!appId)
            return closeAndFail(QStringLiteral("not a valid store (%1)").arg(reason));
        // Tested before the journal mode and the table are set below, as those statements would
        // change a foreign file.
        if (appId->toInt() != kApplicationId)
            return closeAndFail(QStringLiteral("the file belongs to another program"));
    } else {
        // Written ahead of the table: if the program ends in between, the next open finds the id
        // and createTable() adds what is missing.
        const QByteArray setId = "PRAGMA application_id = " + QByteArray::number(kApplicationId);
        if (!exec(db, setId.constData(), &reason))
            return closeAndFail(reason);
    }
    // With WAL and NORMAL, a power cut may lose the latest commits but does not corrupt the
    // database.
    if (!exec(db, "PRAGMA journal_mode = WAL", &reason) ||
        !exec(db, "PRAGMA synchronous = NORMAL", &reason) || !createTable(db, &reason))
        return closeAndFail(reason);
    // SQLite gives -wal and -shm the main file's mode; tighten them all the same.
    for (const char* suffix : {"", "-wal", "-shm"})
        private_files::restrictFile(path + QLatin1String(suffix));

    std::unique_ptr<KeyValueStore> store(new KeyValueStore(name, path, db));
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &stmt, nullptr) != SQLITE_OK)
        return fail(path, sqliteError(db)); // the store's destructor closes the handle
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const QString key =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                              sqlite3_column_bytes(stmt, 0));
        // SQLite types each value, not the column, so a null or a blob can turn up here. The key
        // is remembered: contains() still finds it and bytes() throws for it.
        if (sqlite3_column_type(stmt, 1) != SQLITE_TEXT) {
            store->m_nonText.insert(key);
            continue;
        }
        // The length is asked for after the text, as SQLite requires, and keeps embedded null
        // characters. The bytes are copied because the next step invalidates them.
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        store->m_values.insert(key, QByteArray(text, sqlite3_column_bytes(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    // A loop ended by an error has read only part of the rows, which must not pass for the whole
    // store.
    if (rc != SQLITE_DONE)
        return fail(path, sqliteError(db));

    // Started last, so that the writer never uses the handle while the rows are still loading.
    store->m_writer = std::thread([s = store.get()] { s->writerLoop(); });
    return store;
}

KeyValueStore::KeyValueStore(QString name, QString path, sqlite3* db)
    : m_name(std::move(name))
    , m_path(std::move(path))
    , m_db(db) {}

KeyValueStore::~KeyValueStore() {
    {
        // Set under the lock so that the writer cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // There is no thread to join when open() gave up while loading.
    if (m_writer.joinable())
        m_writer.join();
    // Closed only after the join, since the writer first finishes whatever is still queued.
    sqlite3_close_v2(m_db);
}

bool KeyValueStore::contains(const QString& key) const {
    return m_values.contains(key) || m_nonText.contains(key);
}

std::optional<QString> KeyValueStore::value(const QString& key) const {
    const auto utf8 = bytes(key);
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}

// A text gives its bytes, an unknown key gives none, and a key whose stored value is not text
// throws StoreError.
std::optional<QByteArray> KeyValueStore::bytes(const QString& key) const {
    const auto it = m_values.constFind(key);
    if (it != m_values.constEnd())
        return *it;
    if (m_nonText.contains(key))
        throw StoreError(QStringLiteral("value of \"%1\" in store %2 is not text")
                             .arg(key, m_name)
                             .toStdString());
    return std::nullopt;
}

QStringList KeyValueStore::unreadableKeys() const {
    return m_nonText.values();
}

void KeyValueStore::ignoreUnreadable(const QString& key) {
    // The key now counts as absent in memory, but its row stays in the database and is found again
    // at the next open unless a new value replaces it.
    m_nonText.remove(key);
}

QStringList KeyValueStore::keys() const {
    QStringList result = m_values.keys();
    result += m_nonText.values();
    return result;
}

void KeyValueStore::setValue(const QString& key, const QString& value) {
    setBytes(key, value.toUtf8());
}

void KeyValueStore::setBytes(const QString& key, const QByteArray& value) {
    m_values.insert(key, value);
    // A new text also replaces an unreadable value, so the key must not stay in both collections.
    m_nonText.remove(key);
    {
        std::lock_guard lock(m_mutex);
        m_pending.emplace_back(key, value);
    }
    m_wake.notify_one();
}

void KeyValueStore::flush() {
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough, because the writer takes the entries out before writing them.
    // The wait also ends after a failed batch; lastWriteError() tells of that.
    m_idle.wait(lock, [this] { return m_pending.empty() && !m_writing; });
}

QString KeyValueStore::lastWriteError() const {
    std::lock_guard lock(m_mutex);
    return m_lastWriteError;
}

bool KeyValueStore::isUnsaved(const QString& key) const {
    std::lock_guard lock(m_mutex);
    return m_unsaved.contains(key);
}

bool KeyValueStore::hasUnsavedWrites() const {
    std::lock_guard lock(m_mutex);
    return !m_unsaved.isEmpty();
}

void KeyValueStore::setWriteObserver(WriteObserver observer) {
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

void KeyValueStore::writerLoop() {
    std::unique_lock lock(m_mutex);
    bool triedWhileStopping = false;
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_pending.empty(); });
        // Closing: one last try for what failed before, in case space was freed meanwhile.
        if (m_pending.empty() && (m_unsaved.isEmpty() || triedWhileStopping))
            return;
        triedWhileStopping = m_stop;
        // Earlier failures go first, so that a newer value of the same key wins.
        Batch batch;
        for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it)
            batch.emplace_back(it.key(), it.value());
        const bool retrying = !m_unsaved.isEmpty();
        m_unsaved.clear();
        std::move(m_pending.begin(), m_pending.end(), std::back_inserter(batch));
        m_pending.clear();
        m_writing = true;
        lock.unlock();
        QString error;
        const QHash<QString, QByteArray> failed = writeOrKeepFailed(batch, &error);
        lock.lock();
        m_writing = false;
        if (!failed.isEmpty()) {
            // Earlier data stays intact: every failed transaction was rolled back.
            m_unsaved.insert(failed);
            m_lastWriteError = error;
            qCWarning(lcStore) << "write to" << m_path << "failed:" << error;
            if (m_observer)
                m_observer(error);
        } else if (retrying) {
            m_lastWriteError.clear();
            if (m_observer)
                m_observer(QString());
        }
        if (m_pending.empty())
            m_idle.notify_all();
    }
}

QHash<QString, QByteArray> KeyValueStore::writeOrKeepFailed(const Batch& batch, QString* error) {
    if (writeBatch(batch, error))
        return {};
    QHash<QString, QByteArray> latest;
    for (const auto& [key, value] : batch)
        latest.insert(key, value);
    if (latest.size() == 1)
        return latest;
    QHash<QString, QByteArray> failed;
    for (auto it = latest.cbegin(); it != latest.cend(); ++it) {
        QString reason;
        if (!writeBatch({{it.key(), it.value()}}, &reason)) {
            failed.insert(it.key(), it.value());
            *error = reason;
        }
    }
    return failed;
}

bool KeyValueStore::writeBatch(const Batch& batch, QString* error) {
    if (!exec(m_db, "BEGIN IMMEDIATE", error))
        return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db,
                           "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        *error = sqliteError(m_db);
        exec(m_db, "ROLLBACK", nullptr);
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : batch) {
        const QByteArray k = key.toUtf8();
        const QByteArray& v = value;
        sqlite3_bind_text(stmt, 1, k.constData(), int(k.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, v.constData(), int(v.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            *error = sqliteError(m_db);
            ok = false;
            break;
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    if (ok && exec(m_db, "COMMIT", error))
        return true;
    exec(m_db, "ROLLBACK", nullptr);
    return false;
}

/*
 * Keeps devices and their playlists behind one SQLite connection, which open() sets up before any
 * other call and the destructor closes. Each query builds a local Statement, binds values in the
 * order of its question marks, steps it and copies the columns out before it is finalised.
 * playlistFrom() turns a row into the id that callers see, and playlistKey() turns such an id back
 * into the row to look for. Once the store is open, failed SQL and a missing row look alike to
 * callers: false, nullopt or a shorter list.
 */
#include "device_store.h"

#include <QDateTime>
#include <QFile>

#include <sqlite3.h>

// A prepared statement with bound parameters; finalised when it goes out of scope.
class DeviceStore::Statement {
public:
    // SQL that does not compile leaves the statement null. The methods here need not test for
    // that: binding to null only returns an error code, step() answers SQLITE_ERROR, and
    // finalising null does nothing.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    // SQLite counts parameters from 1, so the index is raised before use. SQLITE_TRANSIENT makes
    // SQLite copy the bytes, which it must because utf8 is gone when this returns.
    Statement& bind(const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(m_stmt, ++m_index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(qint64 value) {
        sqlite3_bind_int64(m_stmt, ++m_index, value);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    // Valid only after step() returned SQLITE_ROW; columns count from 0. The text is fetched
    // before its length because fetching may convert the value, and the length has to be that of
    // the UTF-8 form.
    QString text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(m_stmt, column));
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_index = 0;
};

namespace {

// The parameter is `auto` because Statement is private and a free function cannot name it. A demo
// row numbered 17 gets the id "0", an ordinary row 18 gets "18".
DeviceStore::Playlist playlistFrom(const auto& stmt) {
    // columns: id, is_demo, name, url, is_protected
    return {stmt.integer(1) ? QString::fromLatin1(DeviceStore::DEMO_ID)
                            : QString::number(stmt.integer(0)),
            stmt.text(2), stmt.text(3), stmt.integer(4) != 0};
}

// The row to change for a playlist id: the demo row for "0", else the row number.
bool playlistKey(const QString& playlistId, qint64* rowId, bool* demo) {
    *demo = playlistId == QLatin1String(DeviceStore::DEMO_ID);
    // *rowId stays as it was: the demo row is found by its device and is_demo, so callers must not
    // bind a number for it.
    if (*demo)
        return true;
    bool ok = false;
    *rowId = playlistId.toLongLong(&ok);
    // "12" gives row 12. "abc" and "-3" are refused, and so is "00", which is not the demo id but
    // still reads as 0.
    return ok && *rowId > 0;
}

} // namespace

DeviceStore::~DeviceStore() {
    // Closing needs every statement finalised first, which holds because each Statement is a local
    // of the method that uses it. Closing null, when open() was never called, does nothing.
    sqlite3_close(m_db);
}

bool DeviceStore::open(const QString& path, QString* error) {
    // The file holds parental PINs: private to the user from the start.
    if (!QFile::exists(path)) {
        // SQLite takes an empty file as a new database, so the permissions are set before it
        // writes anything. A file that already exists keeps the permissions it has. The handle
        // closes at the end of this block, before SQLite opens the path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
            *error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    // Without SQLITE_OPEN_CREATE a missing file is an error, so SQLite cannot create one with
    // default permissions. On failure m_db normally still holds a handle, which supplies the
    // message and is closed by the destructor.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        *error =
            QStringLiteral("cannot open %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    }
    // Set before the first statement, so that those below also wait up to two seconds for another
    // connection's lock.
    sqlite3_busy_timeout(m_db, 2000);
    // The chain stops at the first failure, so the message below belongs to that step. SQLite
    // keeps foreign_keys per connection, hence it is switched on at each open. AUTOINCREMENT never
    // hands out a deleted row's number again, so an old playlist id cannot come to mean a newer
    // playlist.
    const bool ready = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA foreign_keys=ON") &&
                       exec("CREATE TABLE IF NOT EXISTS devices("
                            " device_id TEXT PRIMARY KEY,"
                            " mac_address TEXT NOT NULL UNIQUE,"
                            " device_key TEXT NOT NULL,"
                            " parent_pin TEXT NOT NULL DEFAULT '',"
                            " parent_synced INTEGER NOT NULL DEFAULT 0,"
                            " app_type TEXT NOT NULL DEFAULT '',"
                            " version TEXT NOT NULL DEFAULT '',"
                            " created_at INTEGER NOT NULL)") &&
                       exec("CREATE TABLE IF NOT EXISTS playlists("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " device_id TEXT NOT NULL REFERENCES devices(device_id)"
                            "  ON DELETE CASCADE,"
                            " is_demo INTEGER NOT NULL DEFAULT 0,"
                            " name TEXT NOT NULL,"
                            " url TEXT NOT NULL,"
                            " is_protected INTEGER NOT NULL DEFAULT 0)");
    if (!ready)
        *error = QStringLiteral("cannot prepare %1: %2")
                     .arg(path, QString::fromUtf8(sqlite3_errmsg(m_db)));
    return ready;
}

bool DeviceStore::exec(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The SQL must select the five columns in the order of Device's fields, since they are read by
// position.
std::optional<DeviceStore::Device> DeviceStore::deviceWhere(const char* sql, const QString& value) {
    Statement stmt(m_db, sql);
    stmt.bind(value);
    if (stmt.step() != SQLITE_ROW)
        return std::nullopt;
    return Device{stmt.text(0), stmt.text(1), stmt.text(2), stmt.text(3), stmt.integer(4) != 0};
}

std::optional<DeviceStore::Device> DeviceStore::deviceById(const QString& deviceId) {
    return deviceWhere("SELECT device_id, mac_address, device_key, parent_pin, parent_synced"
                       " FROM devices WHERE device_id = ?",
                       deviceId);
}

// newMacAddress() writes lower-case hex, so " 02:AB:00:00:00:01 " typed by hand is trimmed and
// lowered to match the stored text.
std::optional<DeviceStore::Device> DeviceStore::deviceByMac(const QString& macAddress) {
    return deviceWhere("SELECT device_id, mac_address, device_key, parent_pin, parent_synced"
                       " FROM devices WHERE mac_address = ?",
                       macAddress.trimmed().toLower());
}

QString DeviceStore::newMacAddress() {
    std::uniform_int_distribution<int> byte(0, 255);
    QStringList parts;
    for (int i = 0; i < 6; ++i) {
        int b = byte(m_random);
        // For example 0xff becomes 0xfe and 0x01 becomes 0x02.
        if (i == 0)
            b = (b & 0xfc) | 0x02; // locally administered, unicast
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return parts.join(QLatin1Char(':'));
}

// Six digits with leading zeros: 42 becomes "000042". It is kept as text so that the zeros
// survive.
QString DeviceStore::newDeviceKey() {
    return QStringLiteral("%1").arg(std::uniform_int_distribution<int>(0, 999999)(m_random), 6, 10,
                                    QLatin1Char('0'));
}

std::optional<DeviceStore::Device> DeviceStore::registerDevice(const QString& deviceId,
                                                               const QString& appType,
                                                               const QString& version,
                                                               const QList<Playlist>& demo) {
    // The record read before the update can be returned as it is, because Device carries neither
    // of the two columns being changed.
    if (auto known = deviceById(deviceId)) {
        Statement update(m_db, "UPDATE devices SET app_type = ?, version = ? WHERE device_id = ?");
        update.bind(appType).bind(version).bind(deviceId).step();
        return known;
    }
    // The device and its playlists are stored together or not at all. IMMEDIATE takes the write
    // lock here instead of at the first insert.
    if (!exec("BEGIN IMMEDIATE"))
        return std::nullopt;
    bool ok = false;
    // A failed insert undoes only itself and leaves the transaction open, so the next round can
    // try again with a new address and key. After 16 failures everything is rolled back.
    for (int attempt = 0; attempt < 16 && !ok; ++attempt) { // a MAC address already given out
        Statement insert(m_db, "INSERT INTO devices(device_id, mac_address, device_key, app_type,"
                               " version, created_at) VALUES(?, ?, ?, ?, ?, ?)");
        insert.bind(deviceId)
            .bind(newMacAddress())
            .bind(newDeviceKey())
            .bind(appType)
            .bind(version)
            .bind(QDateTime::currentSecsSinceEpoch());
        ok = insert.step() == SQLITE_DONE;
    }
    // Runs after the device insert because each playlist row refers to the device row, and stops
    // at the first failure.
    for (qsizetype i = 0; ok && i < demo.size(); ++i) {
        Statement insert(m_db, "INSERT INTO playlists(device_id, is_demo, name, url, is_protected)"
                               " VALUES(?, ?, ?, ?, ?)");
        insert.bind(deviceId)
            .bind(qint64(demo[i].id == QLatin1String(DEMO_ID)))
            .bind(demo[i].name)
            .bind(demo[i].url)
            .bind(qint64(demo[i].isProtected));
        ok = insert.step() == SQLITE_DONE;
    }
    exec(ok ? "COMMIT" : "ROLLBACK");
    return ok ? deviceById(deviceId) : std::nullopt;
}

// An UPDATE that matches no row still ends in SQLITE_DONE, so the change count is what tells an
// unknown device from a stored PIN.
bool DeviceStore::setParentPin(const QString& deviceId, const QString& pin) {
    Statement stmt(m_db,
                   "UPDATE devices SET parent_pin = ?, parent_synced = 1 WHERE device_id = ?");
    stmt.bind(pin).bind(deviceId);
    return stmt.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

// The demo playlist comes first, then the others in the order they were added.
QList<DeviceStore::Playlist> DeviceStore::playlists(const QString& deviceId) {
    Statement stmt(m_db, "SELECT id, is_demo, name, url, is_protected FROM playlists"
                         " WHERE device_id = ? ORDER BY is_demo DESC, id");
    stmt.bind(deviceId);
    QList<Playlist> list;
    while (stmt.step() == SQLITE_ROW)
        list.append(playlistFrom(stmt));
    return list;
}

std::optional<DeviceStore::Playlist> DeviceStore::playlist(const QString& deviceId,
                                                           const QString& playlistId) {
    qint64 rowId = 0;
    bool demo = false;
    if (!playlistKey(playlistId, &rowId, &demo))
        return std::nullopt;
    // The device is part of both conditions, so another device's playlist number finds nothing. A
    // demo row answers only to "0", not to its own row number.
    Statement stmt(m_db, demo ? "SELECT id, is_demo, name, url, is_protected FROM playlists"
                                " WHERE device_id = ? AND is_demo = 1 ORDER BY id LIMIT 1"
                              : "SELECT id, is_demo, name, url, is_protected FROM playlists"
                                " WHERE device_id = ? AND is_demo = 0 AND id = ?");
    stmt.bind(deviceId);
    if (!demo)
        stmt.bind(rowId);
    if (stmt.step() != SQLITE_ROW)
        return std::nullopt;
    return playlistFrom(stmt);
}

std::optional<DeviceStore::Playlist>
DeviceStore::savePlaylist(const QString& deviceId, const QString& playlistId, const QString& name,
                          const QString& url, std::optional<bool> isProtected) {
    // A new playlist is unprotected unless the caller says otherwise. Name and URL are stored
    // unchecked, so callers validate them first.
    if (playlistId.isEmpty()) {
        Statement insert(m_db, "INSERT INTO playlists(device_id, is_demo, name, url, is_protected)"
                               " VALUES(?, 0, ?, ?, ?)");
        insert.bind(deviceId).bind(name).bind(url).bind(qint64(isProtected.value_or(false)));
        if (insert.step() != SQLITE_DONE)
            return std::nullopt;
        return playlist(deviceId, QString::number(sqlite3_last_insert_rowid(m_db)));
    }
    // Read first to tell a missing playlist from a saved one, and to keep its protection when
    // isProtected is not given.
    const std::optional<Playlist> current = playlist(deviceId, playlistId);
    if (!current)
        return std::nullopt;
    qint64 rowId = 0;
    bool demo = false;
    playlistKey(playlistId, &rowId, &demo);
    Statement update(m_db, demo ? "UPDATE playlists SET name = ?, url = ?, is_protected = ?"
                                  " WHERE device_id = ? AND is_demo = 1"
                                : "UPDATE playlists SET name = ?, url = ?, is_protected = ?"
                                  " WHERE device_id = ? AND is_demo = 0 AND id = ?");
    update.bind(name).bind(url).bind(qint64(isProtected.value_or(current->isProtected)));
    // These follow the three SET values because the WHERE parameters come last in the SQL; the row
    // number has a question mark only in the ordinary form.
    update.bind(deviceId);
    if (!demo)
        update.bind(rowId);
    if (update.step() != SQLITE_DONE)
        return std::nullopt;
    return playlist(deviceId, playlistId);
}

bool DeviceStore::deletePlaylist(const QString& deviceId, const QString& playlistId) {
    qint64 rowId = 0;
    bool demo = false;
    if (!playlistKey(playlistId, &rowId, &demo))
        return false;
    Statement stmt(m_db, demo ? "DELETE FROM playlists WHERE device_id = ? AND is_demo = 1"
                              : "DELETE FROM playlists WHERE device_id = ? AND is_demo = 0"
                                " AND id = ?");
    stmt.bind(deviceId);
    if (!demo)
        stmt.bind(rowId);
    // False when nothing matched, so deleting the same playlist twice succeeds once.
    return stmt.step() == SQLITE_DONE && sqlite3_changes(m_db) > 0;
}

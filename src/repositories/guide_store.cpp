#include "guide_store.h"

#include "key_value_store.h"
#include "models/xmltv_records.h"
#include "platform/private_files.h"
#include "sqlite_statement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcGuideStore, "velmora.guide.store")

namespace {

// Marks a guide file as one of ours ("VLMG"); the key-value stores carry another id.
constexpr int kApplicationId = 0x564C4D47;
// Display names are kept in one column, separated by a character no name holds.
constexpr QChar kNameSeparator = QChar(0x1f);

// Channel rows: visible (1), being read (0, with the import's number), replaced (2).
const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS sources (source_id TEXT PRIMARY KEY NOT NULL, etag TEXT,
    last_modified TEXT, updated_at INTEGER, channels INTEGER, programmes INTEGER, error TEXT);
CREATE TABLE IF NOT EXISTS guide_channels (gcid INTEGER PRIMARY KEY, source_id TEXT NOT NULL,
    id TEXT NOT NULL, names TEXT, icon TEXT, live INTEGER NOT NULL, import_id INTEGER);
CREATE INDEX IF NOT EXISTS guide_channels_live ON guide_channels (live, source_id);
CREATE TABLE IF NOT EXISTS programmes (channel INTEGER NOT NULL, start INTEGER NOT NULL,
    stop INTEGER NOT NULL, title TEXT, sub_title TEXT, description TEXT, category TEXT,
    episode TEXT, icon TEXT, PRIMARY KEY (channel, start)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS mapping (channel_key TEXT PRIMARY KEY NOT NULL, epg_id TEXT,
    tvg_name TEXT, title TEXT, shift INTEGER, guide_id TEXT, pass INTEGER, position INTEGER);
CREATE TABLE IF NOT EXISTS chosen (channel_key TEXT PRIMARY KEY NOT NULL,
    guide_id TEXT NOT NULL);
)";

QString sqliteError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool exec(sqlite3* db, const char* sql, QString* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = message ? QString::fromUtf8(message) : sqliteError(db);
    sqlite3_free(message);
    return false;
}

std::optional<QString> queryText(sqlite3* db, const char* sql, QString* error) {
    SqliteStatement stmt;
    if (!stmt.prepare(db, sql)) {
        *error = sqliteError(db);
        return std::nullopt;
    }
    const int rc = stmt.step();
    if (rc == SQLITE_ROW)
        return stmt.text(0);
    if (rc == SQLITE_DONE)
        return QString();
    *error = sqliteError(db);
    return std::nullopt;
}

sqlite3* openConnection(const QString& path, QString* error) {
    sqlite3* db = nullptr;
    const QByteArray nativePath = path.toUtf8();
    if (sqlite3_open_v2(nativePath.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        *error = db ? sqliteError(db) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_extended_result_codes(db, 1);
    return db;
}

QStringList splitNames(const QString& names) {
    return names.isEmpty() ? QStringList() : names.split(kNameSeparator);
}

std::shared_ptr<ProgramModel> programmeAt(const SqliteStatement& row, qint64 shift) {
    auto p = std::make_shared<ProgramModel>();
    p->setTimes(row.integer(0) + shift, row.integer(1) + shift);
    p->id = p->start;
    p->title = row.text(2);
    p->subTitle = row.text(3);
    p->description = row.text(4);
    p->category = row.text(5);
    p->episode = row.text(6);
    p->icon = row.text(7);
    return p;
}

// A time on the clock as the guide's, for a channel shifted by `shift`; the ends of the range
// ("from the beginning", "to the end") stay where they are.
qint64 guideTime(qint64 clock, qint64 shift) {
    qint64 result = 0;
    if (__builtin_sub_overflow(clock, shift, &result))
        return shift > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return result;
}

constexpr const char* kProgrammeColumns =
    "start, stop, title, sub_title, description, category, episode, icon";

} // namespace

QString GuideStore::fileName(const QString& playlistId) {
    return QStringLiteral("guide-%1.db").arg(playlistId);
}

std::unique_ptr<GuideStore> GuideStore::open(const QString& folder, const QString& playlistId,
                                             QString* error) {
    auto fail = [&](const QString& path, const QString& why) {
        if (error)
            *error = QStringLiteral("cannot open the guide store %1: %2").arg(path, why);
        return nullptr;
    };
    if (!KeyValueStore::isValidName(playlistId))
        return fail(QStringLiteral("\"%1\"").arg(playlistId),
                    QStringLiteral("the name would leave the data folder"));
    const QString path = folder + QLatin1Char('/') + fileName(playlistId);
    QString reason;
    auto store = openAt(path, false, &reason);
    if (!store)
        return fail(path, reason);
    return store;
}

std::unique_ptr<GuideStore> GuideStore::openInMemory() {
    // A private file of this run: the import and the screens read it on their own connections.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/velmora-guide-XXXXXX.db"));
    file.setAutoRemove(false);
    if (!file.open())
        qFatal("cannot create a temporary guide store: %s", qPrintable(file.errorString()));
    const QString path = file.fileName();
    file.close();
    QString reason;
    auto store = openAt(path, true, &reason);
    if (!store)
        qFatal("cannot open a temporary guide store: %s", qPrintable(reason));
    return store;
}

std::unique_ptr<GuideStore> GuideStore::openAt(const QString& path, bool temporary,
                                               QString* error) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("not a regular file");
        return nullptr;
    }
    if (!info.exists() && !private_files::createPrivateFile(path, error))
        return nullptr;
    sqlite3* writer = openConnection(path, error);
    if (!writer)
        return nullptr;
    auto closeAndFail = [&](const QString& why) {
        sqlite3_close_v2(writer);
        *error = why;
        return nullptr;
    };
    QString reason;
    const auto pages = queryText(writer, "PRAGMA page_count", &reason);
    if (!pages)
        return closeAndFail(QStringLiteral("not a valid guide store (%1)").arg(reason));
    if (pages->toLongLong() != 0) {
        // A damaged page is otherwise only noticed when a read reaches it.
        const auto check = queryText(writer, "PRAGMA quick_check", &reason);
        if (!check)
            return closeAndFail(QStringLiteral("not a valid guide store (%1)").arg(reason));
        if (*check != QLatin1String("ok"))
            return closeAndFail(QStringLiteral("the guide store is damaged (%1)").arg(*check));
        const auto appId = queryText(writer, "PRAGMA application_id", &reason);
        if (!appId)
            return closeAndFail(QStringLiteral("not a valid guide store (%1)").arg(reason));
        if (appId->toInt() != kApplicationId)
            return closeAndFail(QStringLiteral("the file belongs to another program"));
    } else {
        const QByteArray setId = "PRAGMA application_id = " + QByteArray::number(kApplicationId);
        // Large pages: programmes are written a million at a time and read a channel at a time.
        if (!exec(writer, "PRAGMA page_size = 16384", &reason) ||
            !exec(writer, setId.constData(), &reason))
            return closeAndFail(reason);
    }
    if (!exec(writer, "PRAGMA journal_mode = WAL", &reason) ||
        !exec(writer, "PRAGMA synchronous = NORMAL", &reason) ||
        // A guide's read passes hundreds of MB through the log; it need not keep that size.
        !exec(writer, "PRAGMA journal_size_limit = 67108864", &reason) ||
        !exec(writer, "PRAGMA wal_autocheckpoint = 4096", &reason) ||
        !exec(writer, "PRAGMA cache_size = -8192", &reason) || !exec(writer, kSchema, &reason))
        return closeAndFail(reason);
    for (const char* suffix : {"", "-wal", "-shm"})
        private_files::restrictFile(path + QLatin1String(suffix));
    sqlite3* reader = openConnection(path, &reason);
    if (!reader)
        return closeAndFail(reason);
    exec(reader, "PRAGMA cache_size = -4096", nullptr);

    std::unique_ptr<GuideStore> store(new GuideStore(path, temporary, reader, writer));
    if (!store->loadState(error))
        return nullptr;
    return store;
}

GuideStore::GuideStore(QString path, bool temporary, sqlite3* reader, sqlite3* writer)
    : m_path(std::move(path))
    , m_temporary(temporary)
    , m_reader(reader)
    , m_writer(writer) {}

GuideStore::~GuideStore() {
    sqlite3_close_v2(m_reader);
    sqlite3_close_v2(m_writer);
    if (m_temporary) {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(m_path + QLatin1String(suffix));
    }
}

bool GuideStore::loadState(QString* error) {
    std::lock_guard write(m_writeMutex);
    // Rows of a read that never finished (the program ended meanwhile) or of a guide that was
    // replaced before its programmes were gone.
    deleteChannelRows("live <> 1");
    {
        std::lock_guard cache(m_cacheMutex);
        SqliteStatement mapping(m_writer, "SELECT channel_key, epg_id, tvg_name, title, shift, "
                                          "guide_id, pass FROM mapping ORDER BY position");
        if (!mapping.isValid()) {
            *error = sqliteError(m_writer);
            return false;
        }
        while (mapping.step() == SQLITE_ROW) {
            GuidePlaylistChannel channel{mapping.text(0), mapping.text(1), mapping.text(2),
                                         mapping.text(3), mapping.integer(4)};
            const auto pass = GuideMatchPass(mapping.integer(6));
            m_mapping.insert(channel.key, Mapped{mapping.text(5), pass, channel.shiftSeconds});
            m_coverage.count(channel.key, pass);
            m_playlistChannels.append(std::move(channel));
        }
        SqliteStatement chosen(m_writer, "SELECT channel_key, guide_id FROM chosen");
        while (chosen.step() == SQLITE_ROW)
            m_chosen.insert(chosen.text(0), chosen.text(1));
    }
    reloadLiveChannels();
    return true;
}

void GuideStore::deleteChannelRows(const char* where) {
    const QByteArray select = QByteArray("SELECT gcid FROM guide_channels WHERE ") + where;
    QList<qint64> rows;
    {
        SqliteStatement stmt(m_writer, select.constData());
        while (stmt.step() == SQLITE_ROW)
            rows.append(stmt.integer(0));
    }
    if (rows.isEmpty())
        return;
    QString reason;
    if (!exec(m_writer, "BEGIN IMMEDIATE", &reason)) {
        qCWarning(lcGuideStore) << "cannot remove old guide rows:" << reason;
        return;
    }
    SqliteStatement programmes(m_writer, "DELETE FROM programmes WHERE channel = ?1");
    SqliteStatement channel(m_writer, "DELETE FROM guide_channels WHERE gcid = ?1");
    bool ok = true;
    for (qint64 row : rows) {
        programmes.bind(1, row);
        channel.bind(1, row);
        ok = ok && programmes.run() && channel.run();
    }
    if (!ok || !exec(m_writer, "COMMIT", &reason)) {
        if (reason.isEmpty())
            reason = sqliteError(m_writer);
        exec(m_writer, "ROLLBACK", nullptr);
        qCWarning(lcGuideStore) << "cannot remove old guide rows:" << reason;
    }
}

void GuideStore::deleteChannelRowsInSteps(const QByteArray& where) {
    QList<qint64> rows;
    {
        std::lock_guard write(m_writeMutex);
        SqliteStatement stmt(
            m_writer, (QByteArray("SELECT gcid FROM guide_channels WHERE ") + where).constData());
        while (stmt.step() == SQLITE_ROW)
            rows.append(stmt.integer(0));
    }
    for (qint64 row : rows) {
        std::lock_guard write(m_writeMutex);
        SqliteStatement programmes(m_writer, "DELETE FROM programmes WHERE channel = ?1");
        SqliteStatement channel(m_writer, "DELETE FROM guide_channels WHERE gcid = ?1");
        programmes.bind(1, row);
        channel.bind(1, row);
        // Rows left here (a full disk) go when the store opens next.
        if (!exec(m_writer, "BEGIN IMMEDIATE", nullptr))
            return;
        if (!programmes.run() || !channel.run() || !exec(m_writer, "COMMIT", nullptr)) {
            exec(m_writer, "ROLLBACK", nullptr);
            return;
        }
    }
}

void GuideStore::reloadLiveChannels() {
    QHash<QString, QList<qint64>> rows;
    {
        std::lock_guard read(m_readMutex);
        SqliteStatement stmt(m_reader,
                             "SELECT gcid, id FROM guide_channels WHERE live = 1 ORDER BY gcid");
        while (stmt.step() == SQLITE_ROW)
            rows[stmt.text(1)].append(stmt.integer(0));
    }
    std::lock_guard cache(m_cacheMutex);
    m_liveRows = std::move(rows);
}

std::optional<GuideStore::SourceState> GuideStore::sourceState(const QString& sourceId) const {
    for (const SourceState& state : sourceStates()) {
        if (state.sourceId == sourceId)
            return state;
    }
    return std::nullopt;
}

QList<GuideStore::SourceState> GuideStore::sourceStates() const {
    std::lock_guard read(m_readMutex);
    QList<SourceState> states;
    SqliteStatement stmt(m_reader, "SELECT source_id, etag, last_modified, updated_at, channels, "
                                   "programmes, error FROM sources ORDER BY rowid");
    while (stmt.step() == SQLITE_ROW) {
        states.append(SourceState{stmt.text(0), stmt.text(1), stmt.text(2), stmt.integer(3),
                                  int(stmt.integer(4)), stmt.integer(5), stmt.text(6)});
    }
    return states;
}

bool GuideStore::writeSourceState(const SourceState& state) {
    SqliteStatement stmt(
        m_writer, "INSERT INTO sources (source_id, etag, last_modified, updated_at, channels, "
                  "programmes, error) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (source_id) "
                  "DO UPDATE SET etag = ?2, last_modified = ?3, updated_at = ?4, channels = ?5, "
                  "programmes = ?6, error = ?7");
    stmt.bind(1, state.sourceId);
    stmt.bind(2, state.etag);
    stmt.bind(3, state.lastModified);
    stmt.bind(4, state.updatedAt);
    stmt.bind(5, qint64(state.channels));
    stmt.bind(6, state.programmes);
    stmt.bind(7, state.error);
    return stmt.run();
}

void GuideStore::setSourceState(const SourceState& state) {
    std::lock_guard write(m_writeMutex);
    if (!writeSourceState(state))
        setWriteError(sqliteError(m_writer));
    else
        setWriteError(QString());
}

void GuideStore::removeSource(const QString& sourceId) {
    {
        std::lock_guard write(m_writeMutex);
        SqliteStatement hide(m_writer, "UPDATE guide_channels SET live = 2 WHERE source_id = ?1");
        hide.bind(1, sourceId);
        SqliteStatement forget(m_writer, "DELETE FROM sources WHERE source_id = ?1");
        forget.bind(1, sourceId);
        if (!hide.run() || !forget.run()) {
            setWriteError(sqliteError(m_writer));
            return;
        }
    }
    reloadLiveChannels();
    remap(mappedPlaylistChannels());
    deleteChannelRowsInSteps("live = 2");
}

QList<std::shared_ptr<ProgramModel>> GuideStore::programmes(const QString& channelKey, qint64 from,
                                                            qint64 to, int limit) const {
    Mapped mapped;
    QList<qint64> rows;
    {
        std::lock_guard cache(m_cacheMutex);
        mapped = m_mapping.value(channelKey);
        rows = m_liveRows.value(mapped.guideId);
    }
    QList<std::shared_ptr<ProgramModel>> result;
    if (mapped.guideId.isEmpty() || rows.isEmpty() || limit <= 0 || from >= to)
        return result;
    {
        std::lock_guard read(m_readMutex);
        const QByteArray sql = QByteArray("SELECT ") + kProgrammeColumns +
                               " FROM programmes WHERE channel = ?1 AND start < ?3 AND stop > ?2 "
                               "ORDER BY start LIMIT ?4";
        SqliteStatement stmt(m_reader, sql.constData());
        for (qint64 row : rows) {
            stmt.reset();
            stmt.bind(1, row);
            stmt.bind(2, guideTime(from, mapped.shift));
            stmt.bind(3, guideTime(to, mapped.shift));
            stmt.bind(4, qint64(limit));
            while (stmt.step() == SQLITE_ROW)
                result.append(programmeAt(stmt, mapped.shift));
        }
    }
    if (rows.size() > 1) {
        // Two sources with the same channel: by start, the first source's programme where
        // they overlap.
        std::stable_sort(result.begin(), result.end(),
                         [](const auto& a, const auto& b) { return a->startTime < b->startTime; });
        QList<std::shared_ptr<ProgramModel>> merged;
        for (const auto& p : result) {
            if (merged.isEmpty() || p->startTime >= merged.last()->stopTime)
                merged.append(p);
        }
        result = std::move(merged);
    }
    if (result.size() > limit)
        result.resize(limit);
    return result;
}

QHash<QString, GuideStore::NowNext> GuideStore::nowAndNext(const QStringList& channelKeys,
                                                           qint64 at) const {
    struct Wanted {
        QString key;
        Mapped mapped;
        QList<qint64> rows;
    };
    QList<Wanted> wanted;
    {
        std::lock_guard cache(m_cacheMutex);
        for (const QString& key : channelKeys) {
            const Mapped mapped = m_mapping.value(key);
            if (mapped.guideId.isEmpty())
                continue;
            const QList<qint64> rows = m_liveRows.value(mapped.guideId);
            if (!rows.isEmpty())
                wanted.append(Wanted{key, mapped, rows});
        }
    }
    QHash<QString, NowNext> result;
    if (wanted.isEmpty())
        return result;
    std::lock_guard read(m_readMutex);
    const QByteArray nowSql = QByteArray("SELECT ") + kProgrammeColumns +
                              " FROM programmes WHERE channel = ?1 AND start <= ?2 "
                              "ORDER BY start DESC LIMIT 1";
    const QByteArray nextSql = QByteArray("SELECT ") + kProgrammeColumns +
                               " FROM programmes WHERE channel = ?1 AND start > ?2 "
                               "ORDER BY start LIMIT 1";
    SqliteStatement nowStmt(m_reader, nowSql.constData());
    SqliteStatement nextStmt(m_reader, nextSql.constData());
    for (const Wanted& w : wanted) {
        const qint64 guideAt = guideTime(at, w.mapped.shift);
        NowNext entry;
        for (qint64 row : w.rows) {
            if (!entry.now) {
                nowStmt.reset();
                nowStmt.bind(1, row);
                nowStmt.bind(2, guideAt);
                if (nowStmt.step() == SQLITE_ROW && nowStmt.integer(1) > guideAt)
                    entry.now = programmeAt(nowStmt, w.mapped.shift);
            }
            nextStmt.reset();
            nextStmt.bind(1, row);
            nextStmt.bind(2, guideAt);
            if (nextStmt.step() == SQLITE_ROW &&
                (!entry.next || nextStmt.integer(0) + w.mapped.shift < entry.next->startTime))
                entry.next = programmeAt(nextStmt, w.mapped.shift);
        }
        if (entry.now || entry.next)
            result.insert(w.key, entry);
    }
    return result;
}

bool GuideStore::hasGuide(const QString& channelKey) const {
    QList<qint64> rows;
    {
        std::lock_guard cache(m_cacheMutex);
        rows = m_liveRows.value(m_mapping.value(channelKey).guideId);
    }
    if (rows.isEmpty())
        return false;
    std::lock_guard read(m_readMutex);
    SqliteStatement stmt(m_reader, "SELECT 1 FROM programmes WHERE channel = ?1 LIMIT 1");
    for (qint64 row : rows) {
        stmt.reset();
        stmt.bind(1, row);
        if (stmt.step() == SQLITE_ROW)
            return true;
    }
    return false;
}

QStringList GuideStore::sourcesLacking(const QString& guideId) const {
    QStringList sources;
    if (guideId.isEmpty())
        return sources;
    std::lock_guard read(m_readMutex);
    SqliteStatement stmt(
        m_reader, "SELECT DISTINCT source_id FROM guide_channels AS g WHERE live = 1 AND "
                  "id = ?1 AND NOT EXISTS (SELECT 1 FROM programmes WHERE channel = g.gcid)");
    stmt.bind(1, guideId);
    while (stmt.step() == SQLITE_ROW)
        sources.append(stmt.text(0));
    return sources;
}

std::pair<QString, GuideMatchPass> GuideStore::mappedChannel(const QString& channelKey) const {
    std::lock_guard cache(m_cacheMutex);
    const Mapped mapped = m_mapping.value(channelKey);
    return {mapped.guideId, mapped.pass};
}

QList<XmltvChannel> GuideStore::searchGuideChannels(const QString& text, int limit) const {
    const QString folded = text.simplified().toCaseFolded();
    QList<XmltvChannel> found;
    QSet<QString> seen;
    std::lock_guard read(m_readMutex);
    SqliteStatement stmt(m_reader,
                         "SELECT id, names, icon FROM guide_channels WHERE live = 1 ORDER BY gcid");
    while (found.size() < limit && stmt.step() == SQLITE_ROW) {
        XmltvChannel channel{stmt.text(0), splitNames(stmt.text(1)), stmt.text(2)};
        if (seen.contains(channel.id))
            continue;
        bool matches = folded.isEmpty() || channel.id.toCaseFolded().contains(folded);
        for (qsizetype i = 0; !matches && i < channel.displayNames.size(); ++i)
            matches = channel.displayNames[i].toCaseFolded().contains(folded);
        if (!matches)
            continue;
        seen.insert(channel.id);
        found.append(std::move(channel));
    }
    return found;
}

QHash<QString, QString> GuideStore::chosenChannels() const {
    std::lock_guard cache(m_cacheMutex);
    return m_chosen;
}

void GuideStore::setChosenChannel(const QString& channelKey, const QString& guideChannelId) {
    std::lock_guard write(m_writeMutex);
    QString reason;
    if (!exec(m_writer, "BEGIN IMMEDIATE", &reason)) {
        setWriteError(reason);
        return;
    }
    SqliteStatement choice;
    if (guideChannelId.isEmpty()) {
        choice.prepare(m_writer, "DELETE FROM chosen WHERE channel_key = ?1");
        choice.bind(1, channelKey);
    } else {
        choice.prepare(m_writer,
                       "INSERT OR REPLACE INTO chosen (channel_key, guide_id) VALUES (?1, ?2)");
        choice.bind(1, channelKey);
        choice.bind(2, guideChannelId);
    }
    // Only this channel's mapping changes: a pick is made on the UI thread, in a playlist of
    // tens of thousands of channels.
    std::optional<GuidePlaylistChannel> channel;
    for (const GuidePlaylistChannel& c : mappedPlaylistChannels()) {
        if (c.key == channelKey) {
            channel = c;
            break;
        }
    }
    Mapped mapped;
    if (channel) {
        mapped.shift = channel->shiftSeconds;
        if (!guideChannelId.isEmpty()) {
            mapped.guideId = guideChannelId;
            mapped.pass = GuideMatchPass::Chosen;
        } else {
            const auto [id, pass] = guideMatcher().match(*channel);
            mapped.guideId = id;
            mapped.pass = pass;
        }
    }
    SqliteStatement row(m_writer, "UPDATE mapping SET guide_id = ?2, pass = ?3 "
                                  "WHERE channel_key = ?1");
    row.bind(1, channelKey);
    row.bind(2, mapped.guideId);
    row.bind(3, qint64(mapped.pass));
    if (!choice.run() || !row.run() || !exec(m_writer, "COMMIT", &reason)) {
        setWriteError(reason.isEmpty() ? sqliteError(m_writer) : reason);
        exec(m_writer, "ROLLBACK", nullptr);
        return;
    }
    setWriteError(QString());
    std::lock_guard cache(m_cacheMutex);
    if (guideChannelId.isEmpty())
        m_chosen.remove(channelKey);
    else
        m_chosen.insert(channelKey, guideChannelId);
    if (!channel)
        return;
    m_mapping.insert(channelKey, mapped);
    m_coverage = coverageOf(m_playlistChannels, m_mapping);
}

GuideCoverage GuideStore::coverage() const {
    std::lock_guard cache(m_cacheMutex);
    return m_coverage;
}

QList<GuidePlaylistChannel> GuideStore::mappedPlaylistChannels() const {
    std::lock_guard cache(m_cacheMutex);
    return m_playlistChannels;
}

QString GuideStore::lastWriteError() const {
    std::lock_guard cache(m_cacheMutex);
    return m_lastWriteError;
}

void GuideStore::setWriteError(const QString& error) {
    std::lock_guard cache(m_cacheMutex);
    m_lastWriteError = error;
    if (!error.isEmpty())
        qCWarning(lcGuideStore) << "guide store write failed:" << error;
}

void GuideStore::remap(const QList<GuidePlaylistChannel>& channels) {
    std::lock_guard write(m_writeMutex);
    QString reason;
    if (!exec(m_writer, "BEGIN IMMEDIATE", &reason)) {
        setWriteError(reason);
        return;
    }
    auto mapping = mapChannels(channels);
    if (!mapping || !exec(m_writer, "COMMIT", &reason)) {
        setWriteError(reason.isEmpty() ? sqliteError(m_writer) : reason);
        exec(m_writer, "ROLLBACK", nullptr);
        return;
    }
    setWriteError(QString());
    publishMapping(channels, std::move(*mapping));
}

GuideChannelMatcher GuideStore::guideMatcher() const {
    GuideChannelMatcher matcher;
    SqliteStatement stmt(m_writer,
                         "SELECT id, names FROM guide_channels WHERE live = 1 ORDER BY gcid");
    while (stmt.step() == SQLITE_ROW)
        matcher.addGuideChannel(stmt.text(0), splitNames(stmt.text(1)));
    return matcher;
}

std::optional<QHash<QString, GuideStore::Mapped>>
GuideStore::mapChannels(const QList<GuidePlaylistChannel>& channels) {
    GuideChannelMatcher matcher = guideMatcher();
    matcher.setChosen(chosenChannels());
    QHash<QString, Mapped> mapping;
    mapping.reserve(channels.size());
    if (!exec(m_writer, "DELETE FROM mapping", nullptr))
        return std::nullopt;
    SqliteStatement insert(m_writer, "INSERT OR REPLACE INTO mapping (channel_key, epg_id, "
                                     "tvg_name, title, shift, guide_id, pass, position) VALUES "
                                     "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    qint64 position = 0;
    for (const GuidePlaylistChannel& channel : channels) {
        const auto [guideId, pass] = matcher.match(channel);
        mapping.insert(channel.key, Mapped{guideId, pass, channel.shiftSeconds});
        insert.bind(1, channel.key);
        insert.bind(2, channel.epgId);
        insert.bind(3, channel.tvgName);
        insert.bind(4, channel.title);
        insert.bind(5, channel.shiftSeconds);
        insert.bind(6, guideId);
        insert.bind(7, qint64(pass));
        insert.bind(8, position++);
        if (!insert.run())
            return std::nullopt;
    }
    return mapping;
}

GuideCoverage GuideStore::coverageOf(const QList<GuidePlaylistChannel>& channels,
                                     const QHash<QString, Mapped>& mapping) {
    GuideCoverage coverage;
    QSet<QString> counted;
    for (const GuidePlaylistChannel& channel : channels) {
        if (counted.contains(channel.key))
            continue;
        counted.insert(channel.key);
        coverage.count(channel.key, mapping.value(channel.key).pass);
    }
    return coverage;
}

void GuideStore::publishMapping(const QList<GuidePlaylistChannel>& channels,
                                QHash<QString, Mapped> mapping) {
    GuideCoverage coverage = coverageOf(channels, mapping);
    std::lock_guard cache(m_cacheMutex);
    m_mapping = std::move(mapping);
    m_playlistChannels = channels;
    m_coverage = std::move(coverage);
}

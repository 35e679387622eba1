#include "guide_import.h"

#include "guide_store.h"
#include "sqlite_statement.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QStringEncoder>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

Q_LOGGING_CATEGORY(lcGuideImport, "velmora.guide.import")

namespace {

// Rows written between two commits while a guide is read: small enough that a pick made
// meanwhile waits only a moment for the store, large enough that commits cost little.
constexpr int kBatchRows = 20000;
// What the reader hands the store's thread at once, and how many such lots may wait: the
// reader runs ahead by at most this much (a few MB), whatever the guide's size.
constexpr size_t kLotSize = 1024;
constexpr size_t kMaxLots = 8;

} // namespace

class GuideImport::Impl {
public:
    Impl(GuideStore& store, QString sourceId, QList<GuidePlaylistChannel> channels,
         XmltvReader::Limits limits)
        : store(store)
        , sourceId(std::move(sourceId))
        , channels(std::move(channels))
        , importId(qint64(QRandomGenerator::global()->generate64() >> 2)) {
        for (const GuidePlaylistChannel& channel : this->channels) {
            if (!channel.epgId.isEmpty()) {
                exactIds.insert(channel.epgId);
                lowerIds.insert(GuideChannelMatcher::asciiLower(channel.epgId));
                const QString withoutFeed = GuideChannelMatcher::idWithoutFeed(channel.epgId);
                if (!withoutFeed.isEmpty())
                    idsWithoutFeed.insert(withoutFeed);
            }
            const QString& name =
                channel.tvgName.trimmed().isEmpty() ? channel.title : channel.tvgName;
            if (const QString plain = GuideChannelMatcher::plainName(name); !plain.isEmpty())
                plainNames.insert(plain);
            if (const QString loose = GuideChannelMatcher::looseName(name); !loose.isEmpty())
                looseNames.insert(loose);
        }
        const auto chosen = store.chosenChannels();
        for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
            chosenIds.insert(it.value());
        reader = std::make_unique<XmltvReader>(
            limits, [this](XmltvChannel&& channel) { addChannel(std::move(channel)); },
            [this](const QString& id) { return wants(id); },
            [this](XmltvProgramme&& programme) { queueProgramme(std::move(programme)); });
        writer = std::thread([this] { writeLots(); });
    }
    ~Impl() { stopWriter(false); }

    // What the store's thread is to write, in the order the guide gave it.
    struct Write {
        enum Kind { Channel, Names, Programme } kind = Programme;
        QString id, names, icon;
        XmltvProgramme programme;
    };

    // A guide channel some playlist channel may map onto: by its id whatever was declared, by
    // its names when declared. The mapping at the end picks among them.
    bool wants(const QString& id) {
        if (id.isEmpty() || failed)
            return false;
        bool wanted = chosenIds.contains(id) || exactIds.contains(id) ||
                      lowerIds.contains(GuideChannelMatcher::asciiLower(id)) ||
                      idsWithoutFeed.contains(GuideChannelMatcher::idWithoutFeed(id));
        const auto declared = declaredNames.constFind(id);
        if (!wanted && declared != declaredNames.cend()) {
            for (const QString& name : *declared) {
                if (plainNames.contains(GuideChannelMatcher::plainName(name)) ||
                    looseNames.contains(GuideChannelMatcher::looseName(name))) {
                    wanted = true;
                    break;
                }
            }
        }
        if (wanted && !known.contains(id))
            queueChannel(id, {}, {}); // a channel the guide never declared: mapped by id only
        return wanted && !failed;
    }

    void addChannel(XmltvChannel&& channel) {
        if (channel.id.isEmpty() || failed)
            return;
        auto& names = declaredNames[channel.id];
        for (const QString& name : std::as_const(channel.displayNames)) {
            if (!names.contains(name))
                names.append(name);
        }
        if (!known.contains(channel.id)) {
            ++channelCount;
            queueChannel(channel.id, names, channel.icon);
            return;
        }
        Write write;
        write.kind = Write::Names;
        write.id = channel.id;
        write.names = names.join(QChar(0x1f));
        write.icon = channel.icon;
        queue(std::move(write));
    }

    void queueChannel(const QString& id, const QStringList& names, const QString& icon) {
        known.insert(id);
        Write write;
        write.kind = Write::Channel;
        write.id = id;
        write.names = names.join(QChar(0x1f));
        write.icon = icon;
        queue(std::move(write));
    }

    void queueProgramme(XmltvProgramme&& programme) {
        Write write;
        write.programme = std::move(programme);
        queue(std::move(write));
    }

    // The reader's side: writes go in lots to the store's thread, which stores them while
    // the reader goes on unpacking and parsing.
    void queue(Write&& write) {
        lot.push_back(std::move(write));
        if (lot.size() >= kLotSize)
            handOver();
    }
    void handOver() {
        if (lot.empty())
            return;
        std::deque<std::vector<Write>> written;
        {
            std::unique_lock lock(lotsMutex);
            lotTaken.wait(lock, [this] { return lots.size() < kMaxLots || failed || stopping; });
            if (!failed && !stopping)
                lots.push_back(std::move(lot));
            written.swap(spent);
            lotWaiting.notify_all();
        }
        // The written lots' texts are freed here, on the thread that made them: its
        // allocator then hands the same memory to the next programmes (freed on the store's
        // thread, every programme would take fresh memory, a third slower).
        written.clear();
        lot = {};
        lot.reserve(kLotSize);
    }

    // The store's thread: a transaction holds as many lots as are waiting (up to kBatchRows
    // rows) and is committed before the lock goes, so the store's other writes wait at most
    // one batch and never see this read's rows half written.
    void writeLots() {
        for (;;) {
            std::vector<Write> writes;
            {
                std::unique_lock lock(lotsMutex);
                lotWaiting.wait(lock, [this] { return stopping || ending || !lots.empty(); });
                if (stopping || lots.empty())
                    return;
                writes = std::move(lots.front());
                lots.pop_front();
                lotTaken.notify_all();
            }
            std::lock_guard write(store.m_writeMutex);
            size_t written = 0;
            for (;;) {
                written += writes.size();
                for (Write& w : writes) {
                    if (failed)
                        break;
                    if (w.kind == Write::Programme)
                        addProgramme(w.programme);
                    else if (w.kind == Write::Channel)
                        insertChannel(w.id, w.names, w.icon);
                    else
                        updateChannel(w.id, w.names, w.icon);
                }
                if (failed || written >= size_t(kBatchRows))
                    break;
                std::lock_guard lock(lotsMutex);
                spent.push_back(std::move(writes));
                writes = {};
                if (lots.empty() || stopping)
                    break;
                writes = std::move(lots.front());
                lots.pop_front();
                lotTaken.notify_all();
            }
            commitBatch();
            if (failed) {
                std::lock_guard lock(lotsMutex);
                lots.clear();
                lotTaken.notify_all();
                return;
            }
        }
    }

    // Waits for the store's thread: `drain` lets it write what is queued first, otherwise it
    // drops it (a read that is not kept).
    void stopWriter(bool drain) {
        if (drain)
            handOver();
        {
            std::lock_guard lock(lotsMutex);
            (drain ? ending : stopping) = true;
            lotWaiting.notify_all();
            lotTaken.notify_all();
        }
        if (writer.joinable())
            writer.join();
    }

    void updateChannel(const QString& id, const QString& names, const QString& icon) {
        if (!beginBatch())
            return;
        if (!updateNames.isValid())
            updateNames.prepare(store.m_writer, "UPDATE guide_channels SET names = ?2, "
                                                "icon = coalesce(nullif(?3, ''), icon) "
                                                "WHERE gcid = ?1");
        updateNames.bind(1, rowOf.value(id));
        updateNames.bind(2, names);
        updateNames.bind(3, icon);
        if (!updateNames.run())
            failStore();
    }

    void insertChannel(const QString& id, const QString& names, const QString& icon) {
        if (!beginBatch())
            return;
        if (!insertChannelRow.isValid())
            insertChannelRow.prepare(store.m_writer,
                                     "INSERT INTO guide_channels (source_id, id, names, icon, "
                                     "live, import_id) VALUES (?1, ?2, ?3, ?4, 0, ?5)");
        insertChannelRow.bind(1, sourceId);
        insertChannelRow.bind(2, id);
        insertChannelRow.bind(3, names);
        insertChannelRow.bind(4, icon);
        insertChannelRow.bind(5, importId);
        if (!insertChannelRow.run()) {
            failStore();
            return;
        }
        rowOf.insert(id, sqlite3_last_insert_rowid(store.m_writer));
    }

    void addProgramme(const XmltvProgramme& p) {
        if (failed || !beginBatch())
            return;
        const auto row = rowOf.constFind(p.channelId);
        if (row == rowOf.cend())
            return;
        if (!insertProgrammeRow.isValid())
            insertProgrammeRow.prepare(
                store.m_writer,
                "INSERT OR IGNORE INTO programmes (channel, start, stop, title, sub_title, "
                "description, category, episode, icon) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
                "?9)");
        SqliteStatement& s = insertProgrammeRow;
        s.bind(1, *row);
        s.bind(2, p.start);
        s.bind(3, p.stop);
        // The texts as UTF-8 in one buffer kept from row to row: no allocation per text.
        const QString* texts[] = {&p.title,    &p.subTitle, &p.description,
                                  &p.category, &p.episode,  &p.icon};
        qsizetype space = 0;
        for (const QString* text : texts)
            space += encoder.requiredSpace(text->size());
        if (utf8.size() < space)
            utf8.resize(space);
        char* at = utf8.data();
        for (int i = 0; i < 6; ++i) {
            char* end = encoder.appendToBuffer(at, *texts[i]);
            sqlite3_bind_text(s.get(), 4 + i, at, int(end - at), SQLITE_STATIC);
            at = end;
        }
        if (!s.run()) {
            failStore();
            return;
        }
        kept += sqlite3_changes(store.m_writer);
        if (++batchRows >= kBatchRows)
            commitBatch();
    }

    bool beginBatch() {
        if (inTransaction)
            return true;
        char* message = nullptr;
        if (sqlite3_exec(store.m_writer, "BEGIN IMMEDIATE", nullptr, nullptr, &message) !=
            SQLITE_OK) {
            sqlite3_free(message);
            failStore();
            return false;
        }
        inTransaction = true;
        batchRows = 0;
        return true;
    }

    void commitBatch() {
        if (!inTransaction)
            return;
        if (sqlite3_exec(store.m_writer, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            failStore();
            return;
        }
        inTransaction = false;
    }

    void failStore() {
        {
            std::lock_guard lock(lotsMutex);
            if (storeError.isEmpty())
                storeError = QString::fromUtf8(sqlite3_errmsg(store.m_writer));
        }
        failed = true;
        if (inTransaction) {
            sqlite3_exec(store.m_writer, "ROLLBACK", nullptr, nullptr, nullptr);
            inTransaction = false;
        }
    }

    // With the write lock held: this read ends without showing anything. What it wrote goes
    // afterwards (ownRows), the old guide stays.
    void discard() {
        if (inTransaction) {
            sqlite3_exec(store.m_writer, "ROLLBACK", nullptr, nullptr, nullptr);
            inTransaction = false;
        }
        done = true;
    }
    QByteArray ownRows() const {
        return "live = 0 AND import_id = " + QByteArray::number(importId);
    }

    bool complete(const QString& etag, const QString& lastModified) {
        if (!beginBatch())
            return false;
        SqliteStatement retire(store.m_writer, "UPDATE guide_channels SET live = 2 "
                                               "WHERE source_id = ?1 AND live = 1");
        retire.bind(1, sourceId);
        SqliteStatement show(store.m_writer, "UPDATE guide_channels SET live = 1 "
                                             "WHERE import_id = ?1 AND live = 0");
        show.bind(1, importId);
        GuideStore::SourceState state;
        state.sourceId = sourceId;
        state.etag = etag;
        state.lastModified = lastModified;
        state.updatedAt = QDateTime::currentSecsSinceEpoch();
        state.channels = channelCount;
        state.programmes = kept;
        if (!retire.run() || !show.run() || !store.writeSourceState(state)) {
            failStore();
            return false;
        }
        auto mapping = store.mapChannels(channels);
        if (!mapping) {
            failStore();
            return false;
        }
        commitBatch();
        if (failed)
            return false;
        done = true;
        store.setWriteError(QString());
        store.reloadLiveChannels();
        store.publishMapping(channels, std::move(*mapping));
        coverage = store.coverage();
        return true;
    }

    GuideStore& store;
    const QString sourceId;
    const QList<GuidePlaylistChannel> channels;
    const qint64 importId;
    std::unique_ptr<XmltvReader> reader;
    QSet<QString> exactIds, lowerIds, idsWithoutFeed, plainNames, looseNames, chosenIds;
    QHash<QString, QStringList> declaredNames;
    QSet<QString> known;          // guide channels given a row in this read (the reader's side)
    QHash<QString, qint64> rowOf; // guide channel id -> its row in this read (the store's side)
    SqliteStatement insertChannelRow, updateNames, insertProgrammeRow;
    QStringEncoder encoder{QStringEncoder::Utf8};
    QByteArray utf8;
    bool inTransaction = false;
    int batchRows = 0;
    std::atomic<bool> failed = false;
    bool done = false;
    QString storeError; // under lotsMutex
    // Between the reader and the store's thread.
    std::vector<Write> lot;
    std::mutex lotsMutex;
    std::condition_variable lotWaiting, lotTaken;
    std::deque<std::vector<Write>> lots;
    std::deque<std::vector<Write>> spent; // written, for the reader to free (bounded by lots)
    bool ending = false, stopping = false;
    std::thread writer;
    // Read by the thread that shows the progress.
    std::atomic<qint64> kept = 0;
    std::atomic<int> channelCount = 0;
    GuideCoverage coverage;
};

GuideImport::GuideImport(GuideStore& store, QString sourceId, QList<GuidePlaylistChannel> channels,
                         XmltvReader::Limits limits)
    : d(std::make_unique<Impl>(store, std::move(sourceId), std::move(channels), limits)) {}

GuideImport::~GuideImport() {
    d->stopWriter(false);
    bool discarded = false;
    {
        // The statements share the store's connection: they go under its lock.
        std::lock_guard write(d->store.m_writeMutex);
        if (!d->done) {
            d->discard();
            discarded = true;
        }
        d->insertChannelRow.clear();
        d->updateNames.clear();
        d->insertProgrammeRow.clear();
    }
    if (discarded)
        d->store.deleteChannelRowsInSteps(d->ownRows());
}

bool GuideImport::feed(QByteArrayView bytes) {
    if (d->failed || d->done)
        return false;
    // The store's thread writes what this piece gave while the next one is read.
    const bool ok = d->reader->feed(bytes);
    d->handOver();
    return ok && !d->failed;
}

bool GuideImport::finish(const QString& etag, const QString& lastModified) {
    if (d->done)
        return false;
    bool complete = false;
    const bool read = !d->failed && d->reader->finish();
    d->stopWriter(read);
    {
        std::lock_guard write(d->store.m_writeMutex);
        complete = read && !d->failed && d->complete(etag, lastModified);
        if (!complete)
            d->discard();
    }
    if (!complete) {
        if (!d->storeError.isEmpty())
            qCWarning(lcGuideImport) << "guide not stored:" << d->storeError;
        d->store.deleteChannelRowsInSteps(d->ownRows());
        return false;
    }
    // The replaced programmes are hidden already; they go a channel at a time, so that the
    // store's other writes need not wait for a million rows to be deleted.
    d->store.deleteChannelRowsInSteps("live = 2");
    return true;
}

void GuideImport::cancel() {
    d->reader->cancel();
}

GuideReadError GuideImport::error() const {
    return d->reader->error();
}

QString GuideImport::storeError() const {
    std::lock_guard lock(d->lotsMutex);
    return d->storeError;
}

qint64 GuideImport::bytesIn() const {
    return d->reader->bytesIn();
}

qint64 GuideImport::bytesUnpacked() const {
    return d->reader->bytesUnpacked();
}

qint64 GuideImport::programmesRead() const {
    return d->reader->programmesRead();
}

qint64 GuideImport::programmesKept() const {
    return d->kept;
}

int GuideImport::guideChannels() const {
    return d->channelCount;
}

GuideCoverage GuideImport::coverage() const {
    return d->coverage;
}

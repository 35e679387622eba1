#include "guide_import.h"

#include "guide_store.h"
#include "sqlite_statement.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QStringEncoder>

#include <atomic>
#include <mutex>

Q_LOGGING_CATEGORY(lcGuideImport, "velmora.guide.import")

namespace {

// Rows written between two commits while a guide is read: small enough that a pick made
// meanwhile waits only a moment for the store, large enough that commits cost little.
constexpr int kBatchRows = 20000;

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
            [this](XmltvProgramme&& programme) { addProgramme(programme); });
    }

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
        if (wanted && !rowOf.contains(id))
            insertChannel(id, {}, {}); // a channel the guide never declared: mapped by id only
        return wanted && !failed;
    }

    void addChannel(XmltvChannel&& channel) {
        if (channel.id.isEmpty() || failed)
            return;
        auto& names = declaredNames[channel.id];
        const bool known = rowOf.contains(channel.id);
        for (const QString& name : std::as_const(channel.displayNames)) {
            if (!names.contains(name))
                names.append(name);
        }
        if (!known) {
            ++channelCount;
            insertChannel(channel.id, names, channel.icon);
            return;
        }
        if (!beginBatch())
            return;
        if (!updateNames.isValid())
            updateNames.prepare(store.m_writer, "UPDATE guide_channels SET names = ?2, "
                                                "icon = coalesce(nullif(?3, ''), icon) "
                                                "WHERE gcid = ?1");
        updateNames.bind(1, rowOf.value(channel.id));
        updateNames.bind(2, names.join(QChar(0x1f)));
        updateNames.bind(3, channel.icon);
        if (!updateNames.run())
            failStore();
    }

    void insertChannel(const QString& id, const QStringList& names, const QString& icon) {
        if (!beginBatch())
            return;
        if (!insertChannelRow.isValid())
            insertChannelRow.prepare(store.m_writer,
                                     "INSERT INTO guide_channels (source_id, id, names, icon, "
                                     "live, import_id) VALUES (?1, ?2, ?3, ?4, 0, ?5)");
        insertChannelRow.bind(1, sourceId);
        insertChannelRow.bind(2, id);
        insertChannelRow.bind(3, names.join(QChar(0x1f)));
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
        if (storeError.isEmpty())
            storeError = QString::fromUtf8(sqlite3_errmsg(store.m_writer));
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
    QHash<QString, qint64> rowOf; // guide channel id -> its row in this read
    SqliteStatement insertChannelRow, updateNames, insertProgrammeRow;
    QStringEncoder encoder{QStringEncoder::Utf8};
    QByteArray utf8;
    bool inTransaction = false;
    int batchRows = 0;
    bool failed = false;
    bool done = false;
    QString storeError;
    // Read by the thread that shows the progress.
    std::atomic<qint64> kept = 0;
    std::atomic<int> channelCount = 0;
    GuideCoverage coverage;
};

GuideImport::GuideImport(GuideStore& store, QString sourceId, QList<GuidePlaylistChannel> channels,
                         XmltvReader::Limits limits)
    : d(std::make_unique<Impl>(store, std::move(sourceId), std::move(channels), limits)) {}

GuideImport::~GuideImport() {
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
    std::lock_guard write(d->store.m_writeMutex);
    const bool ok = d->reader->feed(bytes);
    // Nothing stays open between two pieces of the download: the store's other writes
    // would wait on it.
    d->commitBatch();
    return ok && !d->failed;
}

bool GuideImport::finish(const QString& etag, const QString& lastModified) {
    if (d->done)
        return false;
    bool complete = false;
    {
        std::lock_guard write(d->store.m_writeMutex);
        complete =
            !d->failed && d->reader->finish() && !d->failed && d->complete(etag, lastModified);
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

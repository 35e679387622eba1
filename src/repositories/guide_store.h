#pragma once

#include "models/guide_channel_matcher.h"
#include "models/program_model.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

struct sqlite3;
struct XmltvChannel;
struct XmltvProgramme;

// A playlist's programme guide: one SQLite file of its own beside the playlist's store (WAL,
// programmes indexed by (channel, start), read a page at a time). Thread-safe: an import
// writes on a worker while the UI thread reads; a source's programmes become visible in one
// step, when its read is complete.
class GuideStore {
public:
    ~GuideStore();
    GuideStore(const GuideStore&) = delete;
    GuideStore& operator=(const GuideStore&) = delete;

    // Opens (creating on first use) the guide store of playlist `playlistId` in `folder`.
    // Blocking (quick_check reads every page: about a second for a million programmes): open
    // it off the UI thread. On failure returns null and sets `error` to a sentence naming the
    // file. The store outlives the imports into it.
    static std::unique_ptr<GuideStore> open(const QString& folder, const QString& playlistId,
                                            QString* error);
    // A store kept for this run only (outside the data folder), when the file cannot be used.
    static std::unique_ptr<GuideStore> openInMemory();
    static QString fileName(const QString& playlistId);
    QString filePath() const { return m_path; }

    struct SourceState {
        QString sourceId; // the address or file path (never shown: it may hold a password)
        QString etag, lastModified; // for conditional requests
        qint64 updatedAt = 0;       // UTC seconds of the last complete read
        int channels = 0;
        qint64 programmes = 0;
        QString error; // last failure's reason, empty when the last read succeeded
    };
    std::optional<SourceState> sourceState(const QString& sourceId) const;
    QList<SourceState> sourceStates() const;
    void setSourceState(const SourceState& state); // also for failures: keeps the old programmes
    // Forgets a source and its programmes (a source the user removed).
    void removeSource(const QString& sourceId);

    // Programmes of a playlist channel (by its key, through the stored mapping, shift applied),
    // overlapping [from, to), by start, at most `limit`.
    QList<std::shared_ptr<ProgramModel>> programmes(const QString& channelKey, qint64 from,
                                                    qint64 to, int limit) const;
    // Now and next for many keys at once (the visible rows): key -> {on air at `at`, the one
    // after}.
    struct NowNext {
        std::shared_ptr<ProgramModel> now, next;
    };
    QHash<QString, NowNext> nowAndNext(const QStringList& channelKeys, qint64 at) const;
    bool hasGuide(const QString& channelKey) const;
    // The sources that declare guide channel `guideId` but hold none of its programmes: the
    // read kept only channels mapped then, so a later pick onto it needs those read again.
    QStringList sourcesLacking(const QString& guideId) const;
    // The guide channel a playlist channel is mapped to and how ("" and None when it is not).
    std::pair<QString, GuideMatchPass> mappedChannel(const QString& channelKey) const;
    // The guide's channels (all sources) whose id or display-name contains `text` (case
    // folded), for the user's pick.
    QList<XmltvChannel> searchGuideChannels(const QString& text, int limit) const;
    // The user's picks (playlist key -> guide channel id); kept across refreshes. Empty id clears.
    QHash<QString, QString> chosenChannels() const;
    // Also maps that channel anew (among the playlist channels of the last mapping), so the
    // pick shows at once. A guide channel no playlist channel mapped onto has no programmes
    // stored: they come with the next read of its source.
    void setChosenChannel(const QString& channelKey, const QString& guideChannelId);
    GuideCoverage coverage() const; // from the last mapping
    // Re-maps the playlist's channels against the stored guide channels (after a pick or a new
    // playlist). Writes a row per channel: a worker's job for a big playlist.
    void remap(const QList<GuidePlaylistChannel>& channels);
    // The playlist channels of the last mapping.
    QList<GuidePlaylistChannel> mappedPlaylistChannels() const;
    // The last write failure (disk full, I/O error), empty when the last write succeeded.
    QString lastWriteError() const;

private:
    friend class GuideImport;
    GuideStore(QString path, bool temporary, sqlite3* reader, sqlite3* writer);
    static std::unique_ptr<GuideStore> openAt(const QString& path, bool temporary, QString* error);
    struct Mapped {
        QString guideId;
        GuideMatchPass pass = GuideMatchPass::None;
        qint64 shift = 0;
    };
    bool loadState(QString* error);
    void reloadLiveChannels();
    // With m_writeMutex held: removes guide channel rows matching `where` and their programmes.
    void deleteChannelRows(const char* where);
    // The same, m_writeMutex not held: a channel's rows at a time, each under the lock.
    void deleteChannelRowsInSteps(const QByteArray& where);
    bool writeSourceState(const SourceState& state); // m_writeMutex held
    // With m_writeMutex held, inside a transaction: maps the channels against the visible guide
    // channels and writes the mapping; publishMapping shows it once committed.
    std::optional<QHash<QString, Mapped>> mapChannels(const QList<GuidePlaylistChannel>& channels);
    void publishMapping(const QList<GuidePlaylistChannel>& channels,
                        QHash<QString, Mapped> mapping);
    GuideChannelMatcher guideMatcher() const; // the visible guide channels; m_writeMutex held
    static GuideCoverage coverageOf(const QList<GuidePlaylistChannel>& channels,
                                    const QHash<QString, Mapped>& mapping);
    void setWriteError(const QString& error);

    const QString m_path;
    const bool m_temporary;
    sqlite3* m_reader;
    sqlite3* m_writer;
    mutable std::mutex m_readMutex;  // m_reader
    mutable std::mutex m_writeMutex; // m_writer, held a batch at a time by an import
    mutable std::mutex m_cacheMutex; // what follows
    QHash<QString, Mapped> m_mapping;
    QList<GuidePlaylistChannel> m_playlistChannels;
    QHash<QString, QString> m_chosen;
    QHash<QString, QList<qint64>> m_liveRows; // guide id -> its visible channel rows, by source
    GuideCoverage m_coverage;
    QString m_lastWriteError;
};

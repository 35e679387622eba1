#pragma once

#include "models/cast_model.h"
#include "models/cast_movie_model.h"
#include "models/content_lists.h"
#include "models/contents_type.h"
#include "models/json_document.h"
#include "models/xtream_records.h"
#include "shared/playlist_session.h"

#include <QDateTime>
#include <qcoro/qcorotask.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class StorageRepository;
class UtilRepository;
class HttpClient;

// The content client: a playlist's lists from its Xtream panel (kept in the playlist's store
// between refreshes) or its M3U text, a channel's guide, details, and cast lists from TMDB.
// Every failure becomes the operation's empty result. Parsing runs on worker threads.
class ContentRepository {
public:
    static constexpr qint64 MAX_LIST_BYTES = 256LL * 1024 * 1024;
    static constexpr qint64 MAX_SMALL_BYTES = 16LL * 1024 * 1024;

    explicit ContentRepository(StorageRepository& storage);
    ~ContentRepository();

    // The requests that follow go to this session's panel and share one staleness decision,
    // made at the first of them.
    void startLoad(PlaylistSession session);

    struct SavedData {
        std::optional<QByteArray> cached; // the cached JSON text; none when it must be fetched
        QString key;
    };
    SavedData getSavedData(ContentsType type, bool categories);

    QCoro::Task<CategoryList> getCategories(ContentsType type);
    QCoro::Task<ContentList> getContents(ContentsType type);
    QCoro::Task<ChannelList> getChannels();
    QCoro::Task<std::optional<xtream_records::ProgramGuide>> getPrograms(QString streamId,
                                                                         bool isOnlyReply = false);
    QCoro::Task<JsonDocument> getDetails(ContentsType type, QString id);
    QCoro::Task<void> clearLocalContentsData();

    // The playlist's text is downloaded once and kept; nothing when it cannot be had.
    // `entriesRead` follows the parse for a progress display.
    QCoro::Task<std::optional<ContentLists>>
    parseM3U(QString address, std::shared_ptr<std::atomic<qint64>> entriesRead = {});

    QCoro::Task<QList<std::shared_ptr<CastModel>>> getCasts(QString tmdbId);
    QCoro::Task<QList<std::shared_ptr<CastMovieModel>>> getMoviesOfCast(QString personId);

    HttpClient& http() const { return *m_http; }
    // Tests shorten the limits so that a stalled peer fails quickly.
    void setRequestLimits(std::chrono::milliseconds inactivity, std::chrono::milliseconds deadline,
                          qint64 maxBytes);
    // Tests move the clock.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    // The array of a list request, from the cache or the panel; empty on failure.
    QCoro::Task<std::optional<QByteArray>> listBody(ContentsType type, bool categories,
                                                    bool acceptText);
    void storeList(const QString& key, const QByteArray& text);
    ContentMarks readMarks() const;
    QString xtreamUrl(const QString& suffix) const;

    StorageRepository& m_storage;
    std::unique_ptr<HttpClient> m_http;
    std::function<QDateTime()> m_now;
    PlaylistSession m_session;
    std::optional<bool> m_loadIsStale;
    std::chrono::milliseconds m_deadline{std::chrono::minutes(3)};
    qint64 m_maxListBytes = MAX_LIST_BYTES;
    qint64 m_maxSmallBytes = MAX_SMALL_BYTES;
};

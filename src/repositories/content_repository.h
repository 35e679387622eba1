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
class ByteBudget;

// The content client: a playlist's lists from its Xtream panel (kept in the playlist's store
// between refreshes) or its M3U text, a channel's guide, details, and cast lists from TMDB.
// Every failure becomes the operation's empty result. Parsing runs on worker threads.
class ContentRepository {
public:
    // What the client allows a peer. Big lists and playlists have no overall deadline: after
    // a grace period from their first byte they must keep a minimum average pace, so a slow
    // but steady link completes while a drip ends.
    struct RequestLimits {
        std::chrono::milliseconds inactivity{std::chrono::seconds(180)};
        qint64 maxListBytes = 256LL * 1024 * 1024;
        // The six lists of one load together; each request holds its answer until parsed.
        qint64 maxLoadBytes = 512LL * 1024 * 1024;
        qint64 maxSmallBytes = 16LL * 1024 * 1024;
        qint64 minBytesPerSecond = 8 * 1024;
        std::chrono::milliseconds grace{std::chrono::seconds(30)};
    };

    explicit ContentRepository(StorageRepository& storage);
    ~ContentRepository();

    // The requests that follow form one load: they go to this session's panel and share one
    // staleness decision, made at the first of them, one byte budget, and one report of what
    // went wrong.
    // `storedOnly`: the lists come from the store alone, the panel is not asked (the user went
    // back from a reload). A session whose sign-in failed loads the same way.
    void startLoad(PlaylistSession session, bool storedOnly = false);
    // The next load fetches every list anew (Reload); what cannot be fetched stays as stored.
    void refreshNextLoad() { m_refreshNext = true; }
    void cancelRefresh() { m_refreshNext = false; }
    // The load that ran last was the user's Reload: everything fetched anew.
    bool loadRefreshed() const;
    // The first failure among the current load's requests (or its playlist download).
    LoadProblem loadProblem() const;
    // The load failed to refresh and showed stored lists instead.
    bool keptStoredLists() const;

    struct SavedData {
        std::optional<QByteArray> cached; // the cached JSON text; none when it must be fetched
        QString key;
        // What the store holds even when it is stale: the list kept when a refresh fails.
        QByteArray stored;
        // The stored value is not text (or not readable as one).
        bool unreadable = false;
        // Whether the panel is to be asked.
        bool fetch = false;
    };
    // Why an answer failed, in the terms the screens use.
    static LoadProblem problemOf(int status, bool tooLarge);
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
    // The "cast" list of a TMDB credits answer; empty when any member cannot be read.
    static QList<std::shared_ptr<CastModel>> castsOf(const QByteArray& body,
                                                     const QString& imageBase);
    static QList<std::shared_ptr<CastMovieModel>> castMoviesOf(const QByteArray& body,
                                                               const QString& imageBase);

    HttpClient& http() const { return *m_http; }
    // Tests shorten the limits so that a stalled peer fails quickly.
    void setRequestLimits(const RequestLimits& limits);
    // Tests move the clock.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    // What the requests of one load share.
    struct Load {
        std::optional<bool> stale;
        bool refresh = false;    // every list fetched anew
        bool storedOnly = false; // the panel is not asked
        bool refreshFailed = false;
        bool usedStored = false; // a list came from the store after its refresh failed
        QString dateBefore;      // the refresh date as the load found it
        std::shared_ptr<ByteBudget> budget;
        LoadProblem problem = LoadProblem::none;
        void note(LoadProblem p) {
            if (problem == LoadProblem::none)
                problem = p;
        }
    };
    // The answer of a list request: the cached text or the panel's body.
    struct ListBody {
        QByteArray text;
        bool fetched = false; // from the panel, so worth keeping
        QByteArray stored;    // the stored list, should the fetched one not be readable
    };
    // A fetched answer that is no list, with a stored list to stand in for it.
    template <class List>
    bool fallsBackToStored(Load& load, const ListBody& body,
                           const xtream_records::Built<List>& built);
    // A failed refresh: the stored list stands, and so does the date of the last refresh.
    void keepStored(Load& load);
    // The stored text of `key`; `unreadable` when the store holds something that is no text.
    QByteArray storedText(const QString& key, bool* unreadable) const;
    // The array of a list request, from the cache or the panel; none on failure.
    QCoro::Task<std::optional<ListBody>> listBody(ContentsType type, bool categories);
    // Keeps a list fetched from the panel and notes an answer that made no list.
    template <class List>
    void keepList(Load& load, const QString& key, const ListBody& body,
                  const xtream_records::Built<List>& built);
    ContentMarks readMarks() const;
    QString xtreamUrl(const QString& suffix) const;
    // A fresh budget and report, for a load or new limits.
    void newLoad();
    StorageRepository& m_storage;
    RequestLimits m_limits;
    std::unique_ptr<HttpClient> m_http;
    std::function<QDateTime()> m_now;
    PlaylistSession m_session;
    std::shared_ptr<Load> m_load;
    bool m_refreshNext = false;
};

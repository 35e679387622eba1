#include "content_repository.h"

#include "key_value_store.h"
#include "models/m3u_parser.h"
#include "platform/byte_budget.h"
#include "platform/http_client.h"
#include "platform/http_fetch.h"
#include "platform/my_http_overrides.h"
#include "shared/app_globals.h"
#include "shared/app_settings.h"
#include "shared/store_keys.h"
#include "storage_repository.h"

#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

Q_LOGGING_CATEGORY(lcContent, "velmora.content")

namespace {
const QString kDatePattern = QStringLiteral("yyyy-MM-dd HH");

// Every request of the client keeps a pace instead of meeting a fixed deadline.
http_fetch::Limits paced(const ContentRepository::RequestLimits& limits, qint64 maxBytes) {
    http_fetch::Limits out;
    out.maxBytes = maxBytes;
    // With no total deadline, a large list may take long as long as its bytes keep coming at the
    // required rate.
    out.deadline.reset();
    out.minBytesPerSecond = limits.minBytesPerSecond;
    out.grace = limits.grace;
    return out;
}

LoadProblem problemOfAnswer(const http_fetch::Result& answer) {
    return ContentRepository::problemOf(answer.status,
                                        answer.failure == http_fetch::Failure::tooLarge);
}

// A playlist file, rather than an error page or any other text.
bool looksLikePlaylist(const QByteArray& text) {
    return text.contains("#EXTM3U") || text.contains("#EXTINF:");
}
} // namespace

LoadProblem ContentRepository::problemOf(int status, bool tooLarge) {
    if (tooLarge)
        return LoadProblem::tooLarge;
    if (status == 401 || status == 403)
        return LoadProblem::refused;
    if (status == 404 || status == 410)
        return LoadProblem::notFound;
    return LoadProblem::unreachable;
}

// m_limits is read while m_http is built, so it has to be declared before it in the class. The
// newLoad() call means m_load is never null, which loadProblem and the requests rely on.
ContentRepository::ContentRepository(StorageRepository& storage)
    : m_storage(storage)
    , m_http(MyHttpOverrides::createHttpClient(m_limits.inactivity))
    , m_now([] { return QDateTime::currentDateTime(); }) {
    newLoad();
}

ContentRepository::~ContentRepository() = default;

void ContentRepository::startLoad(PlaylistSession session, bool storedOnly) {
    m_session = std::move(session);
    newLoad();
    m_load->refresh = std::exchange(m_refreshNext, false) && !storedOnly;
    // A panel that just failed its sign-in would fail each list again, a frozen one only after
    // minutes: the stored lists are shown at once.
    m_load->storedOnly = storedOnly || m_session.signInProblem != LoadProblem::none;
    m_load->note(m_session.signInProblem);
    if (m_load->storedOnly && m_load->problem != LoadProblem::none)
        m_load->refreshFailed = true;
}

bool ContentRepository::loadRefreshed() const {
    return m_load && m_load->refresh;
}

bool ContentRepository::keptStoredLists() const {
    return m_load->usedStored && m_load->problem != LoadProblem::none;
}

void ContentRepository::keepStored(Load& load) {
    load.usedStored = true;
    if (load.refreshFailed || load.storedOnly)
        return;
    load.refreshFailed = true;
    // The next start tries again instead of taking the old lists for fresh.
    if (!load.dateBefore.isEmpty())
        m_storage.set(store_keys::SAVED_CONTENT_UPDATE_DATE, load.dateBefore);
}

QByteArray ContentRepository::storedText(const QString& key, bool* unreadable) const {
    try {
        return m_storage.getBytesData(key);
    } catch (const StoreError&) {
        *unreadable = true;
        return {};
    }
}

// Replaces the Load instead of resetting it: running requests still hold the former one. The new
// one has no staleness decision yet and a full budget of maxLoadBytes.
void ContentRepository::newLoad() {
    m_load = std::make_shared<Load>();
    m_load->budget = std::make_shared<ByteBudget>(m_limits.maxLoadBytes);
}

LoadProblem ContentRepository::loadProblem() const {
    return m_load->problem;
}

// The budget takes its size when a Load is made, so new limits need a new Load; the client's
// timeout is changed in place.
void ContentRepository::setRequestLimits(const RequestLimits& limits) {
    m_limits = limits;
    m_http->setTransferTimeout(int(limits.inactivity.count()));
    newLoad();
}

// Suffixes start with "&", so the login address must already contain a query.
QString ContentRepository::xtreamUrl(const QString& suffix) const {
    return m_session.xtreamLoginUrl + suffix;
}

ContentRepository::SavedData ContentRepository::getSavedData(ContentsType type, bool categories) {
    SavedData saved;
    saved.key =
        categories ? store_keys::savedCategories(type).name : store_keys::savedList(type).name;
    if (saved.key.isEmpty())
        return saved;
    bool periodOk = true;
    const int period = m_storage.get(store_keys::CONTENT_UPDATE_PERIOD).toInt(&periodOk);
    const QDateTime now = m_now();
    const QString savedDate = m_storage.get(store_keys::SAVED_CONTENT_UPDATE_DATE);
    const QByteArray cached = storedText(saved.key, &saved.unreadable);
    saved.stored = cached;
    const QString nowText = now.toString(kDatePattern);
    Load& load = *m_load;
    // The date is rewritten for a refresh, but not once the refresh has failed.
    auto refreshing = [&] {
        if (!load.refreshFailed)
            m_storage.set(store_keys::SAVED_CONTENT_UPDATE_DATE, nowText);
        saved.fetch = true;
    };

    if (load.storedOnly) {
        if (!cached.isEmpty())
            saved.cached = cached;
        return saved;
    }
    if (savedDate.isEmpty()) {
        refreshing();
        return saved;
    }
    std::optional<bool>& stale = load.stale;
    if (!stale) {
        load.dateBefore = savedDate;
        // An unreadable date or period counts as stale: the lists are fetched and the
        // date rewritten, rather than failing every load from now on.
        const QDateTime then = QDateTime::fromString(savedDate, kDatePattern);
        if (load.refresh || !then.isValid() || !periodOk)
            stale = true;
        else
            stale = then.secsTo(now) / 3600 >= qint64(period) * 24;
    }
    // A stored value that cannot be read is reported, like a stored text that is no list;
    // Reload fetches it anew.
    if (saved.unreadable && !*stale)
        return saved;
    if (*stale || cached.isEmpty()) {
        refreshing();
        return saved;
    }
    saved.cached = cached;
    return saved;
}

namespace {
// The panel action of a list; empty for a kind without one.
QString listAction(ContentsType type, bool categories) {
    switch (type) {
    case ContentsType::movie:
        return categories ? QStringLiteral("get_vod_categories")
                          : QStringLiteral("get_vod_streams");
    case ContentsType::series:
        return categories ? QStringLiteral("get_series_categories") : QStringLiteral("get_series");
    case ContentsType::channel:
        return categories ? QStringLiteral("get_live_categories")
                          : QStringLiteral("get_live_streams");
    default:
        return {};
    }
}
} // namespace

QCoro::Task<std::optional<ContentRepository::ListBody>>
ContentRepository::listBody(ContentsType type, bool categories) {
    const QString action = listAction(type, categories);
    if (action.isEmpty())
        co_return std::nullopt;
    const std::shared_ptr<Load> load = m_load;
    const SavedData saved = getSavedData(type, categories);
    if (saved.key.isEmpty())
        co_return std::nullopt;
    if (saved.cached) {
        if (load->storedOnly)
            load->usedStored = true;
        co_return ListBody{*saved.cached, false, {}};
    }
    if (!saved.fetch) {
        if (saved.unreadable)
            load->note(LoadProblem::unreadable);
        co_return std::nullopt;
    }
    http_fetch::Limits limits = paced(m_limits, m_limits.maxListBytes);
    limits.budget = load->budget;
    const QUrl url(xtreamUrl(QStringLiteral("&action=") + action));
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok) {
        qCInfo(lcContent).noquote() << action << "failed:" << answer.error;
        load->note(problemOfAnswer(answer));
        if (saved.unreadable)
            load->note(LoadProblem::unreadable);
        if (saved.stored.isEmpty())
            co_return std::nullopt;
        keepStored(*load);
        co_return ListBody{saved.stored, false, {}};
    }
    // Panels label their answers as they like; what is parsed decides (JSON sent as text too).
    co_return ListBody{answer.body, true, saved.stored};
}

template <class List>
bool ContentRepository::fallsBackToStored(Load& load, const ListBody& body,
                                          const xtream_records::Built<List>& built) {
    if (!body.fetched || built.readable || body.stored.isEmpty())
        return false;
    // A refresh that brought no list leaves the stored one in place and on screen.
    load.note(LoadProblem::unreadable);
    keepStored(load);
    return true;
}

// Notes an unreadable answer whether it was fetched or saved. What is stored is the parser's
// storeText, not the raw answer, and an empty one leaves the earlier saved list in place.
template <class List>
void ContentRepository::keepList(Load& load, const QString& key, const ListBody& body,
                                 const xtream_records::Built<List>& built) {
    if (!built.readable)
        load.note(LoadProblem::unreadable);
    // Only a fetched non-empty array is stored: a list that came from the store stays as it is.
    if (body.fetched && !built.storeText.isEmpty())
        m_storage.saveBytesData(key, built.storeText);
}

ContentMarks ContentRepository::readMarks() const {
    auto set = [this](const QStringList& list) { return QSet<QString>(list.begin(), list.end()); };
    ContentMarks m;
    m.favoriteMovies = set(m_storage.getFavoriteContents(ContentsType::movie));
    m.watchedMovies = set(m_storage.getWatchedContents(ContentsType::movie));
    m.favoriteSeries = set(m_storage.getFavoriteContents(ContentsType::series));
    m.watchedSeries = set(m_storage.getWatchedContents(ContentsType::series));
    m.favoriteEpisods = set(m_storage.getFavoriteContents(ContentsType::episod));
    m.watchedEpisods = set(m_storage.getWatchedContents(ContentsType::episod));
    m.favoriteChannels = set(m_storage.getFavoriteContents(ContentsType::channel));
    m.watchedChannels = set(m_storage.getWatchedContents(ContentsType::channel));
    m.resumeMovies =
        resume_entries::byKey(m_storage.get(store_keys::continueWatch(ContentsType::movie)));
    m.resumeEpisods =
        resume_entries::byKey(m_storage.get(store_keys::continueWatch(ContentsType::episod)));
    return m;
}

// The parse runs twice when a fetched answer is no list and the stored one stands in.
// Lambdas are kept out of these coroutines: GCC 12 destroys their captures twice.
QCoro::Task<CategoryList> ContentRepository::getCategories(ContentsType type) {
    const std::shared_ptr<Load> load = m_load;
    const std::optional<ListBody> body = co_await listBody(type, true);
    if (!body)
        co_return CategoryList();
    QFuture<xtream_records::Built<CategoryList>> parsing =
        QtConcurrent::run(&xtream_records::categories, body->text, type);
    auto built = co_await parsing;
    if (fallsBackToStored(*load, *body, built)) {
        QFuture<xtream_records::Built<CategoryList>> again =
            QtConcurrent::run(&xtream_records::categories, body->stored, type);
        built = co_await again;
    } else {
        keepList(*load, store_keys::savedCategories(type).name, *body, built);
    }
    co_return built.list;
}

QCoro::Task<ContentList> ContentRepository::getContents(ContentsType type) {
    if (type != ContentsType::movie && type != ContentsType::series)
        co_return ContentList();
    const std::shared_ptr<Load> load = m_load;
    const std::optional<ListBody> body = co_await listBody(type, false);
    if (!body)
        co_return ContentList();
    const ContentMarks marks = readMarks();
    const QStringList resume = m_storage.get(store_keys::continueWatch(ContentsType::movie));
    QFuture<xtream_records::Built<ContentList>> parsing =
        QtConcurrent::run(&xtream_records::contents, body->text, type, marks, resume);
    auto built = co_await parsing;
    if (fallsBackToStored(*load, *body, built)) {
        QFuture<xtream_records::Built<ContentList>> again =
            QtConcurrent::run(&xtream_records::contents, body->stored, type, marks, resume);
        built = co_await again;
    } else {
        keepList(*load, store_keys::savedList(type).name, *body, built);
    }
    co_return built.list;
}

QCoro::Task<ChannelList> ContentRepository::getChannels() {
    const std::shared_ptr<Load> load = m_load;
    const std::optional<ListBody> body = co_await listBody(ContentsType::channel, false);
    if (!body)
        co_return ChannelList();
    const ContentMarks marks = readMarks();
    QFuture<xtream_records::Built<ChannelList>> parsing =
        QtConcurrent::run(&xtream_records::channels, body->text, marks);
    auto built = co_await parsing;
    if (fallsBackToStored(*load, *body, built)) {
        QFuture<xtream_records::Built<ChannelList>> again =
            QtConcurrent::run(&xtream_records::channels, body->stored, marks);
        built = co_await again;
    } else {
        keepList(*load, store_keys::savedList(ContentsType::channel).name, *body, built);
    }
    co_return built.list;
}

// Guides are neither saved nor counted in the load: a failed request gives nothing and leaves
// loadProblem() as it was.
QCoro::Task<std::optional<xtream_records::ProgramGuide>>
ContentRepository::getPrograms(QString streamId, bool isOnlyReply) {
    const http_fetch::Limits limits = paced(m_limits, m_limits.maxSmallBytes);
    const QUrl url(
        xtreamUrl(QStringLiteral("&action=get_simple_data_table&stream_id=") + streamId));
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok)
        co_return std::nullopt;
    // The clock is read once the answer is there, so a slow panel does not make the time handed to
    // the parser out of date.
    const qint64 now = m_now().toSecsSinceEpoch();
    QFuture<std::optional<xtream_records::ProgramGuide>> parsing = QtConcurrent::run(
        &xtream_records::programs, answer.body, isOnlyReply, now, m_session.serverTimeOffset);
    co_return co_await parsing;
}

namespace {
// Any kind other than movie is asked for as a series, so callers should pass only these two.
QString detailsSuffix(ContentsType type, const QString& id) {
    if (type == ContentsType::movie)
        return QStringLiteral("&action=get_vod_info&vod_id=") + id;
    return QStringLiteral("&action=get_series_info&series_id=") + id;
}
} // namespace

QCoro::Task<JsonDocument> ContentRepository::getDetails(ContentsType type, QString id) {
    const QString suffix = detailsSuffix(type, id);
    const http_fetch::Limits limits = paced(m_limits, m_limits.maxSmallBytes);
    const http_fetch::Result answer =
        co_await http_fetch::get(*m_http, QUrl(xtreamUrl(suffix)), limits);
    if (!answer.ok)
        co_return JsonDocument();
    // Parsed on the calling thread, unlike the lists; maxSmallBytes bounds how much work that can
    // be.
    JsonDocument doc = JsonDocument::parse(answer.body);
    // An answer such as [] is valid JSON but no object; the caller gets the same empty document as
    // after a failed request.
    if (!doc.isObject())
        co_return JsonDocument();
    co_return doc;
}

QCoro::Task<void> ContentRepository::clearLocalContentsData() {
    for (ContentsType type : {ContentsType::movie, ContentsType::series, ContentsType::channel}) {
        m_storage.set(store_keys::savedCategories(type), QString());
        m_storage.set(store_keys::savedList(type), QString());
    }
    m_storage.set(store_keys::SAVED_M3U_DATA, QString());
    co_return;
}

QCoro::Task<std::optional<ContentLists>>
ContentRepository::parseM3U(QString address, std::shared_ptr<std::atomic<qint64>> entriesRead) {
    // Kept and parsed as UTF-8, as downloaded: a big playlist is held once and never converted.
    const std::shared_ptr<Load> load = m_load;
    bool unreadable = false;
    const QByteArray stored = storedText(store_keys::SAVED_M3U_DATA.name, &unreadable);
    QByteArray text = stored;
    if (load->storedOnly && !text.isEmpty())
        load->usedStored = true;
    if (!load->storedOnly && (text.isEmpty() || load->refresh)) {
        const http_fetch::Limits limits = paced(m_limits, m_limits.maxListBytes);
        const http_fetch::Result answer = co_await http_fetch::get(*m_http, QUrl(address), limits);
        if (!answer.ok) {
            qCInfo(lcContent).noquote() << "playlist download failed:" << answer.error;
            load->note(problemOfAnswer(answer));
            if (stored.isEmpty())
                co_return std::nullopt;
            load->usedStored = true;
        } else if (!looksLikePlaylist(answer.body) && !stored.isEmpty()) {
            // An error page in place of the playlist: the stored playlist stays.
            load->note(LoadProblem::notPlaylist);
            load->usedStored = true;
        } else {
            text = answer.body;
            // Only a playlist is kept: an error page would stand in for it until the next Reload.
            if (looksLikePlaylist(text))
                m_storage.setBytes(store_keys::SAVED_M3U_DATA, text);
        }
    }
    if (!looksLikePlaylist(text) && !(text.isEmpty() && load->storedOnly && !unreadable))
        load->note(text.isEmpty() && unreadable ? LoadProblem::unreadable
                                                : LoadProblem::notPlaylist);
    const ContentMarks marks = readMarks();
    QFuture<ContentLists> parsing =
        QtConcurrent::run(&parseM3uText, text, marks, entriesRead.get());
    co_return co_await parsing;
}

namespace {

// Reads the "cast" array into records of the given type. A missing or null "cast", an empty object
// and unreadable JSON all give an empty list.
template <class Record>
QList<std::shared_ptr<Record>> castList(const QByteArray& body, const QString& imageBase) {
    QList<std::shared_ptr<Record>> list;
    // The parser owns the parsed document, and root, object and array are views into it. It must
    // outlive the loop, and records must not keep such views.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::dom::object object;
    // simdjson reads a little past the end of its input; passing true lets it copy the bytes into
    // a padded buffer where needed.
    if (parser.parse(body.constData(), std::size_t(body.size()), true).get(root) !=
            simdjson::SUCCESS ||
        root.get_object().get(object) != simdjson::SUCCESS || object.size() == 0)
        return list;
    simdjson::dom::element cast;
    if (object.at_key("cast").get(cast) != simdjson::SUCCESS || cast.is_null())
        return list;
    simdjson::dom::array array;
    if (cast.get_array().get(array) != simdjson::SUCCESS)
        return {};
    // All or nothing: if the third of ten entries is no object, or its fromJson throws
    // RecordError, the two records already built are dropped and the list is empty.
    try {
        for (simdjson::dom::element element : array) {
            simdjson::dom::object item;
            if (element.get_object().get(item) != simdjson::SUCCESS)
                return {};
            list.append(Record::fromJson(JsonMap(item), imageBase));
        }
    } catch (const RecordError&) {
        return {};
    }
    return list;
}

} // namespace

QList<std::shared_ptr<CastModel>> ContentRepository::castsOf(const QByteArray& body,
                                                             const QString& imageBase) {
    return castList<CastModel>(body, imageBase);
}

QList<std::shared_ptr<CastMovieModel>> ContentRepository::castMoviesOf(const QByteArray& body,
                                                                       const QString& imageBase) {
    return castList<CastMovieModel>(body, imageBase);
}

QCoro::Task<QList<std::shared_ptr<CastModel>>> ContentRepository::getCasts(QString tmdbId) {
    const QUrl url(appSettings().tmdbApiUrl + QStringLiteral("/3/movie/") + tmdbId +
                   QStringLiteral("/credits?api_key=") + appGlobals().device.tmdbKey +
                   QStringLiteral("&language=en-US"));
    const http_fetch::Limits limits = paced(m_limits, m_limits.maxSmallBytes);
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok)
        co_return QList<std::shared_ptr<CastModel>>();
    co_return castsOf(answer.body, appSettings().tmdbImageUrl);
}

QCoro::Task<QList<std::shared_ptr<CastMovieModel>>>
ContentRepository::getMoviesOfCast(QString personId) {
    const QUrl url(appSettings().tmdbApiUrl + QStringLiteral("/3/person/") + personId +
                   QStringLiteral("/movie_credits?api_key=") + appGlobals().device.tmdbKey +
                   QStringLiteral("&language=en-US"));
    const http_fetch::Limits limits = paced(m_limits, m_limits.maxSmallBytes);
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok)
        co_return QList<std::shared_ptr<CastMovieModel>>();
    co_return castMoviesOf(answer.body, appSettings().tmdbImageUrl);
}

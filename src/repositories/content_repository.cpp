#include "content_repository.h"

#include "models/m3u_parser.h"
#include "platform/byte_budget.h"
#include "platform/http_client.h"
#include "platform/http_fetch.h"
#include "platform/my_http_overrides.h"
#include "shared/app_globals.h"
#include "shared/app_settings.h"
#include "storage_repository.h"

#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

Q_LOGGING_CATEGORY(lcContent, "velmora.content")

namespace {
const QString kUpdatePeriod = QStringLiteral("content-update-period");
const QString kUpdateDate = QStringLiteral("saved-content-update-date");
const QString kDatePattern = QStringLiteral("yyyy-MM-dd HH");
const QString kM3uKey = QStringLiteral("saved-m3u-data");

// Every request of the client keeps a pace instead of meeting a fixed deadline.
http_fetch::Limits paced(const ContentRepository::RequestLimits& limits, qint64 maxBytes) {
    http_fetch::Limits out;
    out.maxBytes = maxBytes;
    out.deadline.reset();
    out.minBytesPerSecond = limits.minBytesPerSecond;
    out.grace = limits.grace;
    return out;
}

LoadProblem problemOf(http_fetch::Failure failure) {
    return failure == http_fetch::Failure::tooLarge ? LoadProblem::tooLarge
                                                    : LoadProblem::unreachable;
}
} // namespace

ContentRepository::ContentRepository(StorageRepository& storage)
    : m_storage(storage)
    , m_http(MyHttpOverrides::createHttpClient(m_limits.inactivity))
    , m_now([] { return QDateTime::currentDateTime(); }) {
    newLoad();
}

ContentRepository::~ContentRepository() = default;

void ContentRepository::startLoad(PlaylistSession session) {
    m_session = std::move(session);
    newLoad();
}

void ContentRepository::newLoad() {
    m_load = std::make_shared<Load>();
    m_load->budget = std::make_shared<ByteBudget>(m_limits.maxLoadBytes);
}

LoadProblem ContentRepository::loadProblem() const {
    return m_load->problem;
}

void ContentRepository::setRequestLimits(const RequestLimits& limits) {
    m_limits = limits;
    m_http->setTransferTimeout(int(limits.inactivity.count()));
    newLoad();
}

QString ContentRepository::xtreamUrl(const QString& suffix) const {
    return m_session.xtreamLoginUrl + suffix;
}

ContentRepository::SavedData ContentRepository::getSavedData(ContentsType type, bool categories) {
    SavedData saved;
    saved.key =
        categories ? contents_type::savedCategoriesKey(type) : contents_type::savedListKey(type);
    if (saved.key.isEmpty())
        return saved;
    const QString periodText = m_storage.getCoreData(kUpdatePeriod);
    bool periodOk = true;
    const int period = periodText.isEmpty() ? 1 : periodText.toInt(&periodOk);
    const QDateTime now = m_now();
    const QString savedDate = m_storage.getCoreData(kUpdateDate);
    const QByteArray cached = m_storage.getBytesData(saved.key);
    const QString nowText = now.toString(kDatePattern);

    if (savedDate.isEmpty()) {
        m_storage.saveCoreData(kUpdateDate, nowText);
        return saved;
    }
    std::optional<bool>& stale = m_load->stale;
    if (!stale) {
        // An unreadable date or period counts as stale: the lists are fetched and the
        // date rewritten, rather than failing every load from now on.
        const QDateTime then = QDateTime::fromString(savedDate, kDatePattern);
        if (!then.isValid() || !periodOk)
            stale = true;
        else
            stale = then.secsTo(now) / 3600 >= qint64(period) * 24;
    }
    if (*stale || cached.isEmpty()) {
        m_storage.saveCoreData(kUpdateDate, nowText);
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
    if (saved.cached)
        co_return ListBody{*saved.cached, false};
    http_fetch::Limits limits = paced(m_limits, m_limits.maxListBytes);
    limits.budget = load->budget;
    const QUrl url(xtreamUrl(QStringLiteral("&action=") + action));
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok) {
        qCInfo(lcContent).noquote() << action << "failed:" << answer.error;
        load->note(problemOf(answer.failure));
        co_return std::nullopt;
    }
    // Panels label their answers as they like; what is parsed decides (JSON sent as text too).
    co_return ListBody{answer.body, true};
}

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
    m.resumeMovies = resume_entries::byKey(
        m_storage.getListData(contents_type::continueWatchKey(ContentsType::movie)));
    m.resumeEpisods = resume_entries::byKey(
        m_storage.getListData(contents_type::continueWatchKey(ContentsType::episod)));
    return m;
}

QCoro::Task<CategoryList> ContentRepository::getCategories(ContentsType type) {
    const std::shared_ptr<Load> load = m_load;
    const std::optional<ListBody> body = co_await listBody(type, true);
    if (!body)
        co_return CategoryList();
    QFuture<xtream_records::Built<CategoryList>> parsing =
        QtConcurrent::run(&xtream_records::categories, body->text, type);
    const auto built = co_await parsing;
    keepList(*load, contents_type::savedCategoriesKey(type), *body, built);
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
    const QStringList resume = m_storage.getListData(QStringLiteral("continue-watch-movies"));
    QFuture<xtream_records::Built<ContentList>> parsing =
        QtConcurrent::run(&xtream_records::contents, body->text, type, marks, resume);
    const auto built = co_await parsing;
    keepList(*load, contents_type::savedListKey(type), *body, built);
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
    const auto built = co_await parsing;
    keepList(*load, contents_type::savedListKey(ContentsType::channel), *body, built);
    co_return built.list;
}

QCoro::Task<std::optional<xtream_records::ProgramGuide>>
ContentRepository::getPrograms(QString streamId, bool isOnlyReply) {
    const http_fetch::Limits limits = paced(m_limits, m_limits.maxSmallBytes);
    const QUrl url(
        xtreamUrl(QStringLiteral("&action=get_simple_data_table&stream_id=") + streamId));
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok)
        co_return std::nullopt;
    const qint64 now = m_now().toSecsSinceEpoch();
    QFuture<std::optional<xtream_records::ProgramGuide>> parsing = QtConcurrent::run(
        &xtream_records::programs, answer.body, isOnlyReply, now, m_session.serverTimeOffset);
    co_return co_await parsing;
}

namespace {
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
    JsonDocument doc = JsonDocument::parse(answer.body);
    if (!doc.isObject())
        co_return JsonDocument();
    co_return doc;
}

QCoro::Task<void> ContentRepository::clearLocalContentsData() {
    for (ContentsType type : {ContentsType::movie, ContentsType::series, ContentsType::channel}) {
        m_storage.saveStringData(contents_type::savedCategoriesKey(type), QString());
        m_storage.saveStringData(contents_type::savedListKey(type), QString());
    }
    m_storage.saveStringData(kM3uKey, QString());
    co_return;
}

QCoro::Task<std::optional<ContentLists>>
ContentRepository::parseM3U(QString address, std::shared_ptr<std::atomic<qint64>> entriesRead) {
    // Kept and parsed as UTF-8, as downloaded: a big playlist is held once and never converted.
    const std::shared_ptr<Load> load = m_load;
    QByteArray text = m_storage.getBytesData(kM3uKey);
    if (text.isEmpty()) {
        const http_fetch::Limits limits = paced(m_limits, m_limits.maxListBytes);
        const http_fetch::Result answer = co_await http_fetch::get(*m_http, QUrl(address), limits);
        if (!answer.ok) {
            qCInfo(lcContent).noquote() << "playlist download failed:" << answer.error;
            load->note(problemOf(answer.failure));
            co_return std::nullopt;
        }
        text = answer.body;
        if (!text.isEmpty())
            m_storage.saveBytesData(kM3uKey, text);
    }
    // An error page or any other text that is no playlist.
    if (!text.contains("#EXTM3U") && !text.contains("#EXTINF:"))
        load->note(LoadProblem::unreadable);
    const ContentMarks marks = readMarks();
    QFuture<ContentLists> parsing =
        QtConcurrent::run(&parseM3uText, text, marks, entriesRead.get());
    co_return co_await parsing;
}

namespace {

template <class Record>
QList<std::shared_ptr<Record>> castList(const QByteArray& body, const QString& imageBase) {
    QList<std::shared_ptr<Record>> list;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::dom::object object;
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

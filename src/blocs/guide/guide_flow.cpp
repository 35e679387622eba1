#include "blocs/guide/guide_flow.h"

#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_download.h"
#include "blocs/guide/guide_sources.h"
#include "platform/http_client.h"
#include "repositories/content_repository.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/store_keys.h"
#include "shared/timer_source.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QtConcurrent>

#include <qcoro/qcorofuture.h>

#include <atomic>

Q_LOGGING_CATEGORY(lcGuideFlow, "velmora.guide")

namespace {
// Why a read failed, as the guide store keeps it: codes, shown through reasonText.
namespace reason {
const QString unreachable = QStringLiteral("unreachable");
const QString notAGuide = QStringLiteral("not-a-guide");
const QString tooLarge = QStringLiteral("too-large");
const QString cutShort = QStringLiteral("cut-short");
const QString cancelled = QStringLiteral("cancelled");
const QString notSaved = QStringLiteral("not-saved");
const QString fileUnreadable = QStringLiteral("file-unreadable");
} // namespace reason

QString reasonOf(GuideReadError error) {
    switch (error) {
    case GuideReadError::None:
        return QString();
    case GuideReadError::NotAGuide:
    case GuideReadError::BadCompression:
        return reason::notAGuide;
    case GuideReadError::TooLarge:
        return reason::tooLarge;
    case GuideReadError::CutShort:
        return reason::cutShort;
    case GuideReadError::Cancelled:
        return reason::cancelled;
    }
    return reason::notAGuide;
}

constexpr int kRefreshCheckMs = 60 * 60 * 1000;
constexpr qint64 kFilePiece = GuideDownload::kPiece;
constexpr int kProgressEveryMs = 100;

// The playlist's channels as the guide maps them, made on a worker: a list of 100k channels
// takes longer than a frame.
QList<GuidePlaylistChannel> mappedChannels(const ChannelList& channels, qint64 offsetSeconds) {
    QList<GuidePlaylistChannel> out;
    out.reserve(channels.size());
    for (const auto& c : channels) {
        GuidePlaylistChannel g;
        g.key = c->id.toString();
        g.epgId = c->epgId.toString();
        g.tvgName = c->tvgName.toString();
        g.title = c->title.toString();
        g.shiftSeconds = c->shiftSeconds + offsetSeconds;
        out.append(std::move(g));
    }
    return out;
}
} // namespace

struct GuideFlow::Private {
    StorageRepository& storage;
    UtilRepository& util;
    ContentRepository& repository;
    ContentBloc& content;
    TimerSource& timers;
    HttpClient http{std::chrono::seconds(30)};

    QString playlistId;
    std::shared_ptr<GuideStore> store;
    ChannelList channels;
    QList<GuideSource> playlistSources;
    QList<GuideSource> userSources;
    QStringList disabledIds;

    bool busy = false;
    bool cancelRequested = false;
    quint64 generation = 0; // a new playlist or a cancel ends the running reads
    QList<GuideSource> queue;
    QSet<QString> unconditional; // source ids to read without the validators of the last read
    bool opening = false;        // the playlist's store is being opened on a worker
    bool remapping = false;      // a mapping is being written on a worker
    bool remapAgain = false;     // the channels or the offset changed meanwhile
    quint64 mappingInputs = 0;   // counts changes of the channels and the offset
    QPointer<GuideDownload> download;
    std::shared_ptr<GuideImport> import;
    qint64 bytes = 0;
    qint64 programmes = 0;
    QElapsedTimer sinceProgress;

    QList<GuideSource> allSources() const { return playlistSources + userSources; }
};

GuideFlow::GuideFlow(StorageRepository& storage, UtilRepository& util,
                     ContentRepository& repository, ContentBloc& content, TimerSource& timers,
                     QObject* parent)
    : QObject(parent)
    , d(new Private{storage, util, repository, content, timers}) {
    connect(&content, &BlocBase::stateChanged, this, [this] {
        const ContentState& state = d->content.state();
        if (state.status == ContentProcessStatus::LOADED)
            followLoaded();
        else if (state.status == ContentProcessStatus::LOADING ||
                 state.status == ContentProcessStatus::INIT)
            stopAll();
    });
    // The playlist's refresh period also holds for its guide while the program runs.
    d->timers.every(kRefreshCheckMs, this, [this] {
        // "Every start" means just that; longer periods also run out while the program runs.
        bool ok = false;
        if (d->storage.get(store_keys::CONTENT_UPDATE_PERIOD).toInt(&ok) > 0 && ok)
            refreshStale(false);
    });
}

GuideFlow::~GuideFlow() {
    stopAll();
}

bool GuideFlow::busy() const {
    return d->busy || d->opening;
}

QString GuideFlow::progressText() const {
    if (!busy())
        return QString();
    const QLocale locale;
    return AppLocalizations::text("guide_progress")
        .arg(locale.toString(double(d->bytes) / (1024.0 * 1024.0), 'f', 1),
             locale.toString(d->programmes));
}

GuideStore* GuideFlow::store() const {
    return d->store.get();
}

QList<GuideSource> GuideFlow::sources() const {
    return d->allSources();
}

QString GuideFlow::reasonText(const QString& code) {
    if (code == reason::unreachable)
        return AppLocalizations::text("guide_failed_unreachable");
    if (code == reason::tooLarge)
        return AppLocalizations::text("guide_failed_too_large");
    if (code == reason::cutShort)
        return AppLocalizations::text("guide_failed_cut_short");
    if (code == reason::cancelled)
        return AppLocalizations::text("guide_failed_cancelled");
    if (code == reason::notSaved)
        return AppLocalizations::text("guide_failed_not_saved");
    if (code == reason::fileUnreadable)
        return AppLocalizations::text("guide_failed_file");
    return AppLocalizations::text("guide_failed_not_guide");
}

QList<GuideFlow::SourceResult> GuideFlow::results() const {
    QList<SourceResult> out;
    const QLocale locale;
    const QDate today = QDate::currentDate();
    for (const GuideSource& source : d->allSources()) {
        SourceResult result;
        result.label = source.label;
        const auto state =
            d->store ? d->store->sourceState(guide_sources::idOf(source)) : std::nullopt;
        auto when = [&](qint64 at) {
            const QDateTime time = QDateTime::fromSecsSinceEpoch(at);
            return UtilRepository::formatDateTime(time,
                                                  d->util.getTimeFormat(time.date() != today));
        };
        if (!state || (state->updatedAt == 0 && state->error.isEmpty())) {
            result.line = AppLocalizations::text("guide_not_read");
        } else if (!state->error.isEmpty()) {
            result.failed = true;
            result.line = reasonText(state->error);
            if (state->updatedAt > 0)
                result.line = AppLocalizations::text("guide_result_kept")
                                  .arg(result.line, when(state->updatedAt));
        } else {
            const QString channels = locale.toString(state->channels);
            const QString programmes = locale.toString(state->programmes);
            const QString updated = when(state->updatedAt);
            const bool oneChannel = state->channels == 1;
            const bool oneProgramme = state->programmes == 1;
            if (oneChannel && oneProgramme)
                result.line = AppLocalizations::text("guide_result_one_each").arg(updated);
            else if (oneChannel)
                result.line =
                    AppLocalizations::text("guide_result_one_channel").arg(programmes, updated);
            else if (oneProgramme)
                result.line =
                    AppLocalizations::text("guide_result_one_programme").arg(channels, updated);
            else
                result.line =
                    AppLocalizations::text("guide_result").arg(channels, programmes, updated);
        }
        out.append(result);
    }
    return out;
}

void GuideFlow::reload() {
    refreshStale(true);
}

void GuideFlow::cancel() {
    if (!d->busy)
        return;
    d->cancelRequested = true;
    d->queue.clear();
    if (d->download)
        d->download->cancel();
    if (d->import)
        d->import->cancel();
}

void GuideFlow::addUserSource(const QString& addressOrPath) {
    const GuideSource source = guide_sources::userSource(addressOrPath);
    if (source.address.isEmpty() || !d->store)
        return;
    for (const GuideSource& known : d->allSources())
        if (known.address == source.address)
            return;
    d->userSources.append(source);
    saveUserSources();
    emit sourcesChanged();
    emit resultsChanged();
    enqueue({source});
}

void GuideFlow::removeUserSource(int index) {
    if (index < 0 || index >= d->userSources.size())
        return;
    const GuideSource removed = d->userSources.takeAt(index);
    saveUserSources();
    if (d->store)
        d->store->removeSource(guide_sources::idOf(removed));
    emit sourcesChanged();
    emit resultsChanged();
    emit guideChanged();
}

void GuideFlow::setSourceEnabled(const QString& address, bool enabled) {
    GuideSource* found = nullptr;
    for (GuideSource& source : d->playlistSources)
        if (source.address == address)
            found = &source;
    for (GuideSource& source : d->userSources)
        if (source.address == address)
            found = &source;
    if (!found || found->enabled == enabled)
        return;
    found->enabled = enabled;
    const GuideSource changed = *found;
    const QString id = guide_sources::idOf(changed);
    if (changed.kind == GuideSource::Kind::Playlist) {
        d->disabledIds.removeAll(id);
        if (!enabled)
            d->disabledIds.append(id);
        d->storage.set(store_keys::GUIDE_DISABLED_SOURCES,
                       guide_sources::storedIds(d->disabledIds));
    } else {
        saveUserSources();
    }
    emit sourcesChanged();
    if (!enabled) {
        // A source switched off shows nothing; switched on again, it is read anew.
        if (d->store)
            d->store->removeSource(id);
        emit resultsChanged();
        emit guideChanged();
    } else {
        enqueue({changed});
    }
}

void GuideFlow::chooseGuideChannel(const QString& channelKey, const QString& guideChannelId) {
    if (!d->store)
        return;
    d->store->setChosenChannel(channelKey, guideChannelId);
    emit guideChanged();
    // The last read kept no programmes of a guide channel nothing mapped onto then, and a
    // conditional request would be answered "unchanged": read its sources again in full.
    const QStringList lacking = d->store->sourcesLacking(guideChannelId);
    QList<GuideSource> again;
    for (const GuideSource& source : d->allSources()) {
        const QString id = guide_sources::idOf(source);
        if (source.enabled && lacking.contains(id)) {
            d->unconditional.insert(id);
            again.append(source);
        }
    }
    enqueue(again);
}

QList<GuidePlaylistChannel> GuideFlow::playlistChannels() const {
    return mappedChannels(d->channels, qint64(offsetMinutes()) * 60);
}

int GuideFlow::offsetMinutes() const {
    bool ok = false;
    const int minutes = d->storage.get(store_keys::GUIDE_OFFSET_MINUTES).toInt(&ok);
    return ok ? minutes / 15 * 15 : 0;
}

void GuideFlow::setOffsetMinutes(int minutes) {
    // Zones and guides are off by whole quarters of an hour, at most a day.
    minutes = std::clamp(minutes / 15 * 15, -24 * 60, 24 * 60);
    if (minutes == offsetMinutes())
        return;
    d->storage.set(store_keys::GUIDE_OFFSET_MINUTES, QString::number(minutes));
    ++d->mappingInputs;
    remap();
}

void GuideFlow::saveUserSources() {
    d->storage.set(store_keys::GUIDE_USER_SOURCES,
                   guide_sources::storedUserSources(d->userSources));
}

void GuideFlow::followLoaded() {
    const QString playlistId = d->storage.get(store_keys::RECENT_PLAYLIST_ID);
    const bool samePlaylist = (d->store || d->opening) && playlistId == d->playlistId;
    if (samePlaylist && (d->opening || d->content.state().channels == d->channels))
        return; // a store being opened takes the channels of when it is there
    if (!samePlaylist) {
        stopAll();
        d->playlistId = playlistId;
        d->store.reset();
        emit guideChanged();
        openStore(playlistId);
        return;
    }
    followChannels();
}

QCoro::Task<void> GuideFlow::openStore(QString playlistId) {
    d->opening = true;
    emit progressChanged();
    QPointer<GuideFlow> self(this);
    const QString folder = StorageRepository::storeFolder();
    // Its quick_check reads every page: longer than many frames for a big guide.
    QFuture<std::shared_ptr<GuideStore>> opening =
        QtConcurrent::run([folder, playlistId]() -> std::shared_ptr<GuideStore> {
            // Lists loaded without a chosen playlist keep their guide for this run only.
            if (playlistId.isEmpty())
                return GuideStore::openInMemory();
            QString error;
            std::unique_ptr<GuideStore> opened = GuideStore::open(folder, playlistId, &error);
            if (!opened) {
                // The guide still works for this run; the reason names the file, no account.
                qCWarning(lcGuideFlow).noquote() << "guide store not opened:" << error;
                opened = GuideStore::openInMemory();
            }
            return opened;
        });
    std::shared_ptr<GuideStore> store = co_await opening;
    if (!self || playlistId != d->playlistId)
        co_return; // another playlist was chosen meanwhile: that one opens its own
    d->opening = false;
    d->store = std::move(store);
    if (d->content.state().status == ContentProcessStatus::LOADED)
        followChannels();
    emit progressChanged();
    if (!busy())
        emit idleChanged();
}

void GuideFlow::followChannels() {
    const ContentState& state = d->content.state();
    d->channels = state.channels;
    ++d->mappingInputs;
    const PlaylistSession& session = appGlobals().session();
    QStringList addresses = state.guideAddresses;
    if (!session.isM3uPlaylist) {
        const QString panel = guide_sources::panelGuideAddress(session);
        addresses = panel.isEmpty() ? QStringList() : QStringList{panel};
    }
    d->disabledIds = guide_sources::idsFrom(d->storage.get(store_keys::GUIDE_DISABLED_SOURCES));
    d->playlistSources = guide_sources::playlistSources(addresses, d->disabledIds);
    d->userSources = guide_sources::userSourcesFrom(d->storage.get(store_keys::GUIDE_USER_SOURCES));
    emit sourcesChanged();
    emit resultsChanged();
    emit guideChanged();
    remap();
    refreshStale(d->repository.loadRefreshed());
}

QCoro::Task<void> GuideFlow::remapTask() {
    // One mapping at a time, the last asked for written last: two on workers at once could
    // finish in either order and leave an older offset or channel list in force.
    if (d->remapping) {
        d->remapAgain = true;
        co_return;
    }
    d->remapping = true;
    QPointer<GuideFlow> self(this);
    do {
        d->remapAgain = false;
        const std::shared_ptr<GuideStore> store = d->store;
        if (!store)
            break;
        const ChannelList channels = d->channels;
        const qint64 offset = qint64(offsetMinutes()) * 60;
        // Futures are named: GCC 12 destroys temporaries of a co_await expression twice.
        QFuture<void> remapping = QtConcurrent::run(
            [store, channels, offset] { store->remap(mappedChannels(channels, offset)); });
        co_await remapping;
        if (!self)
            co_return;
        if (store == d->store && !d->remapAgain)
            emit guideChanged();
    } while (d->remapAgain);
    d->remapping = false;
}

void GuideFlow::remap() {
    remapTask();
}

void GuideFlow::refreshStale(bool force) {
    if (!d->store)
        return;
    bool periodOk = false;
    const int days = d->storage.get(store_keys::CONTENT_UPDATE_PERIOD).toInt(&periodOk);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QList<GuideSource> due;
    for (const GuideSource& source : d->allSources()) {
        if (!source.enabled)
            continue;
        const auto state = d->store->sourceState(guide_sources::idOf(source));
        // A failed or never finished read is tried again; an unreadable period counts as due.
        const bool stale = force || !state || state->updatedAt == 0 || !state->error.isEmpty() ||
                           !periodOk || now - state->updatedAt >= qint64(days) * 86400;
        if (stale)
            due.append(source);
    }
    enqueue(due);
}

void GuideFlow::enqueue(const QList<GuideSource>& sources) {
    for (const GuideSource& source : sources) {
        bool queued = false;
        for (const GuideSource& q : d->queue)
            queued = queued || q.address == source.address;
        if (!queued)
            d->queue.append(source);
    }
    if (!d->busy && !d->queue.isEmpty())
        runQueue();
}

void GuideFlow::stopAll() {
    ++d->generation;
    d->queue.clear();
    if (d->download)
        d->download->cancel();
    if (d->import)
        d->import->cancel();
}

void GuideFlow::setBusy(bool busy) {
    if (d->busy == busy)
        return;
    d->busy = busy;
    emit progressChanged();
    if (!this->busy())
        emit idleChanged();
}

void GuideFlow::noteProgress(bool force) {
    if (!force && d->sinceProgress.isValid() && d->sinceProgress.elapsed() < kProgressEveryMs)
        return;
    d->sinceProgress.start();
    emit progressChanged();
}

QCoro::Task<void> GuideFlow::runQueue() {
    setBusy(true);
    d->cancelRequested = false;
    const quint64 generation = d->generation;
    QPointer<GuideFlow> self(this);
    const std::shared_ptr<GuideStore> store = d->store;
    const ChannelList channels = d->channels;
    const qint64 offset = qint64(offsetMinutes()) * 60;
    const quint64 inputs = d->mappingInputs;
    auto building =
        QtConcurrent::run([channels, offset] { return mappedChannels(channels, offset); });
    const QList<GuidePlaylistChannel> mapped = co_await building;
    while (self && generation == d->generation && !d->queue.isEmpty()) {
        const GuideSource source = d->queue.takeFirst();
        auto reading = readSource(store, mapped, source);
        co_await std::move(reading);
        if (!self)
            co_return;
        // A read writes the mapping of the channels and offset it began with.
        if (d->mappingInputs != inputs && store == d->store)
            remap();
        emit resultsChanged();
    }
    if (!self)
        co_return;
    d->import.reset();
    if (generation != d->generation && !d->queue.isEmpty()) {
        // Another playlist's reads were asked for while this run ended.
        runQueue();
        co_return;
    }
    d->queue.clear();
    setBusy(false);
}

QCoro::Task<bool> GuideFlow::feedPiece(std::shared_ptr<GuideImport> import, QByteArray piece) {
    QPointer<GuideFlow> self(this);
    QFuture<bool> feeding = QtConcurrent::run([import, piece] { return import->feed(piece); });
    const bool taken = co_await feeding;
    if (self) {
        d->programmes = import->programmesRead();
        noteProgress(false);
    }
    co_return taken;
}

QCoro::Task<void> GuideFlow::readSource(std::shared_ptr<GuideStore> store,
                                        QList<GuidePlaylistChannel> channels, GuideSource source) {
    const QString id = guide_sources::idOf(source);
    const bool forced = d->unconditional.remove(id);
    const std::optional<GuideStore::SourceState> before = store->sourceState(id);
    XmltvReader::Limits limits;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    limits.windowStart = now - qint64(d->storage.get(store_keys::GUIDE_DAYS_BACK)) * 86400;
    limits.windowEnd = now + qint64(d->storage.get(store_keys::GUIDE_DAYS_AHEAD)) * 86400;
    limits.maxUnpackedBytes = qint64(d->storage.get(store_keys::GUIDE_UNPACKED_LIMIT_MB)) << 20;
    auto import = std::make_shared<GuideImport>(*store, id, std::move(channels), limits);
    d->import = import;
    d->bytes = 0;
    d->programmes = 0;
    noteProgress(true);
    QPointer<GuideFlow> self(this);

    // Each piece is read on a worker, in order: the next only once the last is done. A plain
    // lambda around a member coroutine: GCC 12 frees a coroutine lambda's parameters twice.
    GuideDownload::Feed feed = [this, import](QByteArray piece) {
        return feedPiece(import, std::move(piece));
    };

    QString failure;
    QString etag, lastModified;
    bool notModified = false;
    bool complete = false;
    if (source.kind == GuideSource::Kind::UserFile) {
        auto file = std::make_shared<QFile>(source.address);
        QFuture<bool> opening =
            QtConcurrent::run([file] { return file->open(QIODevice::ReadOnly); });
        const bool opened = co_await opening;
        if (!self)
            co_return;
        if (!opened) {
            failure = reason::fileUnreadable;
        } else {
            bool going = true;
            while (going) {
                QFuture<QByteArray> reading =
                    QtConcurrent::run([file] { return file->read(kFilePiece); });
                const QByteArray piece = co_await reading;
                if (!self)
                    co_return;
                if (piece.isEmpty())
                    break;
                d->bytes += piece.size();
                auto feeding = feed(piece);
                going = co_await std::move(feeding);
                if (!self)
                    co_return;
            }
            if (going)
                complete = file->error() == QFileDevice::NoError;
            if (!going)
                failure = reasonOf(import->error());
            else if (!complete)
                failure = reason::fileUnreadable;
        }
    } else {
        // A conditional request only while the stored guide is the one those validators name.
        const bool conditional = before && before->updatedAt > 0 && !forced;
        auto* download = new GuideDownload(d->http, this);
        d->download = download;
        connect(download, &GuideDownload::progressed, this, [this, download] {
            d->bytes = download->received();
            noteProgress(false);
        });
        // Plain statements: GCC 12 mishandles temporaries of conditional expressions in
        // coroutines.
        QString askEtag, askModified;
        if (conditional) {
            askEtag = before->etag;
            askModified = before->lastModified;
        }
        auto running = download->run(QUrl(source.address), askEtag, askModified, feed);
        const GuideDownload::Answer answer = co_await std::move(running);
        if (!self)
            co_return;
        download->deleteLater();
        using O = GuideDownload::Outcome;
        switch (answer.outcome) {
        case O::Complete:
            complete = true;
            etag = answer.etag;
            lastModified = answer.lastModified;
            break;
        case O::NotModified:
            notModified = true;
            break;
        case O::Unreachable:
        case O::Refused:
            failure = reason::unreachable;
            break;
        case O::CutShort:
            failure = reason::cutShort;
            break;
        case O::Cancelled:
            failure = reason::cancelled;
            break;
        case O::Rejected:
            failure = reasonOf(import->error());
            break;
        }
        if (!answer.detail.isEmpty())
            qCInfo(lcGuideFlow).noquote()
                << "guide" << source.label << "not read:" << answer.detail;
    }

    if (complete) {
        QFuture<bool> finishing = QtConcurrent::run(
            [import, etag, lastModified] { return import->finish(etag, lastModified); });
        const bool stored = co_await finishing;
        if (!self)
            co_return;
        d->programmes = import->programmesRead();
        if (stored) {
            emit guideChanged();
        } else {
            failure = reasonOf(import->error());
            if (failure.isEmpty())
                failure = reason::notSaved;
        }
    } else {
        import->cancel();
    }
    if (d->cancelRequested && !failure.isEmpty())
        failure = reason::cancelled;
    if (notModified || !failure.isEmpty()) {
        GuideStore::SourceState state;
        if (before)
            state = *before;
        state.sourceId = id;
        if (notModified) {
            // Unchanged since the last read: that guide stands, checked now.
            state.updatedAt = QDateTime::currentSecsSinceEpoch();
            state.error.clear();
        } else {
            state.error = failure;
        }
        store->setSourceState(state);
    }
    noteProgress(true);
}

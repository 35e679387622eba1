/*
 * Fetches one answer over http or https within limits on size, total time, pace and a byte budget
 * shared with other requests. get and post both lead to fetch, which checks the address, sends the
 * request and waits while signal handlers watch the transfer. A handler that sees a limit broken
 * calls stop, which notes the reason in the shared Progress and aborts the reply. finish then
 * turns the reply and that note into a Result, whose body is filled just on success.
 */
#include "http_fetch.h"

#include "byte_budget.h"
#include "http_client.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <memory>

namespace http_fetch {

// QUrl::port() is -1 when the address names no port, and then none is written.
QString redact(const QUrl& url) {
    // Panel addresses carry the account in the path and the query: keep scheme and host.
    return url.scheme() + QStringLiteral("://") + url.host() +
           (url.port() > 0 ? QStringLiteral(":%1").arg(url.port()) : QString()) +
           QStringLiteral("/…");
}

namespace {
bool isWebScheme(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
// What the handlers learn while the answer comes in. Qt reports our own aborts and its
// time-outs alike, so an abort of ours leaves its reason here.
struct Progress {
    Failure failure = Failure::none;
    QString reason;
    qint64 received = 0;
    qint64 taken = 0; // from the shared budget
    // The pace counts from the first byte; waiting for that is the inactivity time-out's job.
    QElapsedTimer sinceFirst;
};

void stop(QNetworkReply* raw, Progress& progress, Failure failure, const char* reason) {
    // The reason must be stored before abort(), which can emit finished() at once and so end the
    // wait in fetch.
    progress.failure = failure;
    progress.reason = QString::fromLatin1(reason);
    raw->abort();
}

// Reads the finished reply into a result. Kept out of the coroutine (GCC 12 mishandles
// temporaries of conditional expressions there).
Result finish(QNetworkReply* raw, const Progress& progress, const Limits& limits) {
    Result result;
    result.status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.contentType = raw->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // Our own reason is tested first, because our aborts also show up as OperationCanceledError
    // and would otherwise be reported as missing data.
    if (progress.failure != Failure::none) {
        result.failure = progress.failure;
        result.error = progress.reason;
    } else if (raw->error() == QNetworkReply::OperationCanceledError) {
        result.failure = Failure::unreachable;
        result.error = QStringLiteral("no data in time");
    } else if (raw->error() != QNetworkReply::NoError) {
        // errorString() would name the whole address; the status and the error kind do not.
        result.failure = Failure::unreachable;
        // The status is 0 when no HTTP answer arrived, since the missing attribute converts to 0.
        if (result.status != 0)
            result.error = QStringLiteral("status %1").arg(result.status);
        else
            result.error = QStringLiteral("network error %1").arg(int(raw->error()));
    } else if (result.status < 200 || result.status > 299) {
        result.failure = Failure::unreachable;
        result.error = QStringLiteral("status %1").arg(result.status);
    } else {
        result.body = raw->readAll();
        // The limit is tested again on the bytes actually read, whatever the progress signals
        // reported.
        if (result.body.size() > limits.maxBytes) {
            result.failure = Failure::tooLarge;
            result.error = QStringLiteral("answer larger than allowed");
        } else {
            result.ok = true;
        }
    }
    if (!result.ok)
        result.body.clear();
    return result;
}

// How often the pace is looked at: often enough for short grace periods, never busy.
std::chrono::milliseconds paceInterval(std::chrono::milliseconds grace) {
    // A grace of 2000 ms gives a look every 500 ms; 100 ms would give 25 and is raised to 50, and
    // 8000 ms would give 2000 and is cut to 1000.
    return std::clamp(grace / 4, std::chrono::milliseconds(50), std::chrono::milliseconds(1000));
}

QCoro::Task<Result> fetch(HttpClient& client, QUrl url, bool post, QByteArray body,
                          QByteArray contentType, Limits limits) {
    Result result;
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty()) {
        result.failure = Failure::refused;
        result.error = QStringLiteral("not an http or https address");
        co_return result;
    }
    // With the shared budget used up, the request is not even sent.
    if (limits.budget && limits.budget->left() <= 0) {
        result.failure = Failure::tooLarge;
        result.error = QStringLiteral("answers of this load larger than allowed");
        co_return result;
    }
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    if (post)
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkReply* sent = post ? client.post(request, body) : client.get(request);
    // Deletion is deferred because the coroutine may resume from inside the reply's own finished()
    // signal, where deleting it directly is not allowed.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        sent, [](QNetworkReply* r) { r->deleteLater(); });
    QNetworkReply* raw = reply.get();

    // The handlers share ownership because the reply, and with it their connections, can outlast
    // this coroutine until the deferred deletion runs.
    auto progress = std::make_shared<Progress>();
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, raw, [raw, progress] {
        stop(raw, *progress, Failure::tooSlow, "no complete answer in time");
    });
    if (limits.deadline)
        deadline.start(*limits.deadline);
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, raw, [raw, progress, limits] {
        if (!progress->sinceFirst.isValid())
            return;
        const qint64 elapsed = progress->sinceFirst.elapsed();
        // Received bytes times 1000 are compared with the rate times milliseconds, which avoids a
        // division. At 1000 bytes per second, 4000 bytes after 5000 ms give 4,000,000 against
        // 5,000,000, so the transfer is stopped.
        if (elapsed >= limits.grace.count() &&
            progress->received * 1000 < limits.minBytesPerSecond * elapsed)
            stop(raw, *progress, Failure::tooSlow, "answer slower than allowed");
    });
    if (limits.minBytesPerSecond > 0)
        pace.start(paceInterval(limits.grace));
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                     [raw, progress, max = limits.maxBytes, budget = limits.budget](qint64 received,
                                                                                    qint64 total) {
                         // A declared total above the limit stops the transfer early; an unknown
                         // total is -1 and passes.
                         if (received > max || total > max) {
                             stop(raw, *progress, Failure::tooLarge, "answer larger than allowed");
                             return;
                         }
                         progress->received = received;
                         if (received > 0 && !progress->sinceFirst.isValid())
                             progress->sinceFirst.start();
                         // `received` is cumulative, so just the growth is charged: 300 after 100
                         // takes 200 more.
                         if (!budget || received <= progress->taken)
                             return;
                         if (!budget->take(received - progress->taken)) {
                             stop(raw, *progress, Failure::tooLarge,
                                  "answers of this load larger than allowed");
                             return;
                         }
                         // Updated after a successful take, so the amount given back on failure
                         // matches what was really taken.
                         progress->taken = received;
                     });
    // Each redirect target must pass the same scheme test as the first address.
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw, progress](const QUrl& target) {
        if (!isWebScheme(target))
            stop(raw, *progress, Failure::refused, "redirect to another scheme");
    });

    // A reply that has already finished will not emit finished() again, and waiting for it would
    // never end.
    if (!raw->isFinished()) {
        auto finished = qCoro(raw, &QNetworkReply::finished);
        co_await finished;
    }
    deadline.stop();
    pace.stop();

    result = finish(raw, *progress, limits);
    // A failed answer holds nothing; a kept one stays counted while the budget lives.
    if (!result.ok && limits.budget)
        limits.budget->giveBack(progress->taken);
    co_return result;
}

} // namespace

// The address and limits are passed by value into the coroutine, but the client is held by
// reference and has to outlive the task.
QCoro::Task<Result> get(HttpClient& client, QUrl url, Limits limits) {
    return fetch(client, std::move(url), false, {}, {}, limits);
}

QCoro::Task<Result> post(HttpClient& client, QUrl url, QByteArray body, QByteArray contentType,
                         Limits limits) {
    return fetch(client, std::move(url), true, std::move(body), std::move(contentType), limits);
}

} // namespace http_fetch

#include "http_fetch.h"

#include "http_client.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <qcoro/qcorosignal.h>

#include <memory>

namespace http_fetch {

bool Result::isJson() const {
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/json" || type.endsWith("+json");
}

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
// Reads the finished reply into a result. Kept out of the coroutine (GCC 12 mishandles
// temporaries of conditional expressions there).
Result finish(QNetworkReply* raw, const QString& reason, const Limits& limits) {
    Result result;
    result.status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.contentType = raw->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (!reason.isEmpty()) {
        result.error = reason;
    } else if (raw->error() == QNetworkReply::OperationCanceledError) {
        result.error = QStringLiteral("no data in time");
    } else if (raw->error() != QNetworkReply::NoError) {
        // errorString() would name the whole address; the status and the error kind do not.
        if (result.status != 0)
            result.error = QStringLiteral("status %1").arg(result.status);
        else
            result.error = QStringLiteral("network error %1").arg(int(raw->error()));
    } else if (result.status < 200 || result.status > 299) {
        result.error = QStringLiteral("status %1").arg(result.status);
    } else {
        result.body = raw->readAll();
        if (result.body.size() > limits.maxBytes)
            result.error = QStringLiteral("answer larger than allowed");
        else
            result.ok = true;
    }
    if (!result.ok)
        result.body.clear();
    return result;
}

QCoro::Task<Result> fetch(HttpClient& client, QUrl url, bool post, QByteArray body,
                          QByteArray contentType, Limits limits) {
    Result result;
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty()) {
        result.error = QStringLiteral("not an http or https address");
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
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        sent, [](QNetworkReply* r) { r->deleteLater(); });
    QNetworkReply* raw = reply.get();

    // Qt reports our own aborts and its time-outs alike; remember which it was.
    auto reason = std::make_shared<QString>();
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, raw, [raw, reason] {
        *reason = QStringLiteral("no complete answer in time");
        raw->abort();
    });
    deadline.start(limits.deadline);
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                     [raw, reason, max = limits.maxBytes](qint64 received, qint64 total) {
                         if (received > max || total > max) {
                             *reason = QStringLiteral("answer larger than allowed");
                             raw->abort();
                         }
                     });
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw, reason](const QUrl& target) {
        if (!isWebScheme(target)) {
            *reason = QStringLiteral("redirect to another scheme");
            raw->abort();
        }
    });

    if (!raw->isFinished()) {
        auto finished = qCoro(raw, &QNetworkReply::finished);
        co_await finished;
    }
    deadline.stop();

    co_return finish(raw, *reason, limits);
}

} // namespace

QCoro::Task<Result> get(HttpClient& client, QUrl url, Limits limits) {
    return fetch(client, std::move(url), false, {}, {}, limits);
}

QCoro::Task<Result> post(HttpClient& client, QUrl url, QByteArray body, QByteArray contentType,
                         Limits limits) {
    return fetch(client, std::move(url), true, std::move(body), std::move(contentType), limits);
}

} // namespace http_fetch

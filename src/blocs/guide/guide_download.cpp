#include "blocs/guide/guide_download.h"

#include "platform/http_client.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
bool isWebScheme(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int statusOf(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Kept out of the coroutine (GCC 12 mishandles temporaries of conditional expressions there).
GuideDownload::Answer ending(QNetworkReply* reply, qint64 received, bool cancelled, bool tooSlow,
                             bool refused, bool rejected) {
    GuideDownload::Answer answer;
    answer.received = received;
    answer.status = statusOf(reply);
    using O = GuideDownload::Outcome;
    if (cancelled) {
        answer.outcome = O::Cancelled;
        answer.detail = QStringLiteral("cancelled");
    } else if (rejected) {
        answer.outcome = O::Rejected;
    } else if (refused) {
        answer.outcome = O::Refused;
        answer.detail = QStringLiteral("redirect to another scheme");
    } else if (tooSlow) {
        answer.outcome = O::Unreachable;
        answer.detail = QStringLiteral("answer slower than allowed");
    } else if (answer.status == 304) {
        answer.outcome = O::NotModified;
    } else if (reply->error() != QNetworkReply::NoError) {
        // errorString() would name the whole address; the status and the error kind do not.
        const bool started = received > 0 && answer.status >= 200 && answer.status <= 299;
        answer.outcome = started ? O::CutShort : O::Unreachable;
        answer.detail = answer.status != 0 && !started
                            ? QStringLiteral("status %1").arg(answer.status)
                            : QStringLiteral("network error %1").arg(int(reply->error()));
    } else if (answer.status < 200 || answer.status > 299) {
        answer.outcome = O::Unreachable;
        answer.detail = QStringLiteral("status %1").arg(answer.status);
    } else {
        answer.outcome = O::Complete;
        answer.etag = QString::fromLatin1(reply->rawHeader("ETag"));
        answer.lastModified = QString::fromLatin1(reply->rawHeader("Last-Modified"));
    }
    return answer;
}
} // namespace

GuideDownload::GuideDownload(HttpClient& client, QObject* parent)
    : QObject(parent)
    , m_client(client) {}

void GuideDownload::wake() {
    if (!m_waiting || m_resumePosted)
        return;
    m_resumePosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_resumePosted = false;
            if (const std::coroutine_handle<> waiting = std::exchange(m_waiting, {}))
                waiting.resume();
        },
        Qt::QueuedConnection);
}

void GuideDownload::cancel() {
    m_cancelled = true;
    wake();
}

QCoro::Task<GuideDownload::Answer> GuideDownload::run(QUrl url, QString etag, QString lastModified,
                                                      Feed feed) {
    m_cancelled = m_tooSlow = m_refused = false;
    m_received = 0;
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty()) {
        Answer refused;
        refused.outcome = Outcome::Refused;
        refused.detail = QStringLiteral("not an http or https address");
        co_return refused;
    }
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The bytes are sniffed, not the name: a server's own decompression would hide nothing
    // but cost the conditional request its meaning.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!etag.isEmpty())
        request.setRawHeader("If-None-Match", etag.toLatin1());
    if (!lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", lastModified.toLatin1());
    QNetworkReply* raw = m_client.get(request);
    // The client may go first (the program ends during a read): then it deleted the reply.
    struct ReplyGuard {
        QPointer<QNetworkReply> reply;
        ~ReplyGuard() {
            if (reply)
                reply->deleteLater();
        }
    } guard{raw};
    raw->setReadBufferSize(kBuffered);
    connect(raw, &QNetworkReply::readyRead, this, &GuideDownload::wake);
    connect(raw, &QNetworkReply::finished, this, &GuideDownload::wake);
    connect(raw, &QNetworkReply::redirected, this, [this, raw](const QUrl& target) {
        if (!isWebScheme(target)) {
            m_refused = true;
            raw->abort();
        }
    });
    QElapsedTimer sinceFirst;
    QTimer pace;
    connect(&pace, &QTimer::timeout, this, [this, raw, &sinceFirst] {
        if (!sinceFirst.isValid())
            return;
        const qint64 elapsed = sinceFirst.elapsed();
        if (elapsed >= kPaceGraceMs && m_received * 1000 < kMinBytesPerSecond * elapsed) {
            m_tooSlow = true;
            raw->abort();
        }
    });
    pace.start(1000);

    bool rejected = false;
    while (true) {
        if (m_cancelled) {
            if (!raw->isFinished())
                raw->abort();
            break;
        }
        const int status = statusOf(raw);
        const bool body = status >= 200 && status <= 299;
        if (raw->bytesAvailable() > 0 && status != 0 && !body) {
            // An error page or a 304's stray bytes are no guide.
            raw->abort();
            break;
        }
        if (raw->bytesAvailable() > 0) {
            QByteArray piece = raw->read(kPiece);
            if (!sinceFirst.isValid())
                sinceFirst.start();
            m_received += piece.size();
            emit progressed();
            QPointer<GuideDownload> self(this);
            // Named: GCC 12 destroys temporaries of a co_await expression twice.
            auto feeding = feed(std::move(piece));
            const bool taken = co_await std::move(feeding);
            if (!self)
                co_return Answer{};
            if (!taken) {
                rejected = true;
                raw->abort();
                break;
            }
            continue;
        }
        if (raw->isFinished())
            break;
        co_await Wake{this};
    }
    pace.stop();
    // An abort finishes the reply at once; this only guards against a late one.
    while (!raw->isFinished())
        co_await Wake{this};
    co_return ending(raw, m_received, m_cancelled, m_tooSlow, m_refused, rejected);
}

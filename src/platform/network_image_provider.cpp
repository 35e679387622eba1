#include "network_image_provider.h"

#include "http_client.h"
#include "my_http_overrides.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickTextureFactory>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace {

class NetworkImageResponse : public QQuickImageResponse {
public:
    NetworkImageResponse(HttpClient* client, const QUrl& address, const QSize& requestedSize)
        : m_requestedSize(requestedSize) {
        // addressOf() returns an empty, hence invalid, URL for a refused id, so such requests end
        // here without touching the network.
        if (!address.isValid()) {
            fail(QStringLiteral("picture address not allowed"));
            return;
        }
        // The client lives on the UI thread; the request is made there.
        QPointer<NetworkImageResponse> self(this);
        QMetaObject::invokeMethod(client, [self, client, address] {
            if (self)
                self->start(client, address);
        });
    }

    // The reply may live on another thread than the one destroying the response, so it is deleted
    // by its own event loop. Its deadline timer is its child and goes with it.
    ~NetworkImageResponse() override {
        if (m_reply)
            m_reply->deleteLater();
    }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }
    // Called on the picture thread; the request lives on the UI thread, where it may not have
    // started yet: the flag keeps it from starting at all.
    void cancel() override {
        m_cancelled = true;
        QPointer<NetworkImageResponse> self(this);
        // abort() makes an unfinished reply emit finished() with an error, so a cancelled request
        // still ends through fail().
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self] {
            if (self && self->m_reply)
                self->m_reply->abort();
        });
    }

private:
    void start(HttpClient* client, const QUrl& address) {
        // The picture reader deletes a response only once it has finished, cancelled or not.
        if (m_cancelled) {
            fail(QStringLiteral("picture request cancelled"));
            return;
        }
        QNetworkRequest request(address);
        // A cached copy is used even when it is stale; only a picture missing from the cache is
        // fetched.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        request.setMaximumRedirectsAllowed(5);
        m_reply = client->get(request);
        QNetworkReply* reply = m_reply;
        // Limits the whole transfer to 30 seconds, however steadily data arrives. As a child of
        // the reply the timer cannot outlive it.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        deadline->start(NetworkImageProvider::DEADLINE_MS);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [reply](qint64 received, qint64) {
                             // Counts what has really arrived, so an answer that announces no size
                             // is stopped as well. Exactly 16777216 bytes pass; anything above
                             // aborts and ends as a failed load.
                             if (received > NetworkImageProvider::MAX_BYTES)
                                 reply->abort();
                         });
        QPointer<NetworkImageResponse> self(this);
        // With the reply as context the handler runs on the reply's thread and is dropped if the
        // reply is destroyed first.
        QObject::connect(reply, &QNetworkReply::finished, reply, [self, reply] {
            if (!self)
                return;
            if (reply->error() != QNetworkReply::NoError) {
                self->fail(QStringLiteral("picture could not be loaded"));
                return;
            }
            self->decode(reply->readAll());
        });
    }

    void decode(QByteArray bytes) {
        const QSize requested = m_requestedSize;
        QPointer<NetworkImageResponse> self(this);
        QThreadPool::globalInstance()->start([self, bytes = std::move(bytes), requested] {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            QImage image;
            QString error;
            if (!NetworkImageProvider::isRasterFormat(reader.format())) {
                error = QStringLiteral("not a raster picture");
            } else {
                const QSize full = reader.size();
                if (requested.isValid() && full.isValid() &&
                    (full.width() > requested.width() || full.height() > requested.height()))
                    reader.setScaledSize(full.scaled(requested, Qt::KeepAspectRatioByExpanding));
                if (!reader.read(&image))
                    error = reader.errorString();
            }
            if (!self)
                return;
            self->m_image = image;
            if (!error.isEmpty())
                self->m_error = error;
            // Emitted on the response's own thread: the reader deletes the response as soon as
            // the signal reaches it, which must not happen while this thread is still emitting.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self)
                        emit self->finished();
                },
                Qt::QueuedConnection);
        });
    }

    void fail(const QString& error) {
        m_error = error;
        // finished() must not be emitted from the constructor.
        QPointer<NetworkImageResponse> self(this);
        // While the constructor runs nobody can be connected to finished() yet, so the signal
        // waits for the event loop.
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    emit self->finished();
            },
            Qt::QueuedConnection);
    }

    QSize m_requestedSize;
    QPointer<QNetworkReply> m_reply;
    // Atomic because cancel() sets it on one thread while start() reads it on another.
    std::atomic<bool> m_cancelled = false;
    QImage m_image;
    QString m_error;
};

} // namespace

NetworkImageProvider::NetworkImageProvider(const QString& cacheFolder, qint64 cacheBytes)
    : m_client(MyHttpOverrides::createHttpClient(std::chrono::seconds(20))) {
    // An empty folder name means no disk cache, and pictures then come from the network each time.
    if (!cacheFolder.isEmpty()) {
        auto* cache = new QNetworkDiskCache(m_client.get());
        cache->setCacheDirectory(cacheFolder);
        cache->setMaximumCacheSize(cacheBytes);
        m_client->setCache(cache);
    }
}

NetworkImageProvider::~NetworkImageProvider() = default;

QString NetworkImageProvider::sourceFor(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    // Only the path is examined, so a query after the file ending does not hide an SVG.
    const QString path = url.path().toLower();
    if (path.endsWith(QLatin1String(".svg")) || path.endsWith(QLatin1String(".svgz")))
        return {};
    // The URL-safe alphabet has no slash or plus sign, so the id stays a single piece behind the
    // provider name.
    return QStringLiteral("image://net/") +
           QString::fromLatin1(url.toEncoded().toBase64(QByteArray::Base64UrlEncoding |
                                                        QByteArray::OmitTrailingEquals));
}

bool NetworkImageProvider::isRasterFormat(const QByteArray& format) {
    static const QList<QByteArray> allowed = {"png", "jpeg", "jpg", "gif", "webp", "bmp", "ico"};
    return allowed.contains(format.toLower());
}

QUrl NetworkImageProvider::addressOf(const QString& id) {
    const auto decoded = QByteArray::fromBase64Encoding(
        id.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    const QUrl url = QUrl::fromEncoded(*decoded, QUrl::StrictMode);
    // The id came from sourceFor(), but anything can be typed into a QML source. Checked
    // encoded: a decoded "%20" is a space, which the strict check refuses.
    if (sourceFor(url.toString(QUrl::FullyEncoded)).isEmpty())
        return {};
    return url;
}

QQuickImageResponse* NetworkImageProvider::requestImageResponse(const QString& id,
                                                                const QSize& requestedSize) {
    return new NetworkImageResponse(m_client.get(), addressOf(id), requestedSize);
}

#pragma once

#include <QQuickAsyncImageProvider>
#include <QString>
#include <QUrl>

#include <memory>

class HttpClient;

// Pictures from the network for QML ("image://net/<id>"): fetched by the program's HTTP
// client with a bounded disk cache, a size cap and a deadline, and decoded off the UI thread.
// Only raster formats are decoded: an SVG from the network could pull in local files.
class NetworkImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr qint64 MAX_BYTES = 16 * 1024 * 1024;
    static constexpr int DEADLINE_MS = 30000;

    NetworkImageProvider(const QString& cacheFolder, qint64 cacheBytes);
    ~NetworkImageProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

    // The image source for a picture address, or empty when the address may not be loaded
    // (not http or https, or an SVG).
    static QString sourceFor(const QString& address);
    static QUrl addressOf(const QString& id);
    // The picture formats decoded from the network.
    static bool isRasterFormat(const QByteArray& format);

private:
    std::unique_ptr<HttpClient> m_client;
};

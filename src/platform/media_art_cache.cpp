#include "media_art_cache.h"

#include "platform/network_image_provider.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMessageAuthenticationCode>
#include <QNetworkDiskCache>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUrl>

#include <memory>

namespace {

QByteArray randomKey() {
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(key.begin(), key.end());
    return key;
}

// The picture, decoded as the picture reader would take it: raster formats only, within the
// size cap, scaled down to a thumbnail.
QImage decodeRaster(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!NetworkImageProvider::isRasterFormat(reader.format()))
        return {};
    const QSize full = reader.size();
    const QSize bound(MediaArtCache::MAX_SIDE, MediaArtCache::MAX_SIDE);
    if (full.isValid() && (full.width() > bound.width() || full.height() > bound.height()))
        reader.setScaledSize(full.scaled(bound, Qt::KeepAspectRatio));
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace

MediaArtCache::MediaArtCache(QString imageCache)
    : m_imageCache(std::move(imageCache))
    , m_folder(m_imageCache.isEmpty() ? QString() : m_imageCache + QStringLiteral("/art"))
    , m_key(randomKey()) {
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
}

MediaArtCache::~MediaArtCache() {
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
}

QString MediaArtCache::fileFor(const QString& address) {
    if (m_imageCache.isEmpty())
        return {};
    // The address exactly as the picture reader requested it, which is what the cache keys.
    const QString source = NetworkImageProvider::sourceFor(address);
    if (source.isEmpty())
        return {};
    const QUrl url =
        NetworkImageProvider::addressOf(source.mid(QStringLiteral("image://net/").size()));
    if (!url.isValid())
        return {};
    const QByteArray encoded = url.toEncoded();
    if (const auto known = m_copies.constFind(encoded); known != m_copies.cend()) {
        if (QFileInfo::exists(QUrl(*known).toLocalFile()))
            return *known;
        m_copies.erase(known);
    }

    QNetworkDiskCache cache;
    cache.setCacheDirectory(m_imageCache);
    const std::unique_ptr<QIODevice> body(cache.data(url));
    if (!body)
        return {};
    const QImage image = decodeRaster(body->read(NetworkImageProvider::MAX_BYTES));
    if (image.isNull())
        return {};

    if (!QDir().mkpath(m_folder))
        return {};
    QFile::setPermissions(m_folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray name =
        QMessageAuthenticationCode::hash(encoded, m_key, QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    const QString path =
        m_folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!image.save(&file, "PNG") || !file.commit())
        return {};
    const QString copy = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    m_copies.insert(encoded, copy);
    m_made.removeAll(encoded);
    m_made.append(encoded);
    while (m_made.size() > MAX_COPIES) {
        const QString old = m_copies.take(m_made.takeFirst());
        QFile::remove(QUrl(old).toLocalFile());
    }
    return copy;
}

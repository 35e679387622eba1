/*
 * Draws a PNG from nothing but a key, a title and a size, and keeps the bytes in memory. Bytes of
 * the key's hash choose the colours and shapes, so a key gives the same design on every run.
 */
#include "picture_maker.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

QByteArray PictureMaker::png(const QString& key, const QString& title, QSize size) {
    // The title is not part of the cache key, so callers must use one title per key; a second
    // title would get the first picture back.
    const QString cacheKey = key + QLatin1Char('@') + QString::number(size.width()) +
                             QLatin1Char('x') + QString::number(size.height());
    if (const auto it = m_cache.constFind(cacheKey); it != m_cache.cend())
        return *it;

    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5);
    // The cast to quint8 keeps bytes above 127 from turning negative. Byte 128 gives 128 * 360 /
    // 256 = hue 180.
    const int hue = (quint8(digest[0]) * 360) / 256;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 170, 200));
    gradient.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 200, 70));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // Each circle uses its own digest bytes: 1 to 4 for the radius, 5 to 8 for x, 9 to 12 for
        // y, within MD5's 16. The radius is 20 to 59 percent of the width, so 48 to 141 pixels at
        // width 240.
        const int d = size.width() * (20 + quint8(digest[1 + i]) % 40) / 100;
        painter.setBrush(QColor(255, 255, 255, 28 + 12 * i));
        painter.drawEllipse(QPoint(quint8(digest[5 + i]) * size.width() / 256,
                                   quint8(digest[9 + i]) * size.height() / 256),
                            d, d);
    }
    if (!title.isEmpty()) {
        QFont font;
        font.setPixelSize(std::max(8, std::min(size.width(), size.height()) / 7));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const int margin = size.width() / 12;
        painter.drawText(image.rect().adjusted(margin, margin, -margin, -margin),
                         Qt::AlignCenter | Qt::TextWordWrap, title);
    }
    // The painter must let go of the image before it is saved.
    painter.end();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    m_cache.insert(cacheKey, buffer.data());
    return buffer.data();
}

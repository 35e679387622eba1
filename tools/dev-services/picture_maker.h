#pragma once

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>

// Small PNG pictures (posters, logos, stills, portraits) drawn on demand: a colour taken
// from the key, a few shapes and the title. Kept in memory once drawn.
class PictureMaker {
public:
    QByteArray png(const QString& key, const QString& title, QSize size);

private:
    QHash<QString, QByteArray> m_cache;
};

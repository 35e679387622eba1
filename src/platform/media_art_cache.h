#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Pictures for the desktop's media controls. A picture address from a panel can carry the
// panel account in its path or query, and whatever the desktop is handed, other programs can
// read; so the desktop gets only a picture the image cache already holds, copied as a plain
// PNG into a folder of its own under a name that gives nothing of the address away.
class MediaArtCache {
public:
    static constexpr int MAX_SIDE = 512;
    // Copies kept at once; the oldest goes first (a long zapping session adds one a channel).
    static constexpr int MAX_COPIES = 32;

    // `imageCache`: the network pictures' disk cache folder; the copies go to its "art"
    // folder, emptied here and when this goes (the names change with each run).
    explicit MediaArtCache(QString imageCache);
    ~MediaArtCache();
    MediaArtCache(const MediaArtCache&) = delete;
    MediaArtCache& operator=(const MediaArtCache&) = delete;

    // A "file:" address of the copy of the picture at `address`, or empty while the image
    // cache does not hold it (or it may not be loaded at all, or is no raster picture).
    QString fileFor(const QString& address);

    QString folder() const { return m_folder; }

private:
    QString m_imageCache;
    QString m_folder;
    // Names are keyed by a secret of this run: a hash of the address alone could be tested
    // against guessed passwords.
    QByteArray m_key;
    // Encoded address -> file address of its copy.
    QHash<QByteArray, QString> m_copies;
    QList<QByteArray> m_made; // oldest first
};

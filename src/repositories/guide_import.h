#pragma once

#include "models/guide_channel_matcher.h"
#include "models/xmltv_reader.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

class GuideStore;

// One guide source read into a store, on a worker thread: the caller feeds the downloaded
// bytes as they arrive. Only programmes of guide channels the playlist's channels can map
// onto are built and stored; they become visible, replacing the source's old ones, when the
// read is complete.
class GuideImport {
public:
    GuideImport(GuideStore& store, QString sourceId, QList<GuidePlaylistChannel> channels,
                XmltvReader::Limits limits);
    ~GuideImport();
    GuideImport(const GuideImport&) = delete;
    GuideImport& operator=(const GuideImport&) = delete;

    bool feed(QByteArrayView bytes);
    // Complete: replaces the source's programmes and the mapping in one transaction and
    // returns true. Otherwise keeps the old guide, returns false; error() says why.
    bool finish(const QString& etag = {}, const QString& lastModified = {});
    void cancel(); // thread-safe
    // The reader's verdict; None with a non-empty storeError() when the store refused a write.
    GuideReadError error() const;
    QString storeError() const; // disk full, I/O error
    qint64 bytesIn() const;
    qint64 bytesUnpacked() const;
    qint64 programmesRead() const;
    qint64 programmesKept() const;
    int guideChannels() const;
    GuideCoverage coverage() const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

#pragma once

#include "xmltv_records.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <limits>
#include <memory>

// Push reader for XMLTV guides. Bytes go in as they arrive (plain, gzip, gzip twice, xz, UTF-8
// BOM: detected by content); no whole-file buffer, no DOM; memory bounded whatever the size.
// Channels and programmes come out through the sinks while the bytes are read; a programme
// without a stop is held back until its channel's next programme (or the end) gives one.
// Plain programmes are read by a fast lane straight from the bytes (and skipped unread when not
// wanted); anything unusual goes through expat, which also judges the document as a whole.
class XmltvReader {
public:
    struct Limits {
        qint64 maxUnpackedBytes = qint64(4) << 30;
        qint64 windowStart = std::numeric_limits<qint64>::min(); // drop programmes ending before
        qint64 windowEnd = std::numeric_limits<qint64>::max();   // drop programmes starting after
        // Every element through expat, none through the fast lane that reads plain programmes
        // straight from the bytes: the reference the fast lane is tested against.
        bool expatOnly = false;
    };
    using ChannelSink = std::function<void(XmltvChannel&&)>;
    // Asked once per distinct programme channel id (answer cached); false skips that channel's
    // programmes without building their texts.
    using ProgrammeFilter = std::function<bool(const QString& channelId)>;
    using ProgrammeSink = std::function<void(XmltvProgramme&&)>;

    XmltvReader(Limits limits, ChannelSink channels, ProgrammeFilter filter,
                ProgrammeSink programmes);
    ~XmltvReader();
    XmltvReader(const XmltvReader&) = delete;
    XmltvReader& operator=(const XmltvReader&) = delete;

    bool feed(QByteArrayView bytes); // false once an error is set
    bool finish();                   // end of input: false when cut short, empty or not a guide
    void cancel();                   // thread-safe; the next feed/finish fails with Cancelled
    GuideReadError error() const;
    // For the log: where and why a document that is not a guide failed ("line 3, column 0: ...").
    QString errorDetail() const;
    qint64 bytesIn() const;
    qint64 bytesUnpacked() const;
    qint64 channelsRead() const;
    qint64 programmesRead() const; // every <programme> seen, kept or not
    qint64 programmesKept() const; // handed to the programme sink

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

#pragma once

#include "xmltv_records.h"

#include <QByteArrayView>

#include <functional>
#include <memory>

// Unpacks a guide download as its bytes arrive. What it is is told by the first bytes, never by
// the name or content type: gzip (several members, and gzip inside gzip), xz, or plain text; a
// UTF-8 byte-order mark is dropped. Unpacks through a small fixed buffer, so memory stays flat
// whatever the size, and hands each piece of the unpacked text to the sink as it comes.
class GuideDecoder {
public:
    // Gets the unpacked text a piece at a time; returning false stops the decoder (no error of
    // its own is set: the sink knows why).
    using Sink = std::function<bool(QByteArrayView text)>;

    GuideDecoder(qint64 maxUnpackedBytes, Sink sink);
    ~GuideDecoder();
    GuideDecoder(const GuideDecoder&) = delete;
    GuideDecoder& operator=(const GuideDecoder&) = delete;

    // False once an error is set or the sink stopped.
    bool feed(QByteArrayView bytes);
    // End of input: false when a compressed stream ended early (CutShort) or an error is set.
    bool finish();

    // TooLarge (beyond maxUnpackedBytes), BadCompression, CutShort, or None.
    GuideReadError error() const;
    bool stopped() const; // the sink said stop
    qint64 bytesIn() const;
    qint64 bytesOut() const; // unpacked bytes handed to the sink (BOM not counted)
    int layers() const;      // compression layers found so far (0 plain, 2 gzip of gzip)

    // The unpack buffer's size: the most a sink call gets at once.
    static constexpr qsizetype chunkSize = 64 * 1024;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

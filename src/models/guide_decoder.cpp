#include "guide_decoder.h"

#include <QByteArray>
#include <atomic>

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// gzip inside gzip is seen; deeper nesting is not a guide but a trick.
constexpr int maxLayers = 3;
// What xz may take for its dictionary: xz -9 needs 65 MB, which no guide needs.
constexpr uint64_t xzMemoryLimit = uint64_t(128) << 20;

enum class Kind { Unknown, Plain, Gzip, Xz };

constexpr std::array<unsigned char, 6> xzMagic = {0xFD, '7', 'z', 'X', 'Z', 0x00};
constexpr std::array<unsigned char, 3> bom = {0xEF, 0xBB, 0xBF};

// What the first bytes say, or Unknown while they could still start a magic number.
Kind sniff(QByteArrayView head, bool final) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(head[i]); };
    if (head.isEmpty())
        return final ? Kind::Plain : Kind::Unknown;
    if (byte(0) == 0x1F) {
        if (head.size() < 2)
            return final ? Kind::Plain : Kind::Unknown;
        return byte(1) == 0x8B ? Kind::Gzip : Kind::Plain;
    }
    // A zlib stream (RFC 1950): 'x' then a check byte. Never the start of XML.
    if (byte(0) == 0x78) {
        if (head.size() < 2)
            return final ? Kind::Plain : Kind::Unknown;
        return (byte(0) * 256 + byte(1)) % 31 == 0 ? Kind::Gzip : Kind::Plain;
    }
    if (byte(0) == xzMagic[0]) {
        for (qsizetype i = 1; i < qsizetype(xzMagic.size()); ++i) {
            if (i >= head.size())
                return final ? Kind::Plain : Kind::Unknown;
            if (byte(i) != xzMagic[size_t(i)])
                return Kind::Plain;
        }
        return Kind::Xz;
    }
    return Kind::Plain;
}

} // namespace

// One layer of the stack: sniffs its first bytes, then unpacks them into the next layer or, when
// plain, hands them to the sink.
struct Layer {
    Kind kind = Kind::Unknown;
    QByteArray head; // the first bytes, while they do not yet tell the kind
    bool bomChecked = false;
    z_stream zlib{};
    bool zlibOpen = false;
    bool betweenMembers = false; // a gzip member ended; another may follow
    bool trailing = false;       // bytes after the last member: ignored
    lzma_stream xz = LZMA_STREAM_INIT;
    bool xzOpen = false;
    bool xzEnded = false;

    ~Layer() {
        if (zlibOpen)
            inflateEnd(&zlib);
        if (xzOpen)
            lzma_end(&xz);
    }
};

class GuideDecoder::Impl {
public:
    Impl(qint64 maxUnpacked, Sink sink)
        : sink(std::move(sink))
        , maxUnpacked(maxUnpacked) {
        layers.reserve(maxLayers + 1);
    }

    bool push(size_t level, QByteArrayView bytes);
    bool end(size_t level);
    bool start(size_t level, bool final);
    bool deliver(QByteArrayView text);
    bool inflateInto(size_t level, QByteArrayView bytes);
    bool unxzInto(size_t level, QByteArrayView bytes, bool final);
    bool fail(GuideReadError e) {
        if (error == GuideReadError::None)
            error = e;
        return false;
    }
    bool ok() const { return error == GuideReadError::None && !stopped; }
    Layer& layer(size_t level) {
        while (layers.size() <= level)
            layers.push_back(std::make_unique<Layer>());
        return *layers[level];
    }

    Sink sink;
    qint64 maxUnpacked;
    std::atomic<qint64> bytesIn{0}; // read for progress from other threads
    std::atomic<qint64> bytesOut{0};
    bool stopped = false;
    bool finished = false;
    GuideReadError error = GuideReadError::None;
    std::vector<std::unique_ptr<Layer>> layers;
    std::array<unsigned char, GuideDecoder::chunkSize> out[maxLayers];
};

bool GuideDecoder::Impl::deliver(QByteArrayView text) {
    if (text.isEmpty())
        return true;
    if (bytesOut + text.size() > maxUnpacked)
        return fail(GuideReadError::TooLarge);
    bytesOut += text.size();
    if (!sink(text)) {
        stopped = true;
        return false;
    }
    return true;
}

// Decides the layer's kind once its first bytes tell it.
bool GuideDecoder::Impl::start(size_t level, bool final) {
    Layer& l = layer(level);
    l.kind = sniff(l.head, final);
    if (l.kind == Kind::Unknown)
        return true;
    if (level >= maxLayers && l.kind != Kind::Plain)
        l.kind = Kind::Plain; // left as it is: not XML, so the reader says what it is
    if (l.kind == Kind::Gzip) {
        // 15 + 32: gzip or zlib, told by the header.
        if (inflateInit2(&l.zlib, 15 + 32) != Z_OK)
            return fail(GuideReadError::BadCompression);
        l.zlibOpen = true;
    } else if (l.kind == Kind::Xz) {
        if (lzma_stream_decoder(&l.xz, xzMemoryLimit, LZMA_CONCATENATED) != LZMA_OK)
            return fail(GuideReadError::BadCompression);
        l.xzOpen = true;
    }
    const QByteArray head = std::move(l.head);
    l.head.clear();
    return push(level, head);
}

bool GuideDecoder::Impl::push(size_t level, QByteArrayView bytes) {
    if (!ok())
        return false;
    Layer& l = layer(level);
    if (l.kind == Kind::Unknown) {
        // Only the few bytes a magic number needs are held.
        const qsizetype take = std::min<qsizetype>(6 - l.head.size(), bytes.size());
        l.head.append(bytes.data(), take);
        if (l.head.size() < 6 && sniff(l.head, false) == Kind::Unknown)
            return true;
        if (!start(level, false))
            return false;
        return bytes.size() == take || push(level, bytes.sliced(take));
    }
    switch (l.kind) {
    case Kind::Plain:
        if (!l.bomChecked) {
            // The mark may come split over several pushes.
            const qsizetype take = std::min<qsizetype>(3 - l.head.size(), bytes.size());
            l.head.append(bytes.data(), take);
            const qsizetype n = l.head.size();
            const bool bomSoFar = memcmp(l.head.constData(), bom.data(), size_t(n)) == 0;
            if (bomSoFar && n < 3)
                return true;
            l.bomChecked = true;
            const QByteArray held = std::move(l.head);
            l.head.clear();
            if (!bomSoFar && !deliver(held))
                return false;
            return deliver(bytes.sliced(take));
        }
        return deliver(bytes);
    case Kind::Gzip:
        return inflateInto(level, bytes);
    case Kind::Xz:
        return unxzInto(level, bytes, false);
    case Kind::Unknown:
        break;
    }
    return true;
}

bool GuideDecoder::Impl::inflateInto(size_t level, QByteArrayView bytes) {
    Layer& l = layer(level);
    auto* next = reinterpret_cast<const Bytef*>(bytes.data());
    qsizetype left = bytes.size();
    while (left > 0) {
        if (l.trailing)
            return true;
        if (l.betweenMembers) {
            // Another member follows, or the rest is padding after the last one.
            if (*next != 0x1F) {
                l.trailing = true;
                return true;
            }
            inflateReset(&l.zlib);
            l.betweenMembers = false;
        }
        l.zlib.next_in = const_cast<Bytef*>(next);
        l.zlib.avail_in = uInt(std::min<qsizetype>(left, 1 << 30));
        const uInt given = l.zlib.avail_in;
        for (;;) {
            l.zlib.next_out = out[level].data();
            l.zlib.avail_out = uInt(out[level].size());
            const int rc = inflate(&l.zlib, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return fail(rc == Z_MEM_ERROR ? GuideReadError::TooLarge
                                              : GuideReadError::BadCompression);
            const auto produced = qsizetype(out[level].size() - l.zlib.avail_out);
            if (produced > 0 &&
                !push(level + 1,
                      QByteArrayView(reinterpret_cast<const char*>(out[level].data()), produced)))
                return false;
            if (rc == Z_STREAM_END) {
                l.betweenMembers = true;
                break;
            }
            if (rc == Z_BUF_ERROR || (l.zlib.avail_in == 0 && l.zlib.avail_out != 0))
                break;
        }
        const auto used = qsizetype(given - l.zlib.avail_in);
        next += used;
        left -= used;
    }
    return ok();
}

bool GuideDecoder::Impl::unxzInto(size_t level, QByteArrayView bytes, bool final) {
    Layer& l = layer(level);
    if (l.xzEnded)
        return true;
    l.xz.next_in = reinterpret_cast<const uint8_t*>(bytes.data());
    l.xz.avail_in = size_t(bytes.size());
    const lzma_action action = final ? LZMA_FINISH : LZMA_RUN;
    while (ok()) {
        l.xz.next_out = out[level].data();
        l.xz.avail_out = out[level].size();
        const lzma_ret rc = lzma_code(&l.xz, action);
        const auto produced = qsizetype(out[level].size() - l.xz.avail_out);
        if (produced > 0 &&
            !push(level + 1,
                  QByteArrayView(reinterpret_cast<const char*>(out[level].data()), produced)))
            return false;
        if (rc == LZMA_STREAM_END) {
            l.xzEnded = true;
            return true;
        }
        if (rc == LZMA_MEMLIMIT_ERROR || rc == LZMA_MEM_ERROR)
            return fail(GuideReadError::TooLarge);
        if (rc == LZMA_BUF_ERROR)
            return final ? fail(GuideReadError::CutShort) : true;
        if (rc != LZMA_OK)
            return fail(GuideReadError::BadCompression);
        if (l.xz.avail_in == 0 && l.xz.avail_out != 0 && !final)
            return true;
    }
    return false;
}

// End of input at this layer: what it still holds goes on, and a cut stream is told.
bool GuideDecoder::Impl::end(size_t level) {
    if (!ok())
        return false;
    Layer& l = layer(level);
    if (l.kind == Kind::Unknown && !start(level, true))
        return false;
    switch (l.kind) {
    case Kind::Plain:
        if (!l.bomChecked) {
            l.bomChecked = true;
            const QByteArray held = std::move(l.head);
            l.head.clear();
            const bool isBom = held.size() == 3 && memcmp(held.constData(), bom.data(), 3) == 0;
            if (!isBom && !deliver(held))
                return false;
        }
        return true;
    case Kind::Gzip:
        if (!l.betweenMembers && !l.trailing)
            return fail(GuideReadError::CutShort);
        return end(level + 1);
    case Kind::Xz:
        if (!unxzInto(level, {}, true))
            return false;
        return end(level + 1);
    case Kind::Unknown:
        break;
    }
    return true;
}

GuideDecoder::GuideDecoder(qint64 maxUnpackedBytes, Sink sink)
    : d(std::make_unique<Impl>(maxUnpackedBytes, std::move(sink))) {}

GuideDecoder::~GuideDecoder() = default;

bool GuideDecoder::feed(QByteArrayView bytes) {
    if (d->finished || !d->ok())
        return false;
    d->bytesIn += bytes.size();
    return d->push(0, bytes);
}

bool GuideDecoder::finish() {
    if (d->finished)
        return d->ok();
    d->finished = true;
    return d->end(0);
}

GuideReadError GuideDecoder::error() const {
    return d->error;
}
bool GuideDecoder::stopped() const {
    return d->stopped;
}
qint64 GuideDecoder::bytesIn() const {
    return d->bytesIn;
}
qint64 GuideDecoder::bytesOut() const {
    return d->bytesOut;
}

int GuideDecoder::layers() const {
    int n = 0;
    for (const auto& l : d->layers)
        n += l->kind == Kind::Gzip || l->kind == Kind::Xz;
    return n;
}

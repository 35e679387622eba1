#include "fuzz_targets.h"

#include "models/xmltv_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <lzma.h>
#include <zlib.h>

namespace {

QByteArray gzip(const QByteArray& data) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))) + 64, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray xz(const QByteArray& data) {
    QByteArray out(data.size() + 1024, Qt::Uninitialized);
    size_t written = 0;
    lzma_easy_buffer_encode(0, LZMA_CHECK_CRC32, nullptr,
                            reinterpret_cast<const uint8_t*>(data.data()), size_t(data.size()),
                            reinterpret_cast<uint8_t*>(out.data()), &written, size_t(out.size()));
    out.resize(qsizetype(written));
    return out;
}

struct Outcome {
    GuideReadError error = GuideReadError::None;
    QStringList programmes;
    QStringList channels;
};

Outcome read(const QByteArray& input, qsizetype chunk, const XmltvReader::Limits& limits) {
    Outcome outcome;
    qint64 sunk = 0;
    XmltvReader reader(
        limits,
        [&](XmltvChannel&& c) {
            fuzzCheck(!c.id.isEmpty(), "a channel handed on has an id");
            outcome.channels << c.id + u'\n' + c.displayNames.join(u'\n') + u'\n' + c.icon;
        },
        // Keeps some channels, as a playlist would.
        [](const QString& id) { return !id.startsWith(u'x'); },
        [&](XmltvProgramme&& p) {
            ++sunk;
            fuzzCheck(!p.channelId.isEmpty() && !p.channelId.startsWith(u'x'),
                      "only programmes of kept channels are handed on");
            fuzzCheck(p.stop >= p.start, "a programme ends no earlier than it starts");
            fuzzCheck(p.stop >= limits.windowStart && p.start <= limits.windowEnd,
                      "a programme handed on falls inside the window");
            outcome.programmes << p.channelId + u'\n' + QString::number(p.start) + u'\n' +
                                      QString::number(p.stop) + u'\n' + p.title + u'\n' +
                                      p.subTitle + u'\n' + p.description + u'\n' + p.category +
                                      u'\n' + p.episode + u'\n' + p.icon;
        });
    bool ok = true;
    for (qsizetype i = 0; ok && i < input.size(); i += chunk)
        ok = reader.feed(QByteArrayView(input).sliced(i, std::min(chunk, input.size() - i)));
    const bool finished = ok && reader.finish();
    outcome.error = reader.error();
    fuzzCheck(finished == (outcome.error == GuideReadError::None),
              "a read succeeds exactly when it has no error");
    fuzzCheck(reader.programmesKept() == sunk && sunk <= reader.programmesRead(),
              "kept programmes are counted as handed on, and never more than were read");
    fuzzCheck(reader.bytesUnpacked() <= limits.maxUnpackedBytes,
              "no more is unpacked than the limit allows");
    return outcome;
}

} // namespace

// A guide download as it may come: the first byte picks how the rest is packed (as it is,
// gzipped here, xz here, gzipped twice here) and the pieces it arrives in. Read whole and in
// pieces, and through expat alone, a guide must give the same programmes.
int fuzzGuide(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray input;
    switch (data[0] & 3) {
    case 0:
        input = body;
        break;
    case 1:
        input = gzip(body);
        break;
    case 2:
        input = xz(body);
        break;
    default:
        input = gzip(gzip(body));
        break;
    }
    static constexpr qsizetype chunks[] = {1, 3, 61, 4096};
    XmltvReader::Limits limits;
    limits.maxUnpackedBytes = 1 << 20;
    if (data[0] & 0x10) {
        limits.windowStart = 1700000000; // 2023-11-14
        limits.windowEnd = 1800000000;   // 2027-01-15
    }
    const Outcome whole = read(input, input.size() + 1, limits);
    const Outcome pieces = read(input, chunks[(data[0] >> 2) & 3], limits);
    const bool tooLarge =
        whole.error == GuideReadError::TooLarge || pieces.error == GuideReadError::TooLarge;
    if (!tooLarge)
        fuzzCheck((whole.error == GuideReadError::None) == (pieces.error == GuideReadError::None),
                  "whether a guide reads does not depend on the pieces it comes in");
    if (whole.error == GuideReadError::None && pieces.error == GuideReadError::None) {
        fuzzCheck(whole.programmes == pieces.programmes, "the same programmes whatever the pieces");
        fuzzCheck(whole.channels == pieces.channels, "the same channels whatever the pieces");
    }
    // The fast lane reads what expat reads. (It may pass over a fault inside a programme it
    // skips, so only a guide expat reads whole is compared.)
    XmltvReader::Limits reference = limits;
    reference.expatOnly = true;
    const Outcome expat = read(input, input.size() + 1, reference);
    if (expat.error == GuideReadError::None) {
        fuzzCheck(whole.error == GuideReadError::None, "a guide expat reads, the fast lane reads");
        fuzzCheck(whole.programmes == expat.programmes, "the fast lane gives expat's programmes");
        fuzzCheck(whole.channels == expat.channels, "the fast lane gives expat's channels");
    }
    return 0;
}

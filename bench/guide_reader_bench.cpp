// The XMLTV reader on one guide file, beside references measured in the same run: zlib
// inflating the same file into a small buffer, and expat parsing the unpacked bytes with no
// handlers. Prints one `key: value` a line.
//   guide_reader_bench GUIDE      (e.g. one written by scripts/make-test-guide.py)
#include "process_memory.h"

#include "models/guide_decoder.h"
#include "models/xmltv_reader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <expat.h>
#include <zlib.h>

#include <cstdio>

namespace {

constexpr qint64 readPiece = 256 * 1024; // what a download hands on at a time, about

template <typename Feed> bool readFile(QFile& file, Feed feed) {
    file.seek(0);
    QByteArray piece(readPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(piece.data(), readPiece);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!feed(QByteArrayView(piece.constData(), n)))
            return false;
    }
}

struct ReaderRun {
    qint64 ms = 0, programmesRead = 0, programmesKept = 0, channels = 0, unpacked = 0;
    long peakExtraKiB = 0;
    GuideReadError error = GuideReadError::None;
};

ReaderRun runReader(QFile& file, bool keepAll) {
    ReaderRun run;
    const long before = bench::residentKiB();
    QElapsedTimer timer;
    timer.start();
    qint64 titles = 0;
    XmltvReader reader(
        {}, [&](XmltvChannel&&) { ++run.channels; }, [keepAll](const QString&) { return keepAll; },
        [&](XmltvProgramme&& p) { titles += p.title.size(); });
    readFile(file, [&](QByteArrayView bytes) { return reader.feed(bytes); });
    reader.finish();
    run.ms = timer.elapsed();
    run.peakExtraKiB = bench::peakKiB() - before;
    run.error = reader.error();
    run.programmesRead = reader.programmesRead();
    run.programmesKept = reader.programmesKept();
    run.unpacked = reader.bytesUnpacked();
    if (titles < 0)
        std::puts("");
    return run;
}

// zlib alone, gzip members one after another, into a 64 KB buffer.
qint64 inflateMs(QFile& file) {
    QElapsedTimer timer;
    timer.start();
    z_stream z{};
    inflateInit2(&z, 15 + 32);
    static unsigned char out[64 * 1024];
    readFile(file, [&](QByteArrayView bytes) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        z.avail_in = uInt(bytes.size());
        while (z.avail_in > 0) {
            z.next_out = out;
            z.avail_out = sizeof out;
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc == Z_STREAM_END)
                inflateReset(&z);
            else if (rc != Z_OK)
                return false;
        }
        return true;
    });
    inflateEnd(&z);
    return timer.elapsed();
}

qint64 expatMs(const QByteArray& text) {
    QElapsedTimer timer;
    timer.start();
    XML_Parser parser = XML_ParserCreate(nullptr);
    for (qsizetype at = 0; at < text.size(); at += 64 * 1024)
        XML_Parse(parser, text.constData() + at,
                  int(std::min<qsizetype>(64 * 1024, text.size() - at)), XML_FALSE);
    XML_Parse(parser, nullptr, 0, XML_TRUE);
    XML_ParserFree(parser);
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GUIDE\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    // The reader first, so its peak is not hidden by the references' buffers.
    const ReaderRun all = runReader(file, true);
    const ReaderRun none = runReader(file, false);
    // zlib's figure is for gzip only (-1 otherwise); expat gets the text unpacked whatever the
    // packing.
    file.seek(0);
    const QByteArray head = file.read(2);
    const bool gzip = head.size() == 2 && uchar(head[0]) == 0x1F && uchar(head[1]) == 0x8B;
    const qint64 inflate = gzip ? inflateMs(file) : -1;
    QByteArray text;
    text.reserve(all.unpacked);
    GuideDecoder decoder(all.unpacked + 1, [&](QByteArrayView piece) {
        text.append(piece.data(), piece.size());
        return true;
    });
    readFile(file, [&](QByteArrayView bytes) { return decoder.feed(bytes); });
    decoder.finish();
    const qint64 expat = expatMs(text);

    std::printf("file_bytes: %lld\n", file.size());
    std::printf("unpacked_bytes: %lld\n", all.unpacked);
    std::printf("error: %d\n", int(all.error));
    std::printf("guide_channels: %lld\n", all.channels);
    std::printf("programmes_read: %lld\n", all.programmesRead);
    std::printf("programmes_kept: %lld\n", all.programmesKept);
    std::printf("ms: %lld\n", all.ms);
    std::printf("skip_all_ms: %lld\n", none.ms);
    std::printf("peak_extra_kib: %ld\n", all.peakExtraKiB);
    std::printf("ref_inflate_ms: %lld\n", inflate);
    std::printf("ref_expat_ms: %lld\n", expat);
    if (inflate > 0)
        std::printf("ratio_to_inflate: %.2f\n", double(all.ms) / double(inflate));
    return all.error == GuideReadError::None ? 0 : 1;
}

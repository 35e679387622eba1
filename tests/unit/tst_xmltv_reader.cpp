#include "models/guide_decoder.h"
#include "models/xmltv_reader.h"
#include "models/xmltv_time.h"

#include <QDateTime>
#include <QFile>
#include <QtTest>

#include <lzma.h>
#include <zlib.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

// The shared corpus: beside the repository, or beside the folder of its worktrees.
QString corpusFile(const QString& name) {
    for (const char* up : {"/../shared/corpus/", "/../../shared/corpus/"}) {
        const QString path = QStringLiteral(VELMORA_SOURCE_DIR) + QLatin1String(up) + name;
        if (QFile::exists(path))
            return path;
    }
    return QStringLiteral(VELMORA_SOURCE_DIR "/../shared/corpus/") + name;
}

QByteArray gzip(const QByteArray& data) {
    z_stream z{};
    // 15 + 16: a gzip header and trailer rather than zlib's.
    if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 64, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray();
}

// zlib's own format (RFC 1950), as some servers send for "deflate".
QByteArray zlibStream(const QByteArray& data) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 6) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

QByteArray xz(const QByteArray& data) {
    QByteArray out(data.size() + 1024, Qt::Uninitialized);
    size_t written = 0;
    if (lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr,
                                reinterpret_cast<const uint8_t*>(data.data()), size_t(data.size()),
                                reinterpret_cast<uint8_t*>(out.data()), &written,
                                size_t(out.size())) != LZMA_OK)
        return {};
    out.resize(qsizetype(written));
    return out;
}

QString utc(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

qint64 at(const char* isoUtc) {
    return QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate).toSecsSinceEpoch();
}

// What came out of a read, written as lines to compare whole.
struct Read {
    GuideReadError error = GuideReadError::None;
    qint64 programmesRead = 0;
    qint64 programmesKept = 0;
    qint64 channelsRead = 0;
    QStringList channels; // "id names... | icon"
    QStringList
        programmes; // "channel start stop | title | sub-title | desc | category | episode | icon"
};

Read readGuide(const QByteArray& input, qsizetype chunk, const QStringList& wanted = {},
               XmltvReader::Limits limits = {}) {
    Read result;
    XmltvReader reader(
        limits,
        [&](XmltvChannel&& c) {
            result.channels << c.id + u' ' + c.displayNames.join(u'/') + QStringLiteral(" | ") +
                                   c.icon;
        },
        [&](const QString& id) { return wanted.isEmpty() || wanted.contains(id); },
        [&](XmltvProgramme&& p) {
            result.programmes << QStringList{p.channelId + u' ' + utc(p.start) + u' ' + utc(p.stop),
                                             p.title,
                                             p.subTitle,
                                             p.description,
                                             p.category,
                                             p.episode,
                                             p.icon}
                                     .join(u" | ");
        });
    bool ok = true;
    for (qsizetype i = 0; ok && i < input.size(); i += chunk)
        ok = reader.feed(QByteArrayView(input).sliced(i, std::min(chunk, input.size() - i)));
    if (ok)
        reader.finish();
    result.error = reader.error();
    result.programmesRead = reader.programmesRead();
    result.programmesKept = reader.programmesKept();
    result.channelsRead = reader.channelsRead();
    return result;
}

QByteArray guide(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
           "<tv generator-info-name=\"test\">\n" +
           body + "</tv>\n";
}

// Two programmes of one channel and a declared channel: the common shape of the input rows.
const QByteArray kSimple =
    guide("<channel id=\"one.uk\"><display-name>One</display-name></channel>\n"
          "<programme start=\"20240131200000 +0000\" stop=\"20240131210000 +0000\" "
          "channel=\"one.uk\"><title>News</title></programme>\n"
          "<programme start=\"20240131210000 +0000\" stop=\"20240131220000 +0000\" "
          "channel=\"one.uk\"><title>Film</title></programme>\n");
const QStringList kSimpleProgrammes = {
    "one.uk 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | News |  |  |  |  | ",
    "one.uk 2024-01-31T21:00:00Z 2024-01-31T22:00:00Z | Film |  |  |  |  | "};

} // namespace

class TestXmltvReader : public QObject {
    Q_OBJECT
private slots:
    void parsesTimes_data();
    void parsesTimes();
    void readsGuides_data();
    void readsGuides();
    void keepsProgrammesInWindow();
    void refusesBeyondTheLimit_data();
    void refusesBeyondTheLimit();
    void cancelStopsTheRead();
    void decoderHandsOnSmallPieces_data();
    void decoderHandsOnSmallPieces();
    void readsCorpus_data();
    void readsCorpus();
    void sameGuideInBothCompressions();
};

void TestXmltvReader::parsesTimes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected"); // UTC, empty when refused

    QTest::newRow("offset plus") << QByteArray("20240131203000 +0100") << "2024-01-31T19:30:00Z";
    QTest::newRow("offset minus, past midnight")
        << QByteArray("20240131203000 -0500") << "2024-02-01T01:30:00Z";
    QTest::newRow("half-hour offset")
        << QByteArray("20240131203000 +0530") << "2024-01-31T15:00:00Z";
    QTest::newRow("no space before offset")
        << QByteArray("20240131203000+0100") << "2024-01-31T19:30:00Z";
    QTest::newRow("offset with colon")
        << QByteArray("20240131203000 +01:00") << "2024-01-31T19:30:00Z";
    QTest::newRow("no offset is UTC") << QByteArray("20240131203000") << "2024-01-31T20:30:00Z";
    QTest::newRow("no seconds") << QByteArray("202401312030") << "2024-01-31T20:30:00Z";
    QTest::newRow("no seconds, offset")
        << QByteArray("202401312030 +0200") << "2024-01-31T18:30:00Z";
    QTest::newRow("date only") << QByteArray("20240131") << "2024-01-31T00:00:00Z";
    QTest::newRow("year and month") << QByteArray("200209") << "2002-09-01T00:00:00Z";
    QTest::newRow("zone name BST") << QByteArray("200007281733 BST") << "2000-07-28T16:33:00Z";
    QTest::newRow("zone name UTC") << QByteArray("20240131203000 UTC") << "2024-01-31T20:30:00Z";
    QTest::newRow("leap day") << QByteArray("20240229120000 +0000") << "2024-02-29T12:00:00Z";
    QTest::newRow("new year across offset")
        << QByteArray("20250101003000 +0100") << "2024-12-31T23:30:00Z";
    QTest::newRow("trailing blank")
        << QByteArray("20240131203000 +0000 ") << "2024-01-31T20:30:00Z";
    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("letters") << QByteArray("2024013120300x") << QString();
    QTest::newRow("odd digit count") << QByteArray("2024013120300") << QString();
    QTest::newRow("month 13") << QByteArray("20241331203000") << QString();
    QTest::newRow("30 February") << QByteArray("20240230120000") << QString();
    QTest::newRow("hour 24") << QByteArray("20240131240000") << QString();
    QTest::newRow("unknown zone") << QByteArray("20240131203000 XYZ") << QString();
    QTest::newRow("cut offset") << QByteArray("20240131203000 +0") << QString();
    QTest::newRow("junk after offset") << QByteArray("20240131203000 +0100 x") << QString();
}

void TestXmltvReader::parsesTimes() {
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    const std::optional<qint64> parsed = parseXmltvTime(text);
    QCOMPARE(parsed ? utc(*parsed) : QString(), expected);
}

void TestXmltvReader::readsGuides_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("wanted"); // channels the filter keeps; empty: all
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("programmesRead");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QStringList>("programmes");
    QTest::addColumn<qsizetype>("chunk");
    QTest::addColumn<bool>("expatOnly");

    struct Case {
        const char* name;
        QByteArray input;
        QStringList wanted;
        GuideReadError error;
        int read;
        QStringList channels, programmes;
    };
    const QList<Case> cases = {
        {"mixed offsets",
         guide("<programme start=\"20240131200000 +0100\" stop=\"20240131210000 +0100\" "
               "channel=\"a\"><title>Plus one</title></programme>\n"
               "<programme start=\"20240131200000 -0500\" stop=\"20240131203000 -0500\" "
               "channel=\"a\"><title>Minus five</title></programme>\n"
               "<programme start=\"20240131200000 +0530\" stop=\"20240131210000 +0530\" "
               "channel=\"a\"><title>Plus five thirty</title></programme>\n"
               "<programme start=\"20240131200000 +0000\" stop=\"20240131203000 +0000\" "
               "channel=\"a\"><title>Zero</title></programme>\n"
               "<programme start=\"20240131200000 +0700\" stop=\"20240131203000 +0700\" "
               "channel=\"a\"><title>Plus seven</title></programme>\n"),
         {},
         GuideReadError::None,
         5,
         {},
         {"a 2024-01-31T19:00:00Z 2024-01-31T20:00:00Z | Plus one |  |  |  |  | ",
          "a 2024-02-01T01:00:00Z 2024-02-01T01:30:00Z | Minus five |  |  |  |  | ",
          "a 2024-01-31T14:30:00Z 2024-01-31T15:30:00Z | Plus five thirty |  |  |  |  | ",
          "a 2024-01-31T20:00:00Z 2024-01-31T20:30:00Z | Zero |  |  |  |  | ",
          "a 2024-01-31T13:00:00Z 2024-01-31T13:30:00Z | Plus seven |  |  |  |  | "}},
        {"no offset, no seconds",
         guide("<programme start=\"202401312000\" stop=\"20240131213000\" channel=\"a\">"
               "<title>T</title></programme>\n"),
         {},
         GuideReadError::None,
         1,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T21:30:00Z | T |  |  |  |  | "}},
        {"missing stop ends at the channel's next start",
         guide("<programme start=\"20240131200000 +0000\" channel=\"a\"><title>A1</title>"
               "</programme>\n"
               "<programme start=\"20240131201500 +0000\" channel=\"b\"><title>B1</title>"
               "</programme>\n"
               "<programme start=\"20240131203000 +0000\" stop=\"20240131210000 +0000\" "
               "channel=\"a\"><title>A2</title></programme>\n"
               "<programme start=\"20240131220000 +0000\" channel=\"a\"><title>A3</title>"
               "</programme>\n"
               "<programme start=\"20240131230000 +0000\" channel=\"b\"><title>B2</title>"
               "</programme>\n"),
         {},
         GuideReadError::None,
         5,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T20:30:00Z | A1 |  |  |  |  | ",
          "a 2024-01-31T20:30:00Z 2024-01-31T21:00:00Z | A2 |  |  |  |  | ",
          "b 2024-01-31T20:15:00Z 2024-01-31T23:00:00Z | B1 |  |  |  |  | ",
          // The last of each channel has nothing after it: it ends where it starts.
          "a 2024-01-31T22:00:00Z 2024-01-31T22:00:00Z | A3 |  |  |  |  | ",
          "b 2024-01-31T23:00:00Z 2024-01-31T23:00:00Z | B2 |  |  |  |  | "}},
        {"entities and character references",
         guide("<channel id=\"a&amp;b\"><display-name>A &amp; B</display-name></channel>\n"
               "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"a&amp;b\">"
               "<title>Tom &amp; Jerry &lt;3 &quot;x&quot; &apos;y&apos;</title>"
               "<desc>Caf&#233; &#x263A; &#8364;</desc></programme>\n"),
         {},
         GuideReadError::None,
         1,
         {"a&b A & B | "},
         {"a&b 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | Tom & Jerry <3 \"x\" 'y' |  | "
          "Caf\u00e9 \u263a \u20ac |  |  | "}},
        {"CDATA and comments",
         guide("<!-- a comment before the programmes <programme> -->\n"
               "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"a\">"
               "<title>A<!-- inside -->B</title>"
               "<desc><![CDATA[Fish & <chips> ]]> and more</desc></programme>\n"
               "<!-- <programme start=\"20240131200000\" channel=\"a\"></programme> -->\n"),
         {},
         GuideReadError::None,
         1,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | AB |  | Fish & <chips>  and more |  "
          "|  | "}},
        {"single quotes and any attribute order",
         guide("<programme channel='a' stop='20240131210000' start='20240131200000'>"
               "<title lang='en'>Q</title></programme>\n"
               "<programme stop=\"20240131220000\" channel=\"a\" start=\"20240131210000\">"
               "<title>R</title></programme>\n"),
         {},
         GuideReadError::None,
         2,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | Q |  |  |  |  | ",
          "a 2024-01-31T21:00:00Z 2024-01-31T22:00:00Z | R |  |  |  |  | "}},
        {"several display-names, icons, every field, first of each kind",
         guide("<channel id=\"bbc1\"><display-name lang=\"en\">BBC One</display-name>"
               "<display-name>  BBC   1 </display-name><display-name>101</display-name>"
               "<icon src=\"http://logo/1.png\"/><icon src=\"http://logo/2.png\"/></channel>\n"
               "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"bbc1\">\n"
               "  <title lang=\"en\">\n    First\n  </title><title lang=\"de\">Zweite</title>\n"
               "  <sub-title>Part one</sub-title>\n  <desc>Line one.\nLine two.</desc>\n"
               "  <category>Drama</category><category>Series</category>\n"
               "  <episode-num system=\"xmltv_ns\">0.4.</episode-num>\n"
               "  <episode-num system=\"onscreen\">S01E05</episode-num>\n"
               "  <icon src=\"http://pic/a.jpg\"/>\n"
               "  <credits><actor>Someone</actor></credits>\n"
               "</programme>\n"
               "<programme start=\"20240131210000\" stop=\"20240131220000\" channel=\"bbc1\">"
               "<title>Ns only</title><episode-num system=\"xmltv_ns\">2.11/24.0/1</episode-num>"
               "<episode-num system=\"dd_progid\">EP0123</episode-num></programme>\n"),
         {},
         GuideReadError::None,
         2,
         {"bbc1 BBC One/BBC   1/101 | http://logo/1.png"},
         {"bbc1 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | First | Part one | Line one.\nLine "
          "two. | Drama | S01E05 | http://pic/a.jpg",
          "bbc1 2024-01-31T21:00:00Z 2024-01-31T22:00:00Z | Ns only |  |  |  | S3 E12 | "}},
        {"programmes of undeclared channels, filtered by the playlist",
         guide("<channel id=\"a\"><display-name>A</display-name></channel>\n"
               "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"a\">"
               "<title>Kept</title></programme>\n"
               "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"ghost\">"
               "<title>Undeclared, kept</title></programme>\n"
               "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"other\">"
               "<title>Not in the playlist</title></programme>\n"
               "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"\">"
               "<title>No channel</title></programme>\n"),
         {"a", "ghost"},
         GuideReadError::None,
         4,
         {"a A | "},
         {"a 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | Kept |  |  |  |  | ",
          "ghost 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | Undeclared, kept |  |  |  |  | "}},
        {"an end tag inside a comment of a skipped programme",
         guide("<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"b\">"
               "<desc>See <!-- </programme> --> this</desc></programme>\n"
               "<programme start=\"20240131210000\" stop=\"20240131220000\" channel=\"b\">"
               "<?note </programme> ?><desc><![CDATA[</programme>]]></desc></programme>\n"
               "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"a\">"
               "<title>Kept</title></programme>\n"),
         {"a"},
         GuideReadError::None,
         3,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | Kept |  |  |  |  | "}},
        {"bad times drop the programme",
         guide("<programme start=\"yesterday\" stop=\"20240131210000\" channel=\"a\">"
               "<title>Bad start</title></programme>\n"
               "<programme start=\"20240131200000\" stop=\"2024013121\" channel=\"a\">"
               "<title>Short stop is fine</title></programme>\n"
               "<programme start=\"20240131200000\" stop=\"20241331210000\" channel=\"a\">"
               "<title>Bad stop</title></programme>\n"
               "<programme stop=\"20240131210000\" channel=\"a\"><title>No start</title>"
               "</programme>\n"),
         {},
         GuideReadError::None,
         4,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | Short stop is fine |  |  |  |  | "}},
        {"plain programmes and unusual ones mixed",
         guide("<programme start=\"20240131200000\" channel=\"a\"><title>Plain, no stop</title>"
               "</programme>\n"
               "<programme start=\"20240131203000\" channel=\"a\"><title>With<!-- c -->a "
               "comment</title></programme>\n"
               "<programme start=\"20240131210000\" stop=\"20240131220000\" channel=\"a\">"
               "<title>Nested <b>markup</b> here</title><desc>Plain &amp; simple</desc>"
               "</programme>\n"
               "<programme start=\"20240131220000\" stop=\"20240131230000\" channel=\"a\">"
               "<title>Line\r\nends</title><credits><actor role=\"x\">Someone</actor>"
               "<director/></credits><icon src=\"http://p/&amp;1.jpg\"></icon></programme>\n"
               "<programme   channel = \"a\"  start = '20240131230000'  stop=\"20240201000000\" >"
               "<title >Spaced</title ></programme >\n"),
         {},
         GuideReadError::None,
         5,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T20:30:00Z | Plain, no stop |  |  |  |  | ",
          "a 2024-01-31T20:30:00Z 2024-01-31T21:00:00Z | Witha comment |  |  |  |  | ",
          "a 2024-01-31T21:00:00Z 2024-01-31T22:00:00Z | Nested  here |  | Plain & simple |  "
          "|  | ",
          "a 2024-01-31T22:00:00Z 2024-01-31T23:00:00Z | Line\nends |  |  |  |  | "
          "http://p/&1.jpg",
          "a 2024-01-31T23:00:00Z 2024-02-01T00:00:00Z | Spaced |  |  |  |  | "}},
        {"a comment longer than a megabyte between programmes",
         guide("<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"a\">"
               "<title>Before</title></programme>\n<!-- " +
               QByteArray(1200 * 1024, 'x') +
               " -->\n"
               "<programme start=\"20240131210000\" stop=\"20240131220000\" channel=\"a\">"
               "<title>After</title></programme>\n"),
         {},
         GuideReadError::None,
         2,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | Before |  |  |  |  | ",
          "a 2024-01-31T21:00:00Z 2024-01-31T22:00:00Z | After |  |  |  |  | "}},
        {"UTF-8 byte-order mark",
         "\xEF\xBB\xBF" + kSimple,
         {},
         GuideReadError::None,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
        {"Latin-1 document",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv><programme start=\"20240131200000\" "
         "stop=\"20240131210000\" channel=\"a\"><title>Caf\xE9</title></programme></tv>",
         {},
         GuideReadError::None,
         1,
         {},
         {"a 2024-01-31T20:00:00Z 2024-01-31T21:00:00Z | Caf\u00e9 |  |  |  |  | "}},
        {"gzip", gzip(kSimple), {}, GuideReadError::None, 2, {"one.uk One | "}, kSimpleProgrammes},
        {"gzip twice",
         gzip(gzip(kSimple)),
         {},
         GuideReadError::None,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
        {"gzip of a BOM",
         gzip("\xEF\xBB\xBF" + kSimple),
         {},
         GuideReadError::None,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
        {"gzip in two members",
         gzip(kSimple.left(100)) + gzip(kSimple.mid(100)),
         {},
         GuideReadError::None,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
        {"gzip with zeros after it",
         gzip(kSimple) + QByteArray(512, '\0'),
         {},
         GuideReadError::None,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
        {"zlib stream",
         zlibStream(kSimple),
         {},
         GuideReadError::None,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
        {"xz", xz(kSimple), {}, GuideReadError::None, 2, {"one.uk One | "}, kSimpleProgrammes},
        {"xz of gzip",
         xz(gzip(kSimple)),
         {},
         GuideReadError::None,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
        {"cut in a programme",
         kSimple.left(kSimple.indexOf("Film")),
         {},
         GuideReadError::CutShort,
         2,
         {"one.uk One | "},
         {kSimpleProgrammes[0]}},
        {"cut before the end of the guide",
         kSimple.left(kSimple.lastIndexOf("</tv>")),
         {},
         GuideReadError::CutShort,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
        // Two members (streams), the second cut: what the first held is read, then the cut told.
        {"cut gzip",
         gzip(kSimple.left(kSimple.indexOf("Film"))) + gzip("Film").left(6),
         {},
         GuideReadError::CutShort,
         2,
         {"one.uk One | "},
         {kSimpleProgrammes[0]}},
        {"cut xz",
         xz(kSimple.left(kSimple.indexOf("Film"))) + xz("Film").left(20),
         {},
         GuideReadError::CutShort,
         2,
         {"one.uk One | "},
         {kSimpleProgrammes[0]}},
        {"corrupt gzip",
         [] {
             QByteArray g = gzip(kSimple);
             g[10] = 0x07; // the first block: last, of the reserved type 3
             return g;
         }(),
         {},
         GuideReadError::BadCompression,
         0,
         {},
         {}},
        {"corrupt xz",
         [] {
             QByteArray x = xz(kSimple);
             x[10] = char(x[10] ^ 0xFF); // the stream header's check
             return x;
         }(),
         {},
         GuideReadError::BadCompression,
         0,
         {},
         {}},
        {"empty answer", QByteArray(), {}, GuideReadError::NotAGuide, 0, {}, {}},
        {"blanks only", QByteArray("\n  \r\n"), {}, GuideReadError::NotAGuide, 0, {}, {}},
        {"gzip of nothing", gzip(QByteArray()), {}, GuideReadError::NotAGuide, 0, {}, {}},
        {"HTML page",
         "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>"
         "<body><center><h1>502 Bad Gateway</h1></center><hr><center>nginx</center>"
         "</body></html>\n",
         {},
         GuideReadError::NotAGuide,
         0,
         {},
         {}},
        {"HTML that is not XML",
         "<html><body>Login &nbsp; required<br></body></html>",
         {},
         GuideReadError::NotAGuide,
         0,
         {},
         {}},
        {"JSON answer", "{\"user_info\":{\"auth\":0}}", {}, GuideReadError::NotAGuide, 0, {}, {}},
        {"broken markup inside the guide",
         guide("<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"a\">"
               "<title>Fish & chips</title></programme>\n"),
         {},
         GuideReadError::NotAGuide,
         1,
         {},
         {}},
        {"text after the guide is ignored",
         kSimple + "<html>junk",
         {},
         GuideReadError::None,
         2,
         {"one.uk One | "},
         kSimpleProgrammes},
    };
    // Each read in pieces of three sizes, and through expat alone as well as with the lane
    // that reads plain programmes from the bytes: all must give the same.
    for (const Case& c : cases) {
        for (const bool expatOnly : {false, true}) {
            for (const qsizetype chunk : {qsizetype(1), qsizetype(7), qsizetype(1) << 30}) {
                const QByteArray name = QByteArray(c.name) +
                                        (chunk == 1   ? ", 1-byte pieces"
                                         : chunk == 7 ? ", 7-byte pieces"
                                                      : ", whole") +
                                        (expatOnly ? ", expat only" : "");
                QTest::newRow(name.constData()) << c.input << c.wanted << int(c.error) << c.read
                                                << c.channels << c.programmes << chunk << expatOnly;
            }
        }
    }
}

void TestXmltvReader::readsGuides() {
    QFETCH(QByteArray, input);
    QFETCH(QStringList, wanted);
    QFETCH(int, error);
    QFETCH(int, programmesRead);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, programmes);
    QFETCH(qsizetype, chunk);
    QFETCH(bool, expatOnly);
    XmltvReader::Limits limits;
    limits.expatOnly = expatOnly;
    const Read read = readGuide(input, chunk, wanted, limits);
    QCOMPARE(int(read.error), error);
    QCOMPARE(read.programmes, programmes);
    QCOMPARE(read.channels, channels);
    QCOMPARE(read.programmesRead, qint64(programmesRead));
    QCOMPARE(read.programmesKept, qint64(programmes.size()));
}

void TestXmltvReader::keepsProgrammesInWindow() {
    const QByteArray input = guide(
        "<programme start=\"20240131190000\" stop=\"20240131200000\" channel=\"a\">"
        "<title>Ended before</title></programme>\n"
        "<programme start=\"20240131200000\" stop=\"20240131203000\" channel=\"a\">"
        "<title>Ends as the window opens</title></programme>\n"
        "<programme start=\"20240131200000\" channel=\"b\"><title>No stop, ends before</title>"
        "</programme>\n"
        "<programme start=\"20240131202500\" channel=\"b\"><title>No stop, across the opening"
        "</title></programme>\n"
        "<programme start=\"20240131210000\" stop=\"20240131220000\" channel=\"a\">"
        "<title>Inside</title></programme>\n"
        "<programme start=\"20240131210000\" channel=\"b\"><title>No stop, inside</title>"
        "</programme>\n"
        "<programme start=\"20240131235900\" channel=\"b\"><title>No stop, starts after</title>"
        "</programme>\n"
        "<programme start=\"20240131220000\" stop=\"20240131230000\" channel=\"a\">"
        "<title>Starts as the window closes</title></programme>\n"
        "<programme start=\"20240131223000\" stop=\"20240131230000\" channel=\"a\">"
        "<title>Starts after</title></programme>\n");
    for (const bool expatOnly : {false, true}) {
        XmltvReader::Limits limits;
        limits.windowStart = at("2024-01-31T20:30:00Z");
        limits.windowEnd = at("2024-01-31T22:00:00Z");
        limits.expatOnly = expatOnly;
        const Read read = readGuide(input, 7, {}, limits);
        QCOMPARE(read.error, GuideReadError::None);
        QCOMPARE(
            read.programmes,
            QStringList({"a 2024-01-31T20:00:00Z 2024-01-31T20:30:00Z | Ends as the window opens "
                         "|  |  |  |  | ",
                         "a 2024-01-31T21:00:00Z 2024-01-31T22:00:00Z | Inside |  |  |  |  | ",
                         "b 2024-01-31T20:25:00Z 2024-01-31T21:00:00Z | No stop, across the "
                         "opening |  |  |  |  | ",
                         "b 2024-01-31T21:00:00Z 2024-01-31T23:59:00Z | No stop, inside |  |  "
                         "|  |  | ",
                         "a 2024-01-31T22:00:00Z 2024-01-31T23:00:00Z | Starts as the window "
                         "closes |  |  |  |  | "}));
        QCOMPARE(read.programmesRead, 9);
    }
}

void TestXmltvReader::refusesBeyondTheLimit_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("error");
    // 50,000 programmes, about 6 MB unpacked and very little packed: a small bomb.
    QByteArray body;
    for (int i = 0; i < 50000; ++i)
        body += "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"a\">"
                "<title>Again and again</title></programme>\n";
    const QByteArray big = guide(body);
    QTest::newRow("plain over") << big << qint64(1 << 20) << int(GuideReadError::TooLarge);
    QTest::newRow("gzip over") << gzip(big) << qint64(1 << 20) << int(GuideReadError::TooLarge);
    QTest::newRow("gzip twice over")
        << gzip(gzip(big)) << qint64(1 << 20) << int(GuideReadError::TooLarge);
    QTest::newRow("xz over") << xz(big) << qint64(1 << 20) << int(GuideReadError::TooLarge);
    QTest::newRow("exactly the limit")
        << gzip(big) << qint64(big.size()) << int(GuideReadError::None);
}

void TestXmltvReader::refusesBeyondTheLimit() {
    QFETCH(QByteArray, input);
    QFETCH(qint64, limit);
    QFETCH(int, error);
    XmltvReader::Limits limits;
    limits.maxUnpackedBytes = limit;
    const Read read = readGuide(input, 4096, {}, limits);
    QCOMPARE(int(read.error), error);
    if (read.error == GuideReadError::None)
        QCOMPARE(read.programmesKept, 50000);
}

void TestXmltvReader::cancelStopsTheRead() {
    // A guide that never ends, read on a worker thread and cancelled from here.
    QSemaphore firstProgramme;
    std::atomic<qint64> programmes{0};
    XmltvReader reader({}, {}, {}, [&](XmltvProgramme&&) {
        if (programmes++ == 0)
            firstProgramme.release();
    });
    bool ended = false;
    std::thread worker([&] {
        const QByteArray piece =
            "<programme start=\"20240131200000\" stop=\"20240131210000\" channel=\"a\">"
            "<title>T</title></programme>\n";
        bool ok = reader.feed("<tv>");
        // Bounded so that a cancel that does not work fails the test rather than hanging it.
        for (int i = 0; ok && i < 20'000'000; ++i)
            ok = reader.feed(piece);
        ended = !ok;
    });
    QVERIFY(firstProgramme.tryAcquire(1, 60'000));
    reader.cancel();
    worker.join();
    QVERIFY(ended);
    QCOMPARE(reader.error(), GuideReadError::Cancelled);
    const qint64 seen = programmes.load();
    QVERIFY(!reader.feed("<programme/>"));
    QVERIFY(!reader.finish());
    QCOMPARE(reader.error(), GuideReadError::Cancelled);
    QCOMPARE(programmes.load(), seen);
}

void TestXmltvReader::decoderHandsOnSmallPieces_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("layers");
    QByteArray text;
    for (int i = 0; i < 40000; ++i)
        text +=
            "<programme channel=\"a\"><title>" + QByteArray::number(i) + "</title></programme>\n";
    QTest::newRow("gzip") << gzip(text) << 1;
    QTest::newRow("gzip twice") << gzip(gzip(text)) << 2;
    QTest::newRow("xz") << xz(text) << 1;
    QTest::newRow("xz of gzip") << xz(gzip(text)) << 2;
}

void TestXmltvReader::decoderHandsOnSmallPieces() {
    QFETCH(QByteArray, input);
    QFETCH(int, layers);
    QByteArray text;
    for (int i = 0; i < 40000; ++i)
        text +=
            "<programme channel=\"a\"><title>" + QByteArray::number(i) + "</title></programme>\n";
    // Fed whole, the unpacked text still comes in pieces no bigger than the fixed buffer.
    QByteArray out;
    qsizetype largest = 0;
    GuideDecoder decoder(qint64(1) << 30, [&](QByteArrayView piece) {
        largest = std::max(largest, piece.size());
        out.append(piece.data(), piece.size());
        return true;
    });
    QVERIFY(decoder.feed(input));
    QVERIFY(decoder.finish());
    QCOMPARE(decoder.error(), GuideReadError::None);
    QCOMPARE(decoder.layers(), layers);
    QCOMPARE(decoder.bytesIn(), input.size());
    QCOMPARE(decoder.bytesOut(), text.size());
    QVERIFY(out == text);
    QVERIFY2(largest <= GuideDecoder::chunkSize, QByteArray::number(largest).constData());
}

void TestXmltvReader::readsCorpus_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("programmes");
    // Counted apart from this reader, with Python's ElementTree on the unpacked files:
    // len(root.findall('channel')), len(root.findall('programme')); the programme counts agree
    // with grep -c of '<programme[ >]'.
    QTest::newRow("iptv-org lt") << "xmltv/iptv-org-epg-output_lt_guide.xml.gz" << 48 << 2510;
    QTest::newRow("thai, mixed offsets") << "xmltv/thai_small_guide.xml.gz" << 142 << 4056;
    QTest::newRow("webgrab es gzip, BOM") << "xmltv/webgrabplus_es_guide.xml.gz" << 130 << 24418;
    QTest::newRow("webgrab es xz, BOM") << "xmltv/webgrabplus_es_guide.xml.xz" << 130 << 24418;
    const struct {
        const char* name;
        int channels, programmes;
    } projectTests[] = {
        {"amp", 0, 2},
        {"attrs", 0, 1},
        {"clump", 0, 2},
        {"clump_extract", 0, 2},
        {"clump_extract_1", 0, 3},
        {"dups", 0, 7},
        {"empty", 0, 0},
        {"intervals", 0, 6},
        {"length", 0, 1},
        {"overlap", 0, 14},
        {"simple", 0, 2},
        {"sort", 0, 4},
        {"sort1", 0, 6},
        {"sort2", 0, 3},
        {"test", 2, 1},
        {"test_empty", 0, 1},
        {"test_livre", 0, 1},
        {"test_remove_some_overlapping", 0, 12},
        {"test_sort_by_channel", 0, 3},
        {"whitespace", 0, 5},
        {"x-whatever", 0, 2},
    };
    for (const auto& t : projectTests)
        QTest::newRow(t.name) << QStringLiteral("xmltv/xmltv-project-tests/%1.xml").arg(t.name)
                              << t.channels << t.programmes;
}

void TestXmltvReader::readsCorpus() {
    QFETCH(QString, file);
    QFETCH(int, channels);
    QFETCH(int, programmes);
    QFile f(corpusFile(file));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray packed = f.readAll();
    XmltvReader::Limits expatOnly;
    expatOnly.expatOnly = true;
    const Read fast = readGuide(packed, 64 * 1024);
    const Read reference = readGuide(packed, 64 * 1024, {}, expatOnly);
    for (const Read* read : {&fast, &reference}) {
        QCOMPARE(read->error, GuideReadError::None);
        QCOMPARE(read->channelsRead, channels);
        QCOMPARE(read->channels.size(), channels);
        QCOMPARE(read->programmesRead, programmes);
        // Every programme of these files has a channel and a time the reader understands.
        QCOMPARE(read->programmesKept, programmes);
    }
    // The fast lane gives what expat gives, field by field.
    QCOMPARE(fast.programmes, reference.programmes);
    QCOMPARE(fast.channels, reference.channels);
}

void TestXmltvReader::sameGuideInBothCompressions() {
    QStringList reads[2];
    const char* files[] = {"xmltv/webgrabplus_es_guide.xml.gz",
                           "xmltv/webgrabplus_es_guide.xml.xz"};
    for (int i = 0; i < 2; ++i) {
        QFile f(corpusFile(files[i]));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray packed = f.readAll();
        const Read read = readGuide(packed, 100'000);
        QCOMPARE(read.error, GuideReadError::None);
        reads[i] = read.programmes;
    }
    QCOMPARE(reads[0].size(), 24418);
    QCOMPARE(reads[0], reads[1]);
    // The file starts with a byte-order mark and +0100 times; its first programme, by hand:
    // start="20190308004500 +0100" stop="20190308021000 +0100" on "La 1 HD".
    QVERIFY2(reads[0].first().startsWith("La 1 HD 2019-03-07T23:45:00Z 2019-03-08T01:10:00Z | "),
             qPrintable(reads[0].first()));
}

QTEST_GUILESS_MAIN(TestXmltvReader)
#include "tst_xmltv_reader.moc"

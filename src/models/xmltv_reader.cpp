#include "xmltv_reader.h"

#include "guide_decoder.h"
#include "xmltv_time.h"

#include <QByteArray>
#include <QHash>

#include <expat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A field longer than this is cut: no guide text needs more, and a hostile one cannot grow memory.
constexpr qsizetype maxFieldBytes = 64 * 1024;

enum class Field { None, Title, SubTitle, Description, Category, Episode, DisplayName };

enum class EpisodeKind { None, Other, XmltvNs, Onscreen };

bool is(const XML_Char* name, const char* wanted) {
    return std::strcmp(name, wanted) == 0;
}

QString plainText(const QByteArray& utf8) {
    return QString::fromUtf8(utf8).trimmed();
}

// "0.4/12.0/1" (zero-based season . episode . part) as "S1 E5"; a missing part is left out.
QString fromXmltvNs(QStringView text) {
    // One part: digits, blanks around them, an optional "/total" after.
    const auto number = [](QStringView part) -> std::optional<int> {
        part = part.left(part.indexOf(u'/') < 0 ? part.size() : part.indexOf(u'/')).trimmed();
        if (part.isEmpty() || part.size() > 6)
            return std::nullopt;
        int n = 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            n = n * 10 + (c.unicode() - u'0');
        }
        return n + 1;
    };
    const qsizetype dot = text.indexOf(u'.');
    const auto season = number(dot < 0 ? text : text.left(dot));
    std::optional<int> episode;
    if (dot >= 0) {
        const QStringView rest = text.sliced(dot + 1);
        const qsizetype next = rest.indexOf(u'.');
        episode = number(next < 0 ? rest : rest.left(next));
    }
    QString shown;
    if (season)
        shown += u'S' + QString::number(*season);
    if (episode)
        shown += (season ? QStringLiteral(" E") : QStringLiteral("E")) + QString::number(*episode);
    return shown;
}

// The programme field a child element fills, or None when it fills none (a later title after
// the first, an episode form no better than the one held).
Field programmeField(QByteArrayView name, QByteArrayView system, bool hasSystem,
                     const XmltvProgramme& p, EpisodeKind held, EpisodeKind* kind) {
    if (name == "title")
        return p.title.isEmpty() ? Field::Title : Field::None;
    if (name == "sub-title")
        return p.subTitle.isEmpty() ? Field::SubTitle : Field::None;
    if (name == "desc")
        return p.description.isEmpty() ? Field::Description : Field::None;
    if (name == "category")
        return p.category.isEmpty() ? Field::Category : Field::None;
    if (name == "episode-num") {
        const EpisodeKind k = !hasSystem                                   ? EpisodeKind::Other
                              : system == "onscreen" || system == "SxxExx" ? EpisodeKind::Onscreen
                              : system == "xmltv_ns"                       ? EpisodeKind::XmltvNs
                                                                           : EpisodeKind::Other;
        // The onscreen form is what people read; xmltv_ns is turned into it.
        if (k != EpisodeKind::Other && k > held) {
            *kind = k;
            return Field::Episode;
        }
    }
    return Field::None;
}

void storeField(XmltvProgramme& p, EpisodeKind& held, Field field, EpisodeKind kind,
                QString value) {
    if (value.isEmpty())
        return;
    switch (field) {
    case Field::Title:
        p.title = std::move(value);
        break;
    case Field::SubTitle:
        p.subTitle = std::move(value);
        break;
    case Field::Description:
        p.description = std::move(value);
        break;
    case Field::Category:
        p.category = std::move(value);
        break;
    case Field::Episode:
        if (kind == EpisodeKind::XmltvNs)
            value = fromXmltvNs(value);
        if (!value.isEmpty()) {
            p.episode = std::move(value);
            held = kind;
        }
        break;
    case Field::DisplayName:
    case Field::None:
        break;
    }
}

// --- The fast lane -------------------------------------------------------------------------
// Nearly all of a guide is <programme> elements of one plain shape. They are read here
// straight from the bytes, and skipped whole when their channel or time is not wanted;
// everything else, and every programme with anything unusual in it (comments, CDATA, unknown
// entities, nested markup in a text, control characters, bad UTF-8), goes through expat. A
// light scan of the bytes given to expat keeps track of where the next top-level element
// starts.

enum class Has { Yes, No, More };

Has startsWith(QByteArrayView text, qsizetype at, QByteArrayView prefix) {
    const qsizetype n = std::min(prefix.size(), text.size() - at);
    if (std::memcmp(text.data() + at, prefix.data(), size_t(n)) != 0)
        return Has::No;
    return n == prefix.size() ? Has::Yes : Has::More;
}

qsizetype find(QByteArrayView text, qsizetype from, QByteArrayView what) {
    if (from > text.size())
        return -1;
    if (what[0] == '<') {
        // Markup is sparse: jumping from '<' to '<' beats a general search.
        const char* at = text.data() + from;
        const char* const end = text.data() + text.size();
        while (const void* lt = std::memchr(at, '<', size_t(end - at))) {
            const char* hit = static_cast<const char*>(lt);
            if (end - hit < what.size())
                return -1;
            if (std::memcmp(hit, what.data(), size_t(what.size())) == 0)
                return hit - text.data();
            at = hit + 1;
        }
        return -1;
    }
    const void* hit =
        memmem(text.data() + from, size_t(text.size() - from), what.data(), size_t(what.size()));
    return hit ? static_cast<const char*>(hit) - text.data() : -1;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
           u == '_' || u == '.' || u == ':' || u >= 0x80;
}

// Where the tag starting at `at` ('<') ends (the index of its '>'), -1 when the text ends first.
qsizetype tagEnd(QByteArrayView text, qsizetype at) {
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>')
            return i;
        if (c == '"' || c == '\'') {
            const void* close = std::memchr(text.data() + i + 1, c, size_t(text.size() - i - 1));
            if (!close)
                return -1;
            i = static_cast<const char*>(close) - text.data();
        }
    }
    return -1;
}

void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The five predefined entities and character references; anything else is left to expat.
std::optional<QByteArray> decodeEntities(QByteArrayView raw) {
    QByteArray out;
    out.reserve(raw.size());
    qsizetype i = 0;
    while (i < raw.size()) {
        const qsizetype amp = raw.indexOf('&', i);
        if (amp < 0) {
            out.append(raw.data() + i, raw.size() - i);
            break;
        }
        out.append(raw.data() + i, amp - i);
        const qsizetype semi = raw.indexOf(';', amp);
        if (semi < 0 || semi - amp > 12)
            return std::nullopt;
        const QByteArrayView name = raw.sliced(amp + 1, semi - amp - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() >= 2 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            bool ok = false;
            const QByteArrayView digits = name.sliced(hex ? 2 : 1);
            if (digits.isEmpty() || digits.size() > 8)
                return std::nullopt;
            for (const char c : digits)
                if (!(isdigit(uchar(c)) || (hex && isxdigit(uchar(c)))))
                    return std::nullopt;
            const uint code = QByteArray(digits.data(), digits.size()).toUInt(&ok, hex ? 16 : 10);
            // What XML allows as a character; the rest is expat's to refuse.
            const bool allowed =
                code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
            if (!ok || !allowed)
                return std::nullopt;
            appendUtf8(out, char32_t(code));
        } else {
            return std::nullopt;
        }
        i = semi + 1;
    }
    return out;
}

// Text as expat would give it, or nothing when it is not plain: control characters, bad
// UTF-8, '<' or a bare '&'. Line ends become '\n' as XML has them.
std::optional<QString> plainValue(QByteArrayView raw, bool attribute) {
    bool amp = false, cr = false, high = false;
    for (const char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20) {
            if (u == '\r')
                cr = true;
            else if (u != '\n' && u != '\t')
                return std::nullopt;
            // An attribute's line ends and tabs become blanks; rare enough to leave to expat.
            if (attribute)
                return std::nullopt;
        } else if (u == '&') {
            amp = true;
        } else if (u == '<') {
            return std::nullopt;
        } else if (u >= 0x80) {
            high = true;
        }
    }
    QByteArray decoded;
    if (amp) {
        if (cr) // a written &#13; stays, a literal one goes: leave it to expat
            return std::nullopt;
        auto d = decodeEntities(raw);
        if (!d)
            return std::nullopt;
        decoded = std::move(*d);
        raw = decoded;
    }
    QString text = QString::fromUtf8(raw.data(), raw.size());
    if (high && text.contains(QChar::ReplacementCharacter) && !raw.contains("\xEF\xBF\xBD"))
        return std::nullopt; // not UTF-8
    if (cr) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

// One tag's name and attributes, read from its bytes ("<name a='1' b=\"2\"/>").
struct Tag {
    QByteArrayView name;
    bool selfClosing = false;
    struct Attribute {
        QByteArrayView name, raw;
    };
    Attribute attributes[8];
    int count = 0;
    std::optional<QByteArrayView> value(QByteArrayView attribute) const {
        for (int i = 0; i < count; ++i)
            if (attributes[i].name == attribute)
                return attributes[i].raw;
        return std::nullopt;
    }
};

// False when the tag has anything this lane does not read (more than eight attributes, a '<'
// in a value, a missing quote).
bool readTag(QByteArrayView tag, Tag* out) {
    // tag is "<...>"
    qsizetype i = 1;
    const qsizetype end = tag.size() - 1;
    const qsizetype nameStart = i;
    while (i < end && isNameChar(tag[i]))
        ++i;
    if (i == nameStart)
        return false;
    out->name = tag.sliced(nameStart, i - nameStart);
    for (;;) {
        const qsizetype before = i;
        while (i < end && isBlank(tag[i]))
            ++i;
        if (i == end)
            return true;
        if (tag[i] == '/') {
            out->selfClosing = true;
            return i + 1 == end;
        }
        if (i == before || out->count == 8)
            return false;
        const qsizetype attributeStart = i;
        while (i < end && isNameChar(tag[i]))
            ++i;
        if (i == attributeStart)
            return false;
        const QByteArrayView name = tag.sliced(attributeStart, i - attributeStart);
        while (i < end && isBlank(tag[i]))
            ++i;
        if (i == end || tag[i] != '=')
            return false;
        ++i;
        while (i < end && isBlank(tag[i]))
            ++i;
        if (i == end || (tag[i] != '"' && tag[i] != '\''))
            return false;
        const char quote = tag[i];
        const qsizetype valueStart = ++i;
        while (i < end && tag[i] != quote)
            ++i;
        if (i == end)
            return false;
        const QByteArrayView raw = tag.sliced(valueStart, i - valueStart);
        if (raw.contains('<') || out->value(name))
            return false;
        out->attributes[out->count++] = {name, raw};
        ++i;
    }
}

// No comment, CDATA section or processing instruction: nothing that could hold a "</programme>"
// that is not one.
bool withoutHiddenMarkup(QByteArrayView body) {
    const char* at = body.data();
    const char* const end = body.data() + body.size();
    while (const void* lt = std::memchr(at, '<', size_t(end - at))) {
        at = static_cast<const char*>(lt) + 1;
        if (at < end && (*at == '!' || *at == '?'))
            return false;
    }
    return true;
}

// An attribute's value as bytes, entities decoded (into `storage` when there are any);
// false when it is not plain.
bool attributeBytes(QByteArrayView raw, QByteArray& storage, QByteArrayView* value) {
    bool amp = false;
    for (const char c : raw) {
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
        amp = amp || c == '&';
    }
    if (!amp) {
        *value = raw;
        return true;
    }
    auto decoded = decodeEntities(raw);
    if (!decoded)
        return false;
    storage = std::move(*decoded);
    *value = storage;
    return true;
}

} // namespace

class XmltvReader::Impl {
public:
    Impl(Limits limits, ChannelSink channels, ProgrammeFilter filter, ProgrammeSink programmes)
        : limits(limits)
        , channelSink(std::move(channels))
        , filter(std::move(filter))
        , programmeSink(std::move(programmes))
        , decoder(limits.maxUnpackedBytes, [this](QByteArrayView text) { return unpacked(text); })
        , parser(XML_ParserCreate(nullptr)) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &Impl::onStart, &Impl::onEnd);
        XML_SetCharacterDataHandler(parser, &Impl::onText);
        fastLane = !limits.expatOnly;
    }
    ~Impl() {
        {
            std::lock_guard lock(pipeMutex);
            quitting = true;
        }
        pipeChanged.notify_all();
        if (unpacker.joinable())
            unpacker.join();
        XML_ParserFree(parser);
    }

    // Unpacking a compressed piece runs on a second thread while this one parses what it has
    // unpacked so far, through a small ring of chunks: the read then takes about as long as
    // the slower of the two, not their sum. A feed still returns only when its piece is
    // unpacked and parsed, so what it answers is the same as without the second thread.
    bool decode(QByteArrayView bytes);
    bool unpacked(QByteArrayView text);
    void unpackLoop();
    void publish();
    static constexpr int ringSize = 8;
    static constexpr qsizetype slotBytes = 128 * 1024;
    int fillSlot = 0;
    qsizetype fillLength = -1; // bytes in the slot the unpacker fills, -1 when none is open
    std::thread unpacker;
    std::mutex pipeMutex;
    std::condition_variable pipeChanged;
    QByteArray ring[ringSize];
    qsizetype ringLength[ringSize] = {};
    int ringHead = 0, ringCount = 0;   // chunks waiting to be parsed, oldest at ringHead
    std::optional<QByteArrayView> job; // the piece the unpacker is to unpack
    bool jobDone = false, jobResult = false;
    std::atomic<bool> parseStopped = false; // the parser said stop: the unpacker's sink says so
    bool quitting = false;
    bool onUnpacker = false; // set on the unpacker's thread only while it unpacks a piece

    struct ChannelAnswer {
        QString id;
        bool keep = false;
    };

    // What a programme's start tag asks for, decided before anything is counted.
    struct Plan {
        const ChannelAnswer* answer = nullptr; // set when the channel is kept and the times read
        qint64 start = 0;
        std::optional<qint64> stop;
        bool keep = false; // inside the window
    };
    Plan plan(std::optional<QByteArrayView> start, std::optional<QByteArrayView> stop,
              std::optional<QByteArrayView> channel);
    void apply(const Plan& plan);

    bool parse(QByteArrayView text);
    bool feedExpat(QByteArrayView text);
    qsizetype scan(QByteArrayView text);
    enum class Lane { Taken, Declined, More };
    Lane fastProgramme(QByteArrayView text, qsizetype at, qsizetype openEnd, qsizetype* next);
    bool fastChildren(QByteArrayView body, XmltvProgramme* fields, EpisodeKind* held);
    bool fail(GuideReadError e) {
        if (error == GuideReadError::None)
            error = e;
        return false;
    }
    void parserFailed();
    const ChannelAnswer& answerFor(QByteArrayView id);
    void endProgramme();
    void emitProgramme(XmltvProgramme&& programme);
    void resolvePending(const QString& channelId, qint64 nextStart);
    void flushPending();

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL onEnd(void* data, const XML_Char* name);
    static void XMLCALL onText(void* data, const XML_Char* text, int length);

    Limits limits;
    ChannelSink channelSink;
    ProgrammeFilter filter;
    ProgrammeSink programmeSink;
    GuideDecoder decoder;
    XML_Parser parser;
    std::atomic<bool> cancelled{false};
    GuideReadError error = GuideReadError::None;
    QString errorDetail;
    bool finished = false;

    int depth = 0;
    bool rootSeen = false;
    bool rootClosed = false;
    bool inChannel = false;
    bool inProgramme = false; // a programme being kept (texts collected)
    Field field = Field::None;
    EpisodeKind episodeKind = EpisodeKind::None;
    EpisodeKind fieldEpisodeKind = EpisodeKind::None;
    QByteArray text;

    XmltvChannel channel;
    XmltvProgramme programme;
    bool programmeHasStop = false;

    QHash<QByteArray, ChannelAnswer> answers;
    QByteArray lastId;
    const ChannelAnswer* lastAnswer = nullptr;
    QHash<QString, XmltvProgramme> pending; // programmes without a stop, one per channel

    // The fast lane: on while the document is UTF-8 with no internal DTD subset.
    bool fastLane = true;
    bool sawFirstBytes = false;
    int scanDepth = 0;
    QByteArray carry; // an unfinished construct at the end of what came so far
    qsizetype carryScanned = 0;

    std::atomic<qint64> channelsRead{0}; // read for progress from other threads
    std::atomic<qint64> programmesRead{0};
    std::atomic<qint64> programmesKept{0};
};

bool XmltvReader::Impl::unpacked(QByteArrayView text) {
    if (!onUnpacker)
        return parse(text);
    if (fillLength < 0) {
        std::unique_lock lock(pipeMutex);
        pipeChanged.wait(lock, [this] { return ringCount < ringSize || parseStopped || quitting; });
        if (parseStopped || quitting)
            return false;
        fillSlot = (ringHead + ringCount) % ringSize;
        fillLength = 0;
    }
    QByteArray& slot = ring[fillSlot];
    if (slot.size() < slotBytes)
        slot.resize(slotBytes);
    // The decoder's chunks are gathered into large slots: a hand-over per chunk would cost
    // more than the parse it saves.
    const qsizetype n = std::min(text.size(), slotBytes - fillLength);
    std::memcpy(slot.data() + fillLength, text.data(), size_t(n));
    fillLength += n;
    if (fillLength + GuideDecoder::chunkSize > slotBytes)
        publish();
    if (n < text.size())
        return unpacked(text.sliced(n));
    return !parseStopped;
}

void XmltvReader::Impl::publish() {
    if (fillLength < 0)
        return;
    std::lock_guard lock(pipeMutex);
    ringLength[fillSlot] = fillLength;
    ++ringCount;
    fillLength = -1;
    pipeChanged.notify_all();
}

void XmltvReader::Impl::unpackLoop() {
    for (;;) {
        QByteArrayView bytes;
        {
            std::unique_lock lock(pipeMutex);
            pipeChanged.wait(lock, [this] { return job.has_value() || quitting; });
            if (quitting)
                return;
            bytes = *job;
            job.reset();
        }
        onUnpacker = true;
        const bool ok = decoder.feed(bytes);
        publish();
        onUnpacker = false;
        std::lock_guard lock(pipeMutex);
        jobResult = ok;
        jobDone = true;
        pipeChanged.notify_all();
    }
}

bool XmltvReader::Impl::decode(QByteArrayView bytes) {
    // Plain text has nothing to unpack, and the first piece tells what the guide is.
    if (decoder.layers() == 0 || bytes.size() < 4096)
        return decoder.feed(bytes);
    if (!unpacker.joinable())
        unpacker = std::thread([this] { unpackLoop(); });
    std::unique_lock lock(pipeMutex);
    job = bytes;
    jobDone = false;
    parseStopped = false;
    pipeChanged.notify_all();
    for (;;) {
        pipeChanged.wait(lock, [this] { return ringCount > 0 || jobDone; });
        if (ringCount == 0)
            break; // the piece is unpacked and every chunk of it parsed
        const int slot = ringHead;
        lock.unlock();
        const bool go =
            parseStopped || parse(QByteArrayView(ring[slot].constData(), ringLength[slot]));
        lock.lock();
        ringHead = (ringHead + 1) % ringSize;
        --ringCount;
        if (!go)
            parseStopped = true;
        pipeChanged.notify_all();
    }
    return jobResult;
}

bool XmltvReader::Impl::parse(QByteArrayView text) {
    if (cancelled.load(std::memory_order_relaxed))
        return fail(GuideReadError::Cancelled);
    if (rootClosed)
        return false; // what follows the guide is not read
    if (!fastLane) {
        // Expat reads an unfinished token again from its start on every call: small pieces
        // are gathered first, or a long token coming a byte at a time would take forever.
        if (carry.isEmpty() && text.size() >= GuideDecoder::chunkSize)
            return feedExpat(text);
        carry.append(text.data(), text.size());
        if (carry.size() < GuideDecoder::chunkSize)
            return true;
        const QByteArray gathered = std::move(carry);
        carry.clear();
        return feedExpat(gathered);
    }
    // An unfinished construct is scanned again only once what is held has doubled (or grown
    // by 64 bytes): small pieces cost no rescans of it, and a long one is scanned a few times.
    if (!carry.isEmpty() &&
        carry.size() + text.size() < std::max(2 * carryScanned, carryScanned + 64)) {
        carry.append(text.data(), text.size());
        return true;
    }
    // The held bytes stay in one buffer whose room is kept: no allocation per piece.
    if (carry.isEmpty()) {
        const qsizetype used = scan(text);
        if (used < text.size()) {
            carry.reserve(2 * GuideDecoder::chunkSize);
            carry.append(text.data() + used, text.size() - used);
        }
    } else {
        carry.append(text.data(), text.size());
        const qsizetype used = scan(carry);
        const qsizetype rest = carry.size() - used;
        if (used > 0 && rest > 0)
            std::memmove(carry.data(), carry.constData() + used, size_t(rest));
        carry.resize(rest);
    }
    carryScanned = carry.size();
    if (error != GuideReadError::None)
        return false;
    // A construct longer than any programme: expat takes it, and the rest, as it comes.
    if (carry.size() > qsizetype(1) << 20)
        fastLane = false;
    if (!fastLane) {
        const QByteArray rest = std::move(carry);
        carry.clear();
        return feedExpat(rest);
    }
    return !rootClosed;
}

bool XmltvReader::Impl::feedExpat(QByteArrayView text) {
    // Slices keep a cancel prompt when a caller feeds a whole file at once.
    while (!text.isEmpty()) {
        if (cancelled.load(std::memory_order_relaxed))
            return fail(GuideReadError::Cancelled);
        if (rootClosed)
            return false;
        const qsizetype n = std::min(text.size(), GuideDecoder::chunkSize);
        if (XML_Parse(parser, text.data(), int(n), XML_FALSE) == XML_STATUS_ERROR) {
            parserFailed();
            return false;
        }
        if (error != GuideReadError::None)
            return false;
        text = text.sliced(n);
    }
    return true;
}

// Follows the markup of `text`, handing it to expat, except the programmes the fast lane
// takes. Returns how much was used: the rest is an unfinished construct, kept for more bytes.
qsizetype XmltvReader::Impl::scan(QByteArrayView text) {
    qsizetype span = 0; // the start of what expat has yet to get
    qsizetype at = 0;
    const auto flush = [&](qsizetype to) {
        const bool ok = to <= span || feedExpat(text.sliced(span, to - span));
        span = to;
        return ok;
    };
    if (!sawFirstBytes && !text.isEmpty()) {
        sawFirstBytes = true;
        // Only text that starts as UTF-8 XML does (UTF-16 and others go to expat whole).
        if (text[0] != '<' && !isBlank(text[0]))
            fastLane = false;
    }
    while (fastLane && !rootClosed && error == GuideReadError::None) {
        const void* lt = std::memchr(text.data() + at, '<', size_t(text.size() - at));
        if (!lt)
            break;
        const qsizetype open = static_cast<const char*>(lt) - text.data();
        const auto tail = [&] { return flush(open) ? open : text.size(); };
        if (open + 1 >= text.size())
            return tail();
        const char next = text[open + 1];
        qsizetype end = -1;
        if (next == '!') {
            const Has comment = startsWith(text, open, "<!--");
            const Has cdata = startsWith(text, open, "<![CDATA[");
            if (comment == Has::More || cdata == Has::More)
                return tail();
            if (comment == Has::Yes) {
                end = find(text, open + 4, "-->");
                end = end < 0 ? -1 : end + 3;
            } else if (cdata == Has::Yes) {
                end = find(text, open + 9, "]]>");
                end = end < 0 ? -1 : end + 3;
            } else {
                // <!DOCTYPE ...>: an internal subset may declare entities; expat reads it all.
                const qsizetype close = tagEnd(text, open);
                if (close < 0)
                    return tail();
                if (QByteArrayView(text.data() + open, close - open).contains('[')) {
                    fastLane = false;
                    break;
                }
                end = close + 1;
            }
        } else if (next == '?') {
            end = find(text, open + 2, "?>");
            if (end >= 0) {
                // The declaration names the encoding: the lane reads UTF-8 only.
                const QByteArrayView pi = text.sliced(open, end - open);
                if (pi.startsWith("<?xml") && pi.contains("encoding")) {
                    const QByteArray lower = pi.toByteArray().toLower();
                    if (!lower.contains("\"utf-8\"") && !lower.contains("'utf-8'"))
                        fastLane = false;
                }
                end += 2;
            }
        } else {
            const qsizetype close = tagEnd(text, open);
            if (close < 0)
                return tail();
            end = close + 1;
            if (next == '/') {
                --scanDepth;
            } else if (text[close - 1] != '/') {
                const bool programme = scanDepth == 1 &&
                                       startsWith(text, open, "<programme") == Has::Yes &&
                                       (isBlank(text[open + 10]) || text[open + 10] == '>');
                Lane lane = Lane::Declined;
                if (programme) {
                    if (!flush(open))
                        return text.size();
                    qsizetype after = 0;
                    lane = fastProgramme(text, open, close + 1, &after);
                    if (lane == Lane::More)
                        return open; // read again, whole, when the rest has come
                    if (lane == Lane::Taken)
                        span = end = after;
                }
                if (lane == Lane::Declined)
                    ++scanDepth;
            }
        }
        if (end < 0)
            return tail();
        at = end;
    }
    flush(text.size());
    return text.size();
}

void XmltvReader::Impl::parserFailed() {
    if (error != GuideReadError::None || rootClosed)
        return; // our own stop, or junk after a complete guide
    errorDetail = QStringLiteral("line %1, column %2: %3")
                      .arg(XML_GetCurrentLineNumber(parser))
                      .arg(XML_GetCurrentColumnNumber(parser))
                      .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))));
    fail(GuideReadError::NotAGuide);
}

const XmltvReader::Impl::ChannelAnswer& XmltvReader::Impl::answerFor(QByteArrayView key) {
    // Guides list a channel's programmes together: the last answer is nearly always the one.
    if (lastAnswer && key == lastId)
        return *lastAnswer;
    lastId = key.toByteArray();
    auto it = answers.find(lastId);
    if (it == answers.end()) {
        ChannelAnswer answer;
        answer.id = QString::fromUtf8(lastId);
        answer.keep = !answer.id.isEmpty() && (!filter || filter(answer.id));
        it = answers.insert(lastId, std::move(answer));
    }
    lastAnswer = &it.value();
    return *lastAnswer;
}

XmltvReader::Impl::Plan XmltvReader::Impl::plan(std::optional<QByteArrayView> startText,
                                                std::optional<QByteArrayView> stopText,
                                                std::optional<QByteArrayView> channelText) {
    Plan plan;
    if (!channelText || !startText || channelText->isEmpty())
        return plan;
    const ChannelAnswer& answer = answerFor(*channelText);
    if (!answer.keep)
        return plan;
    const auto start = parseXmltvTime(*startText);
    if (!start)
        return plan;
    if (stopText && !stopText->isEmpty()) {
        plan.stop = parseXmltvTime(*stopText);
        if (!plan.stop || *plan.stop < *start)
            return plan;
    }
    plan.answer = &answer;
    plan.start = *start;
    plan.keep = !(*start > limits.windowEnd || (plan.stop && *plan.stop < limits.windowStart));
    return plan;
}

void XmltvReader::Impl::apply(const Plan& plan) {
    ++programmesRead;
    if (!plan.answer)
        return;
    resolvePending(plan.answer->id, plan.start);
    if (!plan.keep)
        return;
    programme = XmltvProgramme{};
    programme.channelId = plan.answer->id;
    programme.start = plan.start;
    programme.stop = plan.stop.value_or(plan.start);
    programmeHasStop = plan.stop.has_value();
    episodeKind = EpisodeKind::None;
    inProgramme = true;
}

// The programme whose start tag is text[at, openEnd): read here and taken whole, or declined
// (expat reads it), or More when its end has not come yet.
XmltvReader::Impl::Lane XmltvReader::Impl::fastProgramme(QByteArrayView text, qsizetype at,
                                                         qsizetype openEnd, qsizetype* next) {
    qsizetype close = find(text, openEnd, "</programme");
    if (close < 0 || close + 12 > text.size())
        return Lane::More;
    qsizetype after = close + 11;
    while (after < text.size() && isBlank(text[after]))
        ++after;
    if (after == text.size())
        return Lane::More;
    if (text[after] != '>')
        return Lane::Declined;
    *next = after + 1;
    // Expat must be where the scan is: inside the guide, between its elements.
    if (depth != 1 || !rootSeen || rootClosed || inChannel || inProgramme) {
        fastLane = false;
        return Lane::Declined;
    }
    Tag tag;
    if (!readTag(text.sliced(at, openEnd - at), &tag) || tag.selfClosing)
        return Lane::Declined;
    QByteArray storage[3];
    std::optional<QByteArrayView> values[3];
    const char* names[] = {"start", "stop", "channel"};
    for (int i = 0; i < 3; ++i) {
        if (const auto raw = tag.value(names[i])) {
            QByteArrayView value;
            if (!attributeBytes(*raw, storage[i], &value))
                return Lane::Declined;
            values[i] = value;
        }
    }
    const Plan p = plan(values[0], values[1], values[2]);
    XmltvProgramme fields;
    EpisodeKind held = EpisodeKind::None;
    const QByteArrayView body = text.sliced(openEnd, close - openEnd);
    // A programme not kept is skipped unread, unless a comment, CDATA or processing
    // instruction in it could hide the end tag found.
    if (p.keep ? !fastChildren(body, &fields, &held) : !withoutHiddenMarkup(body))
        return Lane::Declined;
    apply(p);
    if (!p.keep)
        return Lane::Taken;
    programme.title = std::move(fields.title);
    programme.subTitle = std::move(fields.subTitle);
    programme.description = std::move(fields.description);
    programme.category = std::move(fields.category);
    programme.episode = std::move(fields.episode);
    programme.icon = std::move(fields.icon);
    endProgramme();
    return Lane::Taken;
}

// A kept programme's children, the way the expat handlers read them; false declines.
bool XmltvReader::Impl::fastChildren(QByteArrayView body, XmltvProgramme* fields,
                                     EpisodeKind* held) {
    qsizetype at = 0;
    for (;;) {
        const void* lt = std::memchr(body.data() + at, '<', size_t(body.size() - at));
        if (!lt)
            return true;
        const qsizetype open = static_cast<const char*>(lt) - body.data();
        if (open + 1 >= body.size() || body[open + 1] == '!' || body[open + 1] == '?' ||
            body[open + 1] == '/')
            return false;
        const qsizetype close = tagEnd(body, open);
        if (close < 0)
            return false;
        Tag tag;
        if (!readTag(body.sliced(open, close + 1 - open), &tag))
            return false;
        at = close + 1;
        if (tag.name == "icon" && fields->icon.isEmpty()) {
            if (auto src = tag.value("src")) {
                auto value = plainValue(*src, true);
                if (!value)
                    return false;
                fields->icon = std::move(*value).trimmed();
            }
        }
        if (tag.selfClosing)
            continue;
        EpisodeKind kind = EpisodeKind::None;
        const auto system = tag.value("system");
        QByteArray systemStorage;
        QByteArrayView systemValue;
        if (system && !attributeBytes(*system, systemStorage, &systemValue))
            return false;
        const Field field =
            programmeField(tag.name, systemValue, system.has_value(), *fields, *held, &kind);
        if (field != Field::None) {
            // A text field: plain text up to its own end tag.
            const void* lt = std::memchr(body.data() + at, '<', size_t(body.size() - at));
            const qsizetype end = lt ? static_cast<const char*>(lt) - body.data() : -1;
            if (end < 0 || end - at > maxFieldBytes || startsWith(body, end, "</") != Has::Yes ||
                body.sliced(end + 2).startsWith(tag.name) == false)
                return false;
            qsizetype gt = end + 2 + tag.name.size();
            while (gt < body.size() && isBlank(body[gt]))
                ++gt;
            if (gt >= body.size() || body[gt] != '>')
                return false;
            // Blanks at the ends go before the text is converted; trimmed() finds the rest.
            qsizetype from = at, to = end;
            while (from < to && isBlank(body[from]))
                ++from;
            while (to > from && isBlank(body[to - 1]))
                --to;
            auto value = plainValue(body.sliced(from, to - from), false);
            if (!value)
                return false;
            storeField(*fields, *held, field, kind, std::move(*value).trimmed());
            at = gt + 1;
            continue;
        }
        // Any other child (credits, video, rating...): skipped to its end, nested ones counted.
        int nested = 1;
        while (nested > 0) {
            const qsizetype o = body.indexOf('<', at);
            if (o < 0 || o + 1 >= body.size() || body[o + 1] == '!' || body[o + 1] == '?')
                return false;
            const qsizetype c = tagEnd(body, o);
            if (c < 0)
                return false;
            if (body[o + 1] == '/')
                --nested;
            else if (body[c - 1] != '/')
                ++nested;
            at = c + 1;
        }
    }
}

void XmltvReader::Impl::endProgramme() {
    inProgramme = false;
    if (programmeHasStop) {
        emitProgramme(std::move(programme));
        return;
    }
    auto it = pending.find(programme.channelId);
    if (it != pending.end()) {
        // Left over from an out-of-order list: it ends where it starts.
        emitProgramme(std::move(it.value()));
        pending.erase(it);
    }
    pending.insert(programme.channelId, std::move(programme));
}

void XmltvReader::Impl::emitProgramme(XmltvProgramme&& p) {
    if (p.stop < limits.windowStart || p.start > limits.windowEnd)
        return;
    ++programmesKept;
    if (programmeSink)
        programmeSink(std::move(p));
}

void XmltvReader::Impl::resolvePending(const QString& channelId, qint64 nextStart) {
    if (pending.isEmpty())
        return;
    auto it = pending.find(channelId);
    if (it == pending.end() || nextStart <= it->start)
        return;
    it->stop = nextStart;
    emitProgramme(std::move(it.value()));
    pending.erase(it);
}

void XmltvReader::Impl::flushPending() {
    std::vector<XmltvProgramme> left;
    left.reserve(size_t(pending.size()));
    for (auto& p : pending)
        left.push_back(std::move(p));
    pending.clear();
    std::sort(left.begin(), left.end(), [](const XmltvProgramme& a, const XmltvProgramme& b) {
        return a.channelId != b.channelId ? a.channelId < b.channelId : a.start < b.start;
    });
    for (auto& p : left)
        emitProgramme(std::move(p));
}

void XMLCALL XmltvReader::Impl::onStart(void* data, const XML_Char* name,
                                        const XML_Char** attributes) {
    auto& r = *static_cast<Impl*>(data);
    ++r.depth;
    if (r.depth == 1) {
        r.rootSeen = true;
        if (!is(name, "tv")) {
            r.fail(GuideReadError::NotAGuide);
            r.errorDetail = QStringLiteral("the document is <%1>, not <tv>")
                                .arg(QString::fromUtf8(name).left(40));
            XML_StopParser(r.parser, XML_FALSE);
        }
        return;
    }
    if (r.depth == 2) {
        if (is(name, "programme")) {
            std::optional<QByteArrayView> start, stop, channel;
            for (const XML_Char** a = attributes; a[0]; a += 2) {
                if (is(a[0], "start"))
                    start = QByteArrayView(a[1]);
                else if (is(a[0], "stop"))
                    stop = QByteArrayView(a[1]);
                else if (is(a[0], "channel"))
                    channel = QByteArrayView(a[1]);
            }
            r.apply(r.plan(start, stop, channel));
        } else if (is(name, "channel")) {
            ++r.channelsRead;
            r.inChannel = true;
            r.channel = XmltvChannel{};
            for (const XML_Char** a = attributes; a[0]; a += 2)
                if (is(a[0], "id"))
                    r.channel.id = QString::fromUtf8(a[1]).trimmed();
        }
        return;
    }
    if (r.depth != 3 || !(r.inProgramme || r.inChannel))
        return;
    r.field = Field::None;
    if (is(name, "icon")) {
        QString& icon = r.inProgramme ? r.programme.icon : r.channel.icon;
        if (icon.isEmpty())
            for (const XML_Char** a = attributes; a[0]; a += 2)
                if (is(a[0], "src"))
                    icon = QString::fromUtf8(a[1]).trimmed();
        return;
    }
    if (r.inChannel) {
        if (is(name, "display-name"))
            r.field = Field::DisplayName;
    } else {
        std::optional<QByteArrayView> system;
        for (const XML_Char** a = attributes; a[0]; a += 2)
            if (is(a[0], "system"))
                system = QByteArrayView(a[1]);
        r.field =
            programmeField(QByteArrayView(name), system.value_or(QByteArrayView()),
                           system.has_value(), r.programme, r.episodeKind, &r.fieldEpisodeKind);
    }
    r.text.clear();
}

void XMLCALL XmltvReader::Impl::onEnd(void* data, const XML_Char* name) {
    auto& r = *static_cast<Impl*>(data);
    const int depth = r.depth--;
    if (depth == 1) {
        r.rootClosed = true;
        XML_StopParser(r.parser, XML_FALSE);
        return;
    }
    if (depth == 2) {
        if (r.inProgramme) {
            r.endProgramme();
        } else if (r.inChannel) {
            r.inChannel = false;
            if (!r.channel.id.isEmpty() && r.channelSink)
                r.channelSink(std::move(r.channel));
        }
        return;
    }
    if (depth != 3 || r.field == Field::None)
        return;
    Q_UNUSED(name);
    const Field field = std::exchange(r.field, Field::None);
    QString value = plainText(r.text);
    if (field == Field::DisplayName) {
        if (!value.isEmpty())
            r.channel.displayNames.append(std::move(value));
        return;
    }
    storeField(r.programme, r.episodeKind, field, r.fieldEpisodeKind, std::move(value));
}

void XMLCALL XmltvReader::Impl::onText(void* data, const XML_Char* text, int length) {
    auto& r = *static_cast<Impl*>(data);
    // Only the fields of a programme being kept are collected, and only at their own level.
    if (r.field == Field::None || r.depth != 3)
        return;
    const qsizetype room = maxFieldBytes - r.text.size();
    if (room > 0)
        r.text.append(text, std::min<qsizetype>(room, length));
}

XmltvReader::XmltvReader(Limits limits, ChannelSink channels, ProgrammeFilter filter,
                         ProgrammeSink programmes)
    : d(std::make_unique<Impl>(limits, std::move(channels), std::move(filter),
                               std::move(programmes))) {}

XmltvReader::~XmltvReader() = default;

bool XmltvReader::feed(QByteArrayView bytes) {
    if (d->finished || d->error != GuideReadError::None)
        return false;
    if (d->cancelled.load())
        return d->fail(GuideReadError::Cancelled);
    if (d->rootClosed)
        return true;
    if (!d->decode(bytes) && !d->decoder.stopped())
        d->fail(d->decoder.error());
    return d->error == GuideReadError::None;
}

bool XmltvReader::finish() {
    if (d->finished)
        return d->error == GuideReadError::None;
    d->finished = true;
    if (d->error != GuideReadError::None)
        return false;
    if (d->cancelled.load())
        return d->fail(GuideReadError::Cancelled);
    if (!d->rootClosed) {
        const bool unpacked = d->decoder.finish() || d->decoder.stopped();
        // What the scan held back, unfinished, is expat's to judge (also when the packing
        // was cut: what it held is read as far as it goes).
        // The last bytes get the same scan as the others, so that what is read does not
        // depend on the pieces the guide came in.
        if (!d->carry.isEmpty() && !d->rootClosed && d->error == GuideReadError::None) {
            const QByteArray rest = std::move(d->carry);
            d->carry.clear();
            const qsizetype used = d->fastLane ? d->scan(rest) : 0;
            if (used < rest.size() && !d->rootClosed && d->error == GuideReadError::None)
                d->feedExpat(QByteArrayView(rest).sliced(used));
        }
        if (!unpacked) {
            d->error = GuideReadError::None;
            return d->fail(d->decoder.error());
        }
        if (d->error != GuideReadError::None)
            return false;
        if (!d->rootClosed && XML_Parse(d->parser, nullptr, 0, XML_TRUE) == XML_STATUS_ERROR &&
            !d->rootClosed) {
            // Ended inside the guide: cut short; never a guide at all: not one.
            const XML_Error code = XML_GetErrorCode(d->parser);
            const bool cut =
                d->rootSeen &&
                (code == XML_ERROR_NO_ELEMENTS || code == XML_ERROR_UNCLOSED_TOKEN ||
                 code == XML_ERROR_PARTIAL_CHAR || code == XML_ERROR_UNCLOSED_CDATA_SECTION);
            d->parserFailed();
            if (cut)
                d->error = GuideReadError::CutShort;
            return false;
        }
        if (!d->rootSeen) {
            d->errorDetail = QStringLiteral("no document");
            return d->fail(GuideReadError::NotAGuide);
        }
        if (!d->rootClosed)
            return d->fail(GuideReadError::CutShort);
    }
    d->flushPending();
    return true;
}

void XmltvReader::cancel() {
    d->cancelled.store(true);
}
GuideReadError XmltvReader::error() const {
    return d->error;
}
QString XmltvReader::errorDetail() const {
    return d->errorDetail;
}
qint64 XmltvReader::bytesIn() const {
    return d->decoder.bytesIn();
}
qint64 XmltvReader::bytesUnpacked() const {
    return d->decoder.bytesOut();
}
qint64 XmltvReader::channelsRead() const {
    return d->channelsRead;
}
qint64 XmltvReader::programmesRead() const {
    return d->programmesRead;
}
qint64 XmltvReader::programmesKept() const {
    return d->programmesKept;
}

#include "xmltv_reader.h"

#include "guide_decoder.h"
#include "xmltv_time.h"

#include <QByteArray>
#include <QHash>

#include <expat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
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
QString fromXmltvNs(const QString& text) {
    const QStringList parts = text.split(u'.');
    const auto number = [&](int i) -> std::optional<int> {
        if (i >= parts.size())
            return std::nullopt;
        const QString value = parts[i].section(u'/', 0, 0).trimmed();
        bool ok = false;
        const int n = value.toInt(&ok);
        return ok && n >= 0 ? std::optional<int>(n + 1) : std::nullopt;
    };
    const auto season = number(0);
    const auto episode = number(1);
    QStringList shown;
    if (season)
        shown << QStringLiteral("S%1").arg(*season);
    if (episode)
        shown << QStringLiteral("E%1").arg(*episode);
    return shown.join(u' ');
}

} // namespace

class XmltvReader::Impl {
public:
    Impl(Limits limits, ChannelSink channels, ProgrammeFilter filter, ProgrammeSink programmes)
        : limits(limits)
        , channelSink(std::move(channels))
        , filter(std::move(filter))
        , programmeSink(std::move(programmes))
        , decoder(limits.maxUnpackedBytes, [this](QByteArrayView text) { return parse(text); })
        , parser(XML_ParserCreate(nullptr)) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &Impl::onStart, &Impl::onEnd);
        XML_SetCharacterDataHandler(parser, &Impl::onText);
    }
    ~Impl() { XML_ParserFree(parser); }

    struct ChannelAnswer {
        QString id;
        bool keep = false;
    };

    bool parse(QByteArrayView text);
    bool fail(GuideReadError e) {
        if (error == GuideReadError::None)
            error = e;
        return false;
    }
    void parserFailed();
    const ChannelAnswer& answerFor(const char* id);
    void startProgramme(const XML_Char** attributes);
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

    qint64 channelsRead = 0;
    qint64 programmesRead = 0;
    qint64 programmesKept = 0;
};

bool XmltvReader::Impl::parse(QByteArrayView text) {
    // Slices keep a cancel prompt when a caller feeds a whole file at once.
    while (!text.isEmpty()) {
        if (cancelled.load(std::memory_order_relaxed))
            return fail(GuideReadError::Cancelled);
        if (rootClosed)
            return false; // what follows the guide is not read
        const qsizetype n = std::min(text.size(), GuideDecoder::chunkSize);
        if (XML_Parse(parser, text.data(), int(n), XML_FALSE) == XML_STATUS_ERROR) {
            parserFailed();
            return error == GuideReadError::None;
        }
        if (error != GuideReadError::None)
            return false;
        text = text.sliced(n);
    }
    return true;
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

const XmltvReader::Impl::ChannelAnswer& XmltvReader::Impl::answerFor(const char* id) {
    // Guides list a channel's programmes together: the last answer is nearly always the one.
    const QByteArrayView key(id);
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

void XmltvReader::Impl::startProgramme(const XML_Char** attributes) {
    ++programmesRead;
    const char* startText = nullptr;
    const char* stopText = nullptr;
    const char* channelText = nullptr;
    for (const XML_Char** a = attributes; a[0]; a += 2) {
        if (is(a[0], "start"))
            startText = a[1];
        else if (is(a[0], "stop"))
            stopText = a[1];
        else if (is(a[0], "channel"))
            channelText = a[1];
    }
    if (!channelText || !startText || !*channelText)
        return;
    const ChannelAnswer& answer = answerFor(channelText);
    if (!answer.keep)
        return;
    const auto start = parseXmltvTime(startText);
    if (!start)
        return;
    std::optional<qint64> stop;
    if (stopText && *stopText) {
        stop = parseXmltvTime(stopText);
        if (!stop || *stop < *start)
            return;
    }
    resolvePending(answer.id, *start);
    if (*start > limits.windowEnd || (stop && *stop < limits.windowStart))
        return;
    programme = XmltvProgramme{};
    programme.channelId = answer.id;
    programme.start = *start;
    programme.stop = stop.value_or(*start);
    programmeHasStop = stop.has_value();
    episodeKind = EpisodeKind::None;
    inProgramme = true;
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
            r.startProgramme(attributes);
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
    } else if (is(name, "title")) {
        r.field = r.programme.title.isEmpty() ? Field::Title : Field::None;
    } else if (is(name, "sub-title")) {
        r.field = r.programme.subTitle.isEmpty() ? Field::SubTitle : Field::None;
    } else if (is(name, "desc")) {
        r.field = r.programme.description.isEmpty() ? Field::Description : Field::None;
    } else if (is(name, "category")) {
        r.field = r.programme.category.isEmpty() ? Field::Category : Field::None;
    } else if (is(name, "episode-num")) {
        EpisodeKind kind = EpisodeKind::Other;
        for (const XML_Char** a = attributes; a[0]; a += 2)
            if (is(a[0], "system"))
                kind = is(a[1], "onscreen") || is(a[1], "SxxExx") ? EpisodeKind::Onscreen
                       : is(a[1], "xmltv_ns")                     ? EpisodeKind::XmltvNs
                                                                  : EpisodeKind::Other;
        // The onscreen form is what people read; xmltv_ns is turned into it.
        if (kind != EpisodeKind::Other && kind > r.episodeKind) {
            r.field = Field::Episode;
            r.fieldEpisodeKind = kind;
        }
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
    if (value.isEmpty())
        return;
    switch (field) {
    case Field::Title:
        r.programme.title = std::move(value);
        break;
    case Field::SubTitle:
        r.programme.subTitle = std::move(value);
        break;
    case Field::Description:
        r.programme.description = std::move(value);
        break;
    case Field::Category:
        r.programme.category = std::move(value);
        break;
    case Field::Episode:
        if (r.fieldEpisodeKind == EpisodeKind::XmltvNs)
            value = fromXmltvNs(value);
        if (!value.isEmpty()) {
            r.programme.episode = std::move(value);
            r.episodeKind = r.fieldEpisodeKind;
        }
        break;
    case Field::DisplayName:
        r.channel.displayNames.append(std::move(value));
        break;
    case Field::None:
        break;
    }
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
    if (!d->decoder.feed(bytes) && !d->decoder.stopped())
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
        if (!d->decoder.finish() && !d->decoder.stopped())
            return d->fail(d->decoder.error());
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

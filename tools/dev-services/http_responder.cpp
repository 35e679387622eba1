/*
 * Passes an answer, or a file on disk, to the connection the request came from. Files and their
 * errors end in send, which adds the request's serial and whether it was a HEAD request. sendFile
 * looks at the range header first, picks 200, 206 or 416, and loads the chosen bytes into memory
 * as the body.
 */
#include "http_responder.h"

#include "http_connection.h"

#include <QFile>

namespace {

struct ByteRange {
    qint64 first = 0;
    qint64 last = 0;
};

// Nothing for a header the server ignores (absent, several ranges, another unit); a range
// with first > last when it cannot be satisfied.
std::optional<ByteRange> parseRange(const QByteArray& header, qint64 size) {
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes=") || value.contains(','))
        return std::nullopt;
    const QByteArray spec = value.mid(6).trimmed();
    const qsizetype dash = spec.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const QByteArray from = spec.left(dash).trimmed();
    const QByteArray to = spec.mid(dash + 1).trimmed();
    bool ok = true;
    // Of 1000 bytes, "-200" gives 800 to 999, and "-5000" starts at 0. For an empty file the
    // result is 0 to -1, which the caller also reads as unsatisfiable.
    if (from.isEmpty()) { // the last n bytes
        const qint64 n = to.toLongLong(&ok);
        if (!ok || n <= 0)
            return ByteRange{1, 0};
        return ByteRange{std::max<qint64>(0, size - n), size - 1};
    }
    const qint64 first = from.toLongLong(&ok);
    if (!ok || first < 0)
        return std::nullopt;
    qint64 last = size - 1;
    if (!to.isEmpty()) {
        last = to.toLongLong(&ok);
        if (!ok || last < first)
            return std::nullopt;
        // An end past the file is cut to its last byte: "900-5000" of 1000 bytes gives 900 to 999.
        last = std::min(last, size - 1);
    }
    if (first >= size)
        return ByteRange{1, 0};
    return ByteRange{first, last};
}

} // namespace

HttpResponder::HttpResponder(HttpConnection* connection, std::shared_ptr<const HttpRequest> request,
                             quint64 serial)
    : m_connection(connection)
    , m_request(std::move(request))
    , m_serial(serial) {}

void HttpResponder::send(const HttpResponse& response) const {
    // The pointer turns null when the connection is destroyed, so a late answer does nothing.
    if (m_connection)
        m_connection->respond(m_serial, response, m_request->isHead());
}

void HttpResponder::sendFile(const QString& path, const QByteArray& contentType) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        send(HttpResponse::text(500, QStringLiteral("cannot read the media file")));
        return;
    }
    const qint64 size = file.size();
    HttpResponse response{200, contentType, {}, {{"Accept-Ranges", "bytes"}}};
    qint64 first = 0;
    qint64 last = size - 1;
    if (const auto range = parseRange(m_request->header("range"), size)) {
        if (range->first > range->last) {
            response = HttpResponse::text(416, QStringLiteral("Range Not Satisfiable"));
            response.headers = {{"Content-Range", "bytes */" + QByteArray::number(size)},
                                {"Accept-Ranges", "bytes"}};
            send(response);
            return;
        }
        first = range->first;
        last = range->last;
        response.status = 206;
        response.headers.append({"Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                      QByteArray::number(last) + '/' +
                                                      QByteArray::number(size)});
    }
    // Both ends are inclusive, hence the added 1: 800 to 999 reads 200 bytes. An empty file skips
    // the read and keeps an empty body.
    if (size > 0 && file.seek(first))
        response.body = file.read(last - first + 1);
    send(response);
}

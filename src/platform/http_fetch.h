#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <chrono>

class HttpClient;

// One GET request with every limit the program puts on peers: http and https only, at most
// 5 redirects and never to another scheme, an inactivity time-out (the client's), an overall
// deadline, and a size cap enforced while reading.
namespace http_fetch {

struct Limits {
    qint64 maxBytes = 64 * 1024 * 1024;
    std::chrono::milliseconds deadline{std::chrono::minutes(3)};
};

struct Result {
    bool ok = false;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    // Why it failed, without the address (which may carry an account).
    QString error;

    // The answer says it is JSON (application/json or a type ending in +json).
    bool isJson() const;
};

QCoro::Task<Result> get(HttpClient& client, QUrl url, Limits limits = {});
// The same limits for a POST of `body`.
QCoro::Task<Result> post(HttpClient& client, QUrl url, QByteArray body, QByteArray contentType,
                         Limits limits = {});

// The address with user names, passwords and any query removed, for messages and logs.
QString redact(const QUrl& url);

} // namespace http_fetch

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class ByteBudget;
class HttpClient;

// One GET request with every limit the program puts on peers: http and https only, at most
// 5 redirects and never to another scheme, an inactivity time-out (the client's), a size cap
// enforced while reading, and an overall deadline or a minimum pace.
namespace http_fetch {

struct Limits {
    qint64 maxBytes = 64 * 1024 * 1024;
    // The whole answer in this time; none for answers whose size is not known beforehand.
    std::optional<std::chrono::milliseconds> deadline{std::chrono::minutes(3)};
    // Once `grace` has passed since the first byte, the answer must have come at this average
    // rate (0: no such rule). A slow but steady download of a big list completes; a peer that
    // drips ends after at most max(grace, maxBytes / minBytesPerSecond).
    qint64 minBytesPerSecond = 0;
    std::chrono::milliseconds grace{std::chrono::seconds(30)};
    // Shared with other requests: what this answer receives is taken from it (and given back
    // when the request fails), so that requests together stay under one limit.
    std::shared_ptr<ByteBudget> budget;
};

enum class Failure {
    none,
    unreachable, // network error, no data in time, an HTTP status outside 200-299
    tooLarge,    // over the size cap or the shared budget
    tooSlow,     // under the minimum pace, or not done by the deadline
    refused,     // not an http or https address, or a redirect to another scheme
};

struct Result {
    bool ok = false;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    Failure failure = Failure::none;
    // Why it failed, without the address (which may carry an account).
    QString error;
};

QCoro::Task<Result> get(HttpClient& client, QUrl url, Limits limits = {});
// The same limits for a POST of `body`.
QCoro::Task<Result> post(HttpClient& client, QUrl url, QByteArray body, QByteArray contentType,
                         Limits limits = {});

// The address with user names, passwords and any query removed, for messages and logs.
QString redact(const QUrl& url);

} // namespace http_fetch

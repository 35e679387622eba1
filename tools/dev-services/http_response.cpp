/*
 * Builds ready-made answers for common cases and maps status codes to their phrases. The factories
 * fill HttpResponse by position (status, content type, body, headers), so reordering its fields
 * would change what they build.
 */
#include "http_response.h"

HttpResponse HttpResponse::json(QByteArray body, int status) {
    return {status, "application/json", std::move(body), {}};
}

HttpResponse HttpResponse::text(int status, const QString& message) {
    return {status, "text/plain; charset=utf-8", message.toUtf8() + '\n', {}};
}

HttpResponse HttpResponse::html(const QString& page, int status) {
    // The policy starts from 'none' and then allows inline styles and forms that submit to the
    // same origin, so a page that needs a script or an image must widen it here.
    return {status,
            "text/html; charset=utf-8",
            page.toUtf8(),
            {{"Content-Security-Policy",
              "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
              "frame-ancestors 'none'"},
             {"X-Content-Type-Options", "nosniff"},
             {"Referrer-Policy", "no-referrer"},
             {"Cache-Control", "no-store"}}};
}

HttpResponse HttpResponse::redirect(const QByteArray& location) {
    return {302, "text/plain; charset=utf-8", {}, {{"Location", location}}};
}

HttpResponse HttpResponse::notFound() {
    return text(404, QStringLiteral("Not Found"));
}

QByteArray HttpResponse::reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Content";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        // A code without a case still gets a phrase, so a new status works before it is listed.
        return "Status";
    }
}

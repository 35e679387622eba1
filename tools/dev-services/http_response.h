#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// An answer: status, content type, body and any further headers.
struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;

    static HttpResponse json(QByteArray body, int status = 200);
    // A short plain-text message, e.g. why media cannot be made.
    static HttpResponse text(int status, const QString& message);
    // A page; sent with headers that keep it from loading anything but itself.
    static HttpResponse html(const QString& page, int status = 200);
    static HttpResponse redirect(const QByteArray& location);
    static HttpResponse notFound();

    static QByteArray reasonPhrase(int status);
};

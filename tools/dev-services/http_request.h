#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// One request as the server received it.
struct HttpRequest {
    QByteArray method;
    QByteArray path;                       // as sent, still percent-encoded, without the query
    QByteArray rawQuery;                   // as sent, without the '?'
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    bool isHead() const { return method == "HEAD"; }
    bool isGetOrHead() const { return method == "GET" || isHead(); }
    QByteArray header(const QByteArray& lowerCaseName) const {
        return headers.value(lowerCaseName);
    }

    // The path's segments, percent-decoded as UTF-8 ("/live/a%20b/x" gives live, a b, x).
    QStringList segments() const;
    // A query value decoded as PHP does: '+' is a space, then percent-decoding; the last
    // occurrence of a name wins. Empty when absent.
    QString param(const QString& name) const;
    bool hasParam(const QString& name) const;
    // The same for an application/x-www-form-urlencoded body.
    QString formValue(const QString& name) const;

    // Decodes "a=1&b=x+y" into name-value pairs, in order.
    static QList<std::pair<QString, QString>> decodeForm(const QByteArray& text);
};

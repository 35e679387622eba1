/*
 * Splits a request's raw path, query and form body into decoded text on each call; nothing is
 * cached. Query and body lookups share one route, lastValue over decodeForm, so both follow the
 * same decoding rules.
 */
#include "http_request.h"

namespace {

QString lastValue(const QByteArray& text, const QString& name, bool* found = nullptr) {
    QString value;
    bool seen = false;
    for (const auto& [key, v] : HttpRequest::decodeForm(text))
        if (key == name) {
            value = v;
            seen = true;
        }
    if (found)
        *found = seen;
    return value;
}

} // namespace

QStringList HttpRequest::segments() const {
    QStringList result;
    // The path is split before decoding, so "a%2Fb" stays one segment holding "a/b"; empty pieces
    // from doubled or trailing slashes are dropped.
    for (const QByteArray& piece : path.split('/'))
        if (!piece.isEmpty())
            result << QString::fromUtf8(QByteArray::fromPercentEncoding(piece));
    return result;
}

QList<std::pair<QString, QString>> HttpRequest::decodeForm(const QByteArray& text) {
    QList<std::pair<QString, QString>> pairs;
    for (QByteArray item : text.split('&')) {
        if (item.isEmpty())
            continue;
        // Plus signs become spaces before percent-decoding, so an encoded plus survives: "a%2Bb+c"
        // gives "a+b c".
        item.replace('+', ' ');
        const qsizetype eq = item.indexOf('=');
        const QByteArray key = eq < 0 ? item : item.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : item.mid(eq + 1);
        pairs.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return pairs;
}

QString HttpRequest::param(const QString& name) const {
    return lastValue(rawQuery, name);
}

bool HttpRequest::hasParam(const QString& name) const {
    bool found = false;
    lastValue(rawQuery, name, &found);
    return found;
}

QString HttpRequest::formValue(const QString& name) const {
    return lastValue(body, name);
}

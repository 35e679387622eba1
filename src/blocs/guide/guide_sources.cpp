#include "blocs/guide/guide_sources.h"

#include "shared/playlist_session.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace guide_sources {

namespace {
bool isWeb(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool holdsPassword(const QUrl& url) {
    if (!url.password().isEmpty())
        return true;
    const QUrlQuery query(url);
    for (const auto& item : query.queryItems())
        if (item.first.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString hostAndPath(const QUrl& url) {
    QString text = url.host();
    if (url.port() > 0)
        text += QLatin1Char(':') + QString::number(url.port());
    return text + url.path();
}
} // namespace

QString labelOf(GuideSource::Kind kind, const QString& address) {
    if (kind == GuideSource::Kind::UserFile)
        return QDir::toNativeSeparators(address);
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    return hostAndPath(url);
}

QString idOf(const GuideSource& source) {
    if (source.kind == GuideSource::Kind::UserFile)
        return QStringLiteral("file:") + source.address;
    const QUrl url(source.address);
    if (!holdsPassword(url))
        return source.address;
    // The user name tells two accounts of one panel apart; the password stays out.
    QUrlQuery kept;
    for (const auto& item : QUrlQuery(url).queryItems())
        if (item.first.compare(QLatin1String("password"), Qt::CaseInsensitive) != 0)
            kept.addQueryItem(item.first, item.second);
    QUrl id = url;
    id.setPassword(QString());
    id.setQuery(kept);
    return id.toString();
}

QString panelGuideAddress(const PlaylistSession& session) {
    if (session.isM3uPlaylist || session.xtreamServer.isEmpty())
        return QString();
    // As the panel's other requests: the account as the playlist address writes it.
    return session.xtreamServer + QStringLiteral("/xmltv.php?username=") + session.xtreamUsername +
           QStringLiteral("&password=") + session.xtreamPassword;
}

QList<GuideSource> playlistSources(const QStringList& addresses, const QStringList& disabledIds) {
    QList<GuideSource> sources;
    for (const QString& address : addresses) {
        GuideSource source;
        source.kind = GuideSource::Kind::Playlist;
        source.address = address;
        source.label = labelOf(source.kind, address);
        if (source.label.isEmpty() || !isWeb(QUrl(address)))
            continue;
        source.enabled = !disabledIds.contains(idOf(source));
        sources.append(source);
    }
    return sources;
}

QList<GuideSource> userSourcesFrom(const QString& stored) {
    QList<GuideSource> sources;
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
    for (const QJsonValue& value : doc.array()) {
        const QJsonObject item = value.toObject();
        GuideSource source;
        source.kind = item.value(QLatin1String("kind")).toString() == QLatin1String("file")
                          ? GuideSource::Kind::UserFile
                          : GuideSource::Kind::UserAddress;
        source.address = item.value(QLatin1String("address")).toString();
        source.enabled = item.value(QLatin1String("enabled")).toBool(true);
        source.label = labelOf(source.kind, source.address);
        if (!source.address.isEmpty() && !source.label.isEmpty())
            sources.append(source);
    }
    return sources;
}

QString storedUserSources(const QList<GuideSource>& sources) {
    QJsonArray array;
    for (const GuideSource& source : sources) {
        QJsonObject item;
        item.insert(QLatin1String("kind"), source.kind == GuideSource::Kind::UserFile
                                               ? QLatin1String("file")
                                               : QLatin1String("address"));
        item.insert(QLatin1String("address"), source.address);
        item.insert(QLatin1String("enabled"), source.enabled);
        array.append(item);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QStringList idsFrom(const QString& storedArray) {
    QStringList ids;
    for (const QJsonValue& value : QJsonDocument::fromJson(storedArray.toUtf8()).array())
        if (value.isString())
            ids.append(value.toString());
    return ids;
}

QString storedIds(const QStringList& ids) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact));
}

GuideSource userSource(const QString& addressOrPath) {
    GuideSource source;
    const QString text = addressOrPath.trimmed();
    const QUrl url(text);
    QString path;
    if (isWeb(url)) {
        source.kind = GuideSource::Kind::UserAddress;
        source.address = text;
    } else if (url.isLocalFile()) {
        path = url.toLocalFile();
    } else if (QDir::isAbsolutePath(text)) {
        path = text;
    }
    if (!path.isEmpty()) {
        const QFileInfo file(path);
        if (!file.isFile())
            return {};
        source.kind = GuideSource::Kind::UserFile;
        source.address = file.absoluteFilePath();
    }
    if (source.address.isEmpty())
        return {};
    source.label = labelOf(source.kind, source.address);
    return source;
}

} // namespace guide_sources

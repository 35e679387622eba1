#include "blocs/guide/reminder.h"

QJsonObject Reminder::toJson() const {
    QJsonObject object{
        {QStringLiteral("playlist"), playlistId}, {QStringLiteral("channel"), channelKey},
        {QStringLiteral("name"), channelName},    {QStringLiteral("title"), title},
        {QStringLiteral("start"), start},         {QStringLiteral("stop"), stop}};
    if (notified)
        object.insert(QStringLiteral("notified"), true);
    if (switched)
        object.insert(QStringLiteral("switched"), true);
    return object;
}

std::optional<Reminder> Reminder::fromJson(const QJsonObject& object) {
    Reminder r;
    r.playlistId = object.value(QStringLiteral("playlist")).toString();
    r.channelKey = object.value(QStringLiteral("channel")).toString();
    r.channelName = object.value(QStringLiteral("name")).toString();
    r.title = object.value(QStringLiteral("title")).toString();
    r.start = object.value(QStringLiteral("start")).toInteger();
    r.stop = object.value(QStringLiteral("stop")).toInteger();
    r.notified = object.value(QStringLiteral("notified")).toBool();
    r.switched = object.value(QStringLiteral("switched")).toBool();
    if (r.channelKey.isEmpty() || r.start <= 0 || r.stop <= r.start)
        return std::nullopt;
    return r;
}

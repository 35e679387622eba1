#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

// A programme the user asked to be told about: which playlist and channel, what to show,
// and when it runs (UTC seconds). A channel and a start name it; the rest is what is shown.
struct Reminder {
    Q_GADGET
    Q_PROPERTY(QString playlistId MEMBER playlistId)
    Q_PROPERTY(QString channelKey MEMBER channelKey)
    Q_PROPERTY(QString channelName MEMBER channelName)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 start MEMBER start)
    Q_PROPERTY(qint64 stop MEMBER stop)
    Q_PROPERTY(bool notified MEMBER notified)
public:
    QString playlistId, channelKey, channelName, title;
    qint64 start = 0, stop = 0;
    // Already shown (and, with the automatic switch, switched to): kept until the programme
    // ends so that its mark stays, but never shown again.
    bool notified = false;
    bool switched = false;

    bool sameProgramme(const QString& key, qint64 at) const {
        return channelKey == key && start == at;
    }
    bool operator==(const Reminder&) const = default;

    QJsonObject toJson() const;
    // None for an entry without a channel or with no valid times.
    static std::optional<Reminder> fromJson(const QJsonObject& object);
};

Q_DECLARE_METATYPE(Reminder)

#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One audio or subtitle track a media player offers. Besides the stream's own tracks (mpv's
// numeric ids, as text) a list holds two pseudo-tracks: "auto" lets the player choose, "no"
// turns the kind off. Title and language may be empty.
class MediaTrack {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString language MEMBER language CONSTANT)
public:
    static inline const QString AUTO = QStringLiteral("auto");
    static inline const QString NO = QStringLiteral("no");

    QString id;
    QString title;
    QString language;

    static MediaTrack automatic() { return {AUTO, {}, {}}; }
    static MediaTrack none() { return {NO, {}, {}}; }

    bool isPseudo() const { return id == AUTO || id == NO; }
    friend bool operator==(const MediaTrack&, const MediaTrack&) = default;
};

using MediaTracks = QList<MediaTrack>;

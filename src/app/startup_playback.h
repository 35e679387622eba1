#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class ContentBloc;
class PlayListBloc;

// The --play and --play-channel options: once the program has reached its home screen, the
// player screen on an address, or a channel of the loaded playlist in the whole window. With no
// playlist at all the home screen never comes: an address plays over the first screen then.
class StartupPlayback : public QObject {
    Q_OBJECT
public:
    // `title`: what the player shows; the address's file name when empty.
    StartupPlayback(QString url, int channelNumber, ContentBloc* contentBloc,
                    PlayListBloc* playlists, QString title = QString(), QObject* parent = nullptr);

private:
    // The first screen says there is no playlist yet.
    bool withoutPlaylists() const;
    void onScreens();
    void tryChannel();

    QString m_url;
    QString m_title;
    int m_channelNumber;
    QPointer<ContentBloc> m_contentBloc;
    QPointer<PlayListBloc> m_playlists;
    bool m_home = false;
    bool m_done = false;
};

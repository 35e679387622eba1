#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class ContentBloc;

// The --play and --play-channel options: once the program has reached its home screen, the
// player screen on an address, or a channel of the loaded playlist in the whole window.
class StartupPlayback : public QObject {
    Q_OBJECT
public:
    // `title`: what the player shows; the address's file name when empty.
    StartupPlayback(QString url, int channelNumber, ContentBloc* contentBloc,
                    QString title = QString(), QObject* parent = nullptr);

private:
    void onScreens();
    void tryChannel();

    QString m_url;
    QString m_title;
    int m_channelNumber;
    QPointer<ContentBloc> m_contentBloc;
    bool m_home = false;
    bool m_done = false;
};

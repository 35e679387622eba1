#include "startup_playback.h"

#include "blocs/content/content_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "shared/navigator.h"
#include "views/navigation/channel_play_request.h"
#include "views/navigation/page_opening.h"
#include "views/navigation/play_request.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcStartupPlayback, "velmora.player")

StartupPlayback::StartupPlayback(QString url, int channelNumber, ContentBloc* contentBloc,
                                 PlayListBloc* playlists, QString title, QObject* parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_title(std::move(title))
    , m_channelNumber(channelNumber)
    , m_contentBloc(contentBloc)
    , m_playlists(playlists) {
    connect(&Navigator::instance(), &Navigator::stackChanged, this, &StartupPlayback::onScreens);
    // Queued: the built-in device service answers while the first screen is still being
    // pushed, and the page stack refuses a push then.
    if (m_playlists)
        connect(m_playlists, &PlayListBloc::stateChanged, this, &StartupPlayback::onScreens,
                Qt::QueuedConnection);
    // Asked for while the home screen already shows (a playlist the device service refused).
    QMetaObject::invokeMethod(this, &StartupPlayback::onScreens, Qt::QueuedConnection);
    if (m_contentBloc)
        connect(m_contentBloc, &ContentBloc::stateChanged, this, &StartupPlayback::tryChannel);
}

bool StartupPlayback::withoutPlaylists() const {
    if (!m_playlists || Navigator::instance().currentScreen() != QLatin1String("SplashScreen"))
        return false;
    const PlayListState& state = m_playlists->state();
    return state.status == PlayListProcessStatus::UPDATED && state.playlists &&
           state.playlists->isEmpty();
}

void StartupPlayback::onScreens() {
    if (m_done)
        return;
    const bool home = Navigator::instance().currentScreen() == QLatin1String("HomeScreen");
    if (!home && !(withoutPlaylists() && !m_url.isEmpty()))
        return;
    m_home = home;
    if (!m_url.isEmpty()) {
        m_done = true;
        auto movie = std::make_shared<ContentModel>();
        movie->title = m_title.isEmpty() ? QFileInfo(QUrl(m_url).path()).fileName() : m_title;
        PlayRequest request;
        request.kind = ContentsType::movie;
        request.item.movie = movie;
        request.address = m_url;
        openPage(Navigator::instance(), request);
        return;
    }
    tryChannel();
}

void StartupPlayback::tryChannel() {
    if (m_done || !m_home || m_channelNumber < 1 || !m_contentBloc || m_contentBloc->loading())
        return;
    const ContentState& state = m_contentBloc->state();
    if (state.status != ContentProcessStatus::LOADED)
        return;
    m_done = true;
    if (m_channelNumber > state.channels.size()) {
        qCWarning(lcStartupPlayback).noquote()
            << "--play-channel" << m_channelNumber << "is past the last of" << state.channels.size()
            << "live channels";
        return;
    }
    openPage(Navigator::instance(), ChannelPlayRequest{m_channelNumber - 1, nullptr, {}});
}

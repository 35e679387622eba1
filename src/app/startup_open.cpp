/*
 * Handles a playlist or stream named at start-up. classify() turns the argument into a target, and
 * the constructor acts on it: a local file is searched for its first web stream, which is played
 * at once, while a web address waits until the playlist state allows it to be added and selected.
 * Such an address is played directly if it cannot be added. Every outcome goes through finish(),
 * which reports only the first.
 */
#include "startup_open.h"

#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "shared/navigator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

#include <cstdio>

namespace {

bool isWebAddress(const QString& text) {
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

void tell(const QString& message) {
    std::fprintf(stderr, "velmora: %s\n", qPrintable(message));
}

} // namespace

// Checks only the form of the argument, not whether the file exists. "list.m3u" becomes an
// absolute path based on the current directory; "C:/tv/list.m3u" has the one-letter scheme "c" and
// stays a path.
StartupOpen::Target StartupOpen::classify(const QString& argument) {
    const QString text = argument.trimmed();
    if (text.isEmpty())
        return {};
    if (isWebAddress(text)) {
        const QUrl url(text);
        if (!url.isValid() || url.host().isEmpty())
            return {};
        return {Kind::Address, text};
    }
    QString path = text;
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // A file on another machine (file://server/...) is none of this computer's.
        const QUrl url(text);
        if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == u"localhost"))
            return {};
        path = url.toLocalFile();
    } else if (QUrl(text).scheme().size() > 1) {
        // Another scheme (ftp:, rtmp:, ...); a drive letter on Windows is one character.
        return {};
    }
    return {Kind::LocalFile, QFileInfo(path).absoluteFilePath()};
}

std::optional<StartupOpen::Stream> StartupOpen::firstStream(const QByteArray& text) {
    // An entry is an optional "#EXTINF:<duration> <attributes>,<title>" line and the address
    // after it; a bare list of addresses is a playlist too.
    QString title;
    // Trimming also removes the carriage return that Windows line endings leave after the split.
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1String("#EXTINF:"), Qt::CaseInsensitive)) {
            // The title follows the first comma outside the attributes' quotes.
            bool quoted = false;
            // Stays -1 when no comma lies outside quotes, which gives an empty title. In
            // #EXTINF:-1 name="A, B",News the first comma is quoted, so the title is "News".
            qsizetype comma = -1;
            for (qsizetype i = 0; i < line.size() && comma < 0; ++i) {
                if (line[i] == QLatin1Char('"'))
                    quoted = !quoted;
                else if (line[i] == QLatin1Char(',') && !quoted)
                    comma = i;
            }
            title = comma >= 0 ? line.mid(comma + 1).trimmed() : QString();
        } else if (isWebAddress(line)) {
            return Stream{title, line};
        } else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            // Otherwise this entry's title would stick to the next web address. Other lines
            // starting with # leave the title alone, as they may stand between a title and its
            // address.
            title.clear(); // an entry this program does not play
        }
    }
    return std::nullopt;
}

// Drops the port, path and query, and falls back to the whole address when there is no host.
QString StartupOpen::playlistName(const QString& address) {
    const QString host = QUrl(address).host();
    return host.isEmpty() ? address : host;
}

StartupOpen::StartupOpen(Target target, PlaylistFlow& flow, ScreenContext context, Play play,
                         QObject* parent)
    : QObject(parent)
    , m_target(std::move(target))
    , m_flow(flow)
    , m_context(context)
    , m_play(std::move(play)) {
    // This branch finishes inside the constructor, before a caller can connect to done();
    // m_outcome keeps the result.
    if (m_target.kind == Kind::LocalFile) {
        QFile file(m_target.location);
        if (!file.open(QIODevice::ReadOnly)) {
            tell(QStringLiteral("%1: %2").arg(m_target.location, file.errorString()));
            finish(QStringLiteral("unreadable"));
            return;
        }
        // A file over the limit is not searched at all, rather than cut off, and is reported like
        // one without a stream.
        const std::optional<Stream> stream =
            file.size() <= MAX_FILE_BYTES ? firstStream(file.read(MAX_FILE_BYTES)) : std::nullopt;
        if (!stream) {
            tell(QStringLiteral("%1: no http or https stream in it").arg(m_target.location));
            finish(QStringLiteral("no stream"));
            return;
        }
        if (m_play)
            m_play(stream->address, stream->title);
        finish(QStringLiteral("played"));
        return;
    }
    if (m_target.kind != Kind::Address) {
        finish(QStringLiteral("invalid"));
        return;
    }
    if (m_context.navigator)
        connect(m_context.navigator, &Navigator::stackChanged, this, &StartupOpen::onChange);
    if (m_context.playListBloc)
        connect(m_context.playListBloc, &PlayListBloc::stateChanged, this, &StartupOpen::onChange);
    // The awaited state may already be there, in which case no signal would follow.
    onChange();
}

void StartupOpen::onChange() {
    if (m_started || m_done || !m_context.playListBloc)
        return;
    const bool atHome =
        m_context.navigator && m_context.navigator->currentScreen() == QLatin1String("HomeScreen");
    // An unset list means not known yet, an empty one means known to have none. Away from home,
    // unset or two playlists keep waiting, while zero playlists starts the adding.
    const std::optional<QList<PlayListModel>>& playlists =
        m_context.playListBloc->state().playlists;
    // At home the start-up selection is over; with no playlist at all there is none to wait for.
    if (!atHome && !(playlists && playlists->isEmpty()))
        return;
    // Set first because adding a playlist can change the state and call onChange() again.
    m_started = true;
    addAndChoose(atHome);
}

QCoro::Task<void> StartupOpen::addAndChoose(bool atHome) {
    // The object can be destroyed during a co_await, so self is checked after each wait before any
    // member is touched.
    QPointer<StartupOpen> self(this);
    const QString address = m_target.location;
    auto findId = [this, &address]() -> QString {
        const auto& list = m_context.playListBloc->state().playlists;
        if (!list)
            return {};
        // Searching from the back picks the last match when several playlists share the address.
        for (auto it = list->crbegin(); it != list->crend(); ++it)
            if (it->url == address)
                return it->id;
        return {};
    };
    // A playlist already stored with this address is reused instead of being added twice.
    QString id = findId();
    if (id.isEmpty()) {
        auto adding = m_flow.editPlaylist(m_context, QString(), playlistName(address), address);
        const bool added = co_await std::move(adding);
        if (!self)
            co_return;
        // editPlaylist() reports only success, so the new id has to be looked up in the updated
        // list.
        id = findId();
        if (!added || id.isEmpty()) {
            // The device service did not take it: it may still be a stream.
            if (m_play)
                m_play(address, QString());
            finish(QStringLiteral("played"));
            co_return;
        }
    }
    // Skipped only when the home screen already shows this playlist. Away from home the selection
    // runs even for a matching id, because it is what leads to the home screen.
    if (m_context.playListBloc->selectedPlaylistId() != id || !atHome) {
        if (atHome) {
            auto selecting = m_context.playListBloc->selectAndWait(m_context, id);
            co_await std::move(selecting);
        } else {
            // The first playlist: the selection leads on to the home screen.
            auto selecting = m_flow.select(m_context, id, true);
            co_await std::move(selecting);
        }
        if (!self)
            co_return;
    }
    finish(QStringLiteral("added"));
}

void StartupOpen::finish(const QString& outcome) {
    if (m_done)
        return;
    // Set before the signal, so a slot that triggers onChange() or finish() again has no further
    // effect.
    m_done = true;
    m_outcome = outcome;
    emit done(outcome);
}

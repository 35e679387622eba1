#pragma once

#include "shared/screen_context.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class PlaylistFlow;

// A playlist given on the command line (a desktop opening an .m3u file, or a playlist
// address), or handed over by a second start. An http or https address is added to the device's
// playlists through the playlist flow and chosen once the program has reached its home screen (or
// its list of playlists, when there is none yet); when the device service does not take it, it is
// played instead. A local M3U file plays its first stream: playlists are addresses the program
// downloads, and a file on this computer is none.
class StartupOpen : public QObject {
    Q_OBJECT
public:
    enum class Kind { Address, LocalFile, Invalid };
    struct Target {
        Kind kind = Kind::Invalid;
        QString location; // the address, or the file's absolute path
        bool operator==(const Target&) const = default;
    };
    struct Stream {
        QString title;
        QString address;
        bool operator==(const Stream&) const = default;
    };
    // Plays an address with a title once the home screen shows (the --play way).
    using Play = std::function<void(const QString& address, const QString& title)>;

    // Files larger than this are no playlist a desktop hands over.
    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;

    // `argument`: as given; a file: URL (what desktops pass for %U) is a local file. An
    // address the add form would refuse is Invalid.
    static Target classify(const QString& argument);
    // What the file holds to play; runs off the UI thread. `problem`: the message key when
    // there is nothing to play.
    struct FileContent {
        std::optional<Stream> stream;
        const char* problem = nullptr;
        const char* outcome = "played";
    };
    static FileContent readFile(const QString& path);
    // The first http or https stream of an M3U text, titled by its #EXTINF line.
    static std::optional<Stream> firstStream(const QByteArray& text);
    // A playlist's name from its address: the host.
    static QString playlistName(const QString& address);

    StartupOpen(Target target, PlaylistFlow& flow, ScreenContext context, Play play,
                QObject* parent = nullptr);

    // Done: added and chosen, handed to `play`, or given up; `outcome` says which.
    bool isDone() const { return m_done; }
    QString outcome() const { return m_outcome; }

signals:
    void done(const QString& outcome);

private:
    void onChange();
    QCoro::Task<void> playFile();
    QCoro::Task<void> addAndChoose(bool atHome);
    // Says in the window (and on standard error) why nothing is opened.
    void tellProblem(const char* key, const QString& subject);
    void finish(const QString& outcome);

    Target m_target;
    PlaylistFlow& m_flow;
    ScreenContext m_context;
    Play m_play;
    bool m_started = false;
    bool m_done = false;
    QString m_outcome;
};

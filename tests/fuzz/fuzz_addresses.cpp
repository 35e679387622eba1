#include "fuzz_targets.h"

#include "app/startup_open.h"
#include "platform/network_image_provider.h"
#include "repositories/playlist_repository.h"

#include <QUrl>

// A command-line argument, and the playlist address the program takes from it: how it is
// classified, named, and read as a panel account; the same bytes as a local M3U file's text.
int fuzzAddresses(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString argument = QString::fromUtf8(bytes);
    const StartupOpen::Target target = StartupOpen::classify(argument);
    if (target.kind == StartupOpen::Kind::Address) {
        fuzzCheck(!StartupOpen::playlistName(target.location).isEmpty(),
                  "an address gives a playlist name");
        if (const auto account = PlaylistRepository::xtreamAccountOf(target.location))
            account->loginUrl();
    }
    // The device service's list hands over any text as an address.
    PlaylistRepository::xtreamAccountOf(argument);
    if (const auto stream = StartupOpen::firstStream(bytes)) {
        const QString scheme = QUrl(stream->address).scheme();
        fuzzCheck(scheme == QLatin1String("http") || scheme == QLatin1String("https"),
                  "a local playlist plays only a web stream");
    }
    return 0;
}

// Picture addresses from playlists and panels: an address sourceFor() accepts must come
// back from addressOf() as the same address; anything may be typed as an id.
int fuzzPictures(const std::uint8_t* data, std::size_t size) {
    const QString address = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    NetworkImageProvider::addressOf(address);
    const QString source = NetworkImageProvider::sourceFor(address);
    if (source.isEmpty())
        return 0;
    const QString prefix = QStringLiteral("image://net/");
    fuzzCheck(source.startsWith(prefix), "a picture source is the network provider's");
    const QUrl back = NetworkImageProvider::addressOf(source.mid(prefix.size()));
    fuzzCheck(back.toEncoded() == QUrl(address, QUrl::StrictMode).toEncoded(),
              "a picture address comes back unchanged");
    return 0;
}

// An Xtream panel's sign-in answer (player_api.php).
int fuzzSignIn(const std::uint8_t* data, std::size_t size) {
    PlaylistRepository::clockOffsetOf(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

#include "fuzz_targets.h"

#include "models/m3u_parser.h"
#include "models/xtream_records.h"

#include <QDateTime>

#include <array>

namespace {
FuzzFindingHandler findingHandler = nullptr;
} // namespace

void setFuzzFindingHandler(FuzzFindingHandler handler) {
    findingHandler = handler;
}

void fuzzCheck(bool holds, const char* what) {
    if (holds)
        return;
    if (findingHandler)
        findingHandler(what);
    __builtin_trap();
}

std::span<const FuzzTarget> fuzzTargets() {
    static constexpr std::array targets{
        FuzzTarget{"m3u", fuzzM3u},
        FuzzTarget{"xtream", fuzzXtream},
        FuzzTarget{"details", fuzzDetails},
        FuzzTarget{"credits", fuzzCredits},
        FuzzTarget{"device", fuzzDevice},
        FuzzTarget{"scrambler", fuzzScrambler},
        FuzzTarget{"addresses", fuzzAddresses},
        FuzzTarget{"pictures", fuzzPictures},
        FuzzTarget{"signin", fuzzSignIn},
        FuzzTarget{"store", fuzzStore},
        FuzzTarget{"guide", fuzzGuide},
    };
    return targets;
}

int fuzzM3u(const std::uint8_t* data, std::size_t size) {
    ContentMarks marks;
    marks.favoriteChannels = {"0", "1"};
    marks.watchedEpisods = {"Show-2"};
    const ContentLists lists = parseM3uText(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), marks);
    // Every series built has at least one season and one episode.
    for (const auto& series : lists.series)
        fuzzCheck(!series->seasons.isEmpty() && !series->episods.isEmpty(),
                  "every series has a season and an episode");
    return 0;
}

int fuzzXtream(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the builder, the rest is the panel's answer.
    if (size == 0)
        return 0;
    // A one-byte input gives an empty body.
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 5) {
    case 0:
        xtream_records::categories(body, ContentsType::channel);
        break;
    case 1:
        xtream_records::contents(body, ContentsType::movie, {}, {"1-0.5", "x-y-z", ""});
        break;
    case 2:
        xtream_records::contents(body, ContentsType::series, {}, {});
        break;
    case 3:
        xtream_records::channels(body, {});
        break;
    default:
        // The top bit of the same byte sets the flag: 4 gives remainder 4 with it off, 129 gives
        // remainder 4 with it on.
        xtream_records::programs(body, data[0] & 0x80, QDateTime::currentSecsSinceEpoch(), 3600);
        break;
    }
    return 0;
}

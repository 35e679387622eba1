#include "fuzz_targets.h"

#include "blocs/episods/episods_builder.h"
#include "models/json_document.h"
#include "repositories/content_repository.h"
#include "views/details/detail_facts.h"

// A panel's series or movie information (get_series_info / get_vod_info): the first byte
// picks the kind, the rest is the answer as the detail screens and the episode list read it.
int fuzzDetails(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const ContentsType kind = data[0] & 1 ? ContentsType::series : ContentsType::movie;
    const JsonDocument details = JsonDocument::parse(
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    // What getDetails() hands on: anything but an object becomes an empty document.
    if (!details.isObject())
        return 0;
    DetailFacts facts;
    DetailFacts::read(details, kind, QStringLiteral("http://127.0.0.1/poster.jpg"), facts);
    DetailFacts::backdropAt780(facts.backdrop);
    if (kind != ContentsType::series)
        return 0;
    ContentModel series;
    series.id = QStringLiteral("7");
    series.title = QStringLiteral("Show");
    const episods_builder::Marks marks{
        {QStringLiteral("7-1")},
        {QStringLiteral("7-2")},
        {QStringLiteral("7:1-0.50"), QStringLiteral("7:-"), QStringLiteral("-")}};
    // Episodes are grouped as the panel groups them, whatever season each names itself.
    episods_builder::build(series, details, marks, QStringLiteral("Season"));
    return 0;
}

// A TMDB credits answer (a film's cast, or a person's films).
int fuzzCredits(const std::uint8_t* data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString base = QStringLiteral("http://127.0.0.1/t/p/");
    for (const auto& cast : ContentRepository::castsOf(body, base))
        fuzzCheck(cast->icon.startsWith(base), "a cast picture is on the picture server");
    for (const auto& movie : ContentRepository::castMoviesOf(body, base))
        fuzzCheck(movie->icon.startsWith(base), "a film's poster is on the picture server");
    return 0;
}

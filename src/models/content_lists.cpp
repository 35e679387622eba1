#include "models/content_lists.h"

namespace special_categories {

// The three end up at positions 0, 1 and 2, and an empty list works too. Nothing checks for
// earlier ones, so a second call adds a second set.
void prepend(CategoryList& list, const QString& firstId, const QString& firstTitle) {
    list.insert(0, CategoryModel::make(firstId, firstTitle));
    list.insert(1, CategoryModel::make(special_category::ALL, QStringLiteral("ALL")));
    list.insert(2, CategoryModel::make(special_category::FAVORITES, QStringLiteral("Favorites")));
}

void prependForMovies(CategoryList& list) {
    prepend(list, special_category::CONTINUE_WATCHING, QStringLiteral("Resume to Watch"));
}

void prependForSeriesOrChannels(CategoryList& list) {
    prepend(list, special_category::RECENT, QStringLiteral("Recently Viewed"));
}

} // namespace special_categories

namespace resume_entries {

QHash<QString, double> byKey(const QStringList& entries) {
    QHash<QString, double> fractions;
    for (const QString& entry : entries) {
        if (entry.isEmpty())
            continue;
        const QString key = entry.section(QLatin1Char('-'), 0, 0);
        if (fractions.contains(key))
            continue;
        bool ok = false;
        const double fraction = entry.section(QLatin1Char('-'), -1).toDouble(&ok);
        fractions.insert(key, ok ? fraction : 0.0);
    }
    return fractions;
}

} // namespace resume_entries

namespace content_keys {

// A null item, an empty text or one like "12a" gives 0.
qint64 added(const ContentModel* item) {
    bool ok = false;
    const qint64 added = item ? item->added.toLongLong(&ok) : 0;
    return ok ? added : 0;
}

double rating(const ContentModel* item) {
    bool ok = false;
    const double rating = item ? item->rating.toDouble(&ok) : 0;
    return ok ? rating : 0;
}

ListKeys::Source source(const ContentList& list) {
    // This holds a reference to the list, so the list must outlive the returned source.
    auto at = [&list](int i) { return list[i].get(); };
    return {int(list.size()), at,
            [at](int i) { return at(i) ? at(i)->title.toString() : QString(); },
            [at](int i) { return added(at(i)); }, [at](int i) { return rating(at(i)); }};
}

ListKeys::Source source(const ChannelList& list) {
    auto at = [&list](int i) { return list[i].get(); };
    return {int(list.size()), at,
            [at](int i) { return at(i) ? at(i)->title.toString() : QString(); },
            [](int) { return qint64(0); }, [](int) { return 0.0; }};
}

} // namespace content_keys

QString loadProblemKey(LoadProblem problem) {
    switch (problem) {
    case LoadProblem::none:
        return {};
    case LoadProblem::unreachable:
        return QStringLiteral("load_unreachable");
    case LoadProblem::unreadable:
        return QStringLiteral("load_unreadable");
    case LoadProblem::tooLarge:
        return QStringLiteral("load_too_large");
    case LoadProblem::refused:
        return QStringLiteral("load_refused");
    case LoadProblem::notFound:
        return QStringLiteral("load_not_found");
    case LoadProblem::notPlaylist:
        return QStringLiteral("load_not_playlist");
    }
    return {};
}

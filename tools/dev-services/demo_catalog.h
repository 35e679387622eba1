#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The demo content every service of the tool shares: the panel's categories, channels,
// movies and series, and the people of the TMDB stand-in. Fixed, so that tests and
// screenshots see the same items at every start.
class DemoCatalog {
public:
    struct Category {
        QString id;
        QString name;
    };
    struct Channel {
        int id;
        QString name;
        QString categoryId;
        QString epgId;
        int archiveDays; // 0: no catch-up
        QString source;  // ffmpeg lavfi video source
        int tone;        // Hz of the sound
    };
    struct Movie {
        int id;
        QString name;
        QString categoryId;
        QString extension;
        QString rating;
        QString tmdb; // empty: no TMDB entry
        QString releaseDate;
        QString genre;
        QString country;
        QString director;
        QString plot;
        int durationSecs;
        QString source;
    };
    struct Episode {
        int id;
        int season;
        int number;
        QString title;
        QString extension;
        int durationSecs;
        QString overview;
    };
    struct Series {
        int id;
        QString name;
        QString categoryId;
        QString rating;
        QString tmdb;
        QString releaseDate;
        QString genre;
        QString plot;
        QString source;
        QList<Episode> episodes;
    };
    struct Person {
        int id;
        QString name;
        double popularity;
        bool hasPicture;
        QList<int> movieIds; // demo movie ids the person acts in
    };

    DemoCatalog();

    const QList<Category>& liveCategories() const { return m_liveCategories; }
    const QList<Category>& vodCategories() const { return m_vodCategories; }
    const QList<Category>& seriesCategories() const { return m_seriesCategories; }
    const QList<Channel>& channels() const { return m_channels; }
    const QList<Movie>& movies() const { return m_movies; }
    const QList<Series>& series() const { return m_series; }
    const QList<Person>& people() const { return m_people; }

    const Channel* channel(int id) const;
    const Movie* movie(int id) const;
    const Movie* movieByTmdb(const QString& tmdbId) const;
    const Series* seriesById(int id) const;
    const Series* seriesByTmdb(const QString& tmdbId) const;
    // The episode and its series.
    std::pair<const Series*, const Episode*> episode(int id) const;
    const Person* person(int id) const;
    QList<const Person*> castOf(int movieId) const;

    static QString categoryName(const QList<Category>& list, const QString& id);
    // Seconds since the epoch when the demo items were "added" to the panel.
    static constexpr qint64 ADDED_BASE = 1718000000;

private:
    QList<Category> m_liveCategories, m_vodCategories, m_seriesCategories;
    QList<Channel> m_channels;
    QList<Movie> m_movies;
    QList<Series> m_series;
    QList<Person> m_people;
};

#pragma once

#include "detail_services.h"
#include "models/cast_model.h"
#include "shared/screen_context.h"
#include "views/lists/cast_movie_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <memory>

class NavigationGuard;

// A cast member's filmography as TMDB lists it: a row of posters and, for the highlighted
// entry, its poster, title, release date, vote average and overview, with Find Movie and the
// trailer when the entry names a video.
class CastMoviesScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built with the request its screen is pushed with")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(CastMovieListModel* entries READ entries CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY changed)
    Q_PROPERTY(QString selectedIcon READ selectedIcon NOTIFY changed)
    Q_PROPERTY(QString selectedReleaseDate READ selectedReleaseDate NOTIFY changed)
    Q_PROPERTY(QString selectedVote READ selectedVote NOTIFY changed)
    Q_PROPERTY(QString selectedOverview READ selectedOverview NOTIFY changed)
    Q_PROPERTY(bool selectedHasTrailer READ selectedHasTrailer NOTIFY changed)
public:
    using Services = DetailServices;

    CastMoviesScreenModel(std::shared_ptr<CastModel> member, ScreenContext context,
                          Services services, QObject* parent = nullptr);

    // A vote average with one decimal ("7.345" gives "7.3"); text that is no number gives 0.0.
    static QString voteText(const QString& voteAverage);

    // Loads the filmography (once).
    Q_INVOKABLE void start();
    Q_INVOKABLE void select(int index);
    // Opens the search page with the highlighted entry's title (the entry at `index` is
    // selected first); one page at a time.
    Q_INVOKABLE void findMovie(int index = -1);
    Q_INVOKABLE void openTrailer();
    Q_INVOKABLE void back();
    // A key press on the screen (Qt::Key); true when it did something.
    Q_INVOKABLE bool handleKey(int key);

    QString name() const { return m_member->name; }
    QString picture() const { return m_member->icon; }
    bool loading() const { return m_loading; }
    CastMovieListModel* entries() const { return m_entries; }
    int selectedIndex() const { return m_selected; }
    QString selectedTitle() const;
    QString selectedIcon() const;
    QString selectedReleaseDate() const;
    QString selectedVote() const;
    QString selectedOverview() const;
    bool selectedHasTrailer() const;

signals:
    void changed();

private:
    QCoro::Task<void> load();
    std::shared_ptr<CastMovieModel> selected() const;

    std::shared_ptr<CastModel> m_member;
    ScreenContext m_context;
    Services m_services;
    CastMovieListModel* m_entries;
    // Find Movie opens nothing more while the search page it opened is shown.
    NavigationGuard* m_searchGuard;
    bool m_loading = true;
    int m_selected = -1;
    bool m_started = false;
};

#include "blocs/content/content_bloc.h"
#include "repositories/content_repository.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "support/test_support.h"

#include <QtTest>

using test_support::await;
using test_support::M3uHost;
using test_support::XtreamPanel;
using S = ContentProcessStatus;

namespace {

// A playlist with two live categories, one movie and one series episode.
const QByteArray kPlaylist = "#EXTM3U\n"
                             "#EXTINF:-1 tvg-name=\"One\" group-title=\"News\",One\n"
                             "http://127.0.0.1:1/live/u/p/1.ts\n"
                             "#EXTINF:-1 tvg-name=\"Two\" group-title=\"Sport\",Two\n"
                             "http://127.0.0.1:1/live/u/p/2.ts\n"
                             "#EXTINF:-1 tvg-name=\"Film\" group-title=\"Films\",Film\n"
                             "http://127.0.0.1:1/movie/u/p/3.mp4\n"
                             "#EXTINF:-1 tvg-name=\"Show S01 E01\" group-title=\"Shows\",Show\n"
                             "http://127.0.0.1:1/series/u/p/4.mkv\n";

// Keeps the list order, so one comparison checks both which categories are present and where they
// stand.
QStringList ids(const CategoryList& list) {
    QStringList out;
    for (const auto& c : list)
        out << c->id;
    return out;
}

} // namespace

class TestContentBloc : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_app;
    // One copy of the state for each stateChanged signal since the last clear. The copies still
    // point to the same records, so a record changed later also looks changed in older entries;
    // only the statuses are a history.
    QList<ContentState> m_published;

    QList<S> statuses() const {
        QList<S> out;
        for (const auto& s : m_published)
            out << s.status;
        return out;
    }
    // Loads kPlaylist and forgets the load's states.
    void loadPlaylist() {
        M3uHost host;
        host.setPlaylist("/p.m3u", kPlaylist);
        m_app->content->loadContents(host.url("/p.m3u"));
        // The emptiness test must come first, because last() is invalid on an empty list and
        // polling starts before any state may have arrived. The wait also keeps the local host
        // alive until the load is done.
        QTRY_VERIFY(!m_published.isEmpty() && m_published.last().status == S::LOADED);
        QCOMPARE(m_app->content->state().channels.size(), 2);
        m_published.clear();
    }

private slots:
    void init() {
        m_app = std::make_unique<test_support::AppFixture>();
        m_published.clear();
        // The signal's arguments are not used: the slot reads state() at the moment of the signal.
        // The connection ends when cleanup destroys the bloc, so it has to be made again for each
        // fixture.
        connect(m_app->content.get(), &BlocBase::stateChanged, this,
                [this] { m_published << m_app->content->state(); });
    }
    void cleanup() { m_app.reset(); }

    void m3uLoadKeepsOnlyFilledListsWithSpecialCategories() {
        M3uHost host;
        // Cuts the text just before the film's #EXTINF line, which leaves the header and the two
        // live entries, One and Two.
        host.setPlaylist("/live.m3u",
                         kPlaylist.left(kPlaylist.indexOf("#EXTINF:-1 tvg-name=\"Film")));
        m_app->content->loadContents(host.url("/live.m3u"));
        // Checked before the event loop runs again, so loading() has to turn true inside the
        // loadContents call itself and not when the first answer arrives.
        QVERIFY(m_app->content->loading());
        QTRY_COMPARE(statuses(), (QList<S>{S::LOADING, S::LOADED}));
        const ContentState& s = m_app->content->state();
        QCOMPARE(s.channels.size(), 2);
        QVERIFY(s.movieCategories.isEmpty()); // no movies: not even the special categories
        QVERIFY(s.movies.isEmpty());
        // Only the first three ids are fixed here, in this order; whatever follows them is not
        // compared.
        QCOMPARE(ids(s.channelCategories).mid(0, 3), (QStringList{"recent", "all", "favorites"}));
        QVERIFY(!m_app->content->loading());
        QCOMPARE(m_app->content->entriesRead(), 2);
    }

    // The film side has category 77 but no streams, so 77 must go and just the special categories
    // stay. The channel side uses the panel's own lists, and there each category left must be
    // special or be used by at least one channel.
    void xtreamLoadDropsCategoriesWithoutItems() {
        XtreamPanel panel;
        panel.setList("get_vod_streams", "[]");
        panel.setList("get_vod_categories",
                      R"([{"category_id":"77","category_name":"Empty","parent_id":0}])");
        test_support::updateSession([&](PlaylistSession& s) {
            // The password goes into a query string, where characters such as & or + would
            // otherwise change its meaning, so it is percent-encoded.
            s.xtreamLoginUrl = panel.baseUrl() + "/player_api.php?username=alice&password=" +
                               QUrl::toPercentEncoding(XtreamPanel::kPassword);
        });
        m_app->storage->saveCoreData("saved-content-update-date", "");
        // No address is passed, unlike the playlist loads, so the session must already hold the
        // panel's login address at this point.
        m_app->content->loadContents();
        QTRY_COMPARE_WITH_TIMEOUT(statuses(), (QList<S>{S::LOADING, S::LOADED}), 10000);
        const ContentState& s = m_app->content->state();
        QCOMPARE(ids(s.movieCategories), (QStringList{"continue-watching", "all", "favorites"}));
        QVERIFY(!s.channels.isEmpty());
        for (const auto& category : s.channelCategories) {
            const bool special = QStringList{"recent", "all", "favorites"}.contains(category->id);
            const bool used = std::any_of(s.channels.begin(), s.channels.end(), [&](const auto& c) {
                return c->categoryId == category->id;
            });
            QVERIFY2(special || used, qPrintable(category->id));
        }
        // Three category lists and three item lists, for films, series and live channels.
        QCOMPARE(m_app->content->listsDone(), 6);
        QVERIFY(!m_app->content->loading());
    }

    // Failed requests give empty lists (categories without the special ones too); a panel
    // that answers but has nothing still gets the special categories.
    void panelWithoutContent_data() {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("movieCategories");
        QTest::addColumn<QStringList>("channelCategories");
        QTest::addColumn<int>("problem");
        QTest::newRow("unreachable")
            << false << QStringList() << QStringList() << int(LoadProblem::unreachable);
        QTest::newRow("empty answers")
            << true << QStringList{"continue-watching", "all", "favorites"}
            << QStringList{"recent", "all", "favorites"} << int(LoadProblem::none);
    }
    void panelWithoutContent() {
        QFETCH(bool, reachable);
        XtreamPanel panel;
        // Empties all six lists in both rows, so the rows differ only in whether something answers
        // at the address.
        for (const char* action :
             {"get_vod_categories", "get_series_categories", "get_live_categories",
              "get_vod_streams", "get_series", "get_live_streams"})
            panel.setList(action, "[]");
        QString base = panel.baseUrl();
        if (!reachable) {
            // The server is destroyed at the end of this block. What remains is a well-formed
            // address where nothing is expected to listen any more, which is how the unreachable
            // row gets its failure.
            test_support::TestHttpServer gone;
            base = gone.baseUrl();
        }
        test_support::updateSession([&](PlaylistSession& s) {
            s.xtreamLoginUrl = base + "/player_api.php?username=alice&password=" +
                               QUrl::toPercentEncoding(XtreamPanel::kPassword);
        });
        m_app->storage->saveCoreData("saved-content-update-date", "");
        int progressSignals = 0;
        connect(m_app->content.get(), &ContentBloc::progressChanged, this,
                [&] { ++progressSignals; });
        m_app->content->loadContents();
        QTRY_COMPARE_WITH_TIMEOUT(statuses(), (QList<S>{S::LOADING, S::LOADED}), 10000);
        const ContentState& s = m_app->content->state();
        QVERIFY(s.movies.isEmpty() && s.series.isEmpty() && s.channels.isEmpty());
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH.
        QTEST(ids(s.movieCategories), "movieCategories");
        QTEST(ids(s.channelCategories), "channelCategories");
        // The empty lists stay, and the state says whether they are a failure.
        QTEST(int(s.loadProblem), "problem");
        QVERIFY(progressSignals >= 7); // started, six lists, finished
    }

    // A load that is overtaken (another playlist chosen meanwhile) never shows its lists.
    void newerLoadWins() {
        M3uHost host;
        host.setPlaylist("/slow.m3u", kPlaylist);
        // This playlist stops before the second entry and so has one channel, while the slow one
        // has two. The channel count therefore tells whose lists are being shown.
        host.setPlaylist("/fast.m3u",
                         kPlaylist.left(kPlaylist.indexOf("#EXTINF:-1 tvg-name=\"Two")));
        host.server().setFault("/slow.m3u", test_support::Fault::SlowDrip);
        ContentRepository::RequestLimits limits;
        // Short limits make the slow load end within the test: 400 ms and 800 ms together match
        // the 1200 ms wait below. They are set before either load starts. The size limit of 1 <<
        // 20, or 1048576 bytes, is far above both playlists and plays no part.
        limits.inactivity = std::chrono::milliseconds(400);
        limits.grace = std::chrono::milliseconds(800);
        limits.maxListBytes = 1 << 20;
        m_app->contentRepository->setRequestLimits(limits);
        m_app->content->loadContents(host.url("/slow.m3u"));
        m_app->content->loadContents(host.url("/fast.m3u"));
        QTRY_VERIFY(m_app->content->state().status == S::LOADED);
        QCOMPARE(m_app->content->state().channels.size(), 1);
        QTest::qWait(1200); // the slow load has given up by now
        QCOMPARE(m_app->content->state().channels.size(), 1);
        // Two calls were made, yet one LOADING and one LOADED are expected. The test thus also
        // fails if the overtaken load publishes a state of its own, even one that leaves the lists
        // alone.
        QCOMPARE(statuses(), (QList<S>{S::LOADING, S::LOADED}));
    }

    // The expected states are those after loadPlaylist has cleared the record. A pair such as
    // LIKE, LIKED belongs to an id that matches a loaded record. For an id without one, such as
    // "nope" or the episode "4-9", the first status stands alone, although the store is still
    // written, as the checks in sequences show.
    void sequences_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<S>>("expected");
        QTest::newRow("like channel") << "like-channel" << QList<S>{S::LIKE, S::LIKED};
        QTest::newRow("unlike channel the store lacks")
            << "unlike-channel" << QList<S>{S::LIKE, S::LIKED};
        QTest::newRow("like episode") << "like-episod" << QList<S>{S::LIKE};
        QTest::newRow("like unknown movie") << "like-unknown" << QList<S>{S::LIKE};
        QTest::newRow("watch movie") << "watch-movie" << QList<S>{S::WATCH, S::WATCHED};
        QTest::newRow("watch unknown channel") << "watch-unknown" << QList<S>{S::WATCH};
        QTest::newRow("resume add") << "resume-add" << QList<S>{S::WATCH, S::WATCHED};
        QTest::newRow("resume remove") << "resume-remove" << QList<S>{S::WATCH, S::WATCHED};
        QTest::newRow("clear movie history") << "clear-movies" << QList<S>{S::CLEAR, S::CLEARED};
        QTest::newRow("clear series history") << "clear-series" << QList<S>{S::CLEAR, S::CLEARED};
        // Nothing is selected after a load, so choosing index -1 asks for what is already current
        // and must publish no state at all.
        QTest::newRow("select selected category") << "category-same" << QList<S>{};
        QTest::newRow("select other category")
            << "category-other" << QList<S>{S::SELECTED_CATEGORY};
        QTest::newRow("select channel twice") << "channel-twice" << QList<S>{S::SELECTED_CONTENT};
        QTest::newRow("programmes") << "programs"
                                    << QList<S>{S::UPDATE_PROGRAMS, S::UPDATED_PROGRAMS,
                                                S::SELECT_PROGRAM, S::SELECTED_PROGRAM};
        QTest::newRow("reset") << "reset" << QList<S>{S::INIT};
    }

    void sequences() {
        QFETCH(QString, action);
        QFETCH(QList<S>, expected);
        loadPlaylist();
        const ContentState before = m_app->content->state();
        const auto channel = before.channels.first();
        const auto movie = before.movies.first();

        if (action == "like-channel") {
            m_app->content->liked(ContentsType::channel, channel->id, true);
        } else if (action == "unlike-channel") {
            channel->liked = true;
            m_app->content->liked(ContentsType::channel, channel->id, false);
        } else if (action == "like-episod") {
            m_app->content->liked(ContentsType::episod, "4-9", true);
        } else if (action == "like-unknown") {
            m_app->content->liked(ContentsType::movie, "nope", true);
        } else if (action == "watch-movie") {
            m_app->content->watched(ContentsType::movie, movie->id);
        } else if (action == "watch-unknown") {
            m_app->content->watched(ContentsType::channel, "nope");
        } else if (action == "resume-add") {
            m_app->content->addToContinueMovies(movie->id, 0.37);
        } else if (action == "resume-remove") {
            movie->progress = 0.5;
            m_app->storage->saveStringData("continue-watch-movies", movie->id + "-0.50");
            m_app->content->removeFromContinueMovies(movie->id);
        } else if (action == "clear-movies") {
            m_app->storage->saveStringData("continue-watch-movies", movie->id + "-0.50");
            m_app->storage->saveStringData("watched-movies", movie->id);
            m_app->storage->saveStringData("favorite-movies", movie->id);
            movie->progress = 0.5;
            movie->watched = true;
            m_app->content->clearLocalContent(ContentsType::movie);
        } else if (action == "clear-series") {
            m_app->storage->saveStringData("watched-series", "4");
            m_app->storage->saveStringData("watched-episods", "4-4");
            m_app->storage->saveStringData("continue-watch-episods", "4:4-0.20");
            before.series.first()->watched = true;
            m_app->content->clearLocalContent(ContentsType::series);
        } else if (action == "category-same") {
            m_app->content->selectChannel(true, -1);
        } else if (action == "category-other") {
            m_app->content->selectChannel(false, 1);
            m_published.clear();
            m_app->content->selectChannel(true, 2);
        } else if (action == "channel-twice") {
            m_app->content->selectChannel(false, 1);
            m_app->content->selectChannel(false, 1);
        } else if (action == "programs") {
            auto program = std::make_shared<ProgramModel>();
            m_app->content->updatePrograms({program});
            m_app->content->selectProgram(0);
        } else if (action == "reset") {
            m_app->content->clear();
        }
        QTest::qWait(50);
        QTRY_COMPARE(statuses(), expected);

        // What each action must leave behind in the records and the store.
        const ContentState& s = m_app->content->state();
        if (action == "like-channel") {
            QCOMPARE(s.channels.first()->liked, true);
            QCOMPARE(m_app->storage->getStringData("favorite-channels"), "," + channel->id);
        } else if (action == "unlike-channel") {
            QCOMPARE(channel->liked, false); // the event's value, though the store now holds it
            QCOMPARE(m_app->storage->getStringData("favorite-channels"), "," + channel->id);
        } else if (action == "like-episod") {
            QCOMPARE(m_app->storage->getStringData("favorite-episods"), QString(",4-9"));
        } else if (action == "like-unknown") {
            QCOMPARE(m_app->storage->getStringData("favorite-movies"), QString(",nope"));
        } else if (action == "watch-movie") {
            QVERIFY(movie->watched);
            QCOMPARE(m_app->storage->getStringData("watched-movies"), movie->id + ",");
        } else if (action == "watch-unknown") {
            QCOMPARE(m_app->storage->getStringData("watched-channels"), QString("nope,"));
        } else if (action == "resume-add") {
            QCOMPARE(movie->progress, 0.37);
            QCOMPARE(m_app->storage->getStringData("continue-watch-movies"),
                     movie->id + "-0.3700,");
        } else if (action == "resume-remove") {
            QCOMPARE(movie->progress, 0.0);
            QCOMPARE(m_app->storage->getStringData("continue-watch-movies"), QString());
        } else if (action == "clear-movies") {
            QCOMPARE(m_app->storage->getStringData("continue-watch-movies"), QString());
            QCOMPARE(m_app->storage->getStringData("watched-movies"), QString());
            QCOMPARE(m_app->storage->getStringData("favorite-movies"), movie->id);
            QCOMPARE(movie->progress, 0.0);
            QVERIFY(!movie->watched);
        } else if (action == "clear-series") {
            QCOMPARE(m_app->storage->getStringData("watched-series"), QString());
            QCOMPARE(m_app->storage->getStringData("watched-episods"), QString());
            QCOMPARE(m_app->storage->getStringData("continue-watch-episods"), QString("4:4-0.20"));
            QVERIFY(!s.series.first()->watched);
        } else if (action == "category-other") {
            QCOMPARE(s.selectedChannelCategoryIndex, 2);
            QCOMPARE(s.selectedChannelIndex, -1);
        } else if (action == "programs") {
            QCOMPARE(s.programs.size(), 1);
            QCOMPARE(s.selectedProgramIndex, 0);
        } else if (action == "reset") {
            QVERIFY(s.channels.isEmpty() && s.movies.isEmpty() && s.channelCategories.isEmpty());
        }
        // Records are shared, not copied: the state before holds the same objects.
        if (!s.movies.isEmpty())
            QCOMPARE(s.movies.first().get(), movie.get());
    }

    // Lists repaint one row per changed record: each mark that changes a record announces
    // that record once; a mark that changes nothing, or no record, announces nothing; a
    // history clear announces its whole kind.
    void marksAnnounceTheChangedRecord_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("record"); // "channel", "movie" or "" for none
        QTest::addColumn<QString>("bulk");   // kind of a whole-list announcement, or ""
        QTest::newRow("like channel") << "like-channel"
                                      << "channel"
                                      << "";
        QTest::newRow("like a liked channel") << "like-liked-channel"
                                              << ""
                                              << "";
        QTest::newRow("unlike channel") << "unlike-channel"
                                        << "channel"
                                        << "";
        QTest::newRow("like episode") << "like-episod"
                                      << ""
                                      << "";
        QTest::newRow("like unknown movie") << "like-unknown"
                                            << ""
                                            << "";
        QTest::newRow("watch movie") << "watch-movie"
                                     << "movie"
                                     << "";
        QTest::newRow("watch watched movie") << "watch-watched-movie"
                                             << ""
                                             << "";
        QTest::newRow("resume add") << "resume-add"
                                    << "movie"
                                    << "";
        QTest::newRow("resume remove") << "resume-remove"
                                       << "movie"
                                       << "";
        QTest::newRow("resume remove, none kept") << "resume-remove-none"
                                                  << ""
                                                  << "";
        QTest::newRow("clear movie history") << "clear-movies"
                                             << ""
                                             << "movie";
        QTest::newRow("clear channel history") << "clear-channels"
                                               << ""
                                               << "channel";
    }
    // At most one of record and bulk is filled in a row, but both counts are checked each time. A
    // change announced in the wrong way, or in both ways, therefore fails too.
    void marksAnnounceTheChangedRecord() {
        QFETCH(QString, action);
        QFETCH(QString, record);
        QFETCH(QString, bulk);
        loadPlaylist();
        const auto channel = m_app->content->state().channels.first();
        const auto movie = m_app->content->state().movies.first();
        // Recorded directly: a QVariant does not keep a const void* argument.
        QList<std::pair<ContentsType, const void*>> one;
        // The lambda writes to a local list by reference while the bloc outlives this function.
        // Since receiver is declared after the list, it is destroyed first and takes the
        // connection with it.
        QObject receiver;
        connect(m_app->content.get(), &ContentBloc::recordChanged, &receiver,
                [&one](ContentsType kind, const void* changed) {
                    one.append({kind, changed});
                });
        // Connected after loadPlaylist, like the connection above, so announcements made during
        // the load are not counted.
        QSignalSpy all(m_app->content.get(), &ContentBloc::recordsChanged);

        if (action == "like-channel") {
            m_app->content->liked(ContentsType::channel, channel->id, true);
        } else if (action == "like-liked-channel") {
            // Makes the record agree with the value passed next. The call still publishes states,
            // but there is nothing to announce because the record does not change.
            channel->liked = true;
            m_app->content->liked(ContentsType::channel, channel->id, true);
        } else if (action == "unlike-channel") {
            channel->liked = true;
            m_app->content->liked(ContentsType::channel, channel->id, false);
        } else if (action == "like-episod") {
            m_app->content->liked(ContentsType::episod, "4-9", true);
        } else if (action == "like-unknown") {
            m_app->content->liked(ContentsType::movie, "nope", true);
        } else if (action == "watch-movie") {
            m_app->content->watched(ContentsType::movie, movie->id);
        } else if (action == "watch-watched-movie") {
            movie->watched = true;
            m_app->content->watched(ContentsType::movie, movie->id);
        } else if (action == "resume-add") {
            m_app->content->addToContinueMovies(movie->id, 0.37);
        } else if (action == "resume-remove") {
            // The store is filled in neither of the two resume-remove rows, so they differ only in
            // the record's progress: 0.5 falls to 0 and is announced, while 0 stays 0 and is not.
            movie->progress = 0.5;
            m_app->content->removeFromContinueMovies(movie->id);
        } else if (action == "resume-remove-none") {
            m_app->content->removeFromContinueMovies(movie->id);
        } else if (action == "clear-movies") {
            m_app->content->clearLocalContent(ContentsType::movie);
        } else if (action == "clear-channels") {
            m_app->content->clearLocalContent(ContentsType::channel);
        }
        QTest::qWait(50);
        // Even a mark that announces nothing publishes a state. Waiting for it shows that the bloc
        // has taken up the event; a count of zero would mean little while the event was still
        // queued.
        QTRY_VERIFY(!m_published.isEmpty());

        if (record.isEmpty()) {
            QCOMPARE(one.count(), 0);
        } else {
            QCOMPARE(one.count(), 1);
            const bool isChannel = record == "channel";
            QCOMPARE(one.first().first, isChannel ? ContentsType::channel : ContentsType::movie);
            // Addresses are compared, so the announcement must carry the very record held in the
            // list; an equal copy would fail.
            QCOMPARE(one.first().second, isChannel ? static_cast<const void*>(channel.get())
                                                   : static_cast<const void*>(movie.get()));
        }
        if (bulk.isEmpty()) {
            QCOMPARE(all.count(), 0);
        } else {
            QCOMPARE(all.count(), 1);
            QCOMPARE(all.first().at(0).value<ContentsType>(),
                     bulk == "movie" ? ContentsType::movie : ContentsType::channel);
        }
    }

    void quickSearchesKeepTheLastText() {
        m_app->content->searchTitle("a");
        m_app->content->searchTitle("ab");
        // Waits for the end result and does not fix the number of states before it, so the test
        // passes whether the search for "a" is finished or skipped, as long as "ab" comes last.
        QTRY_VERIFY(!m_published.isEmpty() && m_published.last().status == S::SEARCHED &&
                    m_published.last().secondSearchTitle == "ab");
        QCOMPARE(m_published.first().status, S::SEARCH);
        QCOMPARE(m_app->content->secondSearchTitle(), QString("ab"));
    }

    // The flag chooses which half is cleared. With false the text goes and category 1 stays; with
    // true the text "news" stays and the category falls back to -1.
    void clearSearch_data() {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("category");
        QTest::newRow("text cleared") << false << "" << 1;
        QTest::newRow("selection cleared") << true << "news" << -1;
    }
    void clearSearch() {
        QFETCH(bool, flag);
        // No playlist is loaded in this test, so the index is taken without a category list behind
        // it.
        m_app->content->selectChannel(true, 1);
        m_app->content->searchTitle("news");
        // The search must have taken effect before the record is cleared, or its own SEARCH and
        // SEARCHED states could mix with those of clearSearch.
        QTRY_COMPARE(m_app->content->secondSearchTitle(), QString("news"));
        m_published.clear();
        m_app->content->clearSearch(flag);
        QTRY_COMPARE(statuses(), (QList<S>{S::SEARCH, S::SEARCHED}));
        QTEST(m_app->content->state().secondSearchTitle, "title");
        QTEST(m_app->content->state().selectedChannelCategoryIndex, "category");
    }
};

QTEST_GUILESS_MAIN(TestContentBloc)
#include "tst_content_bloc.moc"

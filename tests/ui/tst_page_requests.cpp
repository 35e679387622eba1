#include "models/cast_model.h"
#include "models/content_model.h"
#include "shared/app_globals.h"
#include "shared/app_settings.h"
#include "shared/navigator.h"
#include "support/player_fixture.h"
#include "support/qml_warnings.h"
#include "support/test_support.h"
#include "views/navigation/channel_play_request.h"
#include "views/navigation/filmography_request.h"
#include "views/navigation/movie_detail_request.h"
#include "views/navigation/page_opening.h"
#include "views/navigation/play_request.h"
#include "views/navigation/search_page_request.h"
#include "views/navigation/series_detail_request.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>

using test_support::PlayerFixture;

namespace {

// Two channels named as the requests' labels.
const QByteArray kPlaylist = "#EXTM3U\n"
                             "#EXTINF:-1 tvg-name=\"First\" group-title=\"News\",First\n"
                             "http://127.0.0.1:1/live/u/p/1.ts\n"
                             "#EXTINF:-1 tvg-name=\"Second\" group-title=\"News\",Second\n"
                             "http://127.0.0.1:1/live/u/p/2.ts\n";

std::shared_ptr<ContentModel> record(const QString& id, const QString& title) {
    auto item = std::make_shared<ContentModel>();
    item->id = id;
    item->title = title;
    return item;
}

} // namespace

// A screen pushed with a request shows that request whichever of two pushed pages is made
// first: each page is made from what the navigator pushed, the later push's page first.
class TestPageRequests : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::vector<std::unique_ptr<QObject>> m_pages;

    // Pushes the screen of `kind` with a request labelled `label` (the channel at `index`).
    void push(const QString& kind, const QString& label, int index) {
        Navigator& navigator = Navigator::instance();
        const QString id = QString::number(100 + index);
        if (kind == "movie detail") {
            openPage(navigator, MovieDetailRequest{record(id, label)});
        } else if (kind == "series detail") {
            openPage(navigator, SeriesDetailRequest{record(id, label)});
        } else if (kind == "filmography") {
            auto member = std::make_shared<CastModel>();
            member->id = id;
            member->name = label;
            openPage(navigator, FilmographyRequest{member});
        } else if (kind == "search page") {
            const SearchPageRequest request{label};
            navigator.push(SearchPageRequest::screen(), request.pageProperties());
        } else if (kind == "player") {
            PlayRequest request;
            request.kind = ContentsType::movie;
            request.item.movie = record(id, label);
            request.address = "http://127.0.0.1:1/movie/" + id + ".mp4";
            openPage(navigator, request);
        } else if (kind == "channel player") {
            openPage(navigator, ChannelPlayRequest{index, nullptr, {}});
        } else {
            QFAIL(qPrintable("no such kind: " + kind));
        }
    }

    // The page for one push, shown in the window.
    QQuickItem* makePage(const QList<QVariant>& push) {
        QQmlComponent component(m_engine.get(), push.at(0).toUrl(),
                                QQmlComponent::PreferSynchronous);
        std::unique_ptr<QObject> page(component.createWithInitialProperties(push.at(1).toMap()));
        if (!page) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        auto* item = qobject_cast<QQuickItem*>(page.get());
        item->setParentItem(m_window->contentItem());
        item->setSize(m_window->size());
        m_pages.push_back(std::move(page));
        return item;
    }

    // The text the page shows for what it was pushed with (the players' title bar shows only
    // while the pointer moves: its text is read hidden).
    static QString shown(const QString& kind, QQuickItem* page) {
        if (kind == "player" || kind == "channel player") {
            auto* title =
                page->findChild<QQuickItem*>(kind == "player" ? "playerTitle" : "channelBarName");
            return title ? title->property("text").toString() : QStringLiteral("(no title)");
        }
        const char* name = kind == "filmography"   ? "memberName"
                           : kind == "search page" ? "searchView"
                                                   : "detailTitle";
        auto* text = test_support::findItem(page, name);
        return text ? text->property("text").toString() : QStringLiteral("(no %1)").arg(name);
    }

private slots:
    void initTestCase() {
        test_support::installEnglishCatalogue();
        test_support::failOnQmlWarnings();
    }

    void init() {
        m_fx = std::make_unique<PlayerFixture>();
        // The lists come from the playlist file: no panel to ask for details.
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->loadPlaylist(kPlaylist);
        appSettings().tmdbApiUrl = "http://127.0.0.1:1";
        Navigator::instance().replaceAll("HomeScreen");
        m_engine = std::make_unique<QQmlEngine>();
        test_support::prepareEngine(*m_engine);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1280, 720);
        m_window->show();
    }
    void cleanup() {
        m_pages.clear();
        m_window.reset();
        m_engine.reset();
        Navigator::instance().reset();
        m_fx.reset();
    }

    void requestTravelsWithThePage_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"movie detail", "series detail", "filmography", "search page",
                                 "player", "channel player"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void requestTravelsWithThePage() {
        QFETCH(QString, kind);
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pushed);
        push(kind, "First", 0);
        push(kind, "Second", 1);
        QCOMPARE(pushed.size(), 2);
        QQuickItem* second = makePage(pushed.at(1));
        QQuickItem* first = makePage(pushed.at(0));
        QVERIFY(first && second);
        QTRY_COMPARE(shown(kind, first), QString("First"));
        QTRY_COMPARE(shown(kind, second), QString("Second"));
    }

    // The page made for a pushed screen keeps its view model for as long as it lives (the
    // frame drops a popped page only after it has slid out); a model no page took goes with
    // its entry.
    void modelLivesAsLongAsItsPage_data() {
        QTest::addColumn<bool>("withPage");
        QTest::newRow("taken by its page") << true;
        QTest::newRow("no page") << false;
    }
    void modelLivesAsLongAsItsPage() {
        QFETCH(bool, withPage);
        Navigator& navigator = Navigator::instance();
        QSignalSpy pushed(&navigator, &Navigator::pushed);
        push("movie detail", "First", 0);
        QPointer<QObject> model = navigator.currentModel();
        QVERIFY(model);
        if (withPage) {
            QQuickItem* page = makePage(pushed.first());
            QVERIFY(page);
            navigator.handOver(page);
        }
        navigator.pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(model.isNull(), !withPage);
        if (!withPage)
            return;
        QCOMPARE(shown("movie detail", qobject_cast<QQuickItem*>(m_pages.back().get())),
                 QString("First"));
        m_pages.clear();
        QVERIFY(model.isNull());
    }
};

QTEST_MAIN(TestPageRequests)
#include "tst_page_requests.moc"

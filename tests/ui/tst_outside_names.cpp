#include "platform/window_controller.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "views/navigation/content_opener.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>

using test_support::click;
using test_support::findItem;
using test_support::findItems;
using test_support::XtreamPanel;

namespace {

// What a hostile panel puts in its names: a tracking picture, styling, entities and a link.
// "{{base}}" becomes the panel's own address, so a fetched picture shows in its request log.
const QStringList kMarkup = {
    "<img src=\"{{base}}/pixel/%1\">Pixel %1",
    "<b>Bold</b> %1",
    "<font color=red>Red</font> %1",
    "&lt;Entities&gt; &amp; %1",
    "<a href=\"{{base}}/link/%1\">Link</a> %1",
};

QJsonArray parse(const QString& fixture) {
    return QJsonDocument::fromJson(test_support::peerFixture("xtream/" + fixture)).array();
}

} // namespace

// Names, descriptions and titles from a panel holding markup, on every screen that shows one in
// the real main frame, reached by clicks and keys: each is shown as the text it is, and no
// picture it names is fetched.
class TestOutsideNames : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    std::unique_ptr<ContentOpener> m_opener;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QString m_opened; // the title of the tile a screen was opened from

    QString named(int pattern, const QString& what) const {
        return QString(kMarkup[pattern]).arg(what).replace("{{base}}", m_panel->baseUrl());
    }
    QStringList allNamed(const QString& what) const {
        QStringList out;
        for (int i = 0; i < kMarkup.size(); ++i)
            out << named(i, what);
        return out;
    }
    // The raw form a panel sends; the panel fills in its address itself.
    static QString raw(int pattern, const QString& what) {
        return QString(kMarkup[pattern]).arg(what);
    }

    // The panel's names among the records (the program's own categories left out).
    template <class List> static QStringList titles(const List& records) {
        QStringList out;
        for (const auto& r : records) {
            if (r->id.startsWith("50") || r->id.startsWith("90"))
                out << QString(r->title);
        }
        return out;
    }

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(m_window.get(), *c);
    }
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }
    int pixelRequests() const {
        int n = 0;
        for (const auto& request : m_panel->server().requests())
            n += request.path.startsWith("/pixel") || request.path.startsWith("/link");
        return n;
    }

    // Every visible text item of the window: its text and whether it is shown as plain text.
    struct Shown {
        QString text;
        bool plain;
        QString where;
    };
    static void collect(QQuickItem* at, QList<Shown>& out) {
        if (!at->isVisible())
            return;
        if (at->inherits("QQuickText") || at->inherits("QQuickTextEdit")) {
            // Text.PlainText and TextEdit.PlainText are both 0.
            out.append({at->property("text").toString(), at->property("textFormat").toInt() == 0,
                        at->objectName() + " in " +
                            (at->parentItem() ? at->parentItem()->metaObject()->className() : "")});
        }
        for (QQuickItem* child : at->childItems())
            collect(child, out);
    }
    QList<Shown> shownTexts() const {
        QList<Shown> out;
        collect(root(), out);
        return out;
    }

    bool goTo(const QString& screen) {
        test_support::closeAllDialogs();
        Navigator::instance().replaceAll("HomeScreen");
        if (!QTest::qWaitFor([this] { return item("searchScreen") && item("movieTile0"); },
                             10000) ||
            !settled())
            return false;
        QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2, 20));
        const auto entry = [this](int index, const char* page) {
            click(item(QString("menuEntry%1").arg(index)));
            return QTest::qWaitFor([this, page] { return item(page) != nullptr; }, 10000) &&
                   settled();
        };
        if (screen == "home overview")
            return true;
        if (screen == "typed search") {
            type("Bold");
            return QTest::qWaitFor([this] {
                QQuickItem* strip = item("movieStrip");
                return strip && strip->property("count").toInt() == 1;
            });
        }
        if (screen == "live tv")
            return entry(1, "channelList");
        if (screen == "catch up")
            return entry(2, "replyChannelList") &&
                   QTest::qWaitFor([this] { return item("replyChannel0") != nullptr; });
        if (screen == "movies")
            return entry(4, "contentGrid") &&
                   QTest::qWaitFor([this] { return item("tile4") != nullptr; });
        if (screen == "series")
            return entry(5, "contentGrid") &&
                   QTest::qWaitFor([this] { return item("tile4") != nullptr; });
        if (screen == "movie details" || screen == "player") {
            m_opened = item("movieTile0")->property("title").toString();
            click(item("movieTile0"));
            if (!QTest::qWaitFor([this] { return item("playButton") != nullptr; }, 10000) ||
                !settled())
                return false;
            if (screen == "movie details")
                return QTest::qWaitFor([this] { return item("synopsis") != nullptr; }, 10000);
            click(item("playButton"));
            return QTest::qWaitFor([this] { return item("playerScreen") != nullptr; }, 10000) &&
                   settled();
        }
        if (screen == "series details") {
            // Down from the field: the first tile of each row in turn.
            for (int row = 0; row < 3; ++row)
                key(Qt::Key_Down);
            if (!QTest::qWaitFor(
                    [this] { return item("seriesTile0")->property("selected").toBool(); }))
                return false;
            m_opened = item("seriesTile0")->property("title").toString();
            key(Qt::Key_Return);
            return QTest::qWaitFor([this] { return item("episodItem") != nullptr; }, 10000) &&
                   settled();
        }
        if (screen == "playlist screen") {
            if (!entry(6, "settingButton0"))
                return false;
            click(item("settingButton0"));
            return QTest::qWaitFor([this] { return item("playlistCard1") != nullptr; }, 10000) &&
                   settled();
        }
        if (screen == "category dialog") {
            // Settings, Hide Movie Categories: a dialog listing the panel's category names.
            if (!entry(6, "settingButton4"))
                return false;
            click(item("settingButton4"));
            return QTest::qWaitFor([this] { return item("checkRow") != nullptr; }, 10000) &&
                   settled();
        }
        if (screen == "dialog and toast") {
            DialogService::instance().showYesNo(named(1, "question"), named(0, "question"), 260,
                                                {});
            DialogService::instance().showToast(named(2, "toast"), 50, 600);
            return QTest::qWaitFor([this] { return item("toast") != nullptr; });
        }
        return false;
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_fx = std::make_unique<test_support::AppFixture>();
        m_panel = std::make_unique<XtreamPanel>();

        // Five categories (900 to 904) and five items of each kind, one in each category, all
        // named with the patterns.
        const auto rename = [](const QString& fixture, const char* key, const QString& what) {
            QJsonArray in = parse(fixture), out;
            for (int i = 0; i < kMarkup.size(); ++i) {
                QJsonObject o = in.at(i % in.size()).toObject();
                o[key] = raw(i, what);
                o["category_id"] = QString::number(900 + i);
                out.append(o);
            }
            return QJsonDocument(out).toJson(QJsonDocument::Compact);
        };
        const auto streams = [&](const QString& fixture, const QString& what) {
            QJsonArray in = parse(fixture), out;
            for (int i = 0; i < kMarkup.size(); ++i) {
                QJsonObject o = in.at(i % in.size()).toObject();
                o["name"] = raw(i, what);
                o["category_id"] = QString::number(900 + i);
                o[o.contains("series_id") ? "series_id" : "stream_id"] = 500 + i;
                out.append(o);
            }
            return QJsonDocument(out).toJson(QJsonDocument::Compact);
        };
        m_panel->setList("get_live_categories",
                         rename("live_categories.json", "category_name", "live group"));
        m_panel->setList("get_vod_categories",
                         rename("vod_categories.json", "category_name", "movie group"));
        m_panel->setList("get_series_categories",
                         rename("series_categories.json", "category_name", "series group"));
        m_panel->setList("get_live_streams", streams("live_streams.json", "channel"));
        m_panel->setList("get_vod_streams", streams("vod_streams.json", "movie"));
        m_panel->setList("get_series", streams("series.json", "series"));

        // The details: the movie's facts and the series' seasons and episodes.
        QJsonObject info =
            QJsonDocument::fromJson(test_support::peerFixture("xtream/vod_info.json"))
                .object()
                .value("101")
                .toObject();
        info["plot"] = info["description"] = raw(1, "plot");
        info["genre"] = raw(2, "genre");
        info["director"] = raw(4, "director");
        info["cast"] = info["actors"] = raw(3, "cast");
        info["tmdb_id"] = "";
        for (int i = 0; i < kMarkup.size(); ++i) {
            info["name"] = info["o_name"] = raw(i, "movie");
            const QByteArray answer =
                QJsonDocument(QJsonObject{{"info", info},
                                          {"movie_data", QJsonObject{{"stream_id", 500 + i}}}})
                    .toJson(QJsonDocument::Compact);
            m_panel->setInfo("get_vod_info", QString::number(500 + i), answer);
        }
        QJsonObject series =
            QJsonDocument::fromJson(test_support::peerFixture("xtream/series_info.json"))
                .object()
                .value("201")
                .toObject();
        QJsonObject seriesInfo = series["info"].toObject();
        seriesInfo["plot"] = raw(1, "series plot");
        seriesInfo["genre"] = raw(2, "series genre");
        QJsonObject episodes = series["episodes"].toObject();
        QJsonArray first = episodes["1"].toArray();
        for (int i = 0; i < first.size(); ++i) {
            QJsonObject e = first[i].toObject();
            e["title"] = raw(i + 1, "episode");
            first[i] = e;
        }
        episodes["1"] = first;
        series["episodes"] = episodes;
        for (int i = 0; i < kMarkup.size(); ++i) {
            seriesInfo["name"] = raw(i, "series");
            series["info"] = seriesInfo;
            m_panel->setInfo("get_series_info", QString::number(500 + i),
                             QJsonDocument(series).toJson(QJsonDocument::Compact));
        }

        // Each channel's guide: a programme gone by (kept for catch-up) and the one on air, both
        // started today, since the catch-up page opens on today (also just after midnight).
        QDateTime now = QDateTime::currentDateTime();
        const qint64 sinceMidnight = QDateTime(now.date(), QTime(0, 0)).secsTo(now);
        if (sinceMidnight < 120) {
            QTest::qWait(int(120 - sinceMidnight) * 1000);
            now = QDateTime::currentDateTime();
        }
        const QDateTime goneStart =
            std::max(now.addSecs(-7200), QDateTime(now.date(), QTime(0, 0)).addSecs(1));
        const QDateTime onAirStart = goneStart.addSecs(goneStart.secsTo(now) / 2);
        const QJsonArray live =
            QJsonDocument::fromJson(streams("live_streams.json", "channel")).array();
        for (const QJsonValue& channel : live) {
            const QString epg = channel["epg_channel_id"].toString();
            m_panel->setPrograms(
                QString::number(channel["stream_id"].toInt()),
                QJsonArray{XtreamPanel::listing(epg, named(3, "programme gone"), goneStart,
                                                onAirStart, named(4, "about"), true),
                           XtreamPanel::listing(epg, named(1, "programme"), onAirStart,
                                                now.addSecs(3600), named(2, "about"), true)});
        }
        QVERIFY(m_fx->loadPanel(m_panel->loginUrl()));

        QJsonArray playlists;
        for (int i = 0; i < kMarkup.size(); ++i)
            playlists.append(QJsonObject{{"id", QString::number(i + 1)},
                                         {"name", named(i, "playlist")},
                                         {"url", "http://127.0.0.1:9/" + QString::number(i)}});
        m_fx->playLists->updatePlayLists(
            PlayListModel::listFromJson(QJsonDocument(playlists).toJson(QJsonDocument::Compact)));

        m_opener = std::make_unique<ContentOpener>(m_fx->context());
        m_fx->opener = [this](ContentsType kind, const std::shared_ptr<ContentModel>& record) {
            m_opener->open(kind, record);
        };
        test_support::prepareEngine(m_engine);
        m_window = test_support::showProgramWindow(m_engine, m_fx->dir.filePath("images"));
        QVERIFY(m_window);
        WindowController::instance().setExitHandler([] {});
    }

    void cleanupTestCase() {
        test_support::closeAllDialogs();
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        m_fx->opener = nullptr;
        m_opener.reset();
        Navigator::instance().reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx->waitForLoads();
        m_fx.reset();
    }

    void namesShowAsTheyAre_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("home overview") << "home overview";
        QTest::newRow("typed search") << "typed search";
        QTest::newRow("live tv") << "live tv";
        QTest::newRow("catch up") << "catch up";
        QTest::newRow("movies") << "movies";
        QTest::newRow("series") << "series";
        QTest::newRow("movie details") << "movie details";
        QTest::newRow("series details") << "series details";
        QTest::newRow("player") << "player";
        QTest::newRow("playlist screen") << "playlist screen";
        QTest::newRow("category dialog") << "category dialog";
        QTest::newRow("dialog and toast") << "dialog and toast";
    }
    void namesShowAsTheyAre() {
        QFETCH(QString, screen);
        m_panel->server().clearRequests();
        QVERIFY2(goTo(screen), qPrintable("could not reach " + screen));
        QTest::qWait(500); // pictures and anything a name would fetch
        m_window->grabWindow().save(QDir::current().filePath(
            "outside_names_" + QString(screen).replace(' ', '_') + ".png"));

        // What each screen shows of the names as the program keeps them.
        const ContentState& state = m_fx->content->state();
        const QStringList channels = titles(state.channels), movies = titles(state.movies),
                          series = titles(state.series);
        const auto bold = [](const QStringList& names) { return names.filter("<b>Bold</b>"); };
        QStringList archived;
        for (const auto& channel : state.channels)
            if (channel->tvArchived)
                archived << QString(channel->title);
        const QHash<QString, QStringList> expected = {
            {"home overview", channels + movies + series},
            {"typed search", bold(channels) + bold(movies) + bold(series)},
            {"live tv",
             titles(state.channelCategories) + channels + QStringList{named(1, "programme")}},
            // The first category's channel and its guide.
            {"catch up",
             {archived.filter("Pixel").value(0), named(3, "programme gone"), named(4, "about"),
              named(1, "programme")}},
            {"movies", titles(state.movieCategories) + movies},
            {"series", titles(state.seriesCategories) + series},
            {"movie details", {m_opened, named(1, "plot"), named(2, "genre")}},
            {"series details",
             {m_opened, named(1, "series plot"), named(1, "episode"), named(2, "episode"),
              named(3, "episode")}},
            {"player", {m_opened}},
            {"playlist screen", allNamed("playlist")},
            {"category dialog", titles(state.movieCategories)},
            {"dialog and toast", {named(1, "question"), named(0, "question"), named(2, "toast")}},
        };
        QCOMPARE(channels.size() + movies.size() + series.size(), 3 * kMarkup.size());

        QVERIFY(expected.contains(screen));
        QCOMPARE(pixelRequests(), 0);
        const QList<Shown> texts = shownTexts();
        for (const QString& name : expected.value(screen)) {
            QVERIFY(!name.isEmpty());
            const bool shown = std::any_of(texts.begin(), texts.end(),
                                           [&](const Shown& s) { return s.text.contains(name); });
            QVERIFY2(shown, qPrintable("not shown as it is: " + name));
        }
        for (const Shown& s : texts) {
            const bool markup = s.text.contains('<') || s.text.contains('&');
            QVERIFY2(!markup || s.plain,
                     qPrintable("shown as markup: " + s.text + " (" + s.where + ")"));
        }
    }
};

QTEST_MAIN(TestOutsideNames)
#include "tst_outside_names.moc"

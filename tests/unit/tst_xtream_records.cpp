#include "models/xtream_records.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QtTest>

#include <ctime>

using namespace xtream_records;

namespace {
// The description goes in as raw JSON, quotes included, so that a caller can pass null without
// quotes and get a JSON null instead of a text.
QByteArray listing(const QString& start, const QString& end, int archive,
                   const char* description = "\"ZGVzYw==\"") {
    return QStringLiteral("{\"id\":\"1\",\"title\":\"TmV3cw==\",\"start\":\"%1\",\"end\":\"%2\","
                          "\"description\":%3,\"has_archive\":%4}")
        .arg(start, end, QString::fromLatin1(description))
        .arg(archive)
        .toUtf8();
}
QString at(const QDateTime& t) {
    return t.toString("yyyy-MM-dd HH:mm:ss");
}
} // namespace

class TestXtreamRecords : public QObject {
    Q_OBJECT

private slots:
    void answersOfTheWrongShape_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stored");
        QTest::newRow("object instead of array")
            << QByteArray(R"({"user_info":{"auth":0}})") << false;
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << false;
        QTest::newRow("truncated") << QByteArray("[{\"category_id\":\"1\",\"category_na") << false;
        QTest::newRow("invalid UTF-8")
            << QByteArray("[{\"category_id\":\"1\",\"category_name\":\"\xC3\x28\"}]") << false;
        // This is valid JSON and an array, so the text is kept, but the 5 empties the whole list,
        // the good first element included.
        QTest::newRow("element not an object") << QByteArray(R"([{"category_id":"1"},5])") << true;
        QTest::newRow("empty array") << QByteArray("[]") << false;
    }
    void answersOfTheWrongShape() {
        QFETCH(QByteArray, body);
        QFETCH(bool, stored);
        const auto built = categories(body, ContentsType::series);
        // An empty array is a valid answer, so this row leaves before the checks below, which
        // expect an empty list.
        if (body == "[]") {
            QCOMPARE(built.list.size(), 3); // the special categories still come
            QVERIFY(built.storeText.isEmpty());
            return;
        }
        QVERIFY(built.list.isEmpty());
        QCOMPARE(!built.storeText.isEmpty(), stored);
    }

    void categoriesGetTheirSpecialEntries() {
        const auto built =
            categories(R"([{"category_id":12,"category_name":"Kids"},{"category_id":"13"}])",
                       ContentsType::movie);
        // Three special entries come first and the panel's two follow in their order, hence 5 in
        // all and index 3 for the first of the panel's.
        QCOMPARE(built.list.size(), 5);
        QCOMPARE(built.list[0]->id, QString("continue-watching"));
        QCOMPARE(built.list[1]->title, QString("ALL"));
        QCOMPARE(built.list[2]->title, QString("Favorites"));
        QCOMPARE(built.list[3]->id, QString("12"));
        QCOMPARE(built.list[4]->title, QString("Unknown"));
        QCOMPARE(built.storeText,
                 QString(R"([{"category_id":12,"category_name":"Kids"},{"category_id":"13"}])"));
    }

    void moviesTakeMarksAndResumePositions() {
        ContentMarks marks;
        marks.favoriteMovies = {"123"};
        marks.watchedMovies = {"1234"};
        const QByteArray body =
            R"([{"stream_id":123,"name":"A","stream_icon":"http://i/a.png","rating":7.5,"added":"1700000000","category_id":"4","container_extension":"mkv","tmdb":550},)"
            R"({"stream_id":1234,"name":"B","rating":"","category_id":null}])";
        // A resume entry is an id, a dash and a fraction. The id 123 is also the start of 1234,
        // and the longer one stands first, so matching by prefix would give A 0.5 instead of 0.43.
        // The empty entry must be passed over.
        const auto built = contents(body, ContentsType::movie, marks, {"1234-0.5", "123-0.43", ""});
        QCOMPARE(built.list.size(), 2);
        const ContentModel& a = *built.list[0];
        QCOMPARE(a.id, QString("123"));
        QCOMPARE(a.rating, QString("7.5"));
        QCOMPARE(a.extension, QString("mkv"));
        QCOMPARE(a.tmdb, QString("550"));
        QCOMPARE(a.progress, 0.43);
        QVERIFY(a.liked && !a.watched);
        const ContentModel& b = *built.list[1];
        QCOMPARE(b.progress, 0.5);
        // B leaves out the extension and the adding time, which become "mp4" and "0", while a
        // category of null turns into the text "null".
        QCOMPARE(b.extension, QString("mp4"));
        QCOMPARE(b.categoryId, QString("null"));
        QCOMPARE(b.added, QString("0"));
        QVERIFY(b.watched);
        // Series never carry a resume fraction and read their own keys.
        const auto series = contents(
            R"([{"series_id":9,"name":"S","cover":"http://i/s.png","last_modified":"5","youtube_trailer":"xyz"}])",
            ContentsType::series, marks, {"9-0.9"});
        QCOMPARE(series.list.first()->progress, 0.0);
        QCOMPARE(series.list.first()->icon, QString("http://i/s.png"));
        QCOMPARE(series.list.first()->trailer, QString("xyz"));
        QCOMPARE(series.list.first()->added, QString("5"));
    }

    void aFieldOfTheWrongTypeEmptiesTheList() {
        const auto built =
            contents(R"([{"stream_id":1,"name":"A"},{"stream_id":2,"stream_icon":7}])",
                     ContentsType::movie, {}, {});
        // stream_icon must be a text, so the number 7 in the second record drops the good first
        // record too. A number in stream_id is accepted.
        QVERIFY(built.list.isEmpty());
        QVERIFY(!built.storeText.isEmpty()); // kept, as the panel sent it
    }

    void programmeGuide() {
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime base(now.date(), QTime(now.time().hour(), 0));
        const QByteArray body = "{\"epg_listings\":[" +
                                listing(at(base.addSecs(-7200)), at(base.addSecs(-3600)), 1) + "," +
                                listing(at(base.addSecs(-3600)), at(base.addSecs(3600)), 0) + "," +
                                listing(at(base.addSecs(3600)), at(base.addSecs(7200)), 0) + "]}";
        const qint64 nowSecs = base.toSecsSinceEpoch();
        auto guide = programs(body, false, nowSecs, 0);
        QVERIFY(guide);
        QCOMPARE(guide->programs.size(), 3);
        QCOMPARE(guide->currentProgram, guide->programs[1]);
        QCOMPARE(guide->programs[0]->start,
                 QString::number(base.addSecs(-7200).toSecsSinceEpoch()));
        QCOMPARE(guide->programs[0]->startTime, base.addSecs(-7200).toSecsSinceEpoch());
        QCOMPARE(guide->programs[0]->stopTime, base.addSecs(-3600).toSecsSinceEpoch());
        QCOMPARE(guide->programs[0]->title, QString("News"));

        // Catch-up keeps archived programmes only, but still names the one on air.
        auto reply = programs(body, true, nowSecs, 0);
        QCOMPARE(reply->programs.size(), 1);
        QVERIFY(reply->currentProgram);
        QVERIFY(!reply->currentProgram->hasArchive);

        // The panel's clock offset is added to every time.
        auto shifted = programs(body, false, nowSecs, 3600);
        QCOMPARE(shifted->programs[0]->start,
                 QString::number(base.addSecs(-3600).toSecsSinceEpoch()));
        // One that ends exactly now, or starts exactly now, is not on air.
        QVERIFY(!shifted->currentProgram);
        auto exact = programs(body, false, base.addSecs(3600).toSecsSinceEpoch(), 0);
        QVERIFY(!exact->currentProgram);
    }

    // London skips 01:00 to 02:00 on 31 March 2024. A listing that starts in that hour moves
    // past it, as the clocks did; the programmes around it stay as they were.
    void guideTimeInTheSkippedHour() {
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/London");
        tzset();
        // A failed check leaves the function at once, so a guard puts the zone back and not a last
        // line. It is declared after zone, which it refers to, and so runs while zone still
        // exists.
        const auto restore = qScopeGuard([&zone] {
            if (zone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", zone);
            tzset();
        });
        const QByteArray body = "{\"epg_listings\":[" +
                                listing("2024-03-31 00:00:00", "2024-03-31 01:30:00", 0) + "," +
                                listing("2024-03-31 01:30:00", "2024-03-31 03:00:00", 0) + "," +
                                listing("2024-03-31 03:00:00", "2024-03-31 04:00:00", 0) + "]}";
        const auto utc = [](int hour, int minute) {
            return QDateTime(QDate(2024, 3, 31), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
        };
        // 01:45 UTC lies between 01:30 and 02:00 UTC, the span of the second programme. 03:00 on
        // the local clock is already summer time and therefore 02:00 UTC.
        const auto guide = programs(body, false, utc(1, 45), 0);
        QVERIFY(guide);
        QCOMPARE(guide->programs.size(), 3);
        QStringList times;
        for (const auto& p : guide->programs)
            times << p->start << p->stop;
        // 01:30 in the gap is read as 01:30 GMT, which the clocks showed as 02:30 BST.
        QCOMPARE(times, (QStringList{QString::number(utc(0, 0)), QString::number(utc(1, 30)),
                                     QString::number(utc(1, 30)), QString::number(utc(2, 0)),
                                     QString::number(utc(2, 0)), QString::number(utc(3, 0))}));
        QCOMPARE(guide->currentProgram, guide->programs[1]);
    }

    void guideFailures_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no listings") << QByteArray(R"({"other":1})");
        QTest::newRow("null listings") << QByteArray(R"({"epg_listings":null})");
        QTest::newRow("an array answer") << QByteArray("[]");
        // One listing that cannot be read fails the whole guide; it is not just left out.
        QTest::newRow("description missing")
            << "{\"epg_listings\":[" +
                   listing("2024-05-01 20:00:00", "2024-05-01 21:00:00", 0, "null") + "]}";
        QTest::newRow("time of another pattern")
            << "{\"epg_listings\":[" + listing("2024-05-01T20:00", "2024-05-01 21:00:00", 0) + "]}";
    }
    void guideFailures() {
        QFETCH(QByteArray, body);
        QVERIFY(!programs(body, false, 0, 0).has_value());
    }
};

QTEST_GUILESS_MAIN(TestXtreamRecords)
#include "tst_xtream_records.moc"

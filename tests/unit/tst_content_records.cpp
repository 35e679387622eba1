#include "models/cast_model.h"
#include "models/cast_movie_model.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include "models/json_document.h"
#include "models/program_model.h"
#include "models/season_model.h"

#include <QtTest>

namespace {

QString yes(bool v) {
    return v ? "true" : "false";
}

// The record's fields as text, or "FAILS" when the record cannot be built.
QHash<QString, QString> build(const QString& kind, const QByteArray& json) {
    const JsonDocument doc = JsonDocument::parse(json);
    if (!doc.isObject())
        return {{"parse", "not an object"}};
    const JsonMap map(doc.root().get_object().value_unsafe());
    try {
        if (kind == "channel") {
            auto c = ChannelModel::fromJson(map);
            return {{"id", c->id},
                    {"title", c->title},
                    {"icon", c->icon},
                    {"extension", c->extension},
                    {"tvArchived", yes(c->tvArchived)},
                    {"categoryId", c->categoryId},
                    {"epgId", c->epgId},
                    {"liked", yes(c->liked)}};
        }
        if (kind == "content") {
            auto c = ContentModel::fromJson(map);
            return {{"id", c->id},
                    {"title", c->title},
                    {"rating", c->rating},
                    {"extension", c->extension},
                    {"added", c->added},
                    {"tmdb", c->tmdb},
                    {"progress", QString::number(c->progress)},
                    {"categoryId", c->categoryId}};
        }
        if (kind == "category") {
            auto c = CategoryModel::fromJson(map);
            return {{"id", c->id}, {"title", c->title}};
        }
        if (kind == "program") {
            auto p = ProgramModel::fromJson(map);
            return {{"id", p->id},
                    {"title", p->title},
                    {"hasArchive", yes(p->hasArchive)},
                    {"description", p->description},
                    {"start", p->start},
                    {"startTime", QString::number(p->startTime)},
                    {"stopTime", QString::number(p->stopTime)}};
        }
        if (kind == "season") {
            auto s = SeasonModel::fromJson(map);
            return {{"title", s->title}, {"seasonNumber", s->seasonNumber}, {"icon", s->icon}};
        }
        if (kind == "episod") {
            auto e = EpisodModel::fromJson(map);
            return {{"id", e->id},
                    {"season", e->season},
                    {"extension", e->extension},
                    {"duration", e->duration},
                    {"title", e->title}};
        }
        if (kind == "cast") {
            auto c = CastModel::fromJson(map, "https://img.example");
            return {{"id", c->id}, {"name", c->name}, {"icon", c->icon}};
        }
        if (kind == "castMovie") {
            auto m = CastMovieModel::fromJson(map, "https://img.example");
            return {{"id", m->id}, {"icon", m->icon}, {"voteAverage", m->voteAverage}};
        }
    } catch (const RecordError&) {
        return {{"FAILS", "yes"}};
    }
    return {};
}

} // namespace

class TestContentRecords : public QObject {
    Q_OBJECT

private slots:
    void readingRules_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field"); // "FAILS" for a record that must not build
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const char* kind, const char* json, const char* field,
                      const char* value) {
            QTest::newRow(name) << QString(kind) << QByteArray(json) << QString(field)
                                << QString(value);
        };
        // Titles.
        row("equals signs removed", "channel", R"({"name":"A=B==C"})", "title", "ABC");
        row("empty name is Unknown", "channel", R"({"name":""})", "title", "Unknown");
        row("absent name is Unknown", "channel", R"({})", "title", "Unknown");
        row("a lone equals sign leaves nothing", "channel", R"({"name":"="})", "title", "");
        row("numeric name rendered", "channel", R"({"name":42})", "title", "42");
        row("content title absent", "content", R"({"id":"1"})", "title", "Unknown");
        row("category title empty", "category", R"({"id":"3","title":""})", "title", "Unknown");
        // Archives.
        row("tv_archive 1", "channel", R"({"tv_archive":1})", "tvArchived", "true");
        row("tv_archive 1.0", "channel", R"({"tv_archive":1.0})", "tvArchived", "true");
        row("tv_archive text 1", "channel", R"({"tv_archive":"1"})", "tvArchived", "false");
        row("tv_archive 0", "channel", R"({"tv_archive":0})", "tvArchived", "false");
        row("epg_channel_id text", "channel", R"({"epg_channel_id":"bbc1.uk"})", "epgId",
            "bbc1.uk");
        row("epg_channel_id null names no guide", "channel", R"({"epg_channel_id":null})", "epgId",
            "");
        row("epg_channel_id number names no guide", "channel", R"({"epg_channel_id":12})", "epgId",
            "");
        row("epg_channel_id absent", "channel", R"({})", "epgId", "");
        row("tv_archive absent", "channel", R"({})", "tvArchived", "false");
        row("has_archive text 1", "program", R"({"description":"","has_archive":"1"})",
            "hasArchive", "true");
        row("has_archive 1", "program", R"({"description":"","has_archive":1})", "hasArchive",
            "true");
        row("has_archive 1.0 is not 1", "program", R"({"description":"","has_archive":1.0})",
            "hasArchive", "false");
        row("has_archive absent", "program", R"({"description":""})", "hasArchive", "false");
        // Programme texts, decoded from the panel's base64 once, when the record is built.
        row("title decoded", "program", R"({"description":"","title":"TmV3cyDDoCBsYSB1bmU="})",
            "title", "News à la une");
        row("description decoded", "program", R"({"description":"w4l0w6k="})", "description",
            "Été");
        row("title not base64 kept", "program", R"({"description":"","title":"Nachrichten!"})",
            "title", "Nachrichten!");
        row("title absent is Unknown", "program", R"({"description":""})", "title", "Unknown");
        row("title empty is Unknown", "program", R"({"description":"","title":""})", "title",
            "Unknown");
        // Programme times, read once as numbers.
        row("start as a number", "program",
            R"({"description":"","start_timestamp":"1700000000","stop_timestamp":1700003600})",
            "startTime", "1700000000");
        row("stop as a number", "program",
            R"({"description":"","start_timestamp":"1700000000","stop_timestamp":1700003600})",
            "stopTime", "1700003600");
        row("start not a number", "program", R"({"description":"","start_timestamp":"soon"})",
            "startTime", "0");
        // Ids and rendering.
        row("stream_id number", "channel", R"({"stream_id":1234})", "id", "1234");
        row("absent id renders null", "content", R"({})", "id", "null");
        row("null id renders null", "category", R"({"id":null})", "id", "null");
        row("real id keeps a fraction", "category", R"({"id":7.0})", "id", "7.0");
        row("real id shortest form", "category", R"({"id":7.25})", "id", "7.25");
        row("huge real uses an exponent", "category", R"({"id":1e21})", "id", "1e+21");
        row("boolean id", "category", R"({"id":true})", "id", "true");
        row("unsigned beyond int64", "category", R"({"id":18446744073709551615})", "id",
            "18446744073709551615");
        // Defaults.
        row("added absent", "content", R"({"id":"1"})", "added", "0");
        row("added empty", "content", R"({"id":"1","added":""})", "added", "0");
        row("added number", "content", R"({"id":"1","added":1690000000})", "added", "1690000000");
        row("rating default", "content", R"({"id":"1"})", "rating", "0.0");
        row("movie extension default", "content", R"({"id":"1"})", "extension", "");
        row("channel extension default", "channel", R"({})", "extension", "ts");
        row("channel category absent", "channel", R"({})", "categoryId", "");
        row("episode season default", "episod", R"({"id":"9"})", "season", "1");
        row("episode season number", "episod", R"({"id":"9","season":2})", "season", "2");
        row("episode extension default", "episod", R"({"id":"9"})", "extension", "mp4");
        row("episode duration default", "episod", R"({"id":"9"})", "duration", "0");
        row("season title default", "season", R"({"season_number":1})", "title", "Unknown");
        row("cast photo absent", "cast", R"({"id":5})", "icon",
            "https://img.example/t/p/w220_and_h330_face");
        row("cast photo null", "cast", R"({"id":5,"profile_path":null})", "icon",
            "https://img.example/t/p/w220_and_h330_face");
        row("cast photo", "cast", R"({"id":5,"profile_path":"/p.jpg"})", "icon",
            "https://img.example/t/p/w220_and_h330_face/p.jpg");
        row("vote average default", "castMovie", R"({"id":5})", "voteAverage", "0.0");
        // Types that fail the record.
        row("progress integer fails", "content", R"({"id":"1","progress":1})", "FAILS", "yes");
        row("progress real", "content", R"({"id":"1","progress":1.0})", "progress", "1");
        row("progress text fails", "content", R"({"id":"1","progress":"0.5"})", "FAILS", "yes");
        row("icon number fails", "channel", R"({"stream_icon":5})", "FAILS", "yes");
        row("icon null fails", "channel", R"({"stream_icon":null})", "FAILS", "yes");
        row("liked text fails", "channel", R"({"liked":"true"})", "FAILS", "yes");
        row("rating number fails", "content", R"({"id":"1","rating":7.5})", "FAILS", "yes");
        row("stream_type number fails", "channel", R"({"stream_type":1})", "FAILS", "yes");
        row("rating5 number fails", "content", R"({"id":"1","rating5":3})", "FAILS", "yes");
        row("description absent fails", "program", R"({"id":"1"})", "FAILS", "yes");
        row("description number fails", "program", R"({"id":"1","description":3})", "FAILS", "yes");
        row("cover_big number fails", "season", R"({"cover_big":1})", "FAILS", "yes");
        row("added of any type is read", "channel", R"({"added":[1,2]})", "title", "Unknown");
    }
    void readingRules() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const auto fields = build(kind, json);
        if (field == "FAILS") {
            QVERIFY2(fields.contains("FAILS"), qPrintable(QStringList(fields.keys()).join(',')));
            return;
        }
        QVERIFY2(!fields.contains("FAILS"), "the record did not build");
        QCOMPARE(fields.value(field), expected);
    }
};

QTEST_GUILESS_MAIN(TestContentRecords)
#include "tst_content_records.moc"

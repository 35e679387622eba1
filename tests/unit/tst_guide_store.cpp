#include "models/xmltv_records.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "support/small_disk.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sqlite3.h>

namespace {

const qint64 T0 = QDateTime(QDate(2027, 1, 3), QTime(10, 0), Qt::UTC).toSecsSinceEpoch();
constexpr qint64 kHour = 3600;

QByteArray stamp(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
               .toString(QStringLiteral("yyyyMMddHHmmss"))
               .toLatin1() +
           " +0000";
}

struct Channel {
    QByteArray id;
    QByteArrayList names;
};
struct Programme {
    QByteArray channel;
    qint64 start, stop;
    QByteArray title;
    QByteArray description = {};
};

QByteArray guideXml(const QList<Channel>& channels, const QList<Programme>& programmes) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (const Channel& c : channels) {
        xml += "<channel id=\"" + c.id + "\">";
        for (const QByteArray& name : c.names)
            xml += "<display-name>" + name + "</display-name>";
        xml += "</channel>\n";
    }
    for (const Programme& p : programmes) {
        xml += "<programme start=\"" + stamp(p.start) + "\" stop=\"" + stamp(p.stop) +
               "\" channel=\"" + p.channel + "\"><title>" + p.title + "</title>";
        if (!p.description.isEmpty())
            xml += "<desc>" + p.description + "</desc>";
        xml += "</programme>\n";
    }
    return xml + "</tv>\n";
}

// A day of four programmes on one channel, titled with `prefix`.
QList<Programme> dayOf(const QByteArray& channel, const QByteArray& prefix) {
    return {{channel, T0, T0 + kHour, prefix + "1"},
            {channel, T0 + kHour, T0 + 2 * kHour, prefix + "2"},
            {channel, T0 + 2 * kHour, T0 + 3 * kHour + 1800, prefix + "3"},
            {channel, T0 + 3 * kHour + 1800, T0 + 4 * kHour, prefix + "4"},
            {channel, T0 + 5 * kHour, T0 + 6 * kHour, prefix + "5"}};
}

// Feeds in small pieces, as a download arrives.
bool importGuide(GuideStore& store, const QString& source,
                 const QList<GuidePlaylistChannel>& channels, const QByteArray& bytes,
                 GuideReadError* error = nullptr, XmltvReader::Limits limits = {}) {
    GuideImport import(store, source, channels, limits);
    for (qsizetype at = 0; at < bytes.size(); at += 97)
        import.feed(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(97, bytes.size() - at)));
    const bool ok = import.finish(QStringLiteral("\"e1\""), QStringLiteral("Sun, 03 Jan 2027"));
    if (error)
        *error = import.error();
    return ok;
}

QStringList titles(const QList<std::shared_ptr<ProgramModel>>& programmes) {
    QStringList list;
    for (const auto& p : programmes)
        list.append(p->title);
    return list;
}

QStringList titlesOf(const GuideStore& store, const QString& key) {
    return titles(store.programmes(key, T0 - 24 * kHour, T0 + 48 * kHour, 100));
}

// Rows in the file itself, read on a connection of the test's own.
qint64 rowsIn(const QString& file, const char* table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
    qint64 count = -1;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

const QList<GuidePlaylistChannel> kOneChannel{{"1", "a.x", "", "Alpha", 0}};

// The shared guide corpus: beside the repository, or beside the folder of its worktrees.
QString corpusFile(const QString& name) {
    for (const char* up : {"/../shared/corpus/xmltv/", "/../../shared/corpus/xmltv/"}) {
        const QString path = QStringLiteral(VELMORA_SOURCE_DIR) + QLatin1String(up) + name;
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

// Feeds a file in pieces as a download would arrive.
template <typename Sink> bool feedFile(const QString& path, Sink&& sink) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray piece; !(piece = file.read(64 * 1024)).isEmpty();) {
        if (!sink(piece))
            return false;
    }
    return true;
}

} // namespace

class TestGuideStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::unique_ptr<GuideStore> openStore(const QString& folder) {
        QString error;
        auto store = GuideStore::open(folder, QStringLiteral("7"), &error);
        if (!store)
            qWarning() << error;
        return store;
    }

private slots:
    // A new guide replaces the old one only when it was read completely; until then, and
    // after any failure, the old one is what the screens read, also after a restart.
    void replaceOnlyWhenComplete_data() {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("replaced");
        const QByteArray complete = guideXml({{"a.x", {"Alpha"}}}, dayOf("a.x", "New"));
        QTest::newRow("complete") << complete << false << true;
        QTest::newRow("cut short") << complete.left(complete.size() * 2 / 3) << false << false;
        QTest::newRow("empty answer") << QByteArray() << false << false;
        QTest::newRow("HTML") << QByteArray("<!DOCTYPE html><html><body><h1>Not Found</h1>"
                                            "</body></html>")
                              << false << false;
        QTest::newRow("cancelled") << complete << true << false;
    }
    void replaceOnlyWhenComplete() {
        QFETCH(QByteArray, second);
        QFETCH(bool, cancel);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        QVERIFY(store);
        QVERIFY(importGuide(*store, "g", kOneChannel,
                            guideXml({{"a.x", {"Alpha"}}}, dayOf("a.x", "Old"))));
        const QStringList old{"Old1", "Old2", "Old3", "Old4", "Old5"};
        QCOMPARE(titlesOf(*store, "1"), old);
        const qint64 oldRows = rowsIn(store->filePath(), "programmes");

        {
            GuideImport import(*store, "g", kOneChannel, {});
            const qsizetype cut = second.size() - 20;
            import.feed(QByteArrayView(second).first(std::max<qsizetype>(cut, 0)));
            // Read while the new guide is half in: still the old one.
            QCOMPARE(titlesOf(*store, "1"), old);
            if (cancel)
                import.cancel();
            if (cut > 0)
                import.feed(QByteArrayView(second).sliced(cut));
            QCOMPARE(import.finish(), replaced);
            QCOMPARE(import.error() == GuideReadError::None, replaced);
            if (cancel)
                QCOMPARE(import.error(), GuideReadError::Cancelled);
        }
        const QStringList expected =
            replaced ? QStringList{"New1", "New2", "New3", "New4", "New5"} : old;
        QCOMPARE(titlesOf(*store, "1"), expected);
        // Nothing of a failed read is left in the file.
        QCOMPARE(rowsIn(store->filePath(), "programmes"), oldRows);
        store.reset();
        store = openStore(dir.path());
        QVERIFY(store);
        QCOMPARE(titlesOf(*store, "1"), expected);
    }

    void sourceStateAndFile() {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        QVERIFY(store);
        QCOMPARE(QFileInfo(store->filePath()).fileName(), QStringLiteral("guide-7.db"));
        QVERIFY(!store->sourceState("g"));
        QVERIFY(importGuide(*store, "g", kOneChannel,
                            guideXml({{"a.x", {"Alpha"}}, {"b.x", {"Beta"}}}, dayOf("a.x", "P"))));
        auto state = store->sourceState("g");
        QVERIFY(state);
        QCOMPARE(state->etag, QStringLiteral("\"e1\""));
        QCOMPARE(state->lastModified, QStringLiteral("Sun, 03 Jan 2027"));
        QCOMPARE(state->channels, 2);
        QCOMPARE(state->programmes, 5);
        QVERIFY(state->error.isEmpty());
        QVERIFY(qAbs(state->updatedAt - QDateTime::currentSecsSinceEpoch()) < 600);
        // A failure is recorded beside the guide, which stays.
        state->error = QStringLiteral("unreachable");
        store->setSourceState(*state);
        store.reset();
        store = openStore(dir.path());
        QCOMPARE(store->sourceState("g")->error, QStringLiteral("unreachable"));
        QCOMPARE(store->sourceState("g")->programmes, 5);
        QCOMPARE(titlesOf(*store, "1").size(), 5);
        // Owner only: a guide address may carry the panel's password.
        for (const char* suffix : {"", "-wal"}) {
            const QFile::Permissions perms = QFile(store->filePath() + suffix).permissions();
            QCOMPARE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                              QFile::WriteOther),
                     QFile::Permissions());
        }
        // Another program's SQLite file is not taken over.
        store.reset();
        QTemporaryDir other;
        sqlite3* db = nullptr;
        sqlite3_open((other.path() + "/guide-7.db").toUtf8().constData(), &db);
        sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QString error;
        QVERIFY(!GuideStore::open(other.path(), "7", &error));
        QVERIFY2(error.contains("guide-7.db"), qPrintable(error));
        QVERIFY(!GuideStore::open(other.path(), "../7", &error));
    }

    // Programmes overlapping [from, to), by start, a page at a time.
    void pageQueries_data() {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("inside one") << T0 + 1800 << T0 + 1900 << 10 << QStringList{"P1"};
        QTest::newRow("from a boundary") << T0 + kHour << T0 + kHour + 1 << 10 << QStringList{"P2"};
        QTest::newRow("up to a boundary") << T0 - kHour << T0 << 10 << QStringList{};
        QTest::newRow("a page") << T0 << T0 + 6 * kHour << 2 << QStringList{"P1", "P2"};
        QTest::newRow("the next page")
            << T0 + 2 * kHour << T0 + 6 * kHour << 2 << QStringList{"P3", "P4"};
        QTest::newRow("across a gap")
            << T0 + 3 * kHour + 1800 << T0 + 5 * kHour + 1 << 10 << QStringList{"P4", "P5"};
        QTest::newRow("in the gap") << T0 + 4 * kHour << T0 + 5 * kHour << 10 << QStringList{};
        QTest::newRow("empty range") << T0 + kHour << T0 + kHour << 10 << QStringList{};
        QTest::newRow("no limit") << T0 << T0 + 6 * kHour << 0 << QStringList{};
    }
    void pageQueries() {
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        auto store = GuideStore::openInMemory();
        QVERIFY(importGuide(*store, "g", kOneChannel,
                            guideXml({{"a.x", {"Alpha"}}}, dayOf("a.x", "P"))));
        QCOMPARE(titles(store->programmes("1", from, to, limit)), expected);
        QVERIFY(store->programmes("unknown", from, to, 10).isEmpty());
    }

    void nowAndNext_data() {
        QTest::addColumn<qint64>("at");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("next");
        QTest::newRow("before the guide") << T0 - 60 << ""
                                          << "P1";
        QTest::newRow("first second") << T0 << "P1"
                                      << "P2";
        QTest::newRow("last second") << T0 + kHour - 1 << "P1"
                                     << "P2";
        QTest::newRow("at a change") << T0 + kHour << "P2"
                                     << "P3";
        QTest::newRow("in a gap") << T0 + 4 * kHour + 60 << ""
                                  << "P5";
        QTest::newRow("last programme") << T0 + 5 * kHour + 60 << "P5"
                                        << "";
        QTest::newRow("after the guide") << T0 + 7 * kHour << ""
                                         << "";
    }
    void nowAndNext() {
        QFETCH(qint64, at);
        QFETCH(QString, now);
        QFETCH(QString, next);
        auto store = GuideStore::openInMemory();
        const QList<GuidePlaylistChannel> channels{
            {"1", "a.x", "", "Alpha", 0}, {"2", "b.x", "", "Beta", 0}, {"3", "", "", "Nothing", 0}};
        QVERIFY(importGuide(
            *store, "g", channels,
            guideXml({{"a.x", {"Alpha"}}, {"b.x", {"Beta"}}},
                     dayOf("a.x", "P") +
                         QList<Programme>{{"b.x", T0 - 24 * kHour, T0 + 24 * kHour, "All day"}})));
        const auto found = store->nowAndNext({"1", "2", "3", "unknown"}, at);
        const GuideStore::NowNext entry = found.value("1");
        QCOMPARE(entry.now ? entry.now->title : QString(), now);
        QCOMPARE(entry.next ? entry.next->title : QString(), next);
        QCOMPARE(found.contains("1"), !now.isEmpty() || !next.isEmpty());
        // Every key of the page is answered at once.
        QCOMPARE(found.contains("2"), at < T0 + 24 * kHour);
        QVERIFY(!found.contains("3"));
        QVERIFY(!found.contains("unknown"));
    }

    // A channel's shift (tvg-shift and the user's offset) moves its programmes on the clock.
    void shiftApplied_data() {
        QTest::addColumn<qint64>("shift");
        QTest::newRow("none") << qint64(0);
        QTest::newRow("two hours") << 2 * kHour;
        QTest::newRow("minus one and a half hours") << -kHour - 1800;
        QTest::newRow("a quarter hour") << qint64(900);
    }
    void shiftApplied() {
        QFETCH(qint64, shift);
        auto store = GuideStore::openInMemory();
        const QList<GuidePlaylistChannel> channels{{"1", "a.x", "", "Alpha", shift},
                                                   {"2", "a.x", "", "Alpha", 0}};
        QVERIFY(
            importGuide(*store, "g", channels, guideXml({{"a.x", {"Alpha"}}}, dayOf("a.x", "P"))));
        const auto page = store->programmes("1", T0 + shift, T0 + shift + 1, 10);
        QCOMPARE(titles(page), QStringList{"P1"});
        QCOMPARE(page[0]->startTime, T0 + shift);
        QCOMPARE(page[0]->stopTime, T0 + kHour + shift);
        QCOMPARE(page[0]->start, QString::number(T0 + shift));
        const auto nowNext = store->nowAndNext({"1", "2"}, T0 + shift + kHour - 1);
        QCOMPARE(nowNext.value("1").now->title, QStringLiteral("P1"));
        QCOMPARE(nowNext.value("1").next->startTime, T0 + kHour + shift);
        // The whole guide, whatever the shift.
        QCOMPARE(store
                     ->programmes("1", std::numeric_limits<qint64>::min(),
                                  std::numeric_limits<qint64>::max(), 10)
                     .size(),
                 5);
        // The unshifted twin of the same guide channel keeps the guide's own times.
        QCOMPARE(store->programmes("2", T0, T0 + 1, 1).value(0)->startTime, T0);
    }

    void coverageReport() {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        const QList<GuidePlaylistChannel> channels{{"1", "a.x", "", "Whatever", 0},
                                                   {"2", "", "Beta", "B", 0},
                                                   {"3", "", "", "Gamma HD", 0},
                                                   {"4", "", "", "Delta", 0},
                                                   {"5", "z.x", "", "Zeta", 0}};
        const QByteArray xml = guideXml({{"a.x", {"Alpha"}}, {"b.x", {"Beta"}}, {"c.x", {"Gamma"}}},
                                        dayOf("a.x", "A") + dayOf("b.x", "B") + dayOf("c.x", "C"));
        GuideCoverage expected;
        expected.channels = 5;
        expected.byId = 1;
        expected.byName = 1;
        expected.byLoose = 1;
        expected.without = 2;
        expected.withoutKeys = QStringList{"4", "5"};
        {
            GuideImport import(*store, "g", channels, {});
            QVERIFY(import.feed(xml));
            QVERIFY(import.finish());
            QCOMPARE(import.guideChannels(), 3);
            QCOMPARE(import.programmesKept(), 15);
            QCOMPARE(import.coverage(), expected);
        }
        QCOMPARE(store->coverage(), expected);
        QCOMPARE(store->mappedChannel("3"),
                 std::make_pair(QStringLiteral("c.x"), GuideMatchPass::LooseName));
        QVERIFY(store->hasGuide("2"));
        QVERIFY(!store->hasGuide("4"));
        store.reset();
        store = openStore(dir.path());
        QCOMPARE(store->coverage(), expected);
        QCOMPARE(titlesOf(*store, "3").value(0), QStringLiteral("C1"));
    }

    // Programmes of guide channels no playlist channel maps onto are not kept; a channel the
    // guide never declared is still mapped by its id.
    void onlyMappedChannelsKept() {
        auto store = GuideStore::openInMemory();
        const QList<GuidePlaylistChannel> channels{{"1", "a.x", "", "Alpha", 0},
                                                   {"2", "ghost.x", "", "Ghost", 0}};
        QVERIFY(importGuide(*store, "g", channels,
                            guideXml({{"a.x", {"Alpha"}}, {"b.x", {"Beta"}}},
                                     dayOf("a.x", "A") + dayOf("b.x", "B") + dayOf("ghost.x", "G") +
                                         dayOf("other.x", "O"))));
        QCOMPARE(rowsIn(store->filePath(), "programmes"), 10);
        QCOMPARE(titlesOf(*store, "2").value(0), QStringLiteral("G1"));
        QCOMPARE(store->mappedChannel("2").second, GuideMatchPass::Id);
        QCOMPARE(store->sourceState("g")->programmes, 10);
    }

    void windowLimitsWhatIsKept() {
        auto store = GuideStore::openInMemory();
        XmltvReader::Limits limits;
        limits.windowStart = T0 + kHour + 1; // P1 ends before
        limits.windowEnd = T0 + 3 * kHour;   // P4 and P5 start after
        GuideReadError error = GuideReadError::NotAGuide;
        QVERIFY(importGuide(*store, "g", kOneChannel,
                            guideXml({{"a.x", {"Alpha"}}}, dayOf("a.x", "P")), &error, limits));
        QCOMPARE(error, GuideReadError::None);
        QCOMPARE(titlesOf(*store, "1"), (QStringList{"P2", "P3"}));
    }

    // A pick is kept across refreshes and restarts; the refresh after it brings the picked
    // channel's programmes.
    void chosenSurvivesRefresh() {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        const QByteArray xml = guideXml({{"a.x", {"Alpha"}}, {"b.x", {"Beta"}}},
                                        dayOf("a.x", "A") + dayOf("b.x", "B"));
        QVERIFY(importGuide(*store, "g", kOneChannel, xml));
        QCOMPARE(titlesOf(*store, "1").value(0), QStringLiteral("A1"));
        store->setChosenChannel("1", "b.x");
        QCOMPARE(store->mappedChannel("1"),
                 std::make_pair(QStringLiteral("b.x"), GuideMatchPass::Chosen));
        QCOMPARE(store->coverage().byChoice, 1);
        QVERIFY(importGuide(*store, "g", kOneChannel, xml));
        QCOMPARE(titlesOf(*store, "1").value(0), QStringLiteral("B1"));
        store.reset();
        store = openStore(dir.path());
        QCOMPARE(store->chosenChannels(), (QHash<QString, QString>{{"1", "b.x"}}));
        QCOMPARE(store->mappedChannel("1").second, GuideMatchPass::Chosen);
        QVERIFY(importGuide(*store, "g", kOneChannel, xml));
        QCOMPARE(titlesOf(*store, "1").value(0), QStringLiteral("B1"));
        store->setChosenChannel("1", QString());
        QCOMPARE(store->mappedChannel("1"),
                 std::make_pair(QStringLiteral("a.x"), GuideMatchPass::Id));
        QCOMPARE(titlesOf(*store, "1").value(0), QStringLiteral("A1"));
    }

    void searchGuideChannels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("by name, case folded") << "sport" << 10 << QStringList{"s1.x", "s2.x"};
        QTest::newRow("by id") << "NEWS.X" << 10 << QStringList{"news.x"};
        QTest::newRow("second display-name") << "kanal" << 10 << QStringList{"news.x"};
        QTest::newRow("limit") << "sport" << 1 << QStringList{"s1.x"};
        QTest::newRow("everything") << "" << 10 << QStringList{"news.x", "s1.x", "s2.x", "o.y"};
        QTest::newRow("nothing") << "cinema" << 10 << QStringList{};
    }
    void searchGuideChannels() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QStringList, ids);
        auto store = GuideStore::openInMemory();
        QVERIFY(importGuide(*store, "g", kOneChannel,
                            guideXml({{"news.x", {"News", "Kanal Nachrichten"}},
                                      {"s1.x", {"Sport One"}},
                                      {"s2.x", {"SPORT Two"}}},
                                     {})));
        QVERIFY(importGuide(*store, "h", kOneChannel,
                            guideXml({{"o.y", {"Other"}}, {"s1.x", {"Sport One"}}}, {})));
        QStringList found;
        for (const XmltvChannel& channel : store->searchGuideChannels(text, limit))
            found.append(channel.id);
        QCOMPARE(found, ids);
    }

    // Each source is replaced on its own; a removed source takes its programmes with it.
    void sourcesReplacedOnTheirOwn() {
        auto store = GuideStore::openInMemory();
        const QList<GuidePlaylistChannel> channels{{"1", "a.x", "", "Alpha", 0},
                                                   {"2", "b.x", "", "Beta", 0}};
        QVERIFY(importGuide(*store, "first", channels,
                            guideXml({{"a.x", {"Alpha"}}}, dayOf("a.x", "A"))));
        QVERIFY(importGuide(*store, "second", channels,
                            guideXml({{"b.x", {"Beta"}}}, dayOf("b.x", "B"))));
        QCOMPARE(store->coverage().byId, 2);
        QVERIFY(importGuide(*store, "first", channels,
                            guideXml({{"a.x", {"Alpha"}}}, dayOf("a.x", "New"))));
        QCOMPARE(titlesOf(*store, "1").value(0), QStringLiteral("New1"));
        QCOMPARE(titlesOf(*store, "2").value(0), QStringLiteral("B1"));
        QCOMPARE(rowsIn(store->filePath(), "programmes"), 10);
        store->removeSource("first");
        QVERIFY(titlesOf(*store, "1").isEmpty());
        QCOMPARE(store->mappedChannel("1").second, GuideMatchPass::None);
        QCOMPARE(titlesOf(*store, "2").value(0), QStringLiteral("B1"));
        QCOMPARE(rowsIn(store->filePath(), "programmes"), 5);
        QVERIFY(!store->sourceState("first"));
    }

    // The program killed while a new guide is half stored: the next start shows the old one
    // and nothing of the new one is left behind.
    void killedImportKeepsOldGuide() {
        QTemporaryDir dir;
        {
            auto store = openStore(dir.path());
            QVERIFY(importGuide(*store, "g", kOneChannel,
                                guideXml({{"a.x", {"A"}}}, dayOf("a.x", "Old"))));
        }
        QProcess child;
        child.start(QStringLiteral(GUIDE_WRITER_BINARY), {dir.path(), "g"});
        QVERIFY(child.waitForStarted());
        qint64 kept = 0;
        while (kept < 60000 && child.waitForReadyRead(20000)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("kept "))
                    kept = line.mid(5).toLongLong();
            }
        }
        QVERIFY2(kept >= 60000, child.readAllStandardError().constData());
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        const QString file = dir.path() + "/guide-7.db";
        const qint64 rowsLeft = rowsIn(file, "programmes");
        QVERIFY2(rowsLeft > 60000,
                 qPrintable(QString::number(rowsLeft))); // the new rows reached the file
        auto store = openStore(dir.path());
        QVERIFY(store);
        QCOMPARE(titlesOf(*store, "1"), (QStringList{"Old1", "Old2", "Old3", "Old4", "Old5"}));
        QCOMPARE(rowsIn(file, "programmes"), 5);
        QCOMPARE(store->sourceState("g")->programmes, 5);
    }

    // A disk that fills while a guide is stored keeps the old guide and says why.
    void diskFullKeepsOldGuide() {
        test_support::SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.whyNot()));
        auto store = openStore(disk.path());
        QVERIFY(store);
        QVERIFY(
            importGuide(*store, "g", kOneChannel, guideXml({{"a.x", {"A"}}}, dayOf("a.x", "Old"))));
        QList<Programme> many;
        const QByteArray description(400, 'd');
        for (int i = 0; i < 20000; ++i)
            many.append({"a.x", T0 + i * 60, T0 + i * 60 + 60, "New", description});
        const QByteArray xml = guideXml({{"a.x", {"A"}}}, many);
        QVERIFY(disk.fill());
        bool finished = true;
        QString storeError;
        {
            GuideImport import(*store, "g", kOneChannel, {});
            for (qsizetype at = 0; at < xml.size(); at += 64 * 1024)
                import.feed(xml.mid(at, 64 * 1024));
            finished = import.finish();
            storeError = import.storeError();
            QCOMPARE(import.error(), GuideReadError::None); // the guide itself was fine
        }
        QVERIFY(!finished);
        QCOMPARE(storeError, QStringLiteral("database or disk is full"));
        QCOMPARE(titlesOf(*store, "1"), (QStringList{"Old1", "Old2", "Old3", "Old4", "Old5"}));
        disk.free();
        store.reset();
        store = openStore(disk.path());
        QCOMPARE(titlesOf(*store, "1").size(), 5);
        QCOMPARE(rowsIn(store->filePath(), "programmes"), 5);
    }

    // A guide is read on while the store is busy with another writer (here another
    // connection's transaction): the programmes wait for the store, the download does not.
    void readingGoesOnWhileTheStoreIsBusy() {
        QTemporaryDir dir;
        auto store = openStore(dir.path());
        QVERIFY(store);
        const QByteArray xml = guideXml({{"a.x", {"A"}}}, dayOf("a.x", "New"));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open_v2(store->filePath().toUtf8().constData(), &other,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        GuideImport import(*store, "g", kOneChannel, {});
        const bool fed = import.feed(xml);
        const qint64 read = import.programmesRead();
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        QVERIFY(fed);
        QCOMPARE(read, 5);
        QVERIFY(import.finish());
        QCOMPARE(import.programmesKept(), 5);
        QCOMPARE(titlesOf(*store, "1"), (QStringList{"New1", "New2", "New3", "New4", "New5"}));
    }

    // Real guides go into the store whole when the playlist has each of their channels (here
    // by the id without its feed suffix, as iptv-org playlists name them).
    void realGuidesStored_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("programmes");
        QTest::newRow("feed suffixes")
            << "iptv-org-epg-output_lt_guide.xml.gz" << 48 << qint64(2510);
        QTest::newRow("mixed offsets") << "thai_small_guide.xml.gz" << 142 << qint64(4056);
        QTest::newRow("BOM, gzip") << "webgrabplus_es_guide.xml.gz" << 130 << qint64(24418);
        QTest::newRow("BOM, xz") << "webgrabplus_es_guide.xml.xz" << 130 << qint64(24418);
    }
    void realGuidesStored() {
        QFETCH(QString, file);
        QFETCH(int, channels);
        QFETCH(qint64, programmes);
        const QString path = corpusFile(file);
        if (path.isEmpty())
            QSKIP("the shared guide corpus is not beside the repository");
        QList<GuidePlaylistChannel> playlist;
        XmltvReader channelReader(
            {},
            [&](XmltvChannel&& c) {
                const QString key = QString::number(playlist.size() + 1);
                playlist.append({key, c.id.section(QLatin1Char('@'), 0, 0), "", "", 0});
            },
            [](const QString&) { return false; }, [](XmltvProgramme&&) {});
        QVERIFY(feedFile(path, [&](const QByteArray& piece) { return channelReader.feed(piece); }));
        QVERIFY(channelReader.finish());
        QCOMPARE(playlist.size(), channels);

        auto store = GuideStore::openInMemory();
        {
            GuideImport import(*store, "g", playlist, {});
            QVERIFY(feedFile(path, [&](const QByteArray& piece) { return import.feed(piece); }));
            QVERIFY(import.finish());
            QCOMPARE(import.guideChannels(), channels);
            QCOMPARE(import.programmesRead(), programmes);
            QCOMPARE(import.programmesKept(), programmes);
            QCOMPARE(import.coverage().byId, channels);
        }
        QCOMPARE(rowsIn(store->filePath(), "programmes"), programmes);
        QCOMPARE(store->sourceState("g")->programmes, programmes);
        // Every channel's programmes come back, by start.
        qint64 read = 0;
        for (const GuidePlaylistChannel& channel : playlist) {
            const auto page =
                store->programmes(channel.key, 0, std::numeric_limits<qint64>::max(), 100000);
            for (qsizetype i = 1; i < page.size(); ++i)
                QVERIFY(page[i - 1]->startTime < page[i]->startTime);
            read += page.size();
        }
        QCOMPARE(read, programmes);
    }

    // The screens read while a worker stores a guide: they see the old guide or the new one,
    // never a part.
    void readsWhileAWorkerImports() {
        auto store = GuideStore::openInMemory();
        QVERIFY(
            importGuide(*store, "g", kOneChannel, guideXml({{"a.x", {"A"}}}, dayOf("a.x", "Old"))));
        QList<Programme> many;
        for (int i = 0; i < 50000; ++i)
            many.append(
                {"a.x", T0 - 30 * 24 * kHour + i * 60, T0 - 30 * 24 * kHour + i * 60 + 60, "New"});
        many += dayOf("a.x", "New");
        const QByteArray xml = guideXml({{"a.x", {"A"}}}, many);
        std::atomic<bool> done = false;
        std::thread worker([&] {
            GuideImport import(*store, "g", kOneChannel, {});
            for (qsizetype at = 0; at < xml.size(); at += 16 * 1024)
                import.feed(xml.mid(at, 16 * 1024));
            QVERIFY(import.finish());
            done = true;
        });
        QSet<QStringList> seen;
        while (!done) {
            seen.insert(titlesOf(*store, "1"));
            store->nowAndNext({"1"}, T0);
        }
        worker.join();
        seen.insert(titlesOf(*store, "1"));
        const QStringList old{"Old1", "Old2", "Old3", "Old4", "Old5"};
        for (const QStringList& s : seen)
            QVERIFY2(s == old || s.value(0) == QStringLiteral("New"), qPrintable(s.join(',')));
        QCOMPARE(titlesOf(*store, "1").value(0), QStringLiteral("New"));
    }
};

QTEST_GUILESS_MAIN(TestGuideStore)
#include "tst_guide_store.moc"

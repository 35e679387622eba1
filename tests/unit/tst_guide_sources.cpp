#include "blocs/guide/guide_sources.h"
#include "shared/playlist_session.h"

#include <QTemporaryDir>
#include <QtTest>

// What the screens show of a guide source and what the guide store keeps of it: never a
// password; what the user types or picks becomes an address or a file, or nothing.
class TestGuideSources : public QObject {
    Q_OBJECT

private slots:
    void labelsAndIds_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("id");
        QTest::newRow("plain address") << "http://epg.example/guide.xml.gz"
                                       << "epg.example/guide.xml.gz"
                                       << "http://epg.example/guide.xml.gz";
        QTest::newRow("port and query") << "https://epg.example:8443/g.php?country=uk"
                                        << "epg.example:8443/g.php"
                                        << "https://epg.example:8443/g.php?country=uk";
        QTest::newRow("panel guide")
            << "http://panel.example:8080/xmltv.php?username=al&password=s3cr3t"
            << "panel.example:8080/xmltv.php"
            << "http://panel.example:8080/xmltv.php?username=al";
        QTest::newRow("password named in capitals")
            << "http://panel.example/xmltv.php?PASSWORD=s3cr3t&username=al"
            << "panel.example/xmltv.php"
            << "http://panel.example/xmltv.php?username=al";
        QTest::newRow("user and password before the host")
            << "http://al:s3cr3t@epg.example/guide.xml"
            << "epg.example/guide.xml"
            << "http://al@epg.example/guide.xml";
    }
    void labelsAndIds() {
        QFETCH(QString, address);
        QFETCH(QString, label);
        QFETCH(QString, id);
        const QList<GuideSource> sources = guide_sources::playlistSources({address}, {});
        QCOMPARE(sources.size(), 1);
        QCOMPARE(sources.first().label, label);
        QCOMPARE(guide_sources::idOf(sources.first()), id);
        QVERIFY(!sources.first().label.contains("s3cr3t"));
        QVERIFY(!guide_sources::idOf(sources.first()).contains("s3cr3t"));
    }

    // Only web addresses with a host are a playlist's sources; switched-off ids stay off.
    void playlistSourcesKeepWebAddresses() {
        const QStringList addresses{"http://a.example/1.xml", "file:///etc/passwd", "ftp://b/x",
                                    "not an address", "https://c.example/3.xml"};
        const QList<GuideSource> sources =
            guide_sources::playlistSources(addresses, {"https://c.example/3.xml"});
        QCOMPARE(sources.size(), 2);
        QCOMPARE(sources[0].address, QString("http://a.example/1.xml"));
        QVERIFY(sources[0].enabled);
        QCOMPARE(sources[1].address, QString("https://c.example/3.xml"));
        QVERIFY(!sources[1].enabled);
    }

    void panelGuideAddress() {
        PlaylistSession session;
        session.isM3uPlaylist = false;
        session.xtreamServer = "http://panel.example:8080";
        session.xtreamUsername = "al";
        session.xtreamPassword = "pa%2Bss";
        QCOMPARE(guide_sources::panelGuideAddress(session),
                 QString("http://panel.example:8080/xmltv.php?username=al&password=pa%2Bss"));
        session.isM3uPlaylist = true;
        QCOMPARE(guide_sources::panelGuideAddress(session), QString());
    }

    // What the user adds: a web address, an existing file (as a path or a file: URL); nothing
    // else.
    void userSource_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind"); // -1: refused
        QTest::newRow("web address")
            << " https://epg.example/guide.xml " << int(GuideSource::Kind::UserAddress);
        QTest::newRow("existing file") << QString("@FILE@") << int(GuideSource::Kind::UserFile);
        QTest::newRow("existing file as URL")
            << QString("@URL@") << int(GuideSource::Kind::UserFile);
        QTest::newRow("missing file") << "/nonexistent/guide.xml" << -1;
        QTest::newRow("relative path") << "guide.xml" << -1;
        QTest::newRow("other scheme") << "ftp://epg.example/guide.xml" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void userSource() {
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("guide.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<tv/>");
        file.close();
        typed.replace("@FILE@", path).replace("@URL@", QUrl::fromLocalFile(path).toString());
        const GuideSource source = guide_sources::userSource(typed);
        if (kind < 0) {
            QVERIFY(source.address.isEmpty());
            return;
        }
        QCOMPARE(int(source.kind), kind);
        QVERIFY(!source.label.isEmpty());
        if (source.kind == GuideSource::Kind::UserFile)
            QCOMPARE(source.address, path);
        else
            QCOMPARE(source.address, typed.trimmed());
    }

    // The user's sources read back as stored, switches included; a damaged value reads empty.
    void userSourcesRoundTrip() {
        QList<GuideSource> sources;
        sources << guide_sources::userSource("http://a.example/g.xml");
        sources.last().enabled = false;
        GuideSource file;
        file.kind = GuideSource::Kind::UserFile;
        file.address = "/data/guide.xml.xz";
        file.label = guide_sources::labelOf(file.kind, file.address);
        sources << file;
        const QString stored = guide_sources::storedUserSources(sources);
        QCOMPARE(guide_sources::userSourcesFrom(stored), sources);
        QVERIFY(guide_sources::userSourcesFrom("{not json").isEmpty());
        QCOMPARE(guide_sources::idsFrom(guide_sources::storedIds({"a,b", "c"})),
                 QStringList({"a,b", "c"}));
    }
};

QTEST_GUILESS_MAIN(TestGuideSources)
#include "tst_guide_sources.moc"

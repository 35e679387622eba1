#include "models/guide_channel_matcher.h"

#include <QtTest>

namespace {

// A guide channel per entry: "id=name|name".
GuideChannelMatcher matcherOf(const QStringList& guideChannels) {
    GuideChannelMatcher matcher;
    for (const QString& entry : guideChannels) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QString id = eq < 0 ? entry : entry.left(eq);
        const QStringList names =
            eq < 0 ? QStringList() : entry.mid(eq + 1).split(QLatin1Char('|'));
        matcher.addGuideChannel(id, names);
    }
    return matcher;
}

} // namespace

class TestGuideChannelMatcher : public QObject {
    Q_OBJECT

private slots:
    void match_data() {
        QTest::addColumn<QStringList>("guide");
        QTest::addColumn<QString>("epgId");
        QTest::addColumn<QString>("tvgName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<int>("expectedPass");
        const int none = int(GuideMatchPass::None), id = int(GuideMatchPass::Id),
                  name = int(GuideMatchPass::Name), loose = int(GuideMatchPass::LooseName);
        const QStringList bbc{"BBCOne.uk=BBC One", "BBCTwo.uk=BBC Two|BBC 2"};
        auto row = [](const char* tag, const QStringList& guide, const char* epgId,
                      const char* tvgName, const char* title, const char* expected, int pass) {
            QTest::newRow(tag) << guide << QString::fromUtf8(epgId) << QString::fromUtf8(tvgName)
                               << QString::fromUtf8(title) << QString::fromUtf8(expected) << pass;
        };
        // Ids.
        row("id exactly", bbc, "BBCOne.uk", "", "Other", "BBCOne.uk", id);
        row("id in another case", bbc, "bbcone.UK", "", "Other", "BBCOne.uk", id);
        row("id with a feed suffix", bbc, "BBCOne.uk@SD", "", "Other", "BBCOne.uk", id);
        row("guide id with a feed suffix", {"BBCOne.uk@HD=Eins"}, "bbcone.uk", "", "Other",
            "BBCOne.uk@HD", id);
        row("exact id before a case twin", {"abc.us=First", "ABC.us=Second"}, "ABC.us", "", "",
            "ABC.us", id);
        row("case twin: first declared", {"abc.us=First", "ABC.us=Second"}, "Abc.US", "", "",
            "abc.us", id);
        row("id wins over a name", bbc, "BBCTwo.uk", "BBC One", "BBC One", "BBCTwo.uk", id);
        row("an id that matches nothing falls to the name", bbc, "nope.uk", "", "BBC Two",
            "BBCTwo.uk", name);
        row("empty id never matches an empty guide id", {"=Nameless"}, "", "", "Other", "", none);
        row("id of only a feed suffix", {"@HD=Feed"}, "@HD", "", "Other", "@HD", id);
        row("a feed suffix alone matches no other", {"@HD=Feed"}, "@SD", "", "Other", "", none);
        // Names.
        row("tvg-name", bbc, "", "BBC Two", "Something else", "BBCTwo.uk", name);
        row("second display-name", bbc, "", "", "BBC 2", "BBCTwo.uk", name);
        row("title when tvg-name is empty", bbc, "", "", "BBC One", "BBCOne.uk", name);
        row("tvg-name is used, not the title", bbc, "", "Unknown name", "BBC One", "", none);
        row("blanks and case", bbc, "", "  bbc   ONE ", "", "BBCOne.uk", name);
        row("case folding beyond ASCII", {"ard.de=ÄRZTE TV"}, "", "", "ärzte tv", "ard.de", name);
        row("name collision: first declared", {"one.a=News 24", "two.b=News 24"}, "", "", "News 24",
            "one.a", name);
        // Looser names.
        row("quality tag", bbc, "", "", "BBC One HD", "BBCOne.uk", loose);
        row("several tags", bbc, "", "", "BBC One FHD HEVC", "BBCOne.uk", loose);
        row("UHD and 4K", {"sky.uk=Sky Cinema"}, "", "", "Sky Cinema UHD 4K", "sky.uk", loose);
        row("SD and H265", {"sky.uk=Sky Cinema"}, "", "", "Sky Cinema SD H265", "sky.uk", loose);
        row("resolution in brackets", bbc, "", "", "BBC One (720p)", "BBCOne.uk", loose);
        row("backup", bbc, "", "", "BBC One (backup)", "BBCOne.uk", loose);
        row("leading [UK]", bbc, "", "", "[UK] BBC One", "BBCOne.uk", loose);
        row("leading |UK|", bbc, "", "", "|UK| BBC One HD", "BBCOne.uk", loose);
        row("leading UK:", bbc, "", "", "UK: BBC One", "BBCOne.uk", loose);
        row("leading DE|", {"zdf.de=ZDF"}, "", "", "DE| ZDF HD", "zdf.de", loose);
        row("a word before a colon is no tag", {"k.x=Kids"}, "", "", "Disney: Kids", "", none);
        row("punctuation", {"e.de=E! Entertainment"}, "", "", "E Entertainment", "e.de", loose);
        row("diacritics", {"tf.fr=TF1 Séries Films"}, "", "", "TF1 Series Films", "tf.fr", loose);
        row("diacritics and a tag in the playlist name", {"cn.es=Canal Sur"}, "", "",
            "Cánal Súr HD", "cn.es", loose);
        row("a word that only contains HD stays", {"hdn.us=HDNet"}, "", "", "HDNet Movies", "",
            none);
        row("tags removed on the guide side too", {"bbc.uk=BBC One HD"}, "", "", "BBC One",
            "bbc.uk", loose);
        row("loose collision: first declared", {"a.x=Rai 1 HD", "b.x=RAI-1"}, "", "", "Rai 1",
            "a.x", loose);
        row("only tags is no name", {"hd.x=HD"}, "", "", "HD", "hd.x", name);
        row("only tags never matches loosely", {"hd.x=HD"}, "", "", "4K", "", none);
        row("nothing alike", bbc, "", "", "CNN", "", none);
    }
    void match() {
        QFETCH(QStringList, guide);
        QFETCH(QString, epgId);
        QFETCH(QString, tvgName);
        QFETCH(QString, title);
        QFETCH(QString, expectedId);
        QFETCH(int, expectedPass);
        const GuideChannelMatcher matcher = matcherOf(guide);
        const auto [found, pass] =
            matcher.match(GuidePlaylistChannel{QStringLiteral("k"), epgId, tvgName, title, 0});
        QCOMPARE(found, expectedId);
        QCOMPARE(int(pass), expectedPass);
    }

    void looseName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("loose");
        QTest::newRow("tags and brackets") << "[DE] Das Erste HD (1080p)"
                                           << "daserste";
        QTest::newRow("compatibility forms") << "Ｃａｎａｌ＋ Ｓｐｏｒｔ"
                                             << "canalsport";
        QTest::newRow("digits kept") << "Eurosport 2 HD"
                                     << "eurosport2";
        QTest::newRow("other scripts kept") << "Россия 1 HD"
                                            << "россия1";
        QTest::newRow("a tag later in the name stays") << "BBC [UK] One"
                                                       << "bbcukone";
    }
    void looseName() {
        QFETCH(QString, name);
        QFETCH(QString, loose);
        QCOMPARE(GuideChannelMatcher::looseName(name), loose);
    }

    // The user's pick wins over every pass and is kept for the channel it was made for only.
    void chosenWins() {
        GuideChannelMatcher matcher = matcherOf({"BBCOne.uk=BBC One", "other.uk=Other"});
        matcher.setChosen({{QStringLiteral("k1"), QStringLiteral("other.uk")}});
        const GuidePlaylistChannel picked{"k1", "BBCOne.uk", "", "BBC One", 0};
        QCOMPARE(matcher.match(picked),
                 std::make_pair(QStringLiteral("other.uk"), GuideMatchPass::Chosen));
        const GuidePlaylistChannel notPicked{"k2", "BBCOne.uk", "", "BBC One", 0};
        QCOMPARE(matcher.match(notPicked),
                 std::make_pair(QStringLiteral("BBCOne.uk"), GuideMatchPass::Id));
        matcher.setChosen({{QStringLiteral("k1"), QString()}});
        QCOMPARE(matcher.match(picked).second, GuideMatchPass::Id);
    }
};

QTEST_GUILESS_MAIN(TestGuideChannelMatcher)
#include "tst_guide_channel_matcher.moc"

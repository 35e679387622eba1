/*
 * Checks that a text scrambled by the encoder comes back as the same JSON, that damaged texts give
 * no document, and that unusable settings fall back to the defaults. A scrambled text is the
 * Base64 of the payload, cut at a split point, with filler put in the cut and two marker
 * characters at the end. The helpers build such texts by hand, so encoding and decoding are each
 * checked against an independent layout and not only against each other. Slots run in declaration
 * order, and the last one changes the program-wide settings that a default-built encoder takes.
 */
#include "repositories/data_encode_repository.h"
#include "shared/app_settings.h"
#include "shared/config_file.h"

#include <QJsonDocument>
#include <QSet>
#include <QtTest>

using Values = QHash<QString, QString>;

namespace {

// The JSON a scrambled text carries, as Qt reads it, for comparing with the original text.
QJsonDocument decodedJson(const DataEncodeRepository& encoder, const QString& scrambled) {
    // The document stays in a local because the root element refers to memory that the document
    // owns.
    const JsonDocument doc = encoder.customDecode(scrambled);
    // A refused text becomes a null QJsonDocument, which differs from the parsed form of a valid
    // payload.
    if (!doc.isValid())
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(simdjson::minify(doc.root())));
}

QString base64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

// A scrambled text built by hand: split point p, the given filler, then the two markers.
QString compose(const ScramblerSettings& s, const QString& b, int p, const QString& filler) {
    // The first marker is the alphabet character at p plus the marker offset, the second the one
    // at the filler's length. With 12 Base64 characters, p = 4 and filler "abc", the result is 4 +
    // 3 + 8 + 2 = 17 characters, and the last one is alphabet[3]. Both indexes must lie inside the
    // alphabet. A p beyond the end of b puts all of b before the filler.
    return b.left(p) + filler + b.mid(p) + s.alphabet[p + s.markerOffset] +
           s.alphabet[filler.size()];
}

// One payload with a nested object, a null, numbers and an array, long enough to be cut at the
// split points used below.
const QByteArray kAnswer =
    "{\"device_key\":\"123456\",\"mac_address\":\"02:1a:2b:3c:4d:5e\",\"windows\":{\"version\":"
    "\"0.1.0\"},\"tmdbKey\":null,\"parent_synced\":1,\"urls\":[{\"id\":\"0\",\"name\":\"Demo\","
    "\"url\":\"http://127.0.0.1:8470/get.php?username=demo&password=demo\",\"is_protected\":0}]}";

} // namespace

// Each case builds its own encoder, so a forced draw or changed settings in one case do not carry
// over to another.
class TestDataEncodeRepository : public QObject {
    Q_OBJECT

private slots:
    // Every payload the program sends, and the registration answer it reads back.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("authenticate")
            << QByteArray("{\"app_device_id\":\"ZGV2aWNlLTQy\",\"app_type\":\"Windows\","
                          "\"version\":\"0.1.0\"}");
        QTest::newRow("parent-control/update")
            << QByteArray("{\"mac_address\":\"02:1a:2b:3c:4d:5e\",\"parent_control\":\"0000\","
                          "\"app_type\":\"Windows\",\"version\":\"0.1.0\"}");
        QTest::newRow("playlists/delete")
            << QByteArray("{\"app_device_id\":\"ZGV2aWNlLTQy\",\"app_type\":\"Windows\","
                          "\"version\":\"0.1.0\",\"mac_address\":\"02:1a:2b:3c:4d:5e\","
                          "\"playlist_id\":\"17\"}");
        QTest::newRow("playlists, non-ASCII name and URL")
            << QStringLiteral("{\"app_device_id\":\"ZGV2aWNlLTQy\",\"playlist_id\":\"\","
                              "\"playlist_name\":\"Фильмы & Séries 🎬 \\\"quoted\\\"\","
                              "\"playlist_url\":\"http://панель.example/get.php?username=ä&"
                              "password=p+w/=\",\"playlist_type\":\"general\",\"app_type\":"
                              "\"Windows\",\"version\":\"0.1.0\",\"mac_address\":\"\"}")
                   .toUtf8();
        QTest::newRow("registration answer") << kAnswer;
    }
    void roundTrip() {
        QFETCH(QByteArray, json);
        DataEncodeRepository encoder;
        // The result is empty when the text cannot be scrambled, so it is checked before it is
        // dereferenced.
        const auto scrambled = encoder.customEncode(QString::fromUtf8(json));
        QVERIFY(scrambled);
        for (const QChar c : *scrambled)
            QVERIFY2(c.unicode() < 0x80, "a scrambled text is ASCII");
        // Comparing parsed documents ignores spacing and key order, which the trip through the
        // other parser may change.
        QCOMPARE(decodedJson(encoder, *scrambled), QJsonDocument::fromJson(json));
        // Without this check, a typing error in a row's JSON would make both sides null and the
        // comparison above would pass.
        QVERIFY(!QJsonDocument::fromJson(json).isNull());
    }

    void scramblingTwiceDiffersAndBothUnscramble() {
        DataEncodeRepository encoder;
        const QString payload = QString::fromUtf8(kAnswer);
        QSet<QString> texts;
        // Split point, filler length and filler are drawn anew for each call, so eight equal texts
        // are practically impossible. Two equal ones could still occur, which is why the check
        // below asks for more than one distinct text and not for eight.
        for (int i = 0; i < 8; ++i) {
            const auto scrambled = encoder.customEncode(payload);
            QVERIFY(scrambled);
            QCOMPARE(decodedJson(encoder, *scrambled), QJsonDocument::fromJson(kAnswer));
            texts.insert(*scrambled);
        }
        QVERIFY(texts.size() > 1);
    }

    // Forced draws: the smallest split point with no filler, the largest with the longest.
    void forcedDrawsGiveTheExpectedLayout_data() {
        QTest::addColumn<bool>("highest");
        QTest::newRow("n at its minimum, filler length 0") << false;
        QTest::newRow("n at its maximum, filler length 61") << true;
    }
    void forcedDrawsGiveTheExpectedLayout() {
        QFETCH(bool, highest);
        DataEncodeRepository encoder;
        // The replaced draw returns one end of whatever range it is asked for, which makes the
        // output predictable. The same function picks the filler's characters, so the highest draw
        // also makes each of them the last one in the alphabet.
        encoder.setDraw([highest](int low, int high) { return highest ? high : low; });
        const ScramblerSettings& s = encoder.settings();
        const QString payload = QString::fromUtf8(kAnswer);
        const QString b = base64(kAnswer);
        const auto scrambled = encoder.customEncode(payload);
        QVERIFY(scrambled);

        // The drawn n is not the split point itself: the split offset is added to it.
        const int p = (highest ? s.nMax : s.nMin) + s.splitOffset;
        // 61 is the longest filler because its length is written as one index into a 62-character
        // alphabet, 0 to 61.
        const QString filler = highest ? QString(61, s.alphabet[61]) : QString();
        QCOMPARE(*scrambled, compose(s, b, p, filler));
        // The last character tells the filler length alone, without an offset: alphabet[0] for
        // none, alphabet[61] for the longest.
        QCOMPARE(scrambled->back(), s.alphabet[highest ? 61 : 0]);
        QCOMPARE(decodedJson(encoder, *scrambled), QJsonDocument::fromJson(kAnswer));
    }

    void tooShortToScramble() {
        DataEncodeRepository encoder;
        encoder.setDraw([](int, int high) { return high; });
        // The highest draw gives the largest split point, the hardest one for a short text to
        // satisfy.
        const int p = encoder.settings().nMax + encoder.settings().splitOffset;
        // Something must be left after the split point, or the text would not unscramble.
        for (int bytes = 0; bytes < 30; ++bytes) {
            // Base64 grows in steps of four: 0 bytes give 0 characters, 1 to 3 give 4, and 29 give
            // 40. The loop thus tries lengths from 0 to 40, and a length equal to p must be
            // refused as well.
            const QString text(bytes, QLatin1Char('x'));
            QCOMPARE(bool(encoder.customEncode(text)), base64(text.toUtf8()).size() > p);
        }
    }

    void tamperedTextsGiveNothing_data() {
        QTest::addColumn<QString>("text");
        // The texts are composed with the defaults, so the encoder that reads them must be using
        // the defaults too.
        const ScramblerSettings s = ScramblerSettings::defaults();
        const QString b = base64(kAnswer);
        const QString good = compose(s, b, 10, QStringLiteral("abc"));
        const QString tiny = base64("{\"a\":1}"); // 12 characters
        // A negative position counts from the end: -1 is the filler-length marker and -2 the
        // split-point marker.
        auto replaced = [](QString text, qsizetype at, QChar c) {
            text[at < 0 ? text.size() + at : at] = c;
            return text;
        };
        QTest::newRow("empty") << QString();
        QTest::newRow("one character") << QStringLiteral("A");
        // Both characters are valid markers, but no body is left in front of them.
        QTest::newRow("only the markers") << s.alphabet.mid(20, 2);
        QTest::newRow("last character outside the alphabet") << replaced(good, -1, u'+');
        QTest::newRow("last character not ASCII") << replaced(good, -1, u'é');
        QTest::newRow("marker outside the alphabet") << replaced(good, -2, u'/');
        QTest::newRow("marker not ASCII") << replaced(good, -2, QChar(0x4e2d));
        // The index equals the marker offset, so subtracting the offset leaves p = 0 and an empty
        // first piece.
        QTest::newRow("split point 0") << b + s.alphabet[s.markerOffset] + s.alphabet[0];
        // Index 0 lies below the marker offset, so the subtraction gives a negative p.
        QTest::newRow("split point negative") << b + s.alphabet[0] + s.alphabet[0];
        // p = 12 takes all 12 characters and leaves nothing for the second piece.
        QTest::newRow("split point at the end") << compose(s, tiny, 12, QString());
        QTest::newRow("split point past the end") << compose(s, tiny, 20, QString());
        // The body has 12 + 3 = 15 characters, but the last marker now claims a filler of 61.
        QTest::newRow("filler past the end")
            << replaced(compose(s, tiny, 4, QStringLiteral("abc")), -1, s.alphabet[61]);
        // With p = 4 the filler length is 12 - 4 = 8, so the filler ends exactly at the end of the
        // body and no second piece remains.
        QTest::newRow("filler covers the rest exactly")
            << tiny + s.alphabet[4 + s.markerOffset] + s.alphabet[tiny.size() - 4];
        // Position 2 lies before the split at 10. The filler takes positions 10 to 12, so position
        // 30 in the next row lies in the second piece. Both changes therefore hit the Base64 and
        // not the filler, which is thrown away.
        QTest::newRow("Base64 character replaced") << replaced(good, 2, u'*');
        QTest::newRow("non-ASCII inside the Base64") << replaced(good, 30, QChar(0x0410));
        // The layout and the Base64 of this row are correct; the text fails only because a JSON
        // string holds invalid UTF-8.
        QTest::newRow("bytes that are not UTF-8")
            << compose(s, base64("{\"name\":\"\xff\xfe\xfd\"}"), 8, QStringLiteral("xyz"));
        QTest::newRow("not JSON") << compose(s, base64("hello, this is not JSON at all"), 8,
                                             QString());
        // The first 40 bytes end inside the object, so the Base64 decodes but the JSON has no end.
        QTest::newRow("truncated JSON") << compose(s, base64(kAnswer.left(40)), 8, QString());
    }
    void tamperedTextsGiveNothing() {
        QFETCH(QString, text);
        const DataEncodeRepository encoder;
        QVERIFY(!encoder.customDecode(text).isValid());
    }

    void handBuiltTextsUnscramble() {
        // Proves that the tampered rows above fail for the reason their names give.
        const ScramblerSettings s = ScramblerSettings::defaults();
        const DataEncodeRepository encoder;
        const QString good = compose(s, base64(kAnswer), 10, QStringLiteral("abc"));
        QCOMPARE(decodedJson(encoder, good), QJsonDocument::fromJson(kAnswer));
        const QString tiny = compose(s, base64("{\"a\":1}"), 4, QStringLiteral("abc"));
        QCOMPARE(decodedJson(encoder, tiny), QJsonDocument::fromJson("{\"a\":1}"));
        const JsonDocument array =
            encoder.customDecode(compose(s, base64("[1,2,3,\"four\"]"), 7, QStringLiteral("Q")));
        // The top level may be an array as well as an object.
        QVERIFY(array.isArray());
    }

    void randomStringDrawsFromTheAlphabet() {
        DataEncodeRepository encoder;
        // A length of zero or less gives an empty string.
        QCOMPARE(encoder.randomString(0), QString());
        QCOMPARE(encoder.randomString(-3), QString());
        const QString text = encoder.randomString(500);
        QCOMPARE(text.size(), 500);
        QSet<QChar> seen;
        for (const QChar c : text) {
            QVERIFY(encoder.settings().alphabet.contains(c));
            seen.insert(c);
        }
        // 500 draws from 62 characters should meet nearly all of them. The bound of 40 leaves wide
        // room for chance, yet catches a draw that is stuck in part of the range.
        QVERIFY(seen.size() > 40);
    }

    void otherSettingsRoundTrip() {
        ScramblerSettings s = ScramblerSettings::defaults();
        std::reverse(s.alphabet.begin(), s.alphabet.end());
        s.splitOffset = 0;
        // The largest marker index is nMax + splitOffset + markerOffset = 21 + 0 + 40 = 61, the
        // last one in the alphabet. With a split offset of 0, nMin must be at least 1 to keep the
        // first piece from being empty.
        s.markerOffset = 40;
        s.nMin = 1;
        s.nMax = 21;
        DataEncodeRepository encoder(s);
        QCOMPARE(encoder.settings(), s);
        for (int i = 0; i < 4; ++i) {
            const auto scrambled = encoder.customEncode(QString::fromUtf8(kAnswer));
            QVERIFY(scrambled);
            QCOMPARE(decodedJson(encoder, *scrambled), QJsonDocument::fromJson(kAnswer));
        }
        s.nMax = 22; // 22 + 0 + 40 reaches past the alphabet
        // Settings that fail their check are replaced as a whole, so the reversed alphabet is
        // dropped along with the numbers.
        QCOMPARE(DataEncodeRepository(s).settings(), ScramblerSettings::defaults());
    }

    void shippedSettingsAreTheDefaults() {
        QString error;
        // Reads the settings file the program ships with, so editing its scrambler values without
        // changing the built-in defaults fails here.
        const auto values = config_file::load(config_file::SETTINGS_PATH, &error);
        QVERIFY2(values, qPrintable(error));
        QStringList warnings;
        QCOMPARE(ScramblerSettings::fromValues(*values, &warnings), ScramblerSettings::defaults());
        QVERIFY(warnings.isEmpty());
        QVERIFY(ScramblerSettings::defaults().isValid());
    }

    void configuredSettings_data() {
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("alphabetKept");
        QTest::addColumn<bool>("numbersKept");
        const ScramblerSettings d = ScramblerSettings::defaults();
        QString reversed = d.alphabet;
        std::reverse(reversed.begin(), reversed.end());
        const QString digitsFirst =
            QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The largest marker index is 28 + 3 + 30 = 61, still inside the alphabet. n may start at
        // 0 because the split offset of 3 keeps the first piece filled.
        QTest::newRow("valid alphabet and numbers") << Values{{"SCRAMBLER_ALPHABET", digitsFirst},
                                                              {"SCRAMBLER_SPLIT_OFFSET", "3"},
                                                              {"SCRAMBLER_MARKER_OFFSET", "30"},
                                                              {"SCRAMBLER_N_MIN", "0"},
                                                              {"SCRAMBLER_N_MAX", "28"}}
                                                    << true << true;
        QTest::newRow("61 characters")
            << Values{{"SCRAMBLER_ALPHABET", reversed.left(61)}} << false << true;
        QTest::newRow("63 characters")
            << Values{{"SCRAMBLER_ALPHABET", reversed + QLatin1Char('A')}} << false << true;
        // The length is 62 again, so only the repetition can be what refuses it.
        QTest::newRow("repeated character")
            << Values{{"SCRAMBLER_ALPHABET", reversed.left(61) + reversed[0]}} << false << true;
        QTest::newRow("character outside [A-Za-z0-9]")
            << Values{{"SCRAMBLER_ALPHABET", reversed.left(61) + QLatin1Char('+')}} << false
            << true;
        QTest::newRow("non-ASCII letter")
            << Values{{"SCRAMBLER_ALPHABET", reversed.left(61) + QChar(0x00e9)}} << false << true;
        // 20 + 20 + 22 = 62, one past the last index.
        QTest::newRow("n + s + d reaches 62") << Values{{"SCRAMBLER_SPLIT_OFFSET", "20"},
                                                        {"SCRAMBLER_MARKER_OFFSET", "22"},
                                                        {"SCRAMBLER_N_MAX", "20"}}
                                              << true << false;
        QTest::newRow("range upside down")
            << Values{{"SCRAMBLER_N_MIN", "9"}, {"SCRAMBLER_N_MAX", "3"}} << true << false;
        // 0 + 0 puts the split point at 0.
        QTest::newRow("empty first piece possible")
            << Values{{"SCRAMBLER_SPLIT_OFFSET", "0"}, {"SCRAMBLER_N_MIN", "0"}} << true << false;
        QTest::newRow("negative offset")
            << Values{{"SCRAMBLER_MARKER_OFFSET", "-1"}} << true << false;
        QTest::newRow("not a number") << Values{{"SCRAMBLER_SPLIT_OFFSET", "six"}} << true << false;
    }
    void configuredSettings() {
        QFETCH(Values, values);
        QFETCH(bool, alphabetKept);
        QFETCH(bool, numbersKept);
        const ScramblerSettings d = ScramblerSettings::defaults();
        QStringList warnings;
        // The alphabet and the group of four numbers are judged apart: a bad alphabet leaves the
        // numbers alone, and one bad number drops all four.
        const ScramblerSettings s = ScramblerSettings::fromValues(values, &warnings);
        QVERIFY(s.isValid());
        QCOMPARE(s.alphabet,
                 alphabetKept ? values.value("SCRAMBLER_ALPHABET", d.alphabet) : d.alphabet);
        if (numbersKept) {
            QCOMPARE(
                s.splitOffset,
                values.value("SCRAMBLER_SPLIT_OFFSET", QString::number(d.splitOffset)).toInt());
            QCOMPARE(s.nMax, values.value("SCRAMBLER_N_MAX", QString::number(d.nMax)).toInt());
        } else {
            QCOMPARE(s.splitOffset, d.splitOffset);
            QCOMPARE(s.markerOffset, d.markerOffset);
            QCOMPARE(s.nMin, d.nMin);
            QCOMPARE(s.nMax, d.nMax);
        }
        // A warning is due exactly when something was replaced.
        QCOMPARE(warnings.isEmpty(), alphabetKept && numbersKept);
        // The configuration file's values reach the program's settings.
        config_file::apply(values);
        // This changes the program-wide settings and does not put them back, so a case that relies
        // on the defaults belongs before this one.
        QCOMPARE(appSettings().scrambler, s);
        QCOMPARE(DataEncodeRepository().settings(), s);
    }
};

// Runs with a core application object only, as nothing here needs a display.
QTEST_GUILESS_MAIN(TestDataEncodeRepository)
#include "tst_data_encode_repository.moc"

#include "platform/device_identity.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "support/test_support.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QtTest>

using test_support::await;
using test_support::TempDataDir;
using Adapters = QList<device_identity::Adapter>;
// Lets a whole adapter list be one table cell.
Q_DECLARE_METATYPE(Adapters)

// Receives the addresses the program asks the system to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot, because setUrlHandler finds it by the name "open" and calls it with the
    // QUrl.
    void open(const QUrl& url) { opened << url; }
};

class TestUtilRepository : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests; updateApp compares a message word for word and needs the
    // English text.
    void initTestCase() { test_support::installEnglishCatalogue(); }

    // The rows follow the layout of the Windows getmac command: a heading, a ruler, then one line
    // per adapter. Dashes become colons in the result, and input without a usable address gives an
    // empty string.
    void getmacOutput_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");
        const QString header =
            "\r\nPhysical Address    Transport Name\r\n"
            "=================== ==========================================================\r\n";
        QTest::newRow("two connected: the last wins")
            << header +
                   "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{6B1F0B7A-1111-2222-3333-444455556666}\r\n"
                   "A0-B1-C2-D3-E4-F5   \\Device\\Tcpip_{7C2F1C8B-1111-2222-3333-444455556666}\r\n"
            << "A0:B1:C2:D3:E4:F5";
        // The disconnected adapters come last, so taking the last address without the skip would
        // give 77:88:99:AA:BB:CC. The two spellings check that the match ignores case.
        QTest::newRow("disconnected adapter skipped, any case")
            << header +
                   "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{6B1F0B7A-1111-2222-3333-444455556666}\r\n"
                   "11-22-33-44-55-66   MEDIA Disconnected\r\n"
                   "77-88-99-AA-BB-CC   Media disconnected\r\n"
            << "00:1A:2B:3C:4D:5E";
        QTest::newRow("only disconnected") << header + "11-22-33-44-55-66   Media disconnected\r\n"
                                           << "";
        QTest::newRow("disabled adapter line") << "N/A                 Disabled\r\n"
                                               << "";
        QTest::newRow("empty output") << ""
                                      << "";
    }
    void getmacOutput() {
        QFETCH(QString, output);
        QFETCH(QString, expected);
        QCOMPARE(device_identity::parseGetmacOutput(output), expected);
    }

    // In each adapter the first flag means up and the second loopback. In the first row, 01 and 02
    // qualify, the loopback and the downed 03 drop out, and the last one left, 02, is returned in
    // upper case.
    void adapterListing_data() {
        QTest::addColumn<Adapters>("adapters");
        QTest::addColumn<QString>("expected");
        QTest::newRow("loopback and down skipped, last up wins")
            << Adapters{{"aa:bb:cc:dd:ee:01", true, false},
                        {"00:00:00:00:00:00", true, true},
                        {"aa:bb:cc:dd:ee:02", true, false},
                        {"aa:bb:cc:dd:ee:03", false, false}}
            << "AA:BB:CC:DD:EE:02";
        QTest::newRow("no hardware address") << Adapters{{"", true, false}} << "";
        QTest::newRow("all-zero address") << Adapters{{"00:00:00:00:00:00", true, false}} << "";
        // Eight pairs are refused as a whole, not cut down to the first six.
        QTest::newRow("not six pairs") << Adapters{{"00:11:22:33:44:55:66:77", true, false}} << "";
    }
    void adapterListing() {
        QFETCH(Adapters, adapters);
        QFETCH(QString, expected);
        QCOMPARE(device_identity::macFromAdapters(adapters), expected);
    }

    // The first lookup is saved under device-id, and later runs must use the saved value even if
    // the hardware changes. A second repository on the same storage stands for the next run;
    // lookups staying at 1 proves that it did not ask again.
    void deviceIdIsFixedAtTheFirstRun() {
        TempDataDir dir;
        auto storage = dir.openStorage();
        int lookups = 0;
        // The first function looks up the address and the second supplies the machine id if that
        // gives nothing. The counter is captured by reference, so both repositories add to the
        // same variable; "never-used" would show up in the checks if the fallback were taken.
        UtilRepository::IdentitySource source{[&lookups]() -> QCoro::Task<QString> {
                                                  ++lookups;
                                                  co_return QStringLiteral("0A:1B:2C:3D:4E:5F");
                                              },
                                              [] { return QStringLiteral("never-used"); }};
        UtilRepository first(*storage, source);
        QVERIFY(await(first.getDeviceId()));
        QCOMPARE(appGlobals().device.deviceId, QString("0A:1B:2C:3D:4E:5F"));
        QCOMPARE(storage->getCoreData("device-id"), QString("0A:1B:2C:3D:4E:5F"));

        // Cleared so that the second call has to fill it; otherwise the last check would pass on
        // the value left by the first.
        appGlobals().device.deviceId.clear();
        UtilRepository second(*storage, source);
        QVERIFY(await(second.getDeviceId()));
        QCOMPARE(lookups, 1);
        QCOMPARE(appGlobals().device.deviceId, QString("0A:1B:2C:3D:4E:5F"));
    }

    void deviceIdFallsBackToTheMachineId() {
        TempDataDir dir;
        auto storage = dir.openStorage();
        // An empty address makes getDeviceId take the second function, and that id is saved just
        // as an address would be.
        UtilRepository util(*storage, {[]() -> QCoro::Task<QString> { co_return QString(); },
                                       [] { return QStringLiteral("1234-ABCD"); }});
        QVERIFY(await(util.getDeviceId()));
        QCOMPARE(storage->getCoreData("device-id"), QString("1234-ABCD"));
        // The real machine identifier comes without braces.
        QVERIFY(!device_identity::machineId().contains('{'));
    }

    // 3725 is 1 × 3600 + 2 × 60 + 5, hence "01 : 02 : 05". The hours part is left out when it is
    // zero, so 59 gives "00 : 59", and 3600 is the first value with three parts.
    void timeFromSeconds_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3725") << qint64(3725) << "01 : 02 : 05";
        QTest::newRow("59") << qint64(59) << "00 : 59";
        QTest::newRow("0") << qint64(0) << "00 : 00";
        QTest::newRow("3600") << qint64(3600) << "01 : 00 : 00";
        QTest::newRow("86399") << qint64(86399) << "23 : 59 : 59";
    }
    void timeFromSeconds() {
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        QCOMPARE(UtilRepository::getTimeStrFromSeconds(seconds), expected);
    }

    // Six digits are red, green and blue with full alpha added; eight digits carry alpha in front,
    // so "801E90FF" keeps 0x80. The leading # is optional. Text that is empty, too long or not
    // hexadecimal gives the fallback 0xFF141414 instead of an error.
    void stringToColor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("argb");
        QTest::newRow("# and six digits") << "#1E90FF" << 0xFF1E90FFu;
        QTest::newRow("six digits") << "1e90ff" << 0xFF1E90FFu;
        QTest::newRow("eight digits keep alpha") << "801E90FF" << 0x801E90FFu;
        QTest::newRow("unreadable") << "zz" << 0xFF141414u;
        QTest::newRow("empty") << "" << 0xFF141414u;
        QTest::newRow("too long") << "#123456789" << 0xFF141414u;
    }
    void stringToColor() {
        QFETCH(QString, text);
        QFETCH(uint, argb);
        QCOMPARE(UtilRepository::stringToColor(text).rgba(), argb);
    }

    void checks_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("adult: XXX Movies") << "adult"
                                           << "XXX Movies" << true;
        QTest::newRow("adult: Adults only") << "adult"
                                            << "Adults only" << true;
        QTest::newRow("adult: PORN in caps") << "adult"
                                             << "Late PORN" << true;
        QTest::newRow("adult: Sport") << "adult"
                                      << "Sport" << false;
        QTest::newRow("url: bare word") << "url"
                                        << "example" << false;
        // A valid address needs both a scheme and a host; each of the next two rows lacks one of
        // them.
        QTest::newRow("url: scheme and host") << "url"
                                              << "http://panel.example:8080/get.php" << true;
        QTest::newRow("url: scheme without host") << "url"
                                                  << "mailto:someone" << false;
        QTest::newRow("url: host without scheme") << "url"
                                                  << "//panel.example/x" << false;
        // The extension is in upper case and followed by a query, so a case-sensitive test or one
        // on the end of the whole text would miss it.
        QTest::newRow("svg: upper case") << "svg"
                                         << "http://h/a/LOGO.SVG?x=1" << true;
        QTest::newRow("svg: png") << "svg"
                                  << "assets/images/logo.png" << false;
    }
    // A check name other than "adult" or "url" goes to isSvgFile, so a new kind of row needs its
    // own branch.
    void checks() {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        bool got = false;
        if (check == "adult")
            got = UtilRepository::isAdult(text);
        else if (check == "url")
            got = UtilRepository::isValidURL(text);
        else
            got = UtilRepository::isSvgFile(text);
        QCOMPARE(got, expected);
    }

    void smallHelpers() {
        // Lists are compared as sets: neither order nor the repeated "b" counts.
        QVERIFY(UtilRepository::isEqualLists({"a", "b", "b"}, {"b", "a"}));
        QVERIFY(!UtilRepository::isEqualLists({"a", "b"}, {"a"}));
        // The decoded bytes are read as UTF-8; "à" takes two of them.
        QCOMPARE(UtilRepository::decodeBase64("TmV3cyDDoCBsYSB1bmU="), QString("News à la une"));
        // Invalid input gives an empty string, not the part that could be decoded.
        QCOMPARE(UtilRepository::decodeBase64("not base64!"), QString());
        QVERIFY(UtilRepository::isFullScreen(QSizeF(1401, 801)));
        // A width of 1400 is just too small, and a height of 1000 does not make up for it.
        QVERIFY(!UtilRepository::isFullScreen(QSizeF(1400, 1000)));
        // One distance gives two shadows on opposite sides, at (4, 4) and (-4, -4). The first has
        // 38% alpha, 0.38 × 255 = 96.9, rounded to 97; the second uses the given colour unchanged.
        const auto shadows = UtilRepository::setBoxShadow(QColor(Qt::red), 4);
        QCOMPARE(shadows.size(), 2);
        QCOMPARE(shadows[0].offset, QPointF(4, 4));
        QCOMPARE(shadows[0].color.alpha(), qRound(0.38 * 255));
        QCOMPARE(shadows[1].offset, QPointF(-4, -4));
        QCOMPARE(shadows[1].color, QColor(Qt::red));
        QCOMPARE(shadows[1].blur, 4.0);
    }

    void timeFormats_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("withDate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("24-hour with date") << "24-hour" << true << "MMM dd . HH:mm";
        QTest::newRow("24-hour") << "24-hour" << false << "HH:mm";
        QTest::newRow("12-hour with date") << "12-hour" << true << "MMM dd . hh:mm a";
        QTest::newRow("12-hour") << "12-hour" << false << "hh:mm a";
        QTest::newRow("unset is 12-hour") << "" << false << "hh:mm a";
    }
    void timeFormats() {
        QFETCH(QString, stored);
        QFETCH(bool, withDate);
        QFETCH(QString, expected);
        TempDataDir dir;
        auto storage = dir.openStorage();
        // An empty cell writes nothing, so the last row tests an absent setting and not a stored
        // empty one.
        if (!stored.isEmpty())
            storage->saveCoreData("time-format", stored);
        UtilRepository util(*storage);
        QCOMPARE(util.getTimeFormat(withDate), expected);
    }

    void programTime() {
        TempDataDir dir;
        auto storage = dir.openStorage();
        UtilRepository util(*storage);
        // Pins the locale so that AM and PM texts can't vary with the machine. This is the
        // process-wide default and stays set for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1700000000);
        // The expected text comes from the same instant in local time, so the test holds in any
        // time zone. The pattern below then fixes the shape: two-digit hours and upper-case AM or
        // PM.
        QCOMPARE(util.getProgramTime("1700000000"), start.toString("hh:mm AP"));
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d (AM|PM)$")
                    .match(util.getProgramTime("1700000000"))
                    .hasMatch());
        // The same util object must follow the change, so the format has to be read from storage
        // on each call and not kept from construction.
        storage->saveCoreData("time-format", "24-hour");
        QCOMPARE(util.getProgramTime("1700000000"), start.toString("HH:mm"));
        QCOMPARE(UtilRepository::formatDateTime(start, "MMM dd . HH:mm"),
                 start.toString("MMM dd . HH:mm"));
        // Text that is not a plain number of seconds throws, and so does empty text; callers have
        // to be ready for it.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, util.getProgramTime("12:30"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, util.getProgramTime(""));
    }

    // Checks the order of precedence: a saved code wins, then DEFAULT_PIN from the configuration,
    // then the built-in default. Applying an empty configuration first makes sure that no earlier
    // override is in force.
    void lockCodeDefaultsToTheSetting() {
        config_file::apply({});
        TempDataDir dir;
        auto storage = dir.openStorage();
        UtilRepository util(*storage);
        QCOMPARE(util.getLockCode(), QString("6283"));
        // An empty saved code counts as unset here, although getCoreData itself returns a stored
        // empty value as it is.
        storage->saveCoreData("lock-code", "");
        QCOMPARE(util.getLockCode(), QString("6283"));
        storage->saveCoreData("lock-code", "1111");
        QCOMPARE(util.getLockCode(), QString("1111"));
        config_file::apply({{"DEFAULT_PIN", "0000"}});
        // The saved "1111" would win over the configured PIN, so it has to be emptied before
        // DEFAULT_PIN can show.
        storage->saveCoreData("lock-code", "");
        QCOMPARE(util.getLockCode(), QString("0000"));
        config_file::apply({});
    }

    void updateApp() {
        TempDataDir dir;
        auto storage = dir.openStorage();
        UtilRepository util(*storage);
        ScreenContext context{DialogService::instance()};
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        config_file::apply(
            {{"APP_VERSION", "2.0"}, {"STORE_URL", "https://store.example/velmora"}});

        appGlobals().device.latestVersion = "2.0";
        util.updateApp(context);
        QCOMPARE(DialogService::instance().toasts().size(), 1);
        const Toast toast = DialogService::instance().toasts().first();
        QCOMPARE(toast.text, QString("Curent version is already the latest version"));
        QCOMPARE(toast.bottomPadding, 50.0);
        QVERIFY(catcher.opened.isEmpty());

        appGlobals().device.latestVersion = "2.1";
        util.updateApp(context);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://store.example/velmora")});
        QDesktopServices::unsetUrlHandler("https");
        config_file::apply({});
    }
};

// Uses the main with a GUI application where Qt Gui is available, because QDesktopServices belongs
// to that module.
QTEST_MAIN(TestUtilRepository)
#include "tst_util_repository.moc"

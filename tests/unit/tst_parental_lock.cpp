#include "repositories/pin_code_checker.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "support/app_fixture.h"
#include "support/device_service_stub.h"
#include "views/settings/setting_lock_model.h"

#include <QtTest>

using test_support::await;

// The parental PIN change against a device service on 127.0.0.1, and what the PIN prompt
// accepts afterwards.
class TestParentalLock : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<test_support::DeviceServiceStub> m_service;
    std::unique_ptr<SettingLockModel> m_lock;
    std::unique_ptr<test_support::ToastLog> m_toasts;

    // Whether the PIN prompt would run its unlock step for that PIN.
    bool unlocks(const QString& pin) {
        bool unlocked = false;
        // The code is read through a callback, so the checker sees the PIN in force now, including
        // one that a change has just stored.
        PinCodeChecker checker([this] { return m_fx->util->getLockCode(); },
                               [&unlocked] { unlocked = true; });
        const bool right = checker.check(pin);
        // The unlock step runs after the current event.
        QCoreApplication::processEvents();
        // Both are needed: check() gives the verdict on the PIN, while the flag proves that the
        // unlock step really ran. The flag is a local captured by reference, so the step has to
        // run before this return.
        return right && unlocked;
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_fx = std::make_unique<test_support::AppFixture>();
        m_service = std::make_unique<test_support::DeviceServiceStub>();
        // The shipped settings: the default PIN is 6283.
        config_file::apply({});
        DeviceInfo& device = appGlobals().device;
        // The stub belongs to this test alone, so its address is written into the global device
        // data again each time.
        device.apiUrl = m_service->apiUrl();
        device.macAddress = "0a:1b:2c:3d:4e:5f";
        device.appType = "Windows";
        device.appVersion = "0.1.0";
        m_lock =
            std::make_unique<SettingLockModel>(*m_fx->util, *m_fx->playlistFlow, m_fx->context());
        m_toasts = std::make_unique<test_support::ToastLog>();
    }
    void cleanup() {
        // The model was built from objects inside the fixture, so it has to go before the fixture
        // does.
        m_lock.reset();
        m_fx.reset();
        m_service.reset();
    }

    // Each failed check marks its fields and gives its message; nothing is sent or stored.
    void checks_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("marks"); // current, new, confirmation
        QTest::addColumn<QString>("message");
        QTest::newRow("current empty") << ""
                                       << "1111"
                                       << "1111"
                                       << "100"
                                       << "current_password_is_required";
        QTest::newRow("current wrong") << "1234"
                                       << "1111"
                                       << "1111"
                                       << "100"
                                       << "current_password_does_not_match";
        QTest::newRow("new empty") << "6283"
                                   << ""
                                   << "1111"
                                   << "010"
                                   << "new_password_is_required";
        QTest::newRow("confirmation empty") << "6283"
                                            << "1111"
                                            << ""
                                            << "001"
                                            << "password_confirm_is_required";
        QTest::newRow("confirmation differs") << "6283"
                                              << "1111"
                                              << "1112"
                                              << "011"
                                              << "password_not_match";
        // Only digits make a PIN: anything else could not be typed into the field again.
        QTest::newRow("new with a letter") << "6283"
                                           << "12a4"
                                           << "12a4"
                                           << "010"
                                           << "new_password_is_required";
        QTest::newRow("new with five digits") << "6283"
                                              << "12345"
                                              << "12345"
                                              << "010"
                                              << "new_password_is_required";
        QTest::newRow("new with a control character") << "6283"
                                                      << "12\u00074"
                                                      << "12\u00074"
                                                      << "010"
                                                      << "new_password_is_required";
        QTest::newRow("first failure wins") << ""
                                            << ""
                                            << ""
                                            << "100"
                                            << "current_password_is_required";
    }
    void checks() {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QVERIFY(!await(m_lock->change(current, next, confirm)));
        const QString marks = QString("%1%2%3")
                                  .arg(int(m_lock->currentWrong()))
                                  .arg(int(m_lock->newWrong()))
                                  .arg(int(m_lock->confirmWrong()));
        QTEST(marks, "marks");
        QTRY_COMPARE(m_toasts->first(), AppLocalizations::text(qPrintable(message)));
        QCOMPARE(m_service->received.size(), 0);
        QCOMPARE(m_fx->storage->getCoreData("lock-code"), QString());
        // A later pass clears the marks.
        m_lock->validate("6283", "2", "2");
        QVERIFY(!m_lock->currentWrong() && !m_lock->newWrong() && !m_lock->confirmWrong());
    }

    // The new PIN is kept only when the service took the request; only the PIN in force
    // opens adult content afterwards.
    void change_data() {
        // 0 leaves the stub to answer normally; another value is the HTTP status it fails with.
        QTest::addColumn<int>("failStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted with JSON") << 0 << QByteArray() << true << true;
        // The body is not JSON and the change still counts as accepted, so success must not depend
        // on parsing the answer.
        QTest::newRow("accepted with a plain text") << 0 << QByteArray("OK") << true << true;
        QTest::newRow("refused") << 500 << QByteArray() << true << false;
        QTest::newRow("forbidden") << 403 << QByteArray() << true << false;
        QTest::newRow("unreachable") << 0 << QByteArray() << false << false;
    }
    void change() {
        QFETCH(int, failStatus);
        QFETCH(QByteArray, answer);
        QFETCH(bool, reachable);
        QFETCH(bool, accepted);
        m_service->failStatus = failStatus;
        m_service->pinAnswerBody = answer;
        if (!reachable)
            m_service.reset(); // nothing listens on its port any more
        // The spy is attached before the call so that a signal sent during change() is not missed.
        QSignalSpy finished(m_lock.get(), &SettingLockModel::finished);
        QCOMPARE(await(m_lock->change("6283", "4321", "4321")), accepted);
        // The signal comes exactly once for success, refusal and an unreachable service alike, so
        // a listener can rely on it to end its waiting state.
        QCOMPARE(finished.size(), 1);
        // The stub is null in the unreachable row, so its records may be read only here.
        if (reachable) {
            QCOMPARE(m_service->count("parent-control/update"), 1);
            const QJsonObject sent = m_service->last("parent-control/update");
            QCOMPARE(sent.value("parent_control").toString(), QString("4321"));
            QCOMPARE(sent.value("mac_address").toString(), QString("0a:1b:2c:3d:4e:5f"));
            // Two of the four fields are checked by value above; the count catches a field that is
            // added or dropped.
            QCOMPARE(sent.keys().size(), 4);
        }
        QCOMPARE(m_fx->storage->getCoreData("lock-code"), accepted ? QString("4321") : QString());
        QTRY_COMPARE(m_toasts->first(),
                     AppLocalizations::text(accepted ? "parent_pass_changed"
                                                     : "parent_account_password_changed"));
        // Exactly one of the two PINs opens in each row: after a success 4321 does and 6283 no
        // longer does, after a failure it is the other way round.
        QCOMPARE(unlocks("4321"), accepted);
        QCOMPARE(unlocks("6283"), !accepted);
        // The progress indicator has gone.
        QCOMPARE(DialogService::instance().openCount(), 0);
    }

    // Digits of other scripts stand for the ASCII ones: the PIN is checked, sent and kept in
    // ASCII, so the PIN typed later on a Latin keyboard (or in any script) opens.
    void digitsOfAnyScriptAreKeptInAscii_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Arabic-Indic")
            << "6283" << u"\u0661\u0663\u0665\u0667"_qs << u"\u0661\u0663\u0665\u0667"_qs << "1357";
        QTest::newRow("Eastern Arabic-Indic confirmed in full-width")
            << "6283" << u"\u06f1\u06f3\u06f5\u06f7"_qs << u"\uff11\uff13\uff15\uff17"_qs << "1357";
        QTest::newRow("current PIN in Devanagari") << u"\u096c\u0968\u096e\u0969"_qs << "2468"
                                                   << "2468"
                                                   << "2468";
        QTest::newRow("digits outside the first plane")
            << "6283" << u"\U0001d7cf\U0001d7d0\U0001d7d1\U0001d7d2"_qs << "1234"
            << "1234";
    }
    void digitsOfAnyScriptAreKeptInAscii() {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirm);
        QFETCH(QString, kept);
        QVERIFY(await(m_lock->change(current, next, confirm)));
        QCOMPARE(m_fx->storage->getCoreData("lock-code"), kept);
        QCOMPARE(m_service->last("parent-control/update").value("parent_control").toString(), kept);
        QVERIFY(unlocks(kept));
        QVERIFY(unlocks(next));
        QVERIFY(!unlocks("6283"));
    }

    // A PIN kept in another script's digits before they were turned into ASCII opens with the
    // ASCII digits too, and the next change checks against it.
    void aPinKeptInArabicIndicDigitsOpensWithAscii() {
        m_fx->storage->saveCoreData("lock-code", u"\u0661\u0662\u0663\u0664"_qs);
        QVERIFY(unlocks("1234"));
        QVERIFY(!unlocks("6283"));
        QVERIFY(await(m_lock->change("1234", "9876", "9876")));
        QCOMPARE(m_fx->storage->getCoreData("lock-code"), QString("9876"));
    }

    // A second change checks against the PIN now in force.
    void secondChangeUsesTheNewPin() {
        QVERIFY(await(m_lock->change("6283", "1111", "1111")));
        // 6283 was right until the line above; now 1111 is in force, so the same input fails on
        // its current PIN.
        QVERIFY(!await(m_lock->change("6283", "2222", "2222")));
        QVERIFY(m_lock->currentWrong());
        // The rejected attempt must have changed nothing: 1111 is still accepted as the current
        // PIN.
        QVERIFY(await(m_lock->change("1111", "2222", "2222")));
        QVERIFY(unlocks("2222"));
    }
};

QTEST_MAIN(TestParentalLock)
#include "tst_parental_lock.moc"

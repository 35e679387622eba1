#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "support/test_support.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::click;
using test_support::findItem;

// Dialogs, toasts and the PIN prompt as the QML host shows them in a real window.
class TestDialogs : public QObject {
    Q_OBJECT

    test_support::TempDataDir m_dir;
    // Members are destroyed in reverse order: the window before the engine its items use, and the
    // repository before the storage it was built on.
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<UtilRepository> m_util;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    DialogService& m_dialogs = DialogService::instance();

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const char* name) const { return findItem(root(), name); }
    // The keys go to the window, not to an item, so the text lands wherever the focus is.
    // toLatin1() gives 0 for a character outside Latin-1, so pass plain text such as digits.
    void typeText(const QString& text) {
        for (QChar c : text)
            QTest::keyClick(m_window.get(), c.toLatin1());
    }

private slots:
    void initTestCase() {
        test_support::installEnglishCatalogue();
        config_file::apply({}); // the shipped settings: the default PIN
        m_storage = m_dir.openStorage();
        m_util = std::make_unique<UtilRepository>(*m_storage);
        test_support::prepareEngine(m_engine);
        m_window = test_support::showDialogHostWindow(m_engine);
        // item() dereferences the window, so nothing can run without it; when initTestCase()
        // fails, Qt Test skips the test functions.
        QVERIFY(m_window);
    }

    void cleanup() {
        test_support::closeAllDialogs();
        // The tests share item names such as "panel" and "backdrop", so a dialog still on its way
        // out could be found by the next test's lookup.
        QTRY_VERIFY(!item("yesNoDialog") && !item("frameDialog") && !item("progressDialog"));
    }

    // The last column is the open count the cancel callback should see: 1 for No, whose callback
    // runs while its dialog is still open. -1 marks the rows where that callback does not run and
    // nothing is compared.
    void yesNoAnswers_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("yesRuns");
        QTest::addColumn<int>("cancelRuns");
        QTest::addColumn<int>("openWhileCancelRuns");
        QTest::newRow("yes runs after closing") << "yesButton" << 1 << 0 << -1;
        QTest::newRow("no runs onCancel, then closes") << "noButton" << 0 << 1 << 1;
        QTest::newRow("outside runs neither") << "backdrop" << 0 << 0 << -1;
    }
    void yesNoAnswers() {
        QFETCH(QString, target);
        QFETCH(int, yesRuns);
        QFETCH(int, cancelRuns);
        QFETCH(int, openWhileCancelRuns);
        // The counts start at -1, which no real open count can be, so 0 proves that a callback ran
        // with everything closed.
        int yes = 0, cancel = 0, openAtYes = -1, openAtCancel = -1;
        m_dialogs.showYesNo(
            "EXIT", "Click Yes to exit the app. Click No to cancel.", 250,
            [&] {
                ++yes;
                openAtYes = m_dialogs.openCount();
            },
            [&] {
                ++cancel;
                openAtCancel = m_dialogs.openCount();
            });
        QTRY_VERIFY(item("yesNoDialog"));
        QQuickItem* panel = item("panel");
        QCOMPARE(panel->width(), 600.0);
        QCOMPARE(panel->height(), 250.0);
        QCOMPARE(panel->y(), 40.0);
        // A click on the panel itself changes nothing.
        test_support::clickAt(panel, QPointF(20, 20));
        QCOMPARE(m_dialogs.openCount(), 1);

        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup.
        QQuickItem* clicked = item(target.toUtf8().constData());
        // The panel starts at y 40 and is 250 high, so it ends at 290 and a click at y 700 falls
        // beside it.
        if (target == "backdrop")
            test_support::clickAt(clicked, QPointF(30, 700));
        else
            click(clicked);
        // The counters below are compared without a further wait, so the callback must have run by
        // the time the count is seen at 0.
        QTRY_COMPARE(m_dialogs.openCount(), 0);
        QCOMPARE(yes, yesRuns);
        QCOMPARE(cancel, cancelRuns);
        if (yes)
            QCOMPARE(openAtYes, 0);
        if (cancel)
            QCOMPARE(openAtCancel, openWhileCancelRuns);
    }

    void answersCanBeAwaited() {
        // The task is awaited only after the click, so the dialog has to open on the call itself
        // and the answer has to be kept until someone awaits it.
        auto task = m_dialogs.askYesNo("Stop Playback?", "Click YES to exit the play.", 250);
        QTRY_VERIFY(item("noButton"));
        click(item("noButton"));
        QCOMPARE(test_support::await(std::move(task)), DialogAnswer::No);
    }

    void toastPlacementAndLife_data() {
        QTest::addColumn<double>("bottomPadding");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("bottomEdge");
        // A negative padding selects the place below the middle: in the 800 high window the bottom
        // edge lies 30 under the middle, at 800 - 370 = 430. A padding of 50 puts it at 800 - 50 =
        // 750.
        QTest::newRow("below the middle") << -1.0 << 300.0 << 800.0 - (400.0 - 30.0);
        QTest::newRow("above the bottom") << 50.0 << 400.0 << 750.0;
    }
    void toastPlacementAndLife() {
        QFETCH(double, bottomPadding);
        QFETCH(double, width);
        QFETCH(double, bottomEdge);
        // Started before the call, so the measured time covers the toast's whole life: at least
        // 900 ms, with up to 3 s allowed for it to go.
        QElapsedTimer shown;
        shown.start();
        m_dialogs.showToast("Copied MAC address", bottomPadding, width);
        QTRY_VERIFY(item("toast"));
        QQuickItem* toast = item("toast");
        QCOMPARE(toast->width(), width);
        // Centred in the 1300 wide window: x is 500 for a width of 300 and 450 for 400.
        QCOMPARE(toast->x(), (1300 - width) / 2);
        QCOMPARE(toast->y() + toast->height(), bottomEdge);
        QTRY_VERIFY_WITH_TIMEOUT(!item("toast"), 3000);
        QVERIFY(shown.elapsed() >= 900);
    }

    // The host draws the service's lists: a row per open dialog in the order they opened and
    // a row per toast, read through their typed roles. A dialog that stays keeps its place on
    // screen, and the keyboard where it was in it, while an older one closes.
    void theHostShowsTheServicesLists() {
        QAbstractItemModel* dialogs = m_dialogs.dialogModel();
        QAbstractItemModel* toasts = m_dialogs.toastModel();
        QAbstractItemModelTester dialogsTester(
            dialogs, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester toastsTester(
            toasts, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto read = [](QAbstractItemModel* model, int row, const char* role) {
            return model->data(model->index(row, 0), model->roleNames().key(role));
        };

        DialogService::Frame frame;
        frame.title = "Change Language";
        frame.width = 400;
        frame.height = 350;
        const int framed = m_dialogs.showFrame(frame);
        const int question = m_dialogs.showYesNo("EXIT", "Click Yes to exit the app.", 270, {});
        QCOMPARE(dialogs->rowCount(), 2);
        QCOMPARE(read(dialogs, 0, "dialogId").toInt(), framed);
        QCOMPARE(read(dialogs, 0, "kind").toString(), QString("frame"));
        QCOMPARE(read(dialogs, 0, "title").toString(), QString("Change Language"));
        QCOMPARE(read(dialogs, 0, "width").toDouble(), 400.0);
        QCOMPARE(read(dialogs, 0, "paddingTop").toDouble(), 30.0);
        QCOMPARE(read(dialogs, 1, "dialogId").toInt(), question);
        QCOMPARE(read(dialogs, 1, "kind").toString(), QString("yesNo"));
        QCOMPARE(read(dialogs, 1, "spec").value<DialogSpec>().message,
                 QString("Click Yes to exit the app."));
        QTRY_VERIFY(item("frameDialog") && item("yesNoDialog"));
        QCOMPARE(item("yesNoDialog")->property("spec").value<DialogSpec>().id, question);
        QTRY_VERIFY(item("yesButton")->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_Right);
        QTRY_VERIFY(item("noButton")->hasActiveFocus());
        QQuickItem* shown = item("yesNoDialog");

        m_dialogs.close(framed);
        QCOMPARE(dialogs->rowCount(), 1);
        QCOMPARE(read(dialogs, 0, "dialogId").toInt(), question);
        QTRY_VERIFY(!item("frameDialog"));
        QCOMPARE(item("yesNoDialog"), shown);
        QVERIFY(item("noButton")->hasActiveFocus());

        m_dialogs.showToast("Copied MAC address", 50, 400);
        QCOMPARE(toasts->rowCount(), 1);
        QCOMPARE(read(toasts, 0, "text").toString(), QString("Copied MAC address"));
        QCOMPARE(read(toasts, 0, "bottomPadding").toDouble(), 50.0);
        QCOMPARE(read(toasts, 0, "boxWidth").toDouble(), 400.0);
        QTRY_VERIFY(item("toast"));
        QCOMPARE(item("toast")->property("text").toString(), QString("Copied MAC address"));

        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_COMPARE(dialogs->rowCount(), 0);
        QTRY_VERIFY(!item("yesNoDialog"));
        QTRY_COMPARE_WITH_TIMEOUT(toasts->rowCount(), 0, 3000);
    }

    void pinPrompt() {
        int unlocked = 0, openAtUnlock = -1;
        ScreenContext context{m_dialogs};
        m_util->showLockAlert(context, [&] {
            ++unlocked;
            openAtUnlock = m_dialogs.openCount();
        });
        QTRY_VERIFY(item("pinField"));
        QCOMPARE(item("frameTitle")->property("text").toString(), QString("PARENTAL CONTROL"));
        QQuickItem* field = item("pinField");
        QTRY_VERIFY(field->hasActiveFocus()); // focus after the first frame
        QCOMPARE(item("wrongPinLine")->property("text").toString(), QString());
        // The empty field shows its "****" hint while it has the keyboard, and drops it at
        // the first digit.
        const auto litInField = [&] {
            QTest::qWait(50);
            const QImage shot = m_window->grabWindow();
            auto* box = field->property("background").value<QQuickItem*>();
            if (!box)
                return -1;
            const QRect r =
                box->mapRectToScene(box->boundingRect()).toRect().adjusted(8, 8, -8, -8);
            const int cursor = r.center().x(); // the blinking cursor stands in the middle
            int lit = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    lit += qAbs(x - cursor) > 4 && qGray(shot.pixel(x, y)) > 60;
            return lit;
        };
        m_window->grabWindow().save(QDir::current().filePath("dialog_pin_hint.png"));
        QVERIFY2(litInField() > 10, "no hint in the empty PIN field");
        typeText("1");
        QTRY_VERIFY(!item("pinHint"));
        typeText("111");

        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_COMPARE(item("wrongPinLine")->property("text").toString(),
                     QString("Please Introduce Correct PIN"));
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(m_dialogs.openCount(), 1);
        QCOMPARE(unlocked, 0);

        // A fifth character has no effect; OK checks like Enter.
        click(field);
        typeText("62839");
        QCOMPARE(field->property("text").toString(), QString("6283"));
        click(item("pinOkButton"));
        QTRY_COMPARE(unlocked, 1);
        QCOMPARE(openAtUnlock, 0);
    }

    void cancellingThePinPromptRunsNothing() {
        int unlocked = 0;
        ScreenContext context{m_dialogs};
        m_util->showLockAlert(context, [&] { ++unlocked; });
        QTRY_VERIFY(item("pinCancelButton"));
        click(item("pinCancelButton"));
        QTRY_COMPARE(m_dialogs.openCount(), 0);
        // Gives a callback that is merely late the time to run; without the pause the check could
        // pass too early.
        QTest::qWait(50);
        QCOMPARE(unlocked, 0);
    }

    void framedAndProgressDialogsCloseOnOutsideClicks_data() {
        QTest::addColumn<bool>("progress");
        QTest::newRow("framed") << false;
        QTest::newRow("progress") << true;
    }
    void framedAndProgressDialogsCloseOnOutsideClicks() {
        QFETCH(bool, progress);
        bool closed = false;
        if (progress) {
            m_dialogs.showProgress([&] { closed = true; });
        } else {
            DialogService::Frame frame;
            frame.title = "Change Language";
            frame.width = 400;
            frame.height = 350;
            // Only Dismissed sets the flag, so a frame that closes with another answer fails the
            // wait at the end. The progress callback gets no answer and just reports the closing.
            m_dialogs.showFrame(frame,
                                [&](DialogAnswer a) { closed = a == DialogAnswer::Dismissed; });
            QTRY_VERIFY(item("panel"));
            QCOMPARE(item("panel")->y(), 10.0);
            QCOMPARE(item("panel")->width(), 400.0);
        }
        QTRY_VERIFY(item("backdrop"));
        // The frame starts at y 10 and asks for a height of 350, so y 780 is well below it.
        test_support::clickAt(item("backdrop"), QPointF(20, 780));
        QTRY_VERIFY(closed);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

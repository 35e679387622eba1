#include "blocs/guide/reminder_service.h"
#include "platform/window_controller.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/demo_panel_test.h"
#include "support/mpv_app_fixture.h"
#include "support/test_support.h"
#include "views/app_services.h"
#include "views/channels/channels_screen_model.h"
#include "views/settings/setting_screen_model.h"

#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::click;
using test_support::findItem;

// Reminders in the real main frame under Xvfb against the demo panel, with real keys: one set
// on a future line of the Live TV page's guide excerpt, its notice shown over the page when the
// clock reaches it, reached with Alt+N without the page losing the keyboard before, and its
// Switch playing the channel; the reminders dialog of the settings lists and removes it.
// Screenshots: build/tests/reminders_*.png.
class TestReminders : public test_support::DemoPanelTest {
    Q_OBJECT

    bool settled() const {
        QQuickItem* pages = item("pages");
        return pages && !pages->property("busy").toBool();
    }
    ChannelsScreenModel* channels() const {
        QQuickItem* page = item("channelsScreen");
        return page ? qobject_cast<ChannelsScreenModel*>(page->property("model").value<QObject*>())
                    : nullptr;
    }
    ReminderService& reminders() const { return *AppServices::current().reminders(); }
    bool showHome() {
        m_navigator.replaceAll("HomeScreen");
        return QTest::qWaitFor([this] { return item("homeScreen") && settled(); });
    }
    // The home menu's entry that opens `titleKey`'s page, wherever the menu puts it.
    QQuickItem* menuEntry(const QString& title) const {
        for (int i = 0; i < 12; ++i) {
            QQuickItem* entry = item(QStringLiteral("menuEntry%1").arg(i));
            if (entry && entry->property("title").toString() == title)
                return entry;
        }
        return nullptr;
    }
    bool openLiveTv() {
        click(menuEntry(qtTrId("live_tv")));
        return QTest::qWaitFor([this] { return channels() && item("channel0") && settled(); },
                               10000);
    }
    void saveShot(const QString& name) {
        QTest::qWait(700);
        m_window->grabWindow().save(QDir::current().filePath("reminders_" + name + ".png"));
    }
    QQuickItem* focused() const { return m_window->activeFocusItem(); }
    // Reminders of an earlier case go, and the wall clock is the real one again.
    void clearReminders() {
        reminders().setNow([] { return QDateTime::currentSecsSinceEpoch(); });
        for (const Reminder& r : reminders().list())
            reminders().remove(r.channelKey, r.start);
    }

private slots:
    void initTestCase() {
        QVERIFY(startDemoPanel(VELMORA_DEV_SERVICES));
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_fx->content->loading() && !m_fx->content->state().channels.isEmpty(), 30000);
        QVERIFY(showWindow());
        QVERIFY(AppServices::current().reminders());
        reminders().load();
    }

    void cleanupTestCase() {
        m_navigator.reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx.reset();
    }

    void init() {
        m_window->resize(1300, 800);
        clearReminders();
        QVERIFY(showHome());
    }
    void cleanup() { test_support::closeAllDialogs(); }

    void setFromTheExcerptFireAndSwitch() {
        QVERIFY(openLiveTv());
        ChannelsScreenModel* vm = channels();
        QTRY_VERIFY_WITH_TIMEOUT(item("guideLine1"), 15000);
        QQuickItem* line = item("guideLine1");
        QVERIFY(line->property("canRemind").toBool());
        const QString channelKey = vm->channelKey();
        const qint64 start = qint64(line->property("start").toDouble());
        QVERIFY(start > QDateTime::currentSecsSinceEpoch());
        // The reminders' clock stays well before that start until the test moves it, also when
        // the demo's next programme begins within the lead time of now.
        reminders().setNow([start] { return start - 1800; });

        // Keys only: the column, the list, the buttons, up into the excerpt's future lines.
        key(Qt::Key_Right);
        QTRY_VERIFY(findItem(item("channelsScreen"), "channelList")->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(item("guideButton")->hasActiveFocus());
        key(Qt::Key_Up);
        QTRY_VERIFY(item("guideLine3")->hasActiveFocus());
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QTRY_VERIFY(line->hasActiveFocus());
        // Nothing before the next programme takes the keys.
        key(Qt::Key_Up);
        QVERIFY(line->hasActiveFocus());
        key(Qt::Key_Return);
        QTRY_VERIFY(reminders().has(channelKey, start));
        QTRY_VERIFY(findItem(line, "reminderMark"));
        saveShot("excerpt");
        // Again removes it, and again sets it.
        key(Qt::Key_Return);
        QTRY_VERIFY(!reminders().has(channelKey, start));
        QTRY_VERIFY(!findItem(line, "reminderMark"));
        key(Qt::Key_Return);
        QTRY_VERIFY(reminders().has(channelKey, start));
        QCOMPARE(reminders().list().at(0).title, line->property("title").toString());

        // The clock reaches a minute before the start (the default lead).
        reminders().setLeadMinutes(1);
        QVERIFY(!item("reminderNotice0"));
        reminders().setNow([start] { return start - 60; });
        QTRY_VERIFY(item("reminderNotice0"));
        QCOMPARE(item("reminderNotice0")->property("title").toString(),
                 line->property("title").toString());
        // It came without taking the keyboard.
        QVERIFY(line->hasActiveFocus());
        saveShot("notice");

        // Down through the later lines to the buttons.
        key(Qt::Key_Down);
        QTRY_VERIFY(item("guideLine2")->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QTRY_VERIFY(item("guideButton")->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(item("reminderSwitch0")->hasActiveFocus());
        key(Qt::Key_Escape);
        QTRY_VERIFY(item("guideButton")->hasActiveFocus());
        QVERIFY(item("reminderNotice0"));
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(item("reminderSwitch0")->hasActiveFocus());
        key(Qt::Key_Return);
        QTRY_COMPARE(m_navigator.currentScreen(), QStringLiteral("ChannelPlayerScreen"));
        QTRY_VERIFY(!item("reminderNotice0"));
        QTRY_VERIFY(settled());
        key(Qt::Key_Escape);
        QTRY_VERIFY(m_navigator.currentScreen() != QStringLiteral("ChannelPlayerScreen"));
    }

    // Two due together are both shown, titles as plain text, at the end corner in Arabic too;
    // Dismiss takes one away.
    void twoAtOnceAndDismiss_data() { addScreenshotRows(); }
    void twoAtOnceAndDismiss() {
        const ShownAs shown(*this);
        QVERIFY(shown.ready());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const ChannelList& list = m_fx->content->state().channels;
        QVERIFY(list.size() >= 2);
        for (int i = 0; i < 2; ++i) {
            Reminder r;
            r.channelKey = list.at(i)->id.toString();
            r.channelName = list.at(i)->title.toString();
            r.title = QStringLiteral("<b>Final</b> %1").arg(i + 1);
            r.start = now + 600;
            r.stop = now + 4200;
            reminders().add(r);
        }
        reminders().setNow([now] { return now + 560; });
        QTRY_VERIFY(item("reminderNotice0") && item("reminderNotice1"));
        QQuickItem* notice = item("reminderNotice1");
        const QRectF r = notice->mapRectToScene(QRectF(0, 0, notice->width(), notice->height()));
        QCOMPARE(shown.rightToLeft(), r.center().x() < shown.size().width() / 2.0);
        saveShot("two_" + shown.tag());
        // An open dialog keeps the keyboard: Alt+N does not reach the notices from it.
        click(menuEntry(qtTrId("settings")));
        QTRY_VERIFY(item("settingScreen") && settled());
        QTest::qWait(300);
        click(item("settingButton" + QString::number(SettingScreenModel::REMINDERS)));
        QTRY_VERIFY(item("reminderLeads") && item("reminderLeads")->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::AltModifier);
        QTest::qWait(200);
        QVERIFY(item("reminderLeads")->hasActiveFocus());
        test_support::closeAllDialogs();
        QTRY_VERIFY(!item("remindersWidget"));
        click(item("reminderDismiss0"));
        QTRY_VERIFY(!item("reminderNotice1"));
        QCOMPARE(item("reminderNotice0")->property("title").toString(),
                 QStringLiteral("<b>Final</b> 2"));
        click(item("reminderDismiss0"));
        QTRY_VERIFY(!item("reminderNotice0"));
    }

    // The settings' reminders dialog lists them and removes one with Delete, in English and
    // in Arabic at both sizes.
    void listAndRemove_data() { addScreenshotRows(); }
    void listAndRemove() {
        const ShownAs shown(*this);
        QVERIFY(shown.ready());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const ChannelList& list = m_fx->content->state().channels;
        for (int i = 0; i < 3; ++i) {
            Reminder r;
            r.channelKey = list.at(i)->id.toString();
            r.channelName = list.at(i)->title.toString();
            r.title = QStringLiteral("Match %1").arg(i + 1);
            r.start = now + 3600 * (i + 1);
            r.stop = r.start + 1800;
            reminders().add(r);
        }
        reminders().setLeadMinutes(0);
        click(menuEntry(qtTrId("settings")));
        QTRY_VERIFY(item("settingScreen") && settled());
        QTest::qWait(300); // the grid laid out at this size
        click(item("settingButton" + QString::number(SettingScreenModel::REMINDERS)));
        QTRY_VERIFY(item("remindersWidget"));
        QTRY_VERIFY(item("reminderRow2"));
        saveShot("list_" + shown.tag());
        // The lead time with the arrows and Enter, the automatic switch with Space.
        QTRY_VERIFY(item("reminderLeads")->hasActiveFocus());
        key(shown.rightToLeft() ? Qt::Key_Left : Qt::Key_Right);
        key(shown.rightToLeft() ? Qt::Key_Left : Qt::Key_Right);
        key(Qt::Key_Return);
        QTRY_COMPARE(reminders().leadMinutes(), 5);
        key(Qt::Key_Tab);
        QTRY_VERIFY(item("reminderAutoSwitch")->hasActiveFocus());
        const bool before = reminders().autoSwitch();
        key(Qt::Key_Space);
        QTRY_COMPARE(reminders().autoSwitch(), !before);
        key(Qt::Key_Space);
        QTRY_COMPARE(reminders().autoSwitch(), before);
        key(Qt::Key_Tab);
        QTRY_VERIFY(item("reminderList")->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Delete);
        QTRY_COMPARE(reminders().count(), 2);
        QStringList titles;
        for (const Reminder& r : reminders().list())
            titles << r.title;
        QCOMPARE(titles, (QStringList{QStringLiteral("Match 1"), QStringLiteral("Match 3")}));
        QTRY_VERIFY(!item("reminderRow2"));
        click(item("reminderRemove0"));
        QTRY_COMPARE(reminders().count(), 1);
        reminders().setLeadMinutes(1);
        clearReminders();
        QTRY_VERIFY(findItem(item("remindersWidget"), "reminderList")->property("count") == 0);
    }
};

QTEST_MAIN(TestReminders)
#include "tst_reminders.moc"

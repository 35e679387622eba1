#include "media/mpv_core.h"

#include <QtTest>

#include <mpv/client.h>

#include <clocale>
#include <memory>
#include <thread>

namespace {

// A request that appends `value` to mpv's http-header-fields list, so the list shows which
// requests reached mpv and in what order.
MpvCore::Request append(const QByteArray& value) {
    return [value](mpv_handle* mpv) {
        const QByteArray field = "X-Step: " + value;
        const char* args[] = {"change-list", "http-header-fields", "append", field.constData(),
                              nullptr};
        mpv_command_async(mpv, 0, args);
    };
}

QStringList headerSteps(mpv_handle* mpv) {
    QStringList steps;
    mpv_node node;
    if (mpv_get_property(mpv, "http-header-fields", MPV_FORMAT_NODE, &node) < 0)
        return steps;
    if (node.format == MPV_FORMAT_NODE_ARRAY)
        for (int i = 0; i < node.u.list->num; ++i)
            if (node.u.list->values[i].format == MPV_FORMAT_STRING)
                steps << QString::fromUtf8(node.u.list->values[i].u.string).section(' ', 1);
    mpv_free_node_contents(&node);
    return steps;
}

} // namespace

// MpvCore's ordering of requests against the real libmpv, driven as the event thread and the
// video item's renderer drive it: mpv_initialize, then render contexts that come and go.
class TestMpvCore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

    void ordersRequestsAroundStartAndRenderContext_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("reached"); // what mpv received, in order
        QTest::addColumn<bool>("heldAtEnd");

        // send:x  any request; hold:x  an open that needs a render context (hold:x+m sends m
        // meanwhile); drop  drops what is held; start  mpv_initialize on the event thread;
        // context / free  a renderer on its own thread creates or frees its render context.
        QTest::newRow("waits for mpv to start, in order") << "send:a send:b start"
                                                          << "a,b" << false;
        QTest::newRow("held until a render context exists") << "start hold:a send:b context"
                                                            << "b,a" << false;
        QTest::newRow("sent at once when a context exists") << "start context hold:a send:b"
                                                            << "a,b" << false;
        QTest::newRow("held until both start and context") << "hold:a send:b start context"
                                                           << "b,a" << false;
        QTest::newRow("a later open replaces the held one") << "start hold:a hold:b context"
                                                            << "b" << false;
        QTest::newRow("a dropped open never reaches mpv") << "start hold:a drop context"
                                                          << "" << false;
        QTest::newRow("the meanwhile request goes first") << "start send:p hold:a+m context"
                                                          << "p,m,a" << false;
        QTest::newRow("meanwhile waits for the start too") << "send:p hold:a+m start context"
                                                           << "p,m,a" << false;
        QTest::newRow("a freed context holds again") << "start context free hold:a send:b"
                                                     << "b" << true;
        QTest::newRow("the next context sends it") << "start context free hold:a context"
                                                   << "a" << false;
    }

    // The renderer's steps run on a thread without an event loop: a held open must reach mpv
    // from there, not through another thread's queue.
    void ordersRequestsAroundStartAndRenderContext() {
        QFETCH(QString, steps);
        QFETCH(QString, reached);
        QFETCH(bool, heldAtEnd);

        QString error;
        std::shared_ptr<MpvCore> core = MpvCore::create(&error);
        QVERIFY2(core, qPrintable(error));
        mpv_handle* mpv = core->handle();
        for (const char* name : {"config", "terminal", "load-scripts", "ytdl"})
            mpv_set_option_string(mpv, name, "no");
        mpv_set_option_string(mpv, "vo", "null");
        mpv_set_option_string(mpv, "ao", "null");
        mpv_set_option_string(mpv, "idle", "yes");

        const int renderer = 0;
        const auto onRenderThread = [](const std::function<void()>& call) {
            std::thread thread(call);
            thread.join();
        };
        bool started = false;
        for (const QString& step : steps.split(' ')) {
            const QString name = step.section(':', 0, 0);
            const QString argument = step.section(':', 1);
            if (name == "send") {
                core->send(append(argument.toUtf8()));
            } else if (name == "hold") {
                const QString meanwhile = argument.section('+', 1);
                core->sendWhenRendering({append(argument.section('+', 0, 0).toUtf8())},
                                        meanwhile.isEmpty() ? MpvCore::Request{}
                                                            : append(meanwhile.toUtf8()));
            } else if (name == "drop") {
                QVERIFY(core->dropHeld());
            } else if (name == "start") {
                core->initializeLogAnchor();
                QCOMPARE(mpv_initialize(mpv), 0);
                core->markInitialized();
                started = true;
            } else if (name == "context") {
                bool acquired = false;
                onRenderThread([&] {
                    acquired = core->acquireRenderSlot(&renderer);
                    if (acquired)
                        core->announceRenderContext(&renderer);
                });
                QVERIFY(acquired);
            } else if (name == "free") {
                onRenderThread([&] { core->releaseRenderSlot(&renderer); });
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
        QVERIFY(started);

        // Asynchronous requests run in order, so once the end mark is there all before it are.
        core->send(append("end"));
        QStringList seen;
        QVERIFY(QTest::qWaitFor(
            [&] {
                seen = headerSteps(mpv);
                return !seen.isEmpty() && seen.last() == "end";
            },
            5000));
        seen.removeLast();
        QCOMPARE(seen.join(','), reached);
        QCOMPARE(core->dropHeld(), heldAtEnd);
    }

    void dropsEverythingWhenMpvFailsToStart() {
        QString error;
        std::shared_ptr<MpvCore> core = MpvCore::create(&error);
        QVERIFY2(core, qPrintable(error));
        core->send(append("a"));
        QCOMPARE(core->sendWhenRendering({append("b")}), false);
        core->markFailed();
        QVERIFY(!core->dropHeld());
        // Later requests are dropped too rather than kept forever.
        QCOMPARE(core->sendWhenRendering({append("c")}), false);
        QVERIFY(!core->dropHeld());
    }
};

QTEST_GUILESS_MAIN(TestMpvCore)
#include "tst_mpv_core.moc"

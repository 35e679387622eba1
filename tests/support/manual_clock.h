#pragma once

#include "shared/timer_source.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <qcoro/qcorotask.h>

#include <map>
#include <optional>
#include <type_traits>

namespace test_support {

// Timers that fire only when the test advances the clock, in time order.
class ManualClock : public TimerSource {
public:
    int every(int ms, QObject* context, std::function<void()> action) override;
    int after(int ms, QObject* context, std::function<void()> action) override;
    void cancel(int timerId) override;

    // Moves the clock on, firing every timer that falls due on the way.
    void advance(int ms);
    // Moves the clock on to the earliest live timer and fires it; false when there is none.
    bool advanceToNext();
    // Fires every timer left, letting the event loop run between them, so that coroutines
    // parked on the clock end while the objects they belong to still live.
    void runOut();
    qint64 now() const { return m_now; }
    int pending() const;

private:
    struct Timer {
        qint64 due = 0;
        int period = 0; // 0: once
        QPointer<QObject> context;
        std::function<void()> action;
    };
    int add(int ms, int period, QObject* context, std::function<void()> action);

    qint64 m_now = 0;
    int m_nextId = 1;
    std::map<int, Timer> m_timers;
};

// Runs `task` to its end as the event loop would, but with the clock's waits skipped: whenever
// the events in hand are done and the task still waits, the clock jumps to its next timer.
template <class T> T awaitSkippingWaits(ManualClock& clock, QCoro::Task<T>&& task) {
    bool done = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
    auto run = [&]() -> QCoro::Task<void> {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            result = co_await std::move(task);
        done = true;
    };
    QCoro::Task<void> running = run();
    QElapsedTimer real;
    real.start();
    while (!done) {
        if (real.hasExpired(30000))
            qFatal("the awaited task did not end within 30 s");
        QTest::qWait(1);
        if (!done)
            clock.advanceToNext();
    }
    if constexpr (!std::is_void_v<T>)
        return *std::move(result);
}

} // namespace test_support

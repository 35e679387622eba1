#include "manual_clock.h"

namespace test_support {

int ManualClock::add(int ms, int period, QObject* context, std::function<void()> action) {
    const int id = m_nextId++;
    m_timers[id] = Timer{m_now + ms, period, context, std::move(action)};
    return id;
}

int ManualClock::every(int ms, QObject* context, std::function<void()> action) {
    return add(ms, ms, context, std::move(action));
}

int ManualClock::after(int ms, QObject* context, std::function<void()> action) {
    return add(ms, 0, context, std::move(action));
}

void ManualClock::cancel(int timerId) {
    m_timers.erase(timerId);
}

// Timers whose context object has died stay in the map until advance() sweeps them, so they are
// skipped here.
int ManualClock::pending() const {
    int count = 0;
    for (const auto& [id, timer] : m_timers)
        if (timer.context)
            ++count;
    return count;
}

bool ManualClock::advanceToNext() {
    qint64 next = -1;
    for (const auto& [id, timer] : m_timers)
        if (timer.context && (next < 0 || timer.due < next))
            next = timer.due;
    if (next < 0)
        return false;
    advance(int(next - m_now));
    return true;
}

void ManualClock::runOut() {
    // Bounded: a timer that keeps re-arming itself must not hang the test.
    for (int step = 0; step < 10000 && advanceToNext(); ++step)
        QTest::qWait(1);
}

void ManualClock::advance(int ms) {
    const qint64 end = m_now + ms;
    for (;;) {
        // The earliest live timer due by the end; ties go by creation order.
        int nextId = 0;
        // One past the end, so that a timer due exactly at the end still fires.
        qint64 nextDue = end + 1;
        for (auto it = m_timers.begin(); it != m_timers.end();) {
            if (!it->second.context) {
                it = m_timers.erase(it);
                continue;
            }
            if (it->second.due < nextDue) {
                nextDue = it->second.due;
                nextId = it->first;
            }
            ++it;
        }
        if (nextId == 0)
            break;
        m_now = nextDue;
        Timer& timer = m_timers[nextId];
        // Copied, and the timer rescheduled or erased first, because the action may itself cancel
        // or add timers.
        std::function<void()> action = timer.action;
        if (timer.period > 0)
            timer.due += timer.period;
        else
            m_timers.erase(nextId);
        action();
    }
    m_now = end;
}

} // namespace test_support

#pragma once

#include "shared/timer_source.h"

#include <QPointer>

#include <map>

namespace test_support {

// Timers that fire only when the test advances the clock, in time order.
class ManualClock : public TimerSource {
public:
    int every(int ms, QObject* context, std::function<void()> action) override;
    int after(int ms, QObject* context, std::function<void()> action) override;
    void cancel(int timerId) override;

    // Moves the clock on, firing every timer that falls due on the way.
    void advance(int ms);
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

} // namespace test_support

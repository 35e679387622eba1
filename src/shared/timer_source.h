#pragma once

#include <QObject>

#include <functional>

// Where the players' timers come from: the real event loop, or a clock a test advances.
// Every timer belongs to a context object and ends with it.
class TimerSource {
public:
    virtual ~TimerSource() = default;

    // Calls `action` every `ms` milliseconds until `context` is destroyed or `cancel`led.
    virtual int every(int ms, QObject* context, std::function<void()> action) = 0;
    // Calls `action` once after `ms` milliseconds unless `context` is gone by then.
    virtual int after(int ms, QObject* context, std::function<void()> action) = 0;
    virtual void cancel(int timerId) = 0;

    // QTimer on the calling thread's event loop.
    static TimerSource& system();
};

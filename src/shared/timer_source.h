#pragma once

#include <QObject>

#include <chrono>
#include <coroutine>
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

    // `co_await timers.sleep(ms)` resumes the coroutine once `ms` of this source's time has
    // passed. Like a plain sleep it always resumes: the caller checks what went meanwhile.
    class Sleep {
    public:
        Sleep(TimerSource& timers, std::chrono::milliseconds ms)
            : m_timers(timers)
            , m_ms(ms) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting);
        void await_resume() const noexcept {}

    private:
        TimerSource& m_timers;
        std::chrono::milliseconds m_ms;
    };
    Sleep sleep(std::chrono::milliseconds ms) { return Sleep(*this, ms); }

    // QTimer on the calling thread's event loop.
    static TimerSource& system();
};

#include "timer_source.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

namespace {

class SystemTimers final : public TimerSource {
public:
    int every(int ms, QObject* context, std::function<void()> action) override {
        return start(ms, false, context, std::move(action));
    }
    int after(int ms, QObject* context, std::function<void()> action) override {
        return start(ms, true, context, std::move(action));
    }
    void cancel(int timerId) override {
        // An unknown or finished id yields null and is ignored. Deletion is deferred because
        // cancel() may be called from the timer's own action.
        if (QPointer<QTimer> timer = m_timers.take(timerId))
            timer->deleteLater();
    }

private:
    int start(int ms, bool once, QObject* context, std::function<void()> action) {
        auto* timer = new QTimer(context);
        timer->setSingleShot(once);
        timer->setInterval(ms);
        const int id = m_nextId++;
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, once, timer, action] {
            if (once) {
                // The id is dropped before the action runs, so cancelling it from there does
                // nothing.
                m_timers.remove(id);
                timer->deleteLater();
            }
            action();
        });
        m_timers.insert(id, timer);
        // Covers timers destroyed along with their context.
        QObject::connect(timer, &QObject::destroyed, [this, id] { m_timers.remove(id); });
        timer->start();
        return id;
    }

    int m_nextId = 1;
    QHash<int, QPointer<QTimer>> m_timers;
};

} // namespace

void TimerSource::Sleep::await_suspend(std::coroutine_handle<> waiting) {
    // The timer's own context, so that no caller's object ending can drop the resumption.
    auto* guard = new QObject;
    m_timers.after(int(m_ms.count()), guard, [guard, waiting] {
        guard->deleteLater();
        waiting.resume();
    });
}

TimerSource& TimerSource::system() {
    static SystemTimers timers;
    return timers;
}

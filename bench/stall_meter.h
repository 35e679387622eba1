#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace bench {

// The longest gap between ticks of a 5 ms timer on the UI thread while `action` runs from the
// event loop and for `settleMs` after it ends (the frames it causes included). A plain event
// loop waits, not QTest::qWait, whose naps between rounds would add to every gap.
class StallMeter {
public:
    StallMeter() {
        m_ticker.setInterval(5);
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout,
                         [this] { m_worst = std::max(m_worst, m_since.restart()); });
    }
    // `until`, when given, holds the settling back until it is true (at most 30 s).
    qint64 measure(const std::function<void()>& action, int settleMs = 400,
                   const std::function<bool()>& until = {}) {
        spin(100);
        m_worst = 0;
        m_since.start();
        m_ticker.start();
        bool done = false;
        QEventLoop acting;
        QTimer::singleShot(20, [&] {
            action();
            done = true;
            acting.quit();
        });
        if (!done)
            acting.exec();
        for (QElapsedTimer waited; until && !until();) {
            if (!waited.isValid())
                waited.start();
            if (waited.elapsed() > 30000)
                break;
            spin(5);
        }
        // The tick right after a long action records its gap.
        spin(settleMs);
        m_ticker.stop();
        m_worst = std::max(m_worst, m_since.elapsed());
        return m_worst;
    }

private:
    static void spin(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QTimer m_ticker;
    QElapsedTimer m_since;
    qint64 m_worst = 0;
};

} // namespace bench

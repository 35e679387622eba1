#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace bench {

// The longest gap between ticks of a 5 ms timer on the UI thread while `action` runs from the
// event loop and for `settleMs` after it (the frames it causes included).
class StallMeter {
public:
    StallMeter() {
        m_ticker.setInterval(5);
        QObject::connect(&m_ticker, &QTimer::timeout,
                         [this] { m_worst = std::max(m_worst, m_since.restart()); });
    }
    qint64 measure(const std::function<void()>& action, int settleMs = 400) {
        QTest::qWait(100);
        m_worst = 0;
        m_since.start();
        m_ticker.start();
        QTimer::singleShot(20, action);
        QTest::qWait(20 + settleMs);
        m_ticker.stop();
        return m_worst;
    }

private:
    QTimer m_ticker;
    QElapsedTimer m_since;
    qint64 m_worst = 0;
};

} // namespace bench

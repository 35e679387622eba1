#include "now_next_cache.h"

#include "blocs/guide/guide_flow.h"
#include "repositories/guide_store.h"
#include "repositories/util_repository.h"
#include "shared/timer_source.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kNever = std::numeric_limits<qint64>::max();
// A timer further off than this is set again when it fires: the clock may have been changed.
constexpr qint64 kLongestWaitSeconds = 3600;

} // namespace

NowNextCache::NowNextCache(StoreOf store, UtilRepository* util, TimerSource& timers,
                           QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_util(util)
    , m_timers(timers)
    , m_clock([] { return QDateTime::currentSecsSinceEpoch(); }) {}

NowNextCache* NowNextCache::following(GuideFlow* flow, UtilRepository* util, TimerSource& timers,
                                      QObject* parent) {
    QPointer<GuideFlow> guarded(flow);
    auto* cache = new NowNextCache(
        [guarded]() -> GuideStore* { return guarded ? guarded->store() : nullptr; }, util, timers,
        parent);
    if (flow)
        connect(flow, &GuideFlow::guideChanged, cache, &NowNextCache::invalidate);
    return cache;
}

const NowNextCache::Entry& NowNextCache::entry(const QString& key,
                                               const std::function<QStringList()>& page) {
    auto found = m_entries.constFind(key);
    if (found != m_entries.cend())
        return *found;
    if (m_entries.size() >= MAX_KEYS)
        m_entries.clear();
    QStringList keys = page ? page() : QStringList();
    keys.removeIf([this, &key](const QString& k) {
        return k.isEmpty() || k == key || m_entries.contains(k);
    });
    keys.append(key);
    fill(keys);
    return *m_entries.constFind(key);
}

void NowNextCache::fill(const QStringList& keys) {
    GuideStore* store = m_store ? m_store() : nullptr;
    const qint64 at = now();
    QHash<QString, GuideStore::NowNext> found;
    if (store)
        found = store->nowAndNext(keys, at);
    qint64 change = m_nextChange > at ? m_nextChange : kNever;
    for (const QString& key : keys) {
        Entry entry;
        const auto it = found.constFind(key);
        if (it != found.cend()) {
            if (const auto& now = it->now; now && now->stopTime > at) {
                entry.nowTitle = now->title;
                entry.nowStart = now->startTime;
                entry.nowStop = now->stopTime;
                change = std::min(change, now->stopTime);
            }
            if (const auto& next = it->next; next && next->startTime >= at) {
                entry.nextTitle = next->title;
                entry.nextStart = next->startTime;
                // Without one on air the next one's start is when the row changes.
                if (!entry.hasNow())
                    change = std::min(change, std::max(next->startTime, at + 1));
            }
        }
        m_showsProgress = m_showsProgress || entry.hasNow();
        m_entries.insert(key, entry);
    }
    m_nextChange = change == kNever ? 0 : change;
    arm();
}

void NowNextCache::arm() {
    const qint64 at = now();
    qint64 target = m_nextChange > 0 ? m_nextChange : kNever;
    if (m_showsProgress)
        target = std::min(target, (at / 60 + 1) * 60);
    if (target == kNever)
        return;
    target = std::min(target, at + kLongestWaitSeconds);
    if (m_timer != 0 && m_timerAt <= target)
        return;
    if (m_timer != 0)
        m_timers.cancel(m_timer);
    m_timerAt = target;
    // Half a second past the boundary, so that the clock reads the new second.
    const qint64 ms = std::max<qint64>(0, target - at) * 1000 + 500;
    m_timer = m_timers.after(int(ms), this, [this] { onTimer(); });
}

void NowNextCache::onTimer() {
    m_timer = 0;
    m_timerAt = 0;
    const qint64 at = now();
    if (m_nextChange > 0 && at >= m_nextChange) {
        // The rows read anew, a page at a time, and set the timer again.
        m_entries.clear();
        m_nextChange = 0;
        m_showsProgress = false;
        emit programmesMoved();
        return;
    }
    if (m_showsProgress)
        emit progressMoved();
    arm();
}

void NowNextCache::invalidate() {
    if (m_timer != 0)
        m_timers.cancel(m_timer);
    m_timer = 0;
    m_timerAt = 0;
    m_entries.clear();
    m_nextChange = 0;
    m_showsProgress = false;
    emit programmesMoved();
}

void NowNextCache::setClock(std::function<qint64()> clock) {
    m_clock = std::move(clock);
    invalidate();
}

double NowNextCache::progress(const Entry& entry) const {
    if (!entry.hasNow() || entry.nowStop <= entry.nowStart)
        return 0;
    const double share = double(now() - entry.nowStart) / double(entry.nowStop - entry.nowStart);
    return std::clamp(share, 0.0, 1.0);
}

QString NowNextCache::timeText(qint64 seconds) const {
    const QString pattern = m_util ? m_util->getTimeFormat() : QStringLiteral("HH:mm");
    return UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(seconds), pattern);
}

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class GuideFlow;
class GuideStore;
class TimerSource;
class UtilRepository;

// What channel rows show of the programme guide: for each channel key a row asks for, the
// programme on air and the one after it. Keys are read from the selected playlist's guide
// store a page at a time, as rows are drawn, never for the whole list. One timer runs to the
// next moment a cached programme ends or starts (and on the minute while a progress bar shows),
// so rows move on without a timer of their own; with nothing cached nothing runs.
class NowNextCache : public QObject {
    Q_OBJECT
public:
    // Rows asked for at once around the one that missed: a screenful and some.
    static constexpr int PAGE = 40;
    // Past this many cached keys the cache starts over (a long scroll through a huge list).
    static constexpr int MAX_KEYS = 4000;

    struct Entry {
        QString nowTitle;
        qint64 nowStart = 0;
        qint64 nowStop = 0;
        QString nextTitle;
        qint64 nextStart = 0;
        bool hasNow() const { return !nowTitle.isEmpty(); }
        bool hasNext() const { return !nextTitle.isEmpty(); }
        bool isEmpty() const { return !hasNow() && !hasNext(); }
    };

    // The store the entries are read from at the moment (null: every entry is empty).
    using StoreOf = std::function<GuideStore*()>;

    NowNextCache(StoreOf store, UtilRepository* util, TimerSource& timers,
                 QObject* parent = nullptr);
    // Over the selected playlist's guide, read anew whenever it changes.
    static NowNextCache* following(GuideFlow* flow, UtilRepository* util, TimerSource& timers,
                                   QObject* parent);

    // The entry of `key`; on a miss, `page` gives the keys of the rows around it, which are
    // read together. Valid until the next call.
    const Entry& entry(const QString& key, const std::function<QStringList()>& page);
    // Elapsed share of the programme on air, 0..1.
    double progress(const Entry& entry) const;
    // A programme time in the user's time format.
    QString timeText(qint64 seconds) const;
    qint64 now() const { return m_clock(); }
    // The clock the entries are read at; tests fix it.
    void setClock(std::function<qint64()> clock);
    // Forgets every entry: the rows read anew.
    void invalidate();
    int cachedKeys() const { return int(m_entries.size()); }
    // Whether the timer is waiting for a programme's end (or the next minute).
    bool timerArmed() const { return m_timer != 0; }

signals:
    // A programme ended or started, or the guide changed: every guide text may differ.
    void programmesMoved();
    // Only the progress bars moved on.
    void progressMoved();

private:
    void fill(const QStringList& keys);
    void arm();
    void onTimer();

    StoreOf m_store;
    UtilRepository* m_util;
    TimerSource& m_timers;
    std::function<qint64()> m_clock;
    QHash<QString, Entry> m_entries;
    // The earliest end or start among the cached programmes after the time they were read.
    qint64 m_nextChange = 0;
    bool m_showsProgress = false;
    int m_timer = 0;
    qint64 m_timerAt = 0;
};

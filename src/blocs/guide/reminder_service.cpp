#include "blocs/guide/reminder_service.h"

#include "blocs/content/content_bloc.h"
#include "repositories/storage_repository.h"
#include "shared/store_keys.h"
#include "shared/timer_source.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <limits>

namespace {
// The longest single wait: a suspended machine or a changed wall clock is noticed within it.
constexpr qint64 kLongestWaitMs = 60 * 1000;
constexpr qint64 kNever = std::numeric_limits<qint64>::max();
} // namespace

struct ReminderService::Private {
    StorageRepository& storage;
    TimerSource& timers;
    std::function<qint64()> now;
    QList<Reminder> items; // soonest first
    QString playlistId;
    int timerId = -1;
    bool wasLoaded = false;
    QList<Reminder> shown;

    // When `r` next needs something done: shown at start - lead, switched to at start.
    static qint64 nextAction(const Reminder& r, qint64 leadSeconds, bool autoSwitch) {
        if (!r.notified)
            return r.start - leadSeconds;
        if (autoSwitch && !r.switched)
            return r.start;
        return r.stop;
    }
};

ReminderService::ReminderService(StorageRepository& storage, TimerSource& timers,
                                 std::function<qint64()> nowSeconds, ContentBloc* content,
                                 QObject* parent)
    : QObject(parent)
    , d(new Private{storage, timers,
                    nowSeconds ? std::move(nowSeconds) : std::function<qint64()>([] {
                        return QDateTime::currentSecsSinceEpoch();
                    })}) {
    if (content) {
        // A playlist's reminders live in its store: read them once it is loaded.
        connect(content, &BlocBase::stateChanged, this, [this, content] {
            const bool loaded = content->state().status == ContentProcessStatus::LOADED;
            if (loaded &&
                (!d->wasLoaded || d->storage.get(store_keys::RECENT_PLAYLIST_ID) != d->playlistId))
                load();
            d->wasLoaded = loaded;
        });
    }
}

ReminderService::~ReminderService() = default;

QList<int> ReminderService::leadChoices() {
    return {0, 1, 5, 10};
}

int ReminderService::leadMinutes() const {
    const int stored = d->storage.get(store_keys::REMINDER_LEAD_MINUTES);
    return leadChoices().contains(stored) ? stored : store_keys::REMINDER_LEAD_MINUTES.fallback;
}

void ReminderService::setLeadMinutes(int minutes) {
    if (!leadChoices().contains(minutes) || minutes == leadMinutes())
        return;
    d->storage.set(store_keys::REMINDER_LEAD_MINUTES, minutes);
    emit settingsChanged();
    // A longer lead may make a reminder due at once.
    QMetaObject::invokeMethod(
        this, [this] { fireDue(); }, Qt::QueuedConnection);
}

bool ReminderService::autoSwitch() const {
    return d->storage.get(store_keys::REMINDER_AUTO_SWITCH);
}

void ReminderService::setAutoSwitch(bool on) {
    if (on == autoSwitch())
        return;
    d->storage.set(store_keys::REMINDER_AUTO_SWITCH, on);
    emit settingsChanged();
    schedule();
}

QList<Reminder> ReminderService::list() const {
    return d->items;
}

int ReminderService::count() const {
    return int(d->items.size());
}

bool ReminderService::has(const QString& channelKey, qint64 start) const {
    return std::any_of(d->items.cbegin(), d->items.cend(),
                       [&](const Reminder& r) { return r.sameProgramme(channelKey, start); });
}

void ReminderService::add(const Reminder& r) {
    if (r.channelKey.isEmpty() || r.stop <= r.start || r.stop <= d->now() ||
        has(r.channelKey, r.start))
        return;
    Reminder entry = r;
    entry.notified = false;
    entry.switched = false;
    if (entry.playlistId.isEmpty())
        entry.playlistId = d->playlistId;
    const auto at =
        std::upper_bound(d->items.begin(), d->items.end(), entry,
                         [](const Reminder& a, const Reminder& b) { return a.start < b.start; });
    d->items.insert(at, entry);
    save();
    emit changed();
    fireDue();
}

void ReminderService::remove(const QString& channelKey, qint64 start) {
    const qsizetype before = d->items.size();
    d->items.removeIf([&](const Reminder& r) { return r.sameProgramme(channelKey, start); });
    if (d->items.size() == before)
        return;
    save();
    emit changed();
    schedule();
}

bool ReminderService::toggle(const Reminder& r) {
    if (has(r.channelKey, r.start)) {
        remove(r.channelKey, r.start);
        return false;
    }
    add(r);
    return has(r.channelKey, r.start);
}

void ReminderService::switchTo(const QString& channelKey) {
    if (!channelKey.isEmpty())
        emit switchRequested(channelKey);
}

void ReminderService::setNow(std::function<qint64()> nowSeconds) {
    if (!nowSeconds)
        return;
    d->now = std::move(nowSeconds);
    fireDue();
}

QList<Reminder> ReminderService::shownSinceStart() const {
    return d->shown;
}

void ReminderService::load() {
    d->playlistId = d->storage.get(store_keys::RECENT_PLAYLIST_ID);
    d->items.clear();
    const QJsonArray stored =
        QJsonDocument::fromJson(d->storage.bytes(store_keys::REMINDERS)).array();
    for (const QJsonValue& value : stored) {
        if (const std::optional<Reminder> r = Reminder::fromJson(value.toObject()))
            d->items.append(*r);
    }
    std::stable_sort(d->items.begin(), d->items.end(),
                     [](const Reminder& a, const Reminder& b) { return a.start < b.start; });
    emit changed();
    fireDue();
}

void ReminderService::save() {
    QJsonArray array;
    for (const Reminder& r : std::as_const(d->items))
        array.append(r.toJson());
    d->storage.setBytes(store_keys::REMINDERS, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

void ReminderService::fireDue() {
    const qint64 now = d->now();
    const bool switching = autoSwitch();
    const qint64 leadSeconds = qint64(leadMinutes()) * 60;
    bool stored = false;
    bool dropped = false;
    QList<Reminder> toShow;
    QString switchKey;
    for (Reminder& r : d->items) {
        if (r.stop <= now)
            continue;
        if (!r.notified && r.start - leadSeconds <= now) {
            r.notified = true;
            stored = true;
            toShow.append(r);
        }
        if (switching && r.notified && !r.switched && r.start <= now) {
            r.switched = true;
            stored = true;
            // Two starting together: the first one wins; both were shown.
            if (switchKey.isEmpty())
                switchKey = r.channelKey;
        }
    }
    // A programme that has ended has nothing left to remind of.
    dropped = d->items.removeIf([now](const Reminder& r) { return r.stop <= now; }) > 0;
    if (stored || dropped)
        save();
    if (dropped)
        emit changed();
    schedule();
    d->shown.removeIf([now](const Reminder& r) { return r.stop <= now; });
    d->shown += toShow;
    for (const Reminder& r : std::as_const(toShow))
        emit due(r);
    if (!switchKey.isEmpty())
        emit switchRequested(switchKey);
}

void ReminderService::schedule() {
    if (d->timerId >= 0) {
        d->timers.cancel(d->timerId);
        d->timerId = -1;
    }
    const bool switching = autoSwitch();
    qint64 next = kNever;
    for (const Reminder& r : std::as_const(d->items))
        next = std::min(next, Private::nextAction(r, qint64(leadMinutes()) * 60, switching));
    if (next == kNever)
        return;
    const qint64 waitMs = std::clamp<qint64>((next - d->now()) * 1000, 0, kLongestWaitMs);
    d->timerId = d->timers.after(int(waitMs), this, [this] {
        d->timerId = -1;
        fireDue();
    });
}

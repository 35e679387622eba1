#pragma once

#include "blocs/guide/reminder.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ContentBloc;
class StorageRepository;
class TimerSource;

// The user's reminders of the selected playlist: kept in its store, fired at start minus the
// lead time through the clock seam (one timer to the next due). One per program; follows the
// selected playlist. A reminder due while the program was closed is shown at the next start
// while its programme still runs, and dropped otherwise.
class ReminderService : public QObject {
    Q_OBJECT
    Q_PROPERTY(int leadMinutes READ leadMinutes WRITE setLeadMinutes NOTIFY settingsChanged)
    Q_PROPERTY(bool autoSwitch READ autoSwitch WRITE setAutoSwitch NOTIFY settingsChanged)
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    // `nowSeconds` is the wall clock (UTC seconds); tests pass one that follows their clock.
    // Without a content state container it follows nothing: load() reads the current store.
    ReminderService(StorageRepository& storage, TimerSource& timers,
                    std::function<qint64()> nowSeconds = {}, ContentBloc* content = nullptr,
                    QObject* parent = nullptr);
    ~ReminderService() override;

    // The lead times offered, in minutes.
    static QList<int> leadChoices();

    int leadMinutes() const;
    void setLeadMinutes(int minutes);
    bool autoSwitch() const;
    void setAutoSwitch(bool on);

    // The selected playlist's reminders, soonest first.
    QList<Reminder> list() const;
    int count() const;

    Q_INVOKABLE bool has(const QString& channelKey, qint64 start) const;
    void add(const Reminder& r);
    Q_INVOKABLE void remove(const QString& channelKey, qint64 start);
    bool toggle(const Reminder& r); // true when it is set afterwards

    // The user chose "switch" on a shown reminder (in the window or on the desktop).
    Q_INVOKABLE void switchTo(const QString& channelKey);
    // The reminders shown (due) in this run whose programme has not ended: for a window made
    // after they fell due.
    QList<Reminder> shownSinceStart() const;

    // Another wall clock (a test's); what falls due by it is shown at once.
    void setNow(std::function<qint64()> nowSeconds);

    // Reads the current playlist's store again (the playlist changed) and fires what is due.
    void load();

signals:
    void settingsChanged();
    void changed();                                  // a reminder added or removed
    void due(const Reminder& r);                     // at start - lead; each one on its own
    void switchRequested(const QString& channelKey); // the user chose "switch", or auto-switch

private:
    void save();
    void fireDue();
    void schedule();

    struct Private;
    std::unique_ptr<Private> d;
};

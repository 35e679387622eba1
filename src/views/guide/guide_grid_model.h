#pragma once

#include "guide_cell_details.h"
#include "guide_cells.h"
#include "guide_channel_rows.h"
#include "guide_days.h"
#include "guide_filters.h"
#include "models/content_lists.h"
#include "shared/screen_context.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class CategoryColumnModel;
class GuideFlow;
class GuideStore;
class ReminderService;
class StorageRepository;
class UtilRepository;

// The whole guide of the selected playlist as a grid: a row per channel in the Live TV
// page's order and categories (hidden categories left out, adult ones asking for the PIN as
// there), filtered; cells only for the rows and times around the viewport QML reports, read
// from the guide store a page at a time; the focused cell and the key moves between cells.
// Time is UTC seconds throughout; `now` moves once a minute on the screen context's clock.
class GuideGridModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GuideChannelRows* rows READ rows CONSTANT)
    Q_PROPERTY(GuideCells* cells READ cells CONSTANT)
    Q_PROPERTY(GuideFilters* filters READ filters CONSTANT)
    Q_PROPERTY(int filterIndex READ filterIndex WRITE setFilterIndex NOTIFY filterChanged)
    Q_PROPERTY(GuideDays* days READ days CONSTANT)
    Q_PROPERTY(qint64 windowStart READ windowStart NOTIFY windowChanged)
    Q_PROPERTY(qint64 windowEnd READ windowEnd NOTIFY windowChanged)
    Q_PROPERTY(qint64 now READ now NOTIFY nowChanged)
    Q_PROPERTY(int focusRow READ focusRow NOTIFY focusChanged)
    Q_PROPERTY(qint64 focusTime READ focusTime NOTIFY focusChanged)
    Q_PROPERTY(qint64 focusStart READ focusStart NOTIFY focusChanged)
    Q_PROPERTY(qint64 focusStop READ focusStop NOTIFY focusChanged)
    Q_PROPERTY(QString focusKey READ focusKey NOTIFY focusChanged)
    Q_PROPERTY(GuideCellDetails details READ details NOTIFY focusChanged)
    Q_PROPERTY(QString timeFormat READ timeFormat NOTIFY timeFormatChanged)
    Q_PROPERTY(bool hasGuide READ hasGuide NOTIFY windowChanged)
    // The channel the preview plays: Enter on its programme on air goes full screen.
    Q_PROPERTY(QString playingKey READ playingKey WRITE setPlayingKey NOTIFY playingKeyChanged)
public:
    // The rows and seconds read beyond each side of the viewport, so that a scroll within
    // them reads nothing.
    static constexpr int ROW_MARGIN = 10;
    static constexpr qint64 TIME_MARGIN = 3 * 3600;
    // Programmes read per row and page at most.
    static constexpr int PAGE_LIMIT = 400;

    // Where the grid's guide comes from: the selected playlist's guide store and its news.
    struct Sources {
        GuideFlow* flow = nullptr;   // store() and guideChanged; or else:
        GuideStore* store = nullptr; // a fixed store (tests, the benchmark)
        ReminderService* reminders = nullptr;
        // The wall clock, UTC seconds; the system's when empty.
        std::function<qint64()> nowSeconds;
    };

    // From the program's services (QML makes it).
    explicit GuideGridModel(QObject* parent = nullptr);
    GuideGridModel(StorageRepository& storage, UtilRepository& util, ScreenContext context,
                   Sources sources, QObject* parent = nullptr);
    ~GuideGridModel() override;

    GuideChannelRows* rows() const { return m_rows; }
    GuideCells* cells() const { return m_cells; }
    GuideFilters* filters() const { return m_filters; }
    GuideDays* days() const { return m_days; }
    int filterIndex() const { return m_filterIndex; }
    // Chooses a filter (an adult category after its PIN); the focus keeps its channel when
    // the filter shows it.
    void setFilterIndex(int index);
    qint64 windowStart() const { return m_windowStart; }
    qint64 windowEnd() const { return m_windowEnd; }
    qint64 now() const { return m_now; }
    int focusRow() const { return m_focusRow; }
    qint64 focusTime() const { return m_focusTime; }
    qint64 focusStart() const { return m_focusStart; }
    qint64 focusStop() const { return m_focusStop; }
    QString focusKey() const;
    GuideCellDetails details() const;
    QString timeFormat() const;
    bool hasGuide() const { return m_hasGuide; }
    QString playingKey() const { return m_playingKey; }
    void setPlayingKey(const QString& key);

    // The rows and times QML shows; cells are read again once it leaves the margins.
    Q_INVOKABLE void setViewport(int firstRow, int lastRow, qint64 from, qint64 to);
    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void pageUp(int rows);
    Q_INVOKABLE void pageDown(int rows);
    // Home: the programme on air of the focused channel.
    Q_INVOKABLE void goNow();
    // The day strip: `hour` o'clock local time of the day starting at `dayStart`.
    Q_INVOKABLE void jumpTo(qint64 dayStart, int hour);
    // A click: the cell of `row` at `time`.
    Q_INVOKABLE void focusAt(int row, qint64 time);
    // Enter: on air -> playRequested (again on the same channel -> fullScreenRequested);
    // past with archive -> catchUpRequested; future -> the reminder set or removed.
    Q_INVOKABLE void activate();
    // Opens on the channel being watched (its row focused at now); none: the first row.
    Q_INVOKABLE void focusChannel(const QString& channelKey);
    Q_INVOKABLE QString timeLabel(qint64 utcSeconds) const;
    // The index in `cells` of the focused cell, -1 when it is not read.
    Q_INVOKABLE int focusedCellIndex() const { return m_focusedCell; }

    // Rebuilds the rows and cells (new lists, a new guide).
    void reload();
    // The cells read again from the store (a guide or reminder change).
    void refreshCells();

signals:
    void filterChanged();
    void windowChanged();
    void nowChanged();
    void focusChanged();
    void timeFormatChanged();
    void playingKeyChanged();
    // The preview switches to the channel (its PIN was given when it asks for one).
    void playRequested(const QString& channelKey);
    void fullScreenRequested(const QString& channelKey);
    void catchUpRequested(const QString& channelKey, qint64 start, qint64 stop);
    // A future programme's reminder was set (true) or removed.
    void reminderToggled(const QString& channelKey, qint64 start, bool set);

private:
    struct Page {
        int firstRow = 0, lastRow = -1;
        qint64 from = 0, to = 0;
        bool contains(int first, int last, qint64 f, qint64 t) const {
            return first >= firstRow && last <= lastRow && f >= from && t <= to;
        }
    };
    GuideStore* store() const;
    qint64 wallNow() const;
    void buildRows();
    void buildFilters();
    void buildDays();
    void applyFilter(const QString& keepKey);
    // The cells of one row over [from, to): programmes clipped and cut, gaps between.
    QList<GuideCells::Cell> rowCells(int row, qint64 from, qint64 to) const;
    void readPage(int firstRow, int lastRow, qint64 from, qint64 to);
    void markCell(GuideCells::Cell& cell) const;
    void remark();
    // Moves the focus to the cell of `row` holding `time`; keeps `keepTime` as focusTime.
    void setFocus(int row, qint64 time, qint64 keepTime);
    // The cell of `row` at `time`, read from the store a day either side (a longer gap is cut
    // there), whether or not the page holds it.
    GuideCells::Cell cellAt(int row, qint64 time) const;
    void tick();
    void openChannel(int row, std::function<void()> open);
    const GuideFilters::Filter* currentFilter() const;
    bool filterUnlocksAdult() const;

    StorageRepository& m_storage;
    UtilRepository& m_util;
    ScreenContext m_context;
    Sources m_sources;
    CategoryColumnModel* m_column;
    GuideChannelRows* m_rows;
    GuideCells* m_cells;
    GuideFilters* m_filters;
    GuideDays* m_days;

    QList<GuideChannelRows::Row> m_allRows; // every shown channel, Live TV order
    CategoryList m_allCategories;
    int m_filterIndex = 0;
    qint64 m_windowStart = 0, m_windowEnd = 0;
    qint64 m_now = 0;
    int m_focusRow = -1;
    qint64 m_focusTime = 0, m_focusStart = 0, m_focusStop = 0;
    GuideCells::Cell m_focusCell;
    int m_focusedCell = -1;
    Page m_page;
    Page m_viewport;
    QString m_playingKey;     // what the last on-air Enter started
    QSet<QString> m_unlocked; // adult channels opened with the PIN while the guide is open
    int m_tickTimer = 0;
    bool m_hasGuide = false;
    bool m_filterUnlocked = false; // the chosen adult category was opened with the PIN
    // What the rows were built from.
    ChannelList m_usedChannels;
    CategoryList m_usedCategories;
};

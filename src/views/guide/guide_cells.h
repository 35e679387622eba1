#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ProgramModel;

// The guide cells of the rows and times around the viewport: programmes clipped to the
// window, and the gaps between them as cells of their own, by row then start.
class GuideCells : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guide grid")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        RowRole = Qt::UserRole + 1,
        StartRole,
        StopRole,
        TitleRole,
        OnAirRole,
        PastRole,
        ArchiveRole,
        FutureRole,
        ReminderRole,
        FocusedRole,
        GapRole,
    };

    struct Cell {
        int row = 0;
        qint64 start = 0; // UTC seconds, clipped to the window
        qint64 stop = 0;
        QString title;
        std::shared_ptr<ProgramModel> programme; // null for a gap
        bool onAir = false;
        bool past = false;
        bool archive = false;
        bool future = false;
        bool reminder = false;
        bool focused = false;

        bool gap() const { return programme == nullptr; }
    };

    explicit GuideCells(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_cells.size()); }
    const Cell& at(int index) const { return m_cells.at(index); }
    const QList<Cell>& all() const { return m_cells; }
    // Takes the cells of a new page (sorted by row, then start): the cells both pages hold
    // stay, so that a scroll rebuilds only the cells that came into the page.
    void setCells(QList<Cell> cells);
    // Changes the marks of cells in place (now moved, focus moved, reminders changed).
    void updateCell(int index, const Cell& cell);

signals:
    void countChanged();

private:
    QList<Cell> m_cells;
};

#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The entries of a settings dialog with check boxes: one checked at most (a choice) or any
// number (hidden categories, history kinds), and a keyboard cursor over them. OK hands the
// checked values, in the order they were checked, to the dialog's owner.
class CheckListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings screen for its dialogs")
    Q_PROPERTY(int cursor READ cursor WRITE setCursor NOTIFY cursorChanged)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(bool multiple READ multiple CONSTANT)
public:
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole, CheckedRole, CurrentRole };

    struct Entry {
        QString label;
        QString value;
    };
    // Stores the values; false keeps the dialog open (nothing was stored).
    using Accept = std::function<bool(const QStringList& checkedValues)>;

    // Beyond this row the list opens scrolled, so that the checked row is not hidden.
    static constexpr int SCROLL_AFTER_INDEX = 5;
    static constexpr int ROWS_ABOVE_CHECKED = 3;

    // `checked`: the values checked at first, in their order; values no entry has (an id of
    // a category that has gone) keep their places, empty values are dropped.
    CheckListModel(QList<Entry> entries, bool multiple, const QStringList& checked, Accept accept,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_entries.size()); }
    bool multiple() const { return m_multiple; }
    int cursor() const { return m_cursor; }
    void setCursor(int row); // out of range is ignored
    QStringList checkedValues() const { return m_checked; }
    bool isChecked(int row) const;

    // Up (-1) or down (+1), without wrapping; from no cursor either goes to the first row.
    Q_INVOKABLE void moveCursor(int step);
    // A click or Enter: checks the row (a choice) or toggles it (several).
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void chooseCursor() { choose(m_cursor); }
    // The row to bring to the top when the list first shows, or -1 to leave it at the start.
    Q_INVOKABLE int firstRowShown() const;
    // OK: true when the values were taken and the dialog may close.
    Q_INVOKABLE bool accept();

signals:
    void cursorChanged();

private:
    void rowChanged(int row, const QList<int>& roles);

    QList<Entry> m_entries;
    bool m_multiple = false;
    QStringList m_checked;
    Accept m_accept;
    int m_cursor = -1;
};

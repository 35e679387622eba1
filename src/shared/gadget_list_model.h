#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaProperty>

// A list of gadgets for QML: each property of the gadget is a role of that name, and
// `wholeRole`, when given, names a role holding the whole gadget. The gadget's `id` member
// identifies a row.
template <class Gadget> class GadgetListModel : public QAbstractListModel {
public:
    explicit GadgetListModel(QByteArray wholeRole = {}, QObject* parent = nullptr)
        : QAbstractListModel(parent)
        , m_wholeRole(std::move(wholeRole)) {}

    const QList<Gadget>& items() const { return m_items; }

    void append(Gadget item) {
        beginInsertRows({}, int(m_items.size()), int(m_items.size()));
        m_items.append(std::move(item));
        endInsertRows();
    }
    // Removes the row of `id`; false when there is none.
    bool remove(int id) {
        for (qsizetype row = 0; row < m_items.size(); ++row) {
            if (m_items[row].id != id)
                continue;
            beginRemoveRows({}, int(row), int(row));
            m_items.removeAt(row);
            endRemoveRows();
            return true;
        }
        return false;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_items.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.parent().isValid() || index.row() >= m_items.size())
            return {};
        const Gadget& item = m_items[index.row()];
        const QMetaObject& meta = Gadget::staticMetaObject;
        const int slot = role - Qt::UserRole;
        if (slot >= 0 && slot < meta.propertyCount())
            return meta.property(slot).readOnGadget(&item);
        if (slot == meta.propertyCount() && !m_wholeRole.isEmpty())
            return QVariant::fromValue(item);
        return {};
    }
    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        const QMetaObject& meta = Gadget::staticMetaObject;
        for (int i = 0; i < meta.propertyCount(); ++i)
            names.insert(Qt::UserRole + i, meta.property(i).name());
        if (!m_wholeRole.isEmpty())
            names.insert(Qt::UserRole + meta.propertyCount(), m_wholeRole);
        return names;
    }

private:
    QByteArray m_wholeRole;
    QList<Gadget> m_items;
};

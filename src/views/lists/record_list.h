#pragma once

#include "record_list_model.h"
#include "record_role.h"

#include <QList>

#include <memory>
#include <span>

// A RecordListModel over a list of shared records of one kind, read through the kind's role
// table. Role n of the table is Qt::UserRole + n.
template <class Record> class RecordList : public RecordListModel {
public:
    using Pointer = std::shared_ptr<Record>;
    using List = QList<Pointer>;
    using Roles = std::span<const RecordRole<Record>>;

    const List& records() const { return m_records; }
    // The record shown at `row`; null outside the rows.
    Pointer recordAt(int row) const {
        const int at = sourceIndex(row);
        return at < 0 ? Pointer() : m_records[at];
    }
    int rowOf(const Record* record) const { return rowOfRecord(record); }
    // Shows `records` (the same objects, shared), filtered and ordered as set; with `keys`,
    // made for this list, its rows are made without computing keys.
    void setRecords(List records, std::shared_ptr<const ListKeys> keys = {}) {
        replaceSource([&] { m_records = std::move(records); }, std::move(keys));
    }
    // The same with the filter text and the leading record (see setLeadingRecord) set at once,
    // so that a view remakes its rows once.
    void setRecords(List records, std::shared_ptr<const ListKeys> keys, const QString& filter,
                    const void* leading) {
        replaceSource([&] { m_records = std::move(records); }, std::move(keys), filter, leading);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const List& shown = m_holding ? m_previous : m_records;
        const int at = sourceIndex(index.isValid() && !index.parent().isValid() ? index.row() : -1);
        const qsizetype slot = qsizetype(role) - Qt::UserRole;
        if (at < 0 || at >= shown.size() || slot < 0 || slot >= qsizetype(m_roles.size()) ||
            !shown[at])
            return {};
        return m_roles[std::size_t(slot)].read(*shown[at]);
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (std::size_t i = 0; i < m_roles.size(); ++i)
            names.insert(Qt::UserRole + int(i), m_roles[i].name);
        return names;
    }

    // The role named `name` in the table; -1 when there is none.
    int role(QByteArrayView name) const {
        for (std::size_t i = 0; i < m_roles.size(); ++i)
            if (name == m_roles[i].name)
                return Qt::UserRole + int(i);
        return -1;
    }

protected:
    RecordList(ContentsType kind, Roles roles, QObject* parent)
        : RecordListModel(kind, parent)
        , m_roles(roles) {
        for (std::size_t i = 0; i < m_roles.size(); ++i) {
            if (m_roles[i].use == RoleUse::Title)
                m_titleRole = i;
            else if (m_roles[i].use == RoleUse::Mark)
                m_markRoles.append(Qt::UserRole + int(i));
        }
    }

    const Record* source(int index) const { return m_records[index].get(); }

    int sourceCount() const override { return int(m_records.size()); }
    const void* sourceRecord(int index) const override { return source(index); }
    QString sourceTitle(int index) const override {
        const Record* record = source(index);
        return record && m_titleRole < m_roles.size()
                   ? m_roles[m_titleRole].read(*record).toString()
                   : QString();
    }
    QList<int> markRoles() const override { return m_markRoles; }
    void holdShownSource(bool hold) override {
        m_holding = hold;
        m_previous = hold ? m_records : List();
    }

private:
    List m_records;
    // The list the rows were announced with, while a replacement removes rows.
    List m_previous;
    bool m_holding = false;
    Roles m_roles;
    std::size_t m_titleRole = std::size_t(-1);
    QList<int> m_markRoles;
};

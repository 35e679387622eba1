#include "guide_channel_rows.h"

GuideChannelRows::GuideChannelRows(QObject* parent)
    : QAbstractListModel(parent) {}

int GuideChannelRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GuideChannelRows::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.channel ? QString(row.channel->title) : QString();
    case KeyRole:
        return row.key;
    case NumberRole:
        return row.number;
    case LogoRole:
        return row.channel ? QString(row.channel->icon) : QString();
    case HasGuideRole:
        return row.hasGuide;
    case AdultRole:
        return row.adult;
    case ArchiveRole:
        return row.channel && row.channel->tvArchived;
    default:
        return {};
    }
}

QHash<int, QByteArray> GuideChannelRows::roleNames() const {
    return {{KeyRole, "key"},        {NumberRole, "number"},     {NameRole, "name"},
            {LogoRole, "logo"},      {HasGuideRole, "hasGuide"}, {AdultRole, "adult"},
            {ArchiveRole, "archive"}};
}

int GuideChannelRows::indexOf(const QString& key) const {
    return m_index.value(key, -1);
}

void GuideChannelRows::setRows(QList<Row> rows) {
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    m_index.clear();
    m_index.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        m_index.insert(m_rows.at(i).key, i);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

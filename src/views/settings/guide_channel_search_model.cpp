#include "guide_channel_search_model.h"

#include "repositories/guide_store.h"

GuideChannelSearchModel::GuideChannelSearchModel(GuideStore* store, QObject* parent)
    : QAbstractListModel(parent)
    , m_store(store) {
    m_rows = query(PAGE, &m_more);
}

int GuideChannelSearchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GuideChannelSearchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_rows.size())
        return {};
    const XmltvChannel& channel = m_rows[index.row()];
    switch (role) {
    case GuideIdRole:
        return channel.id;
    case Qt::DisplayRole:
    case NameRole:
        return channel.displayNames.value(0, channel.id);
    case OtherNamesRole:
        return channel.displayNames.mid(1).join(QStringLiteral(" · "));
    }
    return {};
}

QHash<int, QByteArray> GuideChannelSearchModel::roleNames() const {
    return {{GuideIdRole, "guideId"}, {NameRole, "name"}, {OtherNamesRole, "otherNames"}};
}

bool GuideChannelSearchModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_more;
}

void GuideChannelSearchModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    bool more = false;
    QList<XmltvChannel> rows = query(int(m_rows.size()) + PAGE, &more);
    m_more = more;
    if (rows.size() <= m_rows.size())
        return;
    // The store answers in a fixed order, so the longer answer starts with the rows shown.
    beginInsertRows({}, int(m_rows.size()), int(rows.size()) - 1);
    m_rows.append(rows.mid(m_rows.size()));
    endInsertRows();
    emit countChanged();
}

void GuideChannelSearchModel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    beginResetModel();
    m_rows = query(PAGE, &m_more);
    endResetModel();
    emit countChanged();
}

QString GuideChannelSearchModel::guideIdAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows[row].id : QString();
}

QList<XmltvChannel> GuideChannelSearchModel::query(int rows, bool* more) const {
    *more = false;
    if (!m_store)
        return {};
    // One more than asked tells whether a next page exists.
    QList<XmltvChannel> found = m_store->searchGuideChannels(m_text.trimmed(), rows + 1);
    if (found.size() > rows) {
        *more = true;
        found.resize(rows);
    }
    return found;
}

#include "guide_channel_list_model.h"

GuideChannelListModel::GuideChannelListModel(QObject* parent)
    : QAbstractListModel(parent) {}

int GuideChannelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GuideChannelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_rows.size())
        return {};
    const Channel& channel = m_channels[m_rows[index.row()]];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return channel.title;
    case KeyRole:
        return channel.key;
    case StatusRole:
        return m_chosen.contains(channel.key)    ? QStringLiteral("chosen")
               : m_without.contains(channel.key) ? QStringLiteral("none")
                                                 : QStringLiteral("found");
    case ChosenIdRole:
        return m_chosen.value(channel.key);
    case GuideIdRole:
        return m_mapped ? m_mapped(channel.key) : QString();
    }
    return {};
}

QHash<int, QByteArray> GuideChannelListModel::roleNames() const {
    return {{KeyRole, "key"},
            {TitleRole, "title"},
            {StatusRole, "status"},
            {ChosenIdRole, "chosenId"},
            {GuideIdRole, "guideId"}};
}

void GuideChannelListModel::setWithoutOnly(bool on) {
    if (on == m_withoutOnly)
        return;
    m_withoutOnly = on;
    emit withoutOnlyChanged();
    rebuild();
}

void GuideChannelListModel::setFilterText(const QString& text) {
    if (text == m_filter)
        return;
    m_filter = text;
    emit filterTextChanged();
    rebuild();
}

void GuideChannelListModel::setChannels(QList<Channel> channels, const QStringList& withoutKeys,
                                        QHash<QString, QString> chosen, MappedId mapped) {
    m_mapped = std::move(mapped);
    m_channels = std::move(channels);
    m_folded.clear();
    m_without = QSet<QString>(withoutKeys.begin(), withoutKeys.end());
    m_chosen = std::move(chosen);
    rebuild();
}

GuideChannelListModel::Channel GuideChannelListModel::channelAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_channels[m_rows[row]] : Channel{};
}

void GuideChannelListModel::rebuild() {
    const QString needle = m_filter.trimmed().toCaseFolded();
    if (!needle.isEmpty() && m_folded.size() != m_channels.size()) {
        m_folded.clear();
        m_folded.reserve(m_channels.size());
        for (const Channel& channel : std::as_const(m_channels))
            m_folded.append(channel.title.toCaseFolded());
    }
    QList<int> rows;
    rows.reserve(m_withoutOnly ? m_without.size() : m_channels.size());
    for (int i = 0; i < m_channels.size(); ++i) {
        if (m_withoutOnly && !m_without.contains(m_channels[i].key))
            continue;
        if (!needle.isEmpty() && !m_folded[i].contains(needle))
            continue;
        rows.append(i);
    }
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

#include "guide_source_list_model.h"

namespace {
const char* kindKey(GuideSource::Kind kind) {
    switch (kind) {
    case GuideSource::Kind::Playlist:
        return "guide_kind_playlist";
    case GuideSource::Kind::UserAddress:
        return "guide_kind_address";
    case GuideSource::Kind::UserFile:
        return "guide_kind_file";
    }
    return "";
}

bool sameRow(const GuideSourceListModel::Row& a, const GuideSourceListModel::Row& b) {
    return a.source == b.source && a.line == b.line && a.failed == b.failed;
}
} // namespace

GuideSourceListModel::GuideSourceListModel(QObject* parent)
    : QAbstractListModel(parent) {}

int GuideSourceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GuideSourceListModel::data(const QModelIndex& index, int role) const {
    const Row* r = index.isValid() && !index.parent().isValid() ? row(index.row()) : nullptr;
    if (!r)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return r->source.label;
    case KindKeyRole:
        return QString::fromLatin1(kindKey(r->source.kind));
    case EnabledRole:
        return r->source.enabled;
    case LineRole:
        return r->line;
    case FailedRole:
        return r->failed;
    case RemovableRole:
        return r->source.kind != GuideSource::Kind::Playlist;
    }
    return {};
}

QHash<int, QByteArray> GuideSourceListModel::roleNames() const {
    return {{LabelRole, "label"}, {KindKeyRole, "kindKey"}, {EnabledRole, "switchedOn"},
            {LineRole, "line"},   {FailedRole, "failed"},   {RemovableRole, "removable"}};
}

void GuideSourceListModel::setRows(QList<Row> rows) {
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        emit countChanged();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (sameRow(rows[i], m_rows[i]))
            continue;
        m_rows[i] = std::move(rows[i]);
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

const GuideSourceListModel::Row* GuideSourceListModel::row(int index) const {
    return index >= 0 && index < m_rows.size() ? &m_rows[index] : nullptr;
}

int GuideSourceListModel::userIndexOf(int index) const {
    const Row* r = row(index);
    if (!r || r->source.kind == GuideSource::Kind::Playlist)
        return -1;
    int user = 0;
    for (int i = 0; i < index; ++i)
        if (m_rows[i].source.kind != GuideSource::Kind::Playlist)
            ++user;
    return user;
}

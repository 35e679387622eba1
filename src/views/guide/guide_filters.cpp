#include "guide_filters.h"

GuideFilters::GuideFilters(QObject* parent)
    : QAbstractListModel(parent) {}

int GuideFilters::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_filters.size());
}

QVariant GuideFilters::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Filter& filter = m_filters.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return filter.title;
    case KindRole:
        switch (filter.kind) {
        case Kind::All:
            return QStringLiteral("all");
        case Kind::Favourites:
            return QStringLiteral("favourites");
        case Kind::Category:
            return QStringLiteral("category");
        case Kind::WithGuide:
            return QStringLiteral("guide");
        }
        return {};
    case AdultRole:
        return filter.adult;
    default:
        return {};
    }
}

QHash<int, QByteArray> GuideFilters::roleNames() const {
    return {{TitleRole, "title"}, {KindRole, "kind"}, {AdultRole, "adult"}};
}

void GuideFilters::setFilters(QList<Filter> filters) {
    const bool countChanges = filters.size() != m_filters.size();
    beginResetModel();
    m_filters = std::move(filters);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

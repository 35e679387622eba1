#include "channel_list_model.h"

#include "now_next_cache.h"

#include <algorithm>
#include <iterator>

namespace {

using R = ChannelModel;
const RecordRole<R> kRoles[] = {
    {"recordId", [](const R& r) -> QVariant { return r.id.toString(); }},
    {"title", [](const R& r) -> QVariant { return r.title.toString(); }, RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return r.icon.toString(); }},
    {"categoryId", [](const R& r) -> QVariant { return r.categoryId.toString(); }},
    {"tvArchived", [](const R& r) -> QVariant { return r.tvArchived; }},
    {"liked", [](const R& r) -> QVariant { return r.liked; }, RoleUse::Mark},
    {"watched", [](const R& r) -> QVariant { return r.watched; }, RoleUse::Mark},
};

} // namespace

ChannelListModel::ChannelListModel(QObject* parent)
    : RecordList(ContentsType::channel, kRoles, parent)
    , m_idRole(role("recordId"))
    , m_firstGuideRole(Qt::UserRole + int(std::size(kRoles))) {}

NowNextCache* ChannelListModel::guide() const {
    return m_guide;
}

void ChannelListModel::setGuide(NowNextCache* guide) {
    if (guide == m_guide)
        return;
    if (m_guide)
        disconnect(m_guide, nullptr, this, nullptr);
    m_guide = guide;
    const auto repaint = [this](QList<int> roles) {
        if (count() > 0)
            emit dataChanged(index(0), index(count() - 1), roles);
    };
    if (m_guide) {
        // The view re-reads only the rows it shows.
        connect(m_guide, &NowNextCache::programmesMoved, this, [this, repaint] {
            repaint({guideRole(GuideNow), guideRole(GuideProgress), guideRole(GuideNext),
                     guideRole(GuideNextTime)});
        });
        connect(m_guide, &NowNextCache::progressMoved, this,
                [this, repaint] { repaint({guideRole(GuideProgress)}); });
    }
    repaint({guideRole(GuideNow), guideRole(GuideProgress), guideRole(GuideNext),
             guideRole(GuideNextTime)});
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
    if (role >= m_firstGuideRole && role < m_firstGuideRole + GuideRoleCount)
        return guideData(index, role);
    return RecordList::data(index, role);
}

QVariant ChannelListModel::guideData(const QModelIndex& at, int role) const {
    const bool text = role != guideRole(GuideProgress);
    // The id role reads the list the rows were announced with, as every role does.
    const QString key = RecordList::data(at, m_idRole).toString();
    if (!m_guide || key.isEmpty())
        return text ? QVariant(QString()) : QVariant(0.0);
    const int row = at.row();
    const auto page = [this, row] {
        QStringList keys;
        const int first = std::max(0, row - NowNextCache::PAGE / 4);
        const int last = std::min(count(), first + NowNextCache::PAGE);
        keys.reserve(last - first);
        for (int r = first; r < last; ++r)
            keys.append(RecordList::data(index(r), m_idRole).toString());
        return keys;
    };
    const NowNextCache::Entry& entry = m_guide->entry(key, page);
    switch (role - m_firstGuideRole) {
    case GuideNow:
        return entry.nowTitle;
    case GuideProgress:
        return m_guide->progress(entry);
    case GuideNext:
        return entry.nextTitle;
    case GuideNextTime:
        return entry.hasNext() ? m_guide->timeText(entry.nextStart) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const {
    QHash<int, QByteArray> names = RecordList::roleNames();
    names.insert(guideRole(GuideNow), "guideNow");
    names.insert(guideRole(GuideProgress), "guideProgress");
    names.insert(guideRole(GuideNext), "guideNext");
    names.insert(guideRole(GuideNextTime), "guideNextTime");
    return names;
}

void ChannelListModel::setSortType(const QString& sortType) {
    const QString type = sortType == QLatin1String("a-z") || sortType == QLatin1String("z-a")
                             ? sortType
                             : QStringLiteral("default");
    if (type == m_sortType)
        return;
    m_sortType = type;
    setOrder(type == QLatin1String("a-z")   ? Order::TitleAscending
             : type == QLatin1String("z-a") ? Order::TitleDescending
                                            : Order::Source);
    emit sortTypeChanged();
}

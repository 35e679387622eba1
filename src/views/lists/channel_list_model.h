#pragma once

#include "models/channel_model.h"
#include "record_list.h"

#include <QPointer>

class NowNextCache;

#include <QtQml/qqmlregistration.h>

// Live channels, as the channels screen lists them. `sortType` is the stored live sort:
// "default" keeps the source's order, "a-z" and "z-a" order by name ignoring letter case.
//
// With a NowNextCache set, the rows also read the programme on air and the next one
// ("guideNow", "guideProgress", "guideNext", "guideNextTime"), from the cache, a page of rows
// at a time; without one (or for a channel the guide lacks) those are empty.
class ChannelListModel : public RecordList<ChannelModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sortType READ sortType WRITE setSortType NOTIFY sortTypeChanged)
public:
    explicit ChannelListModel(QObject* parent = nullptr);

    QString sortType() const { return m_sortType; }
    // An unknown or empty type counts as "default".
    void setSortType(const QString& sortType);

    // Where the rows read the guide from; null for none. The cache may be shared.
    void setGuide(NowNextCache* guide);
    NowNextCache* guide() const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sortTypeChanged();

private:
    enum GuideRole { GuideNow, GuideProgress, GuideNext, GuideNextTime, GuideRoleCount };
    int guideRole(GuideRole role) const { return m_firstGuideRole + role; }
    QVariant guideData(const QModelIndex& index, int role) const;

    QPointer<NowNextCache> m_guide;
    int m_idRole = -1;
    int m_firstGuideRole = 0;
    QString m_sortType = QStringLiteral("default");
};

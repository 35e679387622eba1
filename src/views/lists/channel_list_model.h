#pragma once

#include "models/channel_model.h"
#include "record_list.h"

#include <QtQml/qqmlregistration.h>

// Live channels, as the channels screen lists them. `sortType` is the stored live sort:
// "default" keeps the source's order, "a-z" and "z-a" order by name ignoring letter case.
class ChannelListModel : public RecordList<ChannelModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sortType READ sortType WRITE setSortType NOTIFY sortTypeChanged)
public:
    explicit ChannelListModel(QObject* parent = nullptr);

    QString sortType() const { return m_sortType; }
    // An unknown or empty type counts as "default".
    void setSortType(const QString& sortType);

signals:
    void sortTypeChanged();

private:
    QString m_sortType = QStringLiteral("default");
};

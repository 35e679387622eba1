#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The playlist's channels on the guide page: those without a guide, or all of them, narrowed
// by a search text; each with where its guide comes from. Made for 100k channels: a row is an
// index into the list, the texts are read only for the rows a view shows.
class GuideChannelListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guide settings page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool withoutOnly READ withoutOnly WRITE setWithoutOnly NOTIFY withoutOnlyChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        TitleRole,
        // "none" (no guide), "found" (matched by the program) or "chosen" (the user's pick).
        StatusRole,
        ChosenIdRole, // the guide channel the user picked, or empty
        GuideIdRole,  // the guide channel it is mapped to, or empty
    };
    // The guide channel a playlist channel is mapped to; asked only for the rows shown.
    using MappedId = std::function<QString(const QString& key)>;

    struct Channel {
        QString key;
        QString title;
    };

    explicit GuideChannelListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    bool withoutOnly() const { return m_withoutOnly; }
    void setWithoutOnly(bool on);
    QString filterText() const { return m_filter; }
    void setFilterText(const QString& text);

    // The playlist's channels, the keys of those without a guide and the user's picks.
    void setChannels(QList<Channel> channels, const QStringList& withoutKeys,
                     QHash<QString, QString> chosen, MappedId mapped = {});
    // The key and title of a row, or empty.
    Channel channelAt(int row) const;

signals:
    void countChanged();
    void withoutOnlyChanged();
    void filterTextChanged();

private:
    void rebuild();

    QList<Channel> m_channels;
    QStringList m_folded; // the titles case folded, made on the first search
    QSet<QString> m_without;
    QHash<QString, QString> m_chosen;
    MappedId m_mapped;
    QList<int> m_rows; // visible row -> channel index
    bool m_withoutOnly = true;
    QString m_filter;
};

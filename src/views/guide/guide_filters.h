#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The guide's category filter: all channels, favourites, each shown category of the Live TV
// page's column, and only the channels with a guide.
class GuideFilters : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guide grid")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        KindRole, // "all", "favourites", "category", "guide"
        AdultRole,
    };
    enum class Kind { All, Favourites, Category, WithGuide };

    struct Filter {
        Kind kind = Kind::All;
        QString title;
        QString categoryId; // for a category
        bool adult = false; // choosing it asks for the PIN
    };

    explicit GuideFilters(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_filters.size()); }
    const Filter& at(int index) const { return m_filters.at(index); }
    void setFilters(QList<Filter> filters);

signals:
    void countChanged();

private:
    QList<Filter> m_filters;
};

#pragma once

#include "models/xmltv_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GuideStore;

// The guide's channels whose id or display-name holds a text, for picking the guide channel
// of a playlist channel: asked of the guide store as the text changes, a page at a time as
// the view scrolls on.
class GuideChannelSearchModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guide channel dialog")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    static constexpr int PAGE = 50;

    enum Role { GuideIdRole = Qt::UserRole + 1, NameRole, OtherNamesRole };

    explicit GuideChannelSearchModel(GuideStore* store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int count() const { return int(m_rows.size()); }
    QString text() const { return m_text; }
    void setText(const QString& text);
    QString guideIdAt(int row) const;

signals:
    void countChanged();
    void textChanged();

private:
    // The first `rows` matches, and whether there are more.
    QList<XmltvChannel> query(int rows, bool* more) const;

    GuideStore* m_store = nullptr;
    QString m_text;
    QList<XmltvChannel> m_rows;
    bool m_more = false;
};

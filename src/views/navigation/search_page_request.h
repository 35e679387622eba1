#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

// The search screen pushed over another screen: the page form, searching `text` among movies
// and series. It travels with the push as the page's `request`; the search home page has none.
class SearchPageRequest {
    Q_GADGET
public:
    static QString screen() { return QStringLiteral("SearchScreen"); }

    QString text;

    // The properties the page is pushed with.
    QVariantMap pageProperties() const {
        return {{QStringLiteral("request"), QVariant::fromValue(*this)}};
    }
};

Q_DECLARE_METATYPE(SearchPageRequest)

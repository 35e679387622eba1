#pragma once

#include "models/channel_model.h"

#include <QMetaType>
#include <QVariantMap>

#include <memory>

// What the catch-up screen pushed over another screen shows: one channel's past programmes.
// It travels with the push as the page's `request`; the catch-up home page has none.
class CatchUpRequest {
    Q_GADGET
public:
    std::shared_ptr<ChannelModel> channel;

    // The properties the page is pushed with.
    QVariantMap pageProperties() const {
        return {{QStringLiteral("request"), QVariant::fromValue(*this)}};
    }
};

Q_DECLARE_METATYPE(CatchUpRequest)

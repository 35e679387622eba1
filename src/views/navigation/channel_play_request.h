#pragma once

#include "models/channel_model.h"

#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>

// What the channel player screen is pushed to play: a live channel of the content state's list
// (the --play-channel option), or the content state's selected past programme of `programmeOf`
// (the catch-up screen), whose Back calls `onBack`.
struct ChannelPlayRequest {
    static QString screen() { return QStringLiteral("ChannelPlayerScreen"); }
    // The toast for a past programme the panel keeps no recording of.
    static inline const QString PROGRAM_UNAVAILABLE =
        QStringLiteral("Unavailable to play the program");

    int channelIndex = 0;
    std::shared_ptr<ChannelModel> programmeOf;
    std::function<void()> onBack;
};

Q_DECLARE_METATYPE(ChannelPlayRequest)

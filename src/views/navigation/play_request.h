#pragma once

#include "models/contents_type.h"
#include "player_content.h"

#include <QMetaType>
#include <QString>

// What the player screen is pushed to play.
struct PlayRequest {
    static QString screen() { return QStringLiteral("PlayerScreen"); }

    ContentsType kind = ContentsType::movie; // movie or episod
    PlayerContent item;
    // Played as it is instead of the item's panel or playlist address (the --play option).
    QString address;
};

Q_DECLARE_METATYPE(PlayRequest)

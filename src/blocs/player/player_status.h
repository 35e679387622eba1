#pragma once

#include <QObject>
#include <QString>

// What the control bar shows over the picture. A gadget rather than a namespace: QML's type
// registration of another library's types takes a class.
class PlayerStatusNs {
    Q_GADGET
public:
    enum class PlayerStatus { none, buffering, playing, error };
    Q_ENUM(PlayerStatus)
};

using PlayerStatus = PlayerStatusNs::PlayerStatus;

// "PlayerStatus.buffering" and so on.
QString playerStatusText(PlayerStatus status);

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the control bar shows over the picture.
namespace PlayerStatusNs {
Q_NAMESPACE
enum class PlayerStatus { none, buffering, playing, error };
Q_ENUM_NS(PlayerStatus)
} // namespace PlayerStatusNs

using PlayerStatus = PlayerStatusNs::PlayerStatus;

// "PlayerStatus.buffering" and so on.
QString playerStatusText(PlayerStatus status);

/*
 * Looks the name up through Qt's meta-enum, so a new status needs no change here.
 */
#include "player_status.h"

#include <QMetaEnum>

QString playerStatusText(PlayerStatus status) {
    const QMetaEnum e = QMetaEnum::fromType<PlayerStatus>();
    return QStringLiteral("PlayerStatus.") + QString::fromLatin1(e.valueToKey(int(status)));
}

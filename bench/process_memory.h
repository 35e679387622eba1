#pragma once

#include <QByteArray>
#include <QFile>

namespace bench {

// A field of /proc/self/status in KiB ("VmRSS" now, "VmHWM" the peak); -1 when unreadable.
inline long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}

inline long residentKiB() {
    return statusKiB("VmRSS");
}

inline long peakKiB() {
    return statusKiB("VmHWM");
}

} // namespace bench

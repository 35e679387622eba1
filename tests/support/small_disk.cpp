#include "small_disk.h"

#include "repositories/key_value_store.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace test_support {
namespace {
const char* kFiller = "/filler";
}

SmallDisk::SmallDisk(qint64 bytes) {
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("velmora-test", m_dir.path().toUtf8().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) == 0)
        m_mounted = true;
    else
        m_whyNot = QStringLiteral("cannot mount a tmpfs: %1").arg(std::strerror(errno));
}

SmallDisk::~SmallDisk() {
    if (m_mounted)
        ::umount2(m_dir.path().toUtf8().constData(), MNT_DETACH);
}

bool SmallDisk::fill() {
    const QByteArray file = (m_dir.path() + QLatin1String(kFiller)).toUtf8();
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    // Big blocks first, then single bytes, so that not even a byte is left.
    static char block[64 * 1024];
    for (size_t size = sizeof block; size > 0; size /= 2)
        while (::write(fd, block, size) == ssize_t(size)) {
        }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

void SmallDisk::free() {
    QFile::remove(m_dir.path() + QLatin1String(kFiller));
}

QString storedValue(const QString& folder, const QString& into, const QString& name,
                    const QString& key) {
    const QString file = KeyValueStore::fileName(name);
    for (const char* suffix : {"", "-wal"}) {
        QFile::remove(into + QLatin1Char('/') + file + QLatin1String(suffix));
        const QString from = folder + QLatin1Char('/') + file + QLatin1String(suffix);
        if (QFile::exists(from) && !QFile::copy(from, into + QLatin1Char('/') + file + suffix))
            return QStringLiteral("<not copied>");
    }
    QFile::remove(into + QLatin1Char('/') + file + QLatin1String("-shm"));
    QString error;
    auto store = KeyValueStore::open(into, name, &error);
    if (!store)
        return QStringLiteral("<not opened: %1>").arg(error);
    return store->value(key).value_or(QString());
}

} // namespace test_support

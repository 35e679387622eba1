/*
 * Creates folders and files for private data, with a Windows and a POSIX implementation behind the
 * same functions. The creating functions return false on failure and fill in the error text if the
 * caller passed a pointer; on success that text is left untouched.
 */
#include "private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
// The per-user application data folder is already restricted to its owner by its ACL,
// and new files inherit it; nothing to tighten.
namespace private_files {

bool makePrivateDir(const QString& path, QString* error) {
    if (QDir().mkpath(path))
        return true;
    if (error)
        *error = QStringLiteral("cannot create folder %1").arg(QDir::toNativeSeparators(path));
    return false;
}

bool createPrivateFile(const QString& path, QString* error) {
    QFile file(path);
    // The existence check comes first because opening with WriteOnly would empty a file that is
    // already there.
    if (file.exists() || file.open(QIODevice::WriteOnly))
        return true;
    if (error)
        *error = QStringLiteral("cannot create %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

void restrictFile(const QString&) {}

} // namespace private_files

#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace private_files {

bool makePrivateDir(const QString& path, QString* error) {
    if (!QDir().mkpath(path)) {
        if (error)
            *error = QStringLiteral("cannot create folder %1").arg(path);
        return false;
    }
    // mkpath() also succeeds for a folder that already exists, perhaps with wider permissions, so
    // the mode is set every time. Parent folders keep theirs.
    if (::chmod(QFile::encodeName(path).constData(), 0700) != 0) {
        if (error)
            *error = QStringLiteral("cannot restrict folder %1: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

bool createPrivateFile(const QString& path, QString* error) {
    const QByteArray native = QFile::encodeName(path);
    // There is no O_TRUNC, so existing contents survive. A new file has its narrow mode from the
    // moment it appears.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("cannot create %1: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ::close(fd);
    // open() applies its mode only to new files; an existing one with 0644 is brought down to 0600
    // here.
    restrictFile(path);
    return true;
}

void restrictFile(const QString& path) {
    ::chmod(QFile::encodeName(path).constData(), 0600);
}

} // namespace private_files
#endif

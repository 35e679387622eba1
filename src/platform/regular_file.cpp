#include "platform/regular_file.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace regular_file {

#ifdef Q_OS_UNIX

namespace {
Result failure(Result::Status status, int error = 0) {
    Result result;
    result.status = status;
    if (error)
        result.error = QString::fromLocal8Bit(std::strerror(error));
    return result;
}
} // namespace

Result read(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return failure(Result::Status::Unreadable, errno);
    if (!S_ISREG(info.st_mode))
        return failure(Result::Status::NotRegular);
    // Non-blocking, and checked again on the open descriptor: the name may have been swapped
    // for a pipe in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failure(Result::Status::Unreadable, errno);
    Result result;
    if (::fstat(fd, &info) != 0) {
        result = failure(Result::Status::Unreadable, errno);
    } else if (!S_ISREG(info.st_mode)) {
        result = failure(Result::Status::NotRegular);
    } else if (info.st_size > maxBytes) {
        result = failure(Result::Status::TooLarge);
    } else {
        result.status = Result::Status::Read;
        result.bytes.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (done < result.bytes.size()) {
            const ssize_t got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result = failure(Result::Status::Unreadable, errno);
                break;
            }
            if (got == 0)
                break;
            done += got;
        }
        if (result.status == Result::Status::Read)
            result.bytes.truncate(done);
    }
    ::close(fd);
    return result;
}

#else

} // namespace regular_file

#include <QFileInfo>

namespace regular_file {

Result read(const QString& path, qint64 maxBytes) {
    Result result;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        result.status = Result::Status::NotRegular;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.isSequential()) {
        result.status = Result::Status::NotRegular;
        return result;
    }
    if (file.size() > maxBytes) {
        result.status = Result::Status::TooLarge;
        return result;
    }
    result.bytes = file.read(maxBytes);
    result.status = Result::Status::Read;
    return result;
}

#endif

} // namespace regular_file

#pragma once

#include <QByteArray>
#include <QString>

// Reads a file named from outside (the command line, another running copy) without ever
// waiting on it: only regular files are read. A named pipe would block open() until a writer
// comes, and a device (/dev/urandom, a terminal) never ends.
namespace regular_file {

struct Result {
    enum class Status { Read, NotRegular, Unreadable, TooLarge };
    Status status = Status::Unreadable;
    QByteArray bytes;
    QString error; // why it could not be read (Unreadable)
};

// At most `maxBytes` bytes; a larger file is TooLarge and is not read. Blocks on the disk only:
// call it off the UI thread.
Result read(const QString& path, qint64 maxBytes);

} // namespace regular_file

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include <memory>

class StorageRepository;

namespace test_support {

// Runs a task to completion on a nested event loop (QCoro 0.8 has no test macros).
template <class T> T await(QCoro::Task<T>&& task) {
    return QCoro::waitFor(std::move(task));
}

// A temporary local data folder, made the program's data folder while it lives.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // A storage service with its core store open in this folder.
    std::unique_ptr<StorageRepository> openStorage() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Unix permission bits of a file or folder (0 when it does not exist).
int modeOf(const QString& path);

} // namespace test_support

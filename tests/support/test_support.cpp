#include "test_support.h"

#include "repositories/storage_repository.h"
#include "shared/app_globals.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <sys/stat.h>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace test_support {

TempDataDir::TempDataDir()
    : m_previous(appGlobals().localDataPath) {
    appGlobals().localDataPath = m_dir.path();
}

TempDataDir::~TempDataDir() {
    appGlobals().localDataPath = m_previous;
}

std::unique_ptr<StorageRepository> TempDataDir::openStorage() const {
    auto storage = std::make_unique<StorageRepository>();
    if (!await(storage->initCoreStorage()))
        qFatal("core store did not open: %s", qPrintable(storage->lastError()));
    return storage;
}

int modeOf(const QString& path) {
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return int(st.st_mode & 0777);
}

} // namespace test_support

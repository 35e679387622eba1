// Child process for the store durability tests: writes to a store until it is killed, until
// the disk refuses more data, or dies while creating a store.
#include "repositories/key_value_store.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

// A value whose integrity can be checked on its own: "<index>:<padding>:<hash of both>".
QString makeValue(long index) {
    const QString body = QStringLiteral("%1:%2").arg(index).arg(
        QString(int(index % 700), QChar(char16_t(u'a' + index % 26))));
    const QByteArray hash =
        QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha1).toHex();
    return body + QLatin1Char(':') + QString::fromLatin1(hash);
}

int loop(const QString& folder) {
    QString error;
    auto store = KeyValueStore::open(folder, QStringLiteral("tam-1"), &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    for (long i = 0;; ++i) {
        store->setValue(QStringLiteral("k%1").arg(i % 40), makeValue(i));
        store->setValue(QStringLiteral("counter"), QString::number(i));
        if (i % 50 == 49) {
            store->flush();
            std::printf("flushed %ld\n", i);
            std::fflush(stdout);
        }
    }
}

int fill(const QString& folder) {
    QString error;
    auto store = KeyValueStore::open(folder, QStringLiteral("tam-1"), &error);
    if (!store)
        return 2;
    store->setValue(QStringLiteral("keep"), QStringLiteral("before"));
    store->flush();
    // From here on the files may grow by little: writes soon fail as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {512 * 1024, 512 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int i = 0; i < 200 && store->lastWriteError().isEmpty(); ++i) {
        store->setValue(QStringLiteral("big%1").arg(i), QString(64 * 1024, QChar('z')));
        store->flush();
    }
    std::printf("error %s\n", qPrintable(store->lastWriteError()));
    return store->lastWriteError().isEmpty() ? 3 : 0;
}

// The system's file layer, except that removing a rollback journal kills the process: the
// moment after the database file got its first page and before the journal is gone.
sqlite3_vfs g_dying;
sqlite3_vfs* g_system = nullptr;

int deleteOrDie(sqlite3_vfs*, const char* name, int syncDir) {
    const size_t length = std::strlen(name);
    if (length > 8 && std::strcmp(name + length - 8, "-journal") == 0)
        std::raise(SIGKILL);
    return g_system->xDelete(g_system, name, syncDir);
}

int dieCreating(const QString& folder) {
    g_system = sqlite3_vfs_find(nullptr);
    g_dying = *g_system;
    g_dying.zName = "dying";
    g_dying.xDelete = deleteOrDie;
    sqlite3_vfs_register(&g_dying, 1);
    QString error;
    auto store = KeyValueStore::open(folder, QStringLiteral("tam-1"), &error);
    std::fprintf(stderr, "the store was created without removing a journal: %s\n",
                 qPrintable(error));
    return 3;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 64;
    if (args[1] == QLatin1String("loop"))
        return loop(args[2]);
    if (args[1] == QLatin1String("fill"))
        return fill(args[2]);
    if (args[1] == QLatin1String("die-creating"))
        return dieCreating(args[2]);
    return 64;
}

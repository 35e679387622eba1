// Starts the development services (through the tests' own support code), has them start a live
// stream's ffmpeg, starts the program against them, prints the three process ids and dies
// without cleaning up, as a test that fails hard does: `abort` or `kill` (SIGKILL on itself).
//   dying_parent abort|kill DIR SERVICES_BINARY PROGRAM_BINARY
#include "child_process.h"
#include "dev_services_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

qint64 parentOf(const QString& pid) {
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // "pid (comm) state ppid ...": the name may hold spaces and brackets, so read after the last
    // ')'.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return rest.size() > 1 ? rest[1].toLongLong() : -1;
}

QList<qint64> childrenOf(qint64 pid) {
    QList<qint64> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (number && parentOf(entry) == pid)
            children << id;
    }
    return children;
}

int fail(const char* what) {
    std::fprintf(stderr, "dying_parent: %s\n", what);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5 || (args[1] != "abort" && args[1] != "kill"))
        return fail("usage: dying_parent abort|kill DIR SERVICES_BINARY PROGRAM_BINARY");
    const QDir dir(args[2]);

    test_support::DevServicesProcess services;
    if (!services.start(args[3], dir.path()))
        return fail("the services did not start");

    // A live playlist is answered once its ffmpeg has written the first segments.
    QNetworkAccessManager network;
    QNetworkReply* reply =
        network.get(QNetworkRequest(QUrl(services.base() + "/live/demo/demo/101.m3u8")));
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 60000) ||
        reply->error() != QNetworkReply::NoError)
        return fail("the live stream did not start");
    const QList<qint64> ffmpeg = childrenOf(services.pid());
    if (ffmpeg.isEmpty())
        return fail("the services run no ffmpeg");

    QProcess program;
    test_support::endWithTest(program);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ended this early, a sanitizer build still has its start-up coroutines suspended (the
    // splash's wait) and LeakSanitizer would report their frames: not what this checks.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    program.setProcessEnvironment(env);
    program.start(args[4],
                  {"--data-dir", dir.filePath("program"), "--config", services.configPath()});
    if (!program.waitForStarted())
        return fail("the program did not start");
    // Past its start-up checks, which end it with status 1.
    QTest::qWait(1500);
    if (program.state() != QProcess::Running)
        return fail("the program ended by itself");

    std::printf("services %lld\n", services.pid());
    for (qint64 id : ffmpeg)
        std::printf("ffmpeg %lld\n", id);
    std::printf("program %lld\n", program.processId());
    std::fflush(stdout);

    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (args[1] == "abort")
        std::abort();
    ::raise(SIGKILL);
    return 3;
}

/*
 * Lets a stop request from the system end the Qt event loop. The application object must exist
 * before installing, since the POSIX side attaches its notifier to it.
 */
#include "quit_signals.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {
BOOL WINAPI onConsoleEvent(DWORD) {
    // Windows calls the handler on a separate thread, so the quit is queued to the application's
    // thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
    return TRUE;
}
} // namespace

void installQuitOnStopSignals() {
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

#else
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Only async-signal-safe work here: wake the event loop.
    [[maybe_unused]] auto written = ::write(g_pipe[1], &byte, 1);
}
} // namespace

void installQuitOnStopSignals() {
    // A second call changes nothing. If no socket pair can be made, the signals keep their
    // previous handling.
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte;
        // The byte must be consumed, or the notifier would keep firing.
        [[maybe_unused]] auto got = ::read(g_pipe[0], &byte, 1);
        // exit(), not quit(): quit() first asks the window to close, which the exit
        // confirmation refuses.
        QCoreApplication::exit(0);
    });
    // The handlers go in last, so onSignal() finds the socket pair ready.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#endif

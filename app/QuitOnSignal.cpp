/*
 * Turns SIGTERM and SIGINT into an orderly quit of the Qt event loop. The handler writes one byte
 * into a socket pair. A socket notifier on the other end, run by the event loop, reads that byte
 * and calls QCoreApplication::quit. On systems that are not Unix, both functions do nothing.
 */
#include "QuitOnSignal.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The two ends of the socket pair: the handler writes to end 0 and the notifier reads end 1. Both
// stay at -1 until setup succeeds, which is what the two public functions test.
int g_fds[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &byte, 1);
}

void installHandlers()
{
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
} // namespace

void reinstallTerminationHandlers()
{
    if (g_fds[0] >= 0)
        installHandlers();
}

void quitEventLoopOnTermination()
{
    // A second call returns at once because g_fds[0] is already set; if socketpair fails, no
    // notifier or handlers are installed.
    if (g_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_fds) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(g_fds[1], &byte, 1);
        QCoreApplication::quit();
    });
    installHandlers();
}
#else
void quitEventLoopOnTermination() {}
void reinstallTerminationHandlers() {}
#endif

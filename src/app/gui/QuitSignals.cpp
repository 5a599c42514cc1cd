/*
 * Turns SIGTERM, SIGHUP and SIGINT into a close of the window through a local socket pair. The
 * handler writes one byte to one end. A socket notifier on the other end reads the byte in the
 * event loop and closes the window if it still exists.
 */
#include "QuitSignals.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace lucenta {

#ifdef Q_OS_UNIX
namespace {
int g_signalSockets[2] = {-1, -1};

extern "C" void onQuitSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; a full socket already holds a pending request.
    [[maybe_unused]] const auto written = ::write(g_signalSockets[0], &byte, 1);
}
} // namespace

void closeOnQuitSignals(QWidget *window)
{
    // The pair is made only on the first call; if socketpair fails, the signal handling is left as
    // it was.
    if (g_signalSockets[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSockets) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window = QPointer<QWidget>(window)] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(g_signalSockets[1], &byte, 1);
        if (window)
            window->close();
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
#else
void closeOnQuitSignals(QWidget *) {}
#endif

} // namespace lucenta

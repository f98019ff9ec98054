#include "menu/EndOnSignal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

#include "menu/Menuform.h"

namespace lexova {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// The write end is used by the signal handler, the read end by the event loop.
int g_wake[2] = {-1, -1};

void onSignal(int) {
    // Only async-signal-safe calls here: restore the default action for a second signal, and
    // wake the event loop.
    for (int s : kSignals) std::signal(s, SIG_DFL);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wake[1], &byte, 1);
}

}  // namespace

void endOnTerminationSignals(Menuform& menu) {
    if (g_wake[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_wake) != 0) return;
    auto* notifier = new QSocketNotifier(g_wake[0], QSocketNotifier::Read, &menu);
    QObject::connect(notifier, &QSocketNotifier::activated, &menu, [&menu, notifier] {
        notifier->setEnabled(false);
        if (GameWindow* game = menu.gameWindow()) game->close();
        menu.close();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &action, nullptr);
}

}  // namespace lexova

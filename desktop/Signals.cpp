#include "desktop/Signals.h"

#include <csignal>

namespace desktop {
namespace {

volatile std::sig_atomic_t closing = 0;

constexpr int kClosingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void noteClosing(int signal) { closing = signal; }

}  // namespace

void closeOnSignals() {
    struct sigaction action {};
    action.sa_handler = noteClosing;
    sigemptyset(&action.sa_mask);
    // The first signal puts back the default, so that a second one is not held up by a close that hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kClosingSignals) {
        // What was started to ignore one, as by nohup or in the background of a script, keeps ignoring it.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

int closingSignal() { return closing; }

void endByClosingSignal() {
    if (const int signal = closing) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

}  // namespace desktop

#include "desktop/Signals.h"

#include <csignal>

namespace desktop {
namespace {

volatile std::sig_atomic_t closing = 0;

constexpr int kClosingSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// The first signal is noted; a second one of any of them, while the close that the first asked for hangs, ends the
/// process by its default, once this handler returns.
void noteClosing(int signal) {
    if (closing == 0) {
        closing = signal;
        return;
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    std::raise(signal);
}

}  // namespace

void closeOnSignals() {
    struct sigaction action {};
    action.sa_handler = noteClosing;
    // One handler at a time, so that two signals that come together are a first and a second.
    sigemptyset(&action.sa_mask);
    for (const int signal : kClosingSignals) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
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

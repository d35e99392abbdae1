#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "desktop/Signals.h"

namespace {

/// The game notes the first signal and goes on to close; the second, whichever of the three it is, ends it there.
[[noreturn]] void signalTwice(int first, int second) {
    desktop::closeOnSignals();
    std::raise(first);
    if (desktop::closingSignal() != first) std::_Exit(2);
    std::raise(second);
    std::_Exit(0);
}

TEST(ClosingSignals, ASecondSignalOfAnyOfTheThreeEndsTheProcessAtOnce) {
    const std::pair<int, int> cases[] = {
        {SIGINT, SIGTERM}, {SIGTERM, SIGHUP}, {SIGHUP, SIGINT}, {SIGINT, SIGINT}, {SIGTERM, SIGTERM}};
    for (const auto [first, second] : cases)
        EXPECT_EXIT(signalTwice(first, second), testing::KilledBySignal(second), "")
            << strsignal(first) << " then " << strsignal(second);
}

}  // namespace

#include "tools/soak/Fuse.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

constexpr double kPhaseWeights[] = {15, 45, 40};
/// By phase and tick; about as many as the phase takes.
constexpr int kMostTicks[3][3] = {{40, 10, 600}, {600, 40, 3000}, {80, 3, 100}};

}  // namespace

Fuse::Fuse(std::mt19937& random) {
    const int phase = std::discrete_distribution<int>(std::begin(kPhaseWeights), std::end(kPhaseWeights))(random);
    const int tick = static_cast<int>(random() % std::size(kMostTicks[phase]));
    phase_ = Phase{phase};
    tick_ = Tick{tick};
    ticksLeft_ = 1 + static_cast<int>(random() % kMostTicks[phase][tick]);
}

void Fuse::enter(Phase phase) {
    if (phase != phase_ || std::exchange(lit_, true) || tick_ != Tick::Millisecond) return;
    std::thread([delay = std::chrono::milliseconds(ticksLeft_)] {
        std::this_thread::sleep_for(delay);
        std::raise(SIGKILL);
    }).detach();
}

void Fuse::count(Tick tick) {
    if (lit_ && tick == tick_ && --ticksLeft_ == 0) std::raise(SIGKILL);
}

#include "tools/soak/Fuse.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

constexpr double kPhaseWeights[] = {12, 36, 32, 20};
/// By phase and tick; about as many as the phase takes. An errand has no moment between its writes to keep.
constexpr int kMostTicks[4][3] = {{40, 10, 600}, {600, 40, 3000}, {80, 3, 100}, {16, 5, 0}};

}  // namespace

Fuse::Fuse(std::mt19937& random) {
    const int phase = std::discrete_distribution<int>(std::begin(kPhaseWeights), std::end(kPhaseWeights))(random);
    const auto& most = kMostTicks[phase];
    const int ticks = static_cast<int>(std::ranges::count_if(most, [](int count) { return count > 0; }));
    const int tick = static_cast<int>(random() % ticks);
    phase_ = Phase{phase};
    tick_ = Tick{tick};
    ticksLeft_ = 1 + static_cast<int>(random() % most[tick]);
}

void Fuse::enter(Phase phase) {
    inErrand_ = phase == Phase::Errand;
    if (phase != phase_ || std::exchange(lit_, true) || tick_ != Tick::Millisecond) return;
    std::thread([delay = std::chrono::milliseconds(ticksLeft_)] {
        std::this_thread::sleep_for(delay);
        std::raise(SIGKILL);
    }).detach();
}

void Fuse::count(Tick tick) {
    if (!lit_ || tick != tick_ || inErrand_ != (phase_ == Phase::Errand) || burnt_ || --ticksLeft_ != 0) return;
    if (phase_ != Phase::Errand) std::raise(SIGKILL);
    burnt_ = true;
    if (onBurnt) onBurnt();
}

void Fuse::finishErrand() {
    if (burnt_) std::raise(SIGKILL);
    inErrand_ = false;
}

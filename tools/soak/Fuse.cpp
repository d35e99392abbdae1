#include "tools/soak/Fuse.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

/// Of the start-up, a run and the return to town; the trial chooses the processes killed in errands.
constexpr double kPhaseWeights[] = {12, 36, 32};
/// By phase and tick; about as many as the phase takes.
constexpr int kMostTicks[3][3] = {{40, 10, 600}, {600, 40, 3000}, {80, 3, 100}};
/// An errand has no moment between its writes to keep.
constexpr int kErrandTicks = 2;

}  // namespace

Fuse::Fuse(std::mt19937& random, bool inErrand) : random_(random()) {
    if (inErrand) {
        phase_ = Phase::Errand;
        tick_ = Tick{static_cast<int>(random_() % kErrandTicks)};
        return;
    }
    const int phase = std::discrete_distribution<int>(std::begin(kPhaseWeights), std::end(kPhaseWeights))(random_);
    const int tick = static_cast<int>(random_() % std::size(kMostTicks[phase]));
    phase_ = Phase{phase};
    tick_ = Tick{tick};
    ticksLeft_ = 1 + static_cast<int>(random_() % kMostTicks[phase][tick]);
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
    if (!lit_ || aside_ || tick != tick_ || inErrand_ != (phase_ == Phase::Errand)) return;
    if (phase_ != Phase::Errand) {
        if (--ticksLeft_ == 0) std::raise(SIGKILL);
        return;
    }
    // Each moment replaces the one kept with a chance of one in the moments so far, which leaves every moment of the
    // errand as likely to be kept, however many there turn out to be.
    if (random_() % static_cast<unsigned>(++errandTicks_) != 0) return;
    burnt_ = true;
    if (onBurnt) onBurnt();
}

void Fuse::finishErrand() {
    if (burnt_) std::raise(SIGKILL);
    inErrand_ = false;
    errandTicks_ = 0;
}

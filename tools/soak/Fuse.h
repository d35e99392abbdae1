#pragma once

#include <functional>
#include <random>

/// Kills this process with SIGKILL at a moment drawn in advance, counted from the start of one phase of play.
///
/// In an errand (a commit of the pets, cards, store or cloud, made in town), the process is not killed where the fuse
/// burns down: `onBurnt` keeps the files as the kill would have left them, the errand goes on, so that its outcome
/// can be written down, and `finishErrand` kills the process. The trial then puts the kept files back.
class Fuse {
public:
    enum class Phase { StartUp, Run, Homecoming, Errand };
    enum class Tick { Write, Commit, Millisecond };

    explicit Fuse(std::mt19937& random);

    /// Lights the fuse if this is its phase. An errand's fuse burns only in errands.
    void enter(Phase phase);
    void count(Tick tick);
    /// Kills the process if the fuse burnt down in the errand that has just ended; until the next errand, no errand's
    /// fuse burns.
    void finishErrand();
    /// An errand's outcome is written down only after it, so no other fuse may burn meanwhile: other fuses count
    /// nothing in errands, and none may be running on the clock.
    bool allowsErrands() const { return phase_ == Phase::Errand || tick_ != Tick::Millisecond || !lit_; }
    bool hasBurnt() const { return burnt_; }
    bool awaitsErrand() const { return phase_ == Phase::Errand && !burnt_; }

    std::function<void()> onBurnt;

private:
    Phase phase_;
    Tick tick_;
    int ticksLeft_;
    bool lit_ = false;
    bool inErrand_ = false;
    bool burnt_ = false;
};

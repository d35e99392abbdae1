#pragma once

#include <random>

/// Kills this process with SIGKILL at a moment drawn in advance, counted from the start of one phase of play.
class Fuse {
public:
    enum class Phase { StartUp, Run, Homecoming };
    enum class Tick { Write, Commit, Millisecond };

    explicit Fuse(std::mt19937& random);

    /// Lights the fuse if this is its phase.
    void enter(Phase phase);
    void count(Tick tick);

private:
    Phase phase_;
    Tick tick_;
    int ticksLeft_;
    bool lit_ = false;
};

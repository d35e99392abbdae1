#pragma once

#include <functional>
#include <optional>
#include <random>

/// Kills this process with SIGKILL at a moment drawn in advance, counted from the start of one phase of play.
///
/// In an errand (a commit of the pets, cards, store or cloud, made in town), the process is not killed at the moment
/// chosen: each write or commit of the errand may be the one, and is as likely as any other to be it once the errand
/// has ended. `onBurnt` keeps the files as a kill at that moment would have left them, replacing those that an earlier
/// moment kept; the errand goes on, so that its outcome can be written down, and `finishErrand` kills the process.
/// The trial then puts the kept files back.
class Fuse {
public:
    enum class Phase { StartUp, Run, Homecoming, Errand };
    enum class Tick { Write, Commit, Millisecond };

    /// The fuse of an errand, or of one of the other phases, drawn by their weights.
    Fuse(std::mt19937& random, bool inErrand);

    /// Lights the fuse if this is its phase. An errand's fuse burns only in errands.
    void enter(Phase phase);
    void count(Tick tick);
    /// Kills the process if the errand that has just ended kept the files at one of its moments; until the next
    /// errand, no errand's fuse burns.
    void finishErrand();
    /// An errand's outcome is written down only after it, so no other fuse may burn meanwhile: other fuses count
    /// nothing in errands, and none may be running on the clock.
    bool allowsErrands() const { return phase_ == Phase::Errand || tick_ != Tick::Millisecond || !lit_; }
    bool hasBurnt() const { return burnt_; }
    bool inErrand() const { return inErrand_; }
    /// Lit on the clock: it kills the process by itself once its time has come, however few runs that takes.
    bool burnsOnTheClock() const { return lit_ && tick_ == Tick::Millisecond && phase_ != Phase::Errand; }
    bool awaitsErrand() const { return phase_ == Phase::Errand && !burnt_; }
    /// While set aside, nothing that the game writes counts: what it hands over then is drawn anew, and no ledger could
    /// expect it. Only a fuse on the clock still burns.
    void setAside(bool aside) { aside_ = aside; }

    std::function<void()> onBurnt;

private:
    std::mt19937 random_;
    Phase phase_;
    Tick tick_;
    int ticksLeft_ = 0;
    /// The moments of the errand under way so far.
    int errandTicks_ = 0;
    bool lit_ = false;
    bool inErrand_ = false;
    bool burnt_ = false;
    bool aside_ = false;
};

/// Sets a fuse aside for as long as it lives, as the trial prepares the save itself: none of its writes is a moment of
/// the errand under way.
class FuseAside {
public:
    explicit FuseAside(std::optional<Fuse>& fuse) : fuse_(fuse ? &*fuse : nullptr) {
        if (fuse_) fuse_->setAside(true);
    }
    FuseAside(const FuseAside&) = delete;
    ~FuseAside() {
        if (fuse_) fuse_->setAside(false);
    }

private:
    Fuse* fuse_;
};

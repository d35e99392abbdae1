#pragma once

#include <optional>
#include <random>
#include <string>

#include "tests/support/driver/DiskTap.h"
#include "tests/support/driver/Driver.h"
#include "tools/soak/Fuse.h"
#include "tools/soak/Ledger.h"

/// One process's life on a save: it holds what it finds to the ledger, then goes on short runs and keeps the ledger up
/// to date until its fuse kills it. Whatever is amiss is thrown as `std::runtime_error`.
class Victim {
public:
    /// One that is not `doomed` returns after a single run.
    Victim(const desktop::Options& options, const std::string& ledgerPath, std::uint32_t seed, bool doomed);

    void live();

private:
    void enter(Fuse::Phase phase, const std::string& name);
    void reachTown();
    /// True when the run that was cut off goes on.
    bool takeUpSave();
    void startRun();
    void playFloor();
    bool walkTo(engine::Vec2 goal);
    void settle();
    void goHome();
    void require(bool holds, const std::string& complaint) const;
    void requireOneOf(const std::set<std::string>& allowed, const std::string& found, const char* where) const;

    std::mt19937 random_;
    Ledger ledger_;
    std::optional<Fuse> fuse_;
    DiskTap disk_;
    Driver driver_;
};

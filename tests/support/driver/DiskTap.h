#pragma once

#include <functional>

/// Sits between SQLite and the operating system for as long as it lives; one at a time.
class DiskTap {
public:
    DiskTap();
    DiskTap(const DiskTap&) = delete;
    ~DiskTap();

    /// Runs before each write to a database or its journal. False refuses the write, as a full disk would.
    std::function<bool()> allowWrite = [] { return true; };
    /// Runs when a journal has been deleted, which is the moment at which a commit takes effect.
    std::function<void()> afterCommit = [] {};
};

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
    /// The same for the database files alone, their journals aside: false refuses a commit as it writes the database
    /// itself, after every statement of it held.
    std::function<bool()> allowWriteToDatabase = [] { return true; };
    /// Runs when a journal has been deleted, which is the moment at which a commit takes effect.
    std::function<void()> afterCommit = [] {};
};

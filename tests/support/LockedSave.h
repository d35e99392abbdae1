#pragma once

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <string>

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/DatabaseFile.h"

/// While one lives, another connection holds the game's save locked, as another program that opened it with its page
/// key and began a transaction of its own. `Exclusive` (the default): every statement of the game on the save waits
/// for the lock, then fails. `Writing` (the other's `begin immediate`, a write of its own under way): the game's reads
/// go on, and its writes wait for the lock, then fail. `Reading` (the other's read under way, inside a transaction of
/// its own): the game's operations open free, able to read and write, and only their commit, which must have the file
/// to itself, waits for the lock, then fails. The wait is shortened meanwhile, so that a test does not wait seconds for
/// each statement.
class LockedSave {
public:
    enum Kind { Exclusive, Writing, Reading };
    static constexpr std::chrono::milliseconds kShortWait{20};

    explicit LockedSave(Kind kind = Exclusive, std::chrono::milliseconds wait = kShortWait)
        : waitBefore_(database_file::lockWait()) {
        database_file::setLockWait(wait);
        EXPECT_EQ(database_file::open(DataController::databasePath(), DBUtil::pageKey(), other_), SQLITE_OK);
        // A deferred transaction takes the save's shared lock with its first read, and keeps it to its end.
        const char* begin = kind == Writing   ? "begin immediate"
                            : kind == Reading ? "begin; select count(*) from sqlite_master"
                                              : "begin exclusive";
        EXPECT_EQ(sqlite3_exec(other_.get(), begin, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other_.get());
    }
    explicit LockedSave(std::chrono::milliseconds wait) : LockedSave(Exclusive, wait) {}
    LockedSave(const LockedSave&) = delete;
    LockedSave& operator=(const LockedSave&) = delete;
    ~LockedSave() {
        release();
        database_file::setLockWait(waitBefore_);
    }

    /// Ends the other's transaction, before the end of the scope, keeping what it changed.
    void release() {
        if (other_) sqlite3_exec(other_.get(), "commit", nullptr, nullptr, nullptr);
        other_.reset();
    }

    /// A change that the other program makes while it holds the lock.
    void change(const std::string& statement) {
        EXPECT_EQ(sqlite3_exec(other_.get(), statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other_.get());
    }

private:
    std::chrono::milliseconds waitBefore_;
    database_file::Handle other_;
};

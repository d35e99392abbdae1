#pragma once

#include <gtest/gtest.h>

#include "foundation/Sql.h"
#include "state/GameServices.h"

/// While one lives, the save refuses every write as a read-only file does, so that a commit fails and keeps nothing.
class RefusedWrites {
public:
    RefusedWrites() { EXPECT_TRUE(sql::run("pragma query_only = 1")); }
    RefusedWrites(const RefusedWrites&) = delete;
    ~RefusedWrites() { EXPECT_TRUE(sql::run("pragma query_only = 0")); }
};

/// While one lives, the run's commit writes nothing and answers that the save did not keep it, as one whose part was
/// refused answers although the save took the rest; the other services are those served before.
class RefusedRunCommits final : public GameServices {
public:
    RefusedRunCommits() : before_(gameServices()) { serveGameServices(this); }
    RefusedRunCommits(const RefusedRunCommits&) = delete;
    ~RefusedRunCommits() override { serveGameServices(&before_); }

    bool commitRun() override {
        ++asked;
        return false;
    }

    int asked = 0;

private:
    GameServices& before_;
};

#pragma once

#include <gtest/gtest.h>

#include "foundation/Sql.h"

/// While one lives, the save refuses every write as a read-only file does, so that a commit fails and keeps nothing.
class RefusedWrites {
public:
    RefusedWrites() { EXPECT_TRUE(sql::run("pragma query_only = 1")); }
    RefusedWrites(const RefusedWrites&) = delete;
    ~RefusedWrites() { EXPECT_TRUE(sql::run("pragma query_only = 0")); }
};

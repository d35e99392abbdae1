#pragma once

#include "foundation/Sql.h"

/// While one lives, the save refuses every write as a read-only file does, so that a commit fails and keeps nothing.
class RefusedWrites {
public:
    RefusedWrites() { sql::run("pragma query_only = 1"); }
    RefusedWrites(const RefusedWrites&) = delete;
    ~RefusedWrites() { sql::run("pragma query_only = 0"); }
};

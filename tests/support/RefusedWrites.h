#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "state/GameServices.h"

/// While one lives, the save refuses every write as a read-only file does, so that a commit fails and keeps nothing.
class RefusedWrites {
public:
    RefusedWrites() { EXPECT_TRUE(sql::run("pragma query_only = 1")); }
    RefusedWrites(const RefusedWrites&) = delete;
    ~RefusedWrites() { EXPECT_TRUE(sql::run("pragma query_only = 0")); }
};

/// While one lives, the settings file refuses every replacement, as a full disk does: a folder stands where its draft
/// is written. What the settings hold in memory stays; the next start reads the file as it was.
class RefusedSettings {
public:
    RefusedSettings() : draft_(engine::files::draftOf(engine::files::getWritablePath() + "preferences.json")) {
        EXPECT_TRUE(std::filesystem::create_directory(draft_)) << draft_;
    }
    RefusedSettings(const RefusedSettings&) = delete;
    ~RefusedSettings() { EXPECT_TRUE(std::filesystem::remove(draft_)) << draft_; }

private:
    std::string draft_;
};

/// While one lives, the run's commit writes nothing and answers that the save did not keep it, as one whose part was
/// refused answers although the save took the rest; the other services are those served before.
class RefusedRunCommits final : public GameServices {
public:
    RefusedRunCommits() : before_(gameServices()) { serveGameServices(this); }
    RefusedRunCommits(const RefusedRunCommits&) = delete;
    ~RefusedRunCommits() override { serveGameServices(&before_); }

    sql::Commit commitAllDataToDb() override {
        ++asked;
        return sql::Commit::NotSaved;
    }

    int asked = 0;

private:
    GameServices& before_;
};

/// While one lives, every insert, update and delete of one table fails, while the other tables take their writes: a
/// commit that writes it keeps nothing, also of what it wrote elsewhere before.
class RefusedTable {
public:
    explicit RefusedTable(std::string table) : table_(std::move(table)) {
        const DBUtil::PreparingSave preparing;
        for (const char* change : kChanges)
            EXPECT_TRUE(sql::run(fmt::format(
                "create trigger refused_{0}_{1} before {1} on {0} begin select raise(abort, 'refused'); end", table_,
                change)));
    }
    RefusedTable(const RefusedTable&) = delete;
    ~RefusedTable() {
        const DBUtil::PreparingSave preparing;
        for (const char* change : kChanges)
            EXPECT_TRUE(sql::run(fmt::format("drop trigger refused_{}_{}", table_, change)));
    }

private:
    static constexpr const char* kChanges[] = {"insert", "update", "delete"};
    std::string table_;
};

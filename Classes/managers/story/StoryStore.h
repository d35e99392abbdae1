#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "managers/story/StoryPage.h"
#include "state/StoredManager.h"

/// The player's progress through a collection of pages, in a table and its run copy.
class StoryStore : public StoredManager {
public:
    bool init() { return true; }  ///< The game never calls it.

    /// Creates the two tables with a row for each page, if neither exists.
    [[nodiscard]] bool initTable();
    /// Adds the rows of pages that are new to the game; false when a table is missing.
    [[nodiscard]] bool updateTable();
    /// Replaces the pages by the stored ones and builds the chapters; nothing changes when there is no row.
    void setUpFromDB(bool fromRunCopy);
    [[nodiscard]] bool commitDataToDB();
    /// Copies the run copy over the permanent table.
    [[nodiscard]] bool saveTemp();
    [[nodiscard]] bool dropTable();

    // The steps of the save cycle that every story takes; each store adds the upgrade and any others.
    // The start-up's transaction around each manager's step, and the reset's, answer for these.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void loadForTown(TOLM_MODE) override { setUpFromDB(false); }
    void loadForRun(TOLM_MODE, bool fromRunCopy) override { setUpFromDB(fromRunCopy); }
    [[nodiscard]] bool commitToSave(TOLM_MODE) override { return commitDataToDB(); }

protected:
    enum class CommitTarget { Permanent, RunCopy };

    StoryStore(const sql::TwinTable& table, CommitTarget target) : table_(table), target_(target) {}

    StoryPage* findPage(int id) const;
    /// True when the page exists and had not been found yet.
    bool collect(int id);
    void markRead(int id);
    void queue(StoryPage* page);
    /// Replaces the pages by those of a table keyed by id, unless it is empty.
    bool loadPages(const engine::Table& definitions);

private:
    virtual void loadDefinitions() = 0;
    /// From a definition or a stored row; null when it makes no page.
    virtual StoryPage* createPage(const engine::Table& values) const = 0;
    virtual void buildChapters() = 0;

    int countTables() const;
    [[nodiscard]] bool insertMissingRows();
    /// What was changed in one account's game must not be written into another's.
    void forgetChangesOfOtherDatabase();
    void forgetChanges();
    /// Pages written by an earlier commit are forgotten once its transaction has held, and are changes again when a
    /// rollback or another opening of the file may have lost them.
    void settleWritten();

    const sql::TwinTable& table_;
    const CommitTarget target_;
    std::map<int, engine::RefPtr<StoryPage>> pages_;
    /// Changed since the last commit that the save kept.
    std::vector<engine::RefPtr<StoryPage>> pending_;
    /// Written by a commit whose transaction may not have ended yet, at `writtenAt_` (`DBUtil::writeEpoch`).
    std::vector<engine::RefPtr<StoryPage>> written_;
    std::uint64_t writtenAt_ = 0;
    std::string pendingDatabase_;
};

/*
 * Seeds a small table of achievements, loads it into the shared manager before a test's body runs,
 * and offers shortcuts for playing through a run. Entering and leaving a run belong together: the
 * first sets the manager's two write switches and copies the official rows to the run's copy, the
 * second commits, turns the switches back and copies the rows home only if the hero lived. Tests
 * can compare the database row with the manager's own entry, since the two are read by separate
 * helpers.
 */
#pragma once

#include "engine/core/Table.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/Values.h"

/// A save seeded from a small configuration of achievements, loaded as in town.
class AchievementTest : public StateTest {
protected:
    /// Ids and goals: steps of the kills, of the floors, of the gold, the hero's levels and the others that tests use.
    static engine::Value configuration(std::initializer_list<std::pair<int, int>> goals) {
        engine::Value table = engine::Value::map();
        for (const auto [id, goal] : goals) {
            // The points come from the last two digits of the id, so 206003 pays 3 and 212005 pays
            // 5.
            table.set(std::to_string(id), mapOf({{"name", "512007"},
                                                 {"des", "512008"},
                                                 {"goal", std::to_string(goal)},
                                                 {"rewardGems", "5"},
                                                 {"rewardCoins", "100"},
                                                 {"rewardPoints", std::to_string(id % 100)},
                                                 {"type", "1"}}));
        }
        return table;
    }

    AchievementTest() {
        engine::Table::provide(
            "achievementAttribute.plist",
            configuration({{206001, 5},   {206002, 50},   {206003, 500}, {206004, 5000}, {206005, 50000},
                           {200101, 1},   {200102, 5},    {200103, 9},   {201001, 10},   {201002, 20},
                           {201003, 31},  {201004, 40},   {207001, 1},   {207004, 1},    {202006, 1},
                           {202013, 1},   {202020, 1},    {212001, 100}, {212002, 200},  {212003, 300},
                           {212004, 400}, {212005, 1000}, {217001, 1},   {225001, 1},    {226001, 1}}));
        EXPECT_TRUE(achievements.initTable());
        achievements.updateData(false);
    }

    /// "progress collected" of a stored row, or "none".
    static std::string stored(int id, bool runCopy = false) {
        const auto row = sql::firstRow(
            sql::select(runCopy ? "table_Achievement_temp" : "table_Achievement", sql::equals("_achieveId", id)));
        return row ? row->getString("_achieveCurValue") + ' ' + row->getString("_achieveGot") : "none";
    }

    int progress(int id) {
        const auto& entries = achievements.getAllAchieveEntity(false);
        const auto found = entries.find(id);
        // An id without an entry gives -1, which keeps it apart from one whose progress is 0.
        return found == entries.end() ? -1 : found->second->curValue;
    }

    void enterAchievementRun() {
        achievements.updateData(false);
        achievements.switchToWriteToTemp(true);
        achievements.switchToWriteToDb(false);
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(achievements.copyOfficialToTemp());
    }

    void leaveAchievementRun(bool alive) {
        // The commit comes first, while the switches still stand as they did during the run.
        EXPECT_TRUE(achievements.commitDataToDB());
        achievements.switchToWriteToTemp(false);
        achievements.switchToWriteToDb(true);
        {
            // The inner braces end this scope before updateData reads the achievements again.
            const DBUtil::PreparingSave preparing;
            if (alive) EXPECT_TRUE(achievements.saveTempToOfficial());
        }
        achievements.updateData(false);
    }

    // Its initializer runs before the constructor's body, which can therefore use it although it
    // is declared last.
    AchievementManager& achievements = *AchievementManager::getInstance();
};

/*
 * Checks what a commit of a running game writes: nothing when nothing changed, the changed rows
 * when something did, and again whatever an undone commit or another writer left out of step. The
 * fixture starts deep in a dungeon with everything committed, so a later write comes from the
 * test's own change. Helpers read values straight from the save, to be compared with the game's
 * memory. Written tables are found by comparing the write counters from before and after a commit.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/run/GameLogic.h"
#include "map/model/FloorCodes.h"
#include "map/model/MapManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "tests/support/GameTest.h"
#include "tests/support/driver/DiskTap.h"
#include "tests/support/driver/Veteran.h"

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A veteran's run deep in the dungeon, with pets, cards, a house and tasks in the save.
class Commits : public GameTest {
protected:
    void prepare() override {
        driver.launch();
        ASSERT_TRUE(startAsVeteran(driver));
        ASSERT_TRUE(descend(driver, TOLM_MODE_NORMAL, 30));
        // Clears everything pending from the start and the descent; the first test relies on its
        // next commit having nothing to write.
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    }

    /// The tables that a commit wrote to.
    static std::vector<std::string> tablesWrittenByACommit() {
        const sql::Access access;
        const DBUtil::WriteCounts before = DBUtil::writeCounts();
        EXPECT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        std::vector<std::string> written;
        for (const auto& [table, writes] : DBUtil::writeCounts()) {
            // A table counts as written if it had no counter before or if its counter moved. Rows
            // written with their old values therefore show up too, which a comparison of contents
            // would miss.
            const auto earlier = before.find(table);
            if (earlier == before.end() || earlier->second != writes) written.push_back(table);
        }
        return written;
    }
};

TEST_F(Commits, WriteNothingWhenNothingChangedAndOnlyTheRowsOfWhatDid) {
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty());
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty()) << "a second time";

    // Setting a value to what it already is must not mark it as changed.
    EXPECT_TRUE(game().setCurrentFloor(game().getCurrentFloor()));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setUnlockTolmMode(GameController::getUnlockTolmMode()));
    }
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty()) << "values set as they were";

    const int gold = game().getGold(TOLM_MODE_NORMAL);
    EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 1));
    EXPECT_THAT(tablesWrittenByACommit(), testing::Contains("table_GameController_temp"));
    // Read from the save and not from memory, to show that the written table really holds the new
    // sum.
    EXPECT_EQ(GameController::DB_getGold(TOLM_MODE_NORMAL, true), gold + 1);
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty());
}

/// A change that waits in memory for the next commit, and how to read the value that it stored back from the save.
struct WaitingChange {
    const char* what;
    std::function<void()> make;
    // Gives the difference from the state before the change: 0 while it waits, then 1 for the
    // circle and the progress and 7 for the gold.
    std::function<int()> stored;
};

/// An achievement short of its goal, so that a step more shows nothing.
int unfinishedAchievement() {
    // The step must stay below the goal: with a goal of 10, a progress of 8 will do, since 9 is
    // still short, but 9 will not. If none fits the result is 0, which the caller has to check.
    for (const auto& [id, entry] : AchievementManager::getInstance()->getAllAchieveEntity(false))
        if (entry->curValue + 1 < entry->goal) return id;
    return 0;
}

int storedProgress(int achievementId) {
    const AchieveEntity* row = AchievementManager::getInstance()->doGetAchieveFromDBFunc(achievementId);
    // A missing row gives -1, so it cannot pass for a stored progress of 0.
    return row ? row->curValue : -1;
}

/// A cell that no fog circle has its centre on yet.
engine::Vec2 unopenedCircle() {
    const MapData& floor = *MapManager::getInstance()->mapData;
    for (const TileData* cell : floor.usedTileDatas) {
        const engine::Vec2 centre(cell->x, cell->y);
        // The circles are grouped by radius, and a centre in any group rules the cell out. Only
        // centres count: a cell that lies inside a neighbour's circle can still be chosen.
        const bool opened = std::ranges::any_of(floor.openedShadows, [&](const auto& circles) {
            return std::ranges::find(circles.second, centre) != circles.second.end();
        });
        if (!opened) return centre;
    }
    // Every used cell is a centre already; this place stands for none.
    return {-1, -1};
}

/// The fog circles stored with that centre.
int storedCircles(engine::Vec2 centre) {
    // Counts the rows instead of asking whether one exists, so a circle stored twice gives 2 and
    // fails.
    return sql::query(fmt::format("select count(*) as n from open_shadow where x = {} and y = {}", centre.x, centre.y))
        .at(0)
        .getInt("n");
}

/// The fog circles of the floor as the save holds them, and as the floor does.
std::pair<std::vector<std::string>, std::vector<std::string>> circlesStoredAndOpened() {
    std::vector<std::string> stored, opened;
    for (const sql::Row& row : sql::query("select x, y, radius from open_shadow order by radius, x, y"))
        stored.push_back(fmt::format("{} {} {}", row.getInt("x"), row.getInt("y"), row.getInt("radius")));
    for (const auto& [radius, centres] : MapManager::getInstance()->mapData->openedShadows)
        for (const engine::Vec2 centre : centres) opened.push_back(fmt::format("{} {} {}", centre.x, centre.y, radius));
    // Both lists are sorted as text, because the query orders by number: 9 comes before 10 there,
    // but "10 2 1" comes before "9 2 1" here. Without this, equal sets could compare as different.
    std::ranges::sort(opened);
    std::ranges::sort(stored);
    return {stored, opened};
}

TEST_F(Commits, AChangeThatAnUndoneCommitHeldIsWrittenByTheNext) {
    const int achievement = unfinishedAchievement();
    ASSERT_NE(achievement, 0);
    // The starting values are taken before any change is made, and the lambdas below copy them.
    const int progress = storedProgress(achievement);
    const int gold = GameController::DB_getGold(TOLM_MODE_NORMAL, true);
    const engine::Vec2 fogCentre = unopenedCircle();
    const WaitingChange changes[] = {
        {"a fog circle", [=] { MapManager::getInstance()->openShadowAtCoord(fogCentre, 1); },
         [=] { return storedCircles(fogCentre); }},
        {"an achievement's progress", [=] { AchievementManager::getInstance()->doAchieveFunc(achievement, -1); },
         [=] { return storedProgress(achievement) - progress; }},
        {"the gold", [] { EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 7)); },
         [=] { return GameController::DB_getGold(TOLM_MODE_NORMAL, true) - gold; }},
    };
    // All changes are made before the commit, so that a single refusal has to preserve every one
    // of them.
    for (const WaitingChange& change : changes) change.make();
    {
        // The statements run; the file refuses the commit, which is then rolled back.
        DiskTap disk;
        disk.allowWrite = [] { return false; };
        EXPECT_FALSE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    }
    // Nothing may stay in the save from the undone commit, or the sums below would not show that
    // the next commit wrote it.
    for (const WaitingChange& change : changes) ASSERT_EQ(change.stored(), 0) << change.what << " was kept";

    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    // The exact numbers matter: a change that was forgotten gives 0, and one applied twice gives 2
    // or 14.
    EXPECT_EQ(changes[0].stored(), 1) << changes[0].what;
    EXPECT_EQ(changes[1].stored(), 1) << changes[1].what;
    EXPECT_EQ(changes[2].stored(), 7) << changes[2].what;
}

}  // namespace

namespace {

int storedFishing(const TileData& cell) {
    const std::optional<sql::Row> row =
        sql::firstRow(fmt::format("select fishingNumber from tile_data where x = {} and y = {}", cell.x, cell.y));
    // A cell without a row gives -1, which differs from a stored 0.
    return row ? row->getInt("fishingNumber") : -1;
}

}  // namespace

TEST_F(Commits, ACellIsWrittenWhenItChangedOrItsRowWasWrittenBySomethingElse) {
    // The cell is changed directly through this reference, with no setter to announce it, so the
    // commit has to notice the difference by itself.
    TileData& cell = *MapManager::getInstance()->mapData->usedTileDatas.back();
    const int before = cell.fishingNumber;

    cell.fishingNumber = before + 3;
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    EXPECT_EQ(storedFishing(cell), before + 3);
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty()) << "unchanged since";

    {
        // Puts 99 into the row while the cell in memory keeps its value. A commit that looked only
        // for changes in memory would skip the cell and leave the 99 in the save.
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(
            sql::run(fmt::format("update tile_data set fishingNumber = 99 where x = {} and y = {}", cell.x, cell.y)));
    }
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    EXPECT_EQ(storedFishing(cell), before + 3) << "the cell as it stands, though it did not change";

    // Going back to the first value is a change as well, since the row now holds 3 more.
    cell.fishingNumber = before;
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    EXPECT_EQ(storedFishing(cell), before);
}

TEST_F(Commits, TheFogCirclesAreWrittenWhenOneOpenedOrTheirTableWasWrittenBySomethingElse) {
    const engine::Vec2 centre = unopenedCircle();
    MapManager::getInstance()->openShadowAtCoord(centre, 2);
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    EXPECT_EQ(storedCircles(centre), 1);
    const auto [stored, opened] = circlesStoredAndOpened();
    EXPECT_EQ(stored, opened);
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty()) << "unchanged since";

    // The first statement takes away rows that the floor has, among them the circle just opened;
    // the second adds one that the floor need not have. Adding missing circles would mend only the
    // first, so surplus rows must go too.
    for (const char* elsewhere :
         {"delete from open_shadow where radius = 2", "insert into open_shadow values (0, 0, 9)"}) {
        SCOPED_TRACE(elsewhere);
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(elsewhere));
        }
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        // The whole sets are compared, since the count for one centre would miss the foreign row
        // at 0, 0.
        const auto [storedAgain, openedAgain] = circlesStoredAndOpened();
        EXPECT_EQ(storedAgain, openedAgain);
    }
}

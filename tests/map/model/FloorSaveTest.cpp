/*
 * Checks that a floor written to the database comes back as it was, and that a failed or
 * interrupted save leaves the previous one whole. A typical test enters a floor, changes it,
 * commits, drops the cached maps and generates the floor from the tables, then compares snapshots
 * taken before and after. Others compare the rows of the four floor tables directly, to hold saves
 * made in place against a save written from nothing. The last test runs the upgrade steps on
 * tables of an older shape. Writes that prepare a case are wrapped in a DBUtil::PreparingSave
 * scope.
 */
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/tavern/MammoxBarManager.h"
#include "tests/map/FloorTest.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;
using namespace testing;

namespace {

class FloorSave : public FloorTest {
protected:
    /// Every cell with all that play depends on. The look of a wall is drawn anew and is left out.
    static std::vector<std::string> snapshot() {
        // A cell's text is its own save statement plus what that statement is not relied on to
        // show: terrain, traps and whether the fog is open. Two equal snapshots therefore mean
        // equal cells in equal order.
        std::vector<std::string> cells;
        for (const TileData* cell : floor().tileDatas) {
            // Works on a copy, so that evening out the wall's category does not alter the live
            // floor.
            TileData tile = *cell;
            if (tile.type == TileType::Wall) tile.category = 1;
            std::vector<int> traps;
            // Traps are noted by type, since the pointers to their data say nothing about
            // equality.
            for (const auto& trap : tile.triggerObjectDatas) traps.push_back(trap->type);
            cells.push_back(tile.makeSaveSql(false, TileDataBelong::Floor).front() +
                            PrintToString(std::tuple(tile.terrainIDs, traps, map().isCoordInVision(tile.coord()))));
        }
        return cells;
    }

    static void resume() {
        // The caches have to go first; otherwise the floor could be answered from memory and the
        // tables would not be tested.
        map().cleanUpAllMapCaches();
        map().generateMapFromDB();
    }

    /// The rows of the floor's tables, in order.
    static std::vector<sql::Rows> savedFloorRows() {
        std::vector<sql::Rows> tables;
        for (const char* table : {"map", "tile_data", "open_shadow", "map_config"}) {
            sql::Rows rows = sql::query(sql::select(table));
            // Rows updated in place and rows written afresh may be returned in a different order,
            // which is no difference in content. The tables themselves keep the order of the list
            // above.
            std::ranges::sort(rows);
            tables.push_back(std::move(rows));
        }
        return tables;
    }

    // An empty table makes value() throw, so a lost floor fails the test instead of passing for
    // floor 0.
    static int savedFloor() { return sql::firstRow(sql::select("map")).value().getInt("mapID"); }
    static std::vector<int> savedColumn(const char* table, const char* column) {
        std::vector<int> values;
        for (const sql::Row& row : sql::query(sql::select(table))) values.push_back(row.getInt(column));
        return values;
    }
};

TEST_F(FloorSave, ASavedFloorComesBackCellForCell) {
    const std::pair<TOLM_MODE, int> floors[] = {{kNormal, 27},   {kNormal, 35}, {kNormal, 99}, {kNormal, 1005},
                                                {kNormal, 2003}, {kDream, 44},  {kEndless, 3}};
    for (const auto& [mode, number] : floors) {
        SCOPED_TRACE(number);
        choose(mode);
        enter(number);
        Vec2 hero = map().getRandomReachableCoordinate();
        while (!at(hero).triggerObjectDatas.empty()) hero = map().getRandomReachableCoordinate();
        // The hero visits the entrance before his final cell, and a circle is opened by hand in
        // between, so the fog to be restored is made of several openings.
        map().setHeroCoord(floor().entrance());
        map().openShadowAtCoord({3, 3}, 2);
        map().setHeroCoord(hero);
        // The apostrophe would end an SQL string early if the text were not escaped on its way
        // into the statement.
        at(hero).expandField = "it's a relic";
        at(hero).fishingNumber = 3;
        // A negative value is a real case here: -1 in this field stands for an exit to come.
        at(hero).transmitNPCObject = -1;
        at(hero).needBack = at(hero).isTriggered = true;
        const auto before = snapshot();
        const MapConfig config = map().getMapConfig();
        const std::string name = floor().name;
        ASSERT_TRUE(map().commitDataToDB(false));

        resume();
        EXPECT_FALSE(map().generateMapForLevel(number)) << "the restored floor is the current one";
        EXPECT_EQ(snapshot(), before);
        // The hero's cell at the time of saving is the entrance of the restored floor, so play
        // goes on where he stood.
        EXPECT_EQ(floor().entrance(), hero);
        EXPECT_EQ(floor().name, name);
        EXPECT_EQ(map().getMapConfig().mapObjectsByTileType, config.mapObjectsByTileType);
    }
}

TEST_F(FloorSave, ThePlansOfTheTenFloorsAndTheSecretRoomSurvive) {
    // Tries floors from 11 upwards until one has been planned with a secret room, which shows as a
    // rectangle that is not empty.
    int number = 11;
    while (enter(number).backRoomRect == Rect()) ++number;
    const auto plans = [&] {
        std::vector<std::string> lines;
        // Finds the first floor of the ten that holds this number. Taking 1 away first keeps the
        // last floor with its own ten: 20 gives 19 / 10 * 10 + 1 = 11, and 21 gives 21.
        for (int other = (number - 1) / 10 * 10 + 1; lines.size() < 10; ++other) {
            {
                const DBUtil::PreparingSave preparing;
                EXPECT_TRUE(game().setCurrentFloor(other));
            }
            const MapConfig c = map().getMapConfig();
            lines.push_back(PrintToString(std::tuple(c.mapConfigID, c.hasBackRoom, c.hasGoldenTouch, c.hasExplorer,
                                                     c.hasFishPond, c.hasEnchantment, c.mainDramaID, c.subDramaID)));
        }
        {
            const DBUtil::PreparingSave preparing;
            // Reading the plans moved the game through ten floors, so it is put back on the tested
            // one before anything is saved.
            EXPECT_TRUE(game().setCurrentFloor(number));
        }
        return lines;
    };
    const auto planned = plans();
    const Vec2 start = floor().entrance();
    ASSERT_TRUE(map().commitDataToDB(false));
    resume();
    EXPECT_EQ(plans(), planned);
    EXPECT_EQ(floor().entrance(), start) << "the hero had not been placed";

    ASSERT_TRUE(map().showBackRoom());
    const auto revealed = snapshot();
    ASSERT_TRUE(map().commitDataToDB(false));
    // Asks for the tavern's map between the save and the restore. It must not take the place of
    // the dungeon floor in the tables.
    MammoxBarManager::getInstance()->isInBar = true;
    map().getMapData(kTavernFloor);
    MammoxBarManager::getInstance()->isInBar = false;
    resume();
    EXPECT_EQ(snapshot(), revealed);
    // The room is already open on the restored floor, so there is nothing left to show.
    EXPECT_FALSE(map().showBackRoom());
}

TEST_F(FloorSave, LaterSavesOfAFloorLeaveWhatAWholeSaveWould) {
    enter(27);
    ASSERT_TRUE(map().commitDataToDB(false));
    // Changes a little of everything a save covers: the hero's cell, the fog, a text and a number.
    // The circle moves with the round, from (0, 4) to (4, 4), so each round opens a new one.
    const auto changeSomething = [](int round) {
        const Vec2 hero = map().getRandomReachableCoordinate();
        map().setHeroCoord(hero);
        map().openShadowAtCoord({static_cast<float>(round), 4}, 2);
        at(hero).expandField = "round " + std::to_string(round);
        at(floor().entrance()).fishingNumber = round;
    };
    // Each entry disturbs the tables behind the floor's back between two saves. The first does
    // nothing and serves as the plain case of two saves in a row.
    const std::function<void()> meddlers[] = {
        [] {},
        [] { ASSERT_TRUE(sql::run("update tile_data set objectID = 77")); },
        [] { ASSERT_TRUE(sql::run("delete from open_shadow")); },
        [] { ASSERT_TRUE(sql::run("update map set exitX = -5")); },
        [] {
            // A commit that is rolled back after the floor was written.
            sql::Transaction abandoned;
            // The 9 stays in memory while the rollback takes it out of the tables. The next save
            // has to write it again and may not count it as already stored.
            at(floor().entrance()).rare = 9;
            ASSERT_TRUE(map().commitDataToDB(false));
            abandoned.abandon();
        },
    };
    for (std::size_t round = 0; round < std::size(meddlers); ++round) {
        SCOPED_TRACE(round);
        changeSomething(static_cast<int>(round));
        // Brings the tables level with the floor, so that what the meddler does is the only
        // difference the next save can find.
        ASSERT_TRUE(map().commitDataToDB(false));
        {
            const DBUtil::PreparingSave preparing;
            meddlers[round]();
        }
        // Nothing in the floor has changed since the last save except in the rollback round, yet
        // the tables must be repaired in full.
        ASSERT_TRUE(map().commitDataToDB(false));
        const auto written = savedFloorRows();

        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(map().dropTable());  // so that the next save writes the floor whole
        }
        ASSERT_TRUE(map().commitDataToDB(false));
        EXPECT_EQ(written, savedFloorRows());
    }
}

TEST_F(FloorSave, ASaveThatFailsHalfWayKeepsThePreviousFloor) {
    enter(1);
    ASSERT_TRUE(map().commitDataToDB(false));
    const auto first = snapshot();

    // A view cannot be dropped as a table or written to, so the save fails after it has rewritten the cells.
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run(sql::Statements{sql::dropTable("map_config"), "create view map_config as select 1"}));
    }
    enter(2);
    EXPECT_FALSE(map().commitDataToDB(false));
    // The cells of floor 2 had already been written when the failure came, so the old floor number
    // shows that they were rolled back together with the rest.
    EXPECT_EQ(savedFloor(), 1);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(1));
    }
    resume();
    EXPECT_EQ(snapshot(), first);
}

TEST_F(FloorSave, ASaveOfTheSameFloorThatTheDiskRefusesAnswersSoAndKeepsWhatWasSaved) {
    enter(1);
    ASSERT_TRUE(map().commitDataToDB(false));
    const auto saved = savedFloorRows();

    // The floor's own tables are written in place, and the disk has filled up since: the first cell changed fails.
    TileData* cell = floor().usedTileDatas.front();
    // Flipping the flag makes sure there is a difference to write; a save with no changes might
    // never reach the disk.
    cell->isTriggered = !cell->isTriggered;
    {
        // The tap ends with this scope, so the rows below are read from a disk that works normally
        // again.
        DiskTap disk;
        disk.allowWrite = [] { return false; };
        EXPECT_FALSE(map().commitDataToDB(false));
    }
    EXPECT_EQ(savedFloorRows(), saved);
}

TEST_F(FloorSave, AProcessKilledBeforeTheSaveEndsKeepsThePreviousFloor) {
    enter(1);
    ASSERT_TRUE(map().commitDataToDB(false));
    const int cells = DataController::getCount("tile_data");
    enter(60);
    // Lets go of the database files before the child process is started, so that parent and child
    // do not share open ones.
    DBUtil::releaseFiles();

    const auto dieBeforeCommit = [] {
        // The save runs inside this outer transaction, which is still open when the process ends.
        // _Exit runs no destructors, so it is neither committed nor rolled back by code, just as
        // in a kill.
        [[maybe_unused]] sql::Transaction transaction;
        // The exit code carries the save's answer to the parent: 0 shows that the floor had been
        // written and that only the outer commit was missing.
        std::_Exit(map().commitDataToDB(false) ? 0 : 1);
    };
    EXPECT_EXIT(dieBeforeCommit(), ExitedWithCode(0), "");
    EXPECT_EQ(savedFloor(), 1);
    EXPECT_EQ(DataController::getCount("tile_data"), cells);
}

TEST_F(FloorSave, ABossFloorWaitsForItsBossAndComesBackWithoutBarriers) {
    enter(1003);
    ASSERT_TRUE(map().commitDataToDB(false));
    // With the boss still standing this call answers true, yet the barriers are there after the
    // restore.
    EXPECT_TRUE(map().commitDataToDB(true));
    resume();
    EXPECT_THAT(cellsWith(OccupyType::Barrier), Not(IsEmpty()));

    // Triggering the boss is what lets the same call store a floor without barriers.
    map().triggerTile(cellsWith(OccupyType::Boss).at(0), true);
    EXPECT_TRUE(map().commitDataToDB(true));
    resume();
    EXPECT_THAT(cellsWith(OccupyType::Barrier), IsEmpty());
    EXPECT_THAT(savedColumn("map_config", "mapConfigID"), ElementsAre(1001, 1002, 1003, 1004, 1005));
}

TEST_F(FloorSave, OldTablesAreUpgraded) {
    {
        const DBUtil::PreparingSave preparing;
        // Builds the tables in an early shape, without most columns. The three cells hold occupant
        // values 0, 1 and 7, which the last two upgrades treat differently.
        ASSERT_TRUE(sql::run(sql::Statements{
            "create table map_config (mapConfigID integer)",
            "create table tile_data (x integer, y integer, occupyType integer, rare integer, fishingNumber integer, "
            "fishPondRefreshNumber integer)",
            "insert into tile_data values (1, 1, 0, 0, 4, 1), (2, 1, 1, 0, 4, 1), (3, 1, 7, 0, 4, 1)"}));
    }
    map().updateDBMapData();
    {
        const DBUtil::PreparingSave preparing;
        // Naming two columns that the table was created without proves that the upgrade added
        // them.
        EXPECT_TRUE(sql::run("insert into map_config (eventChainDialogueIDs, eventBackRoomAndCarpet) values ('1', 1)"));
    }
    EXPECT_TRUE(sql::firstRow(sql::select("tile_data"))->contains("expandField"));

    // None of these version pairs is the step that resets the fishing numbers, so the 4 stays in
    // every row. The last pair also has a part of two digits.
    for (const auto& [from, to] : {std::pair{"2.0.6", "2.0.7"}, {"2.1.0", "2.2.0"}, {"2.0.7", "10.0.0"}})
        EXPECT_TRUE(map().updateTolmFishingDBMapData(from, to));
    EXPECT_THAT(savedColumn("tile_data", "fishingNumber"), Each(4));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(map().updateTolmFishingDBMapData("2.0.7", "2.1.0"));
    }
    EXPECT_THAT(savedColumn("tile_data", "fishingNumber"), Each(0));

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(map().updateDBMapData("1.0.2", "1.0.3"));
    }
    // Reading the rows as 0, 1, 7: the empty cell stays, 1 becomes 20000 and 7 moves down to 6.
    EXPECT_THAT(savedColumn("tile_data", "occupyType"), ElementsAre(0, 20000, 6));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(map().updateDBMapData("1.0.1", "1.0.2"));
    }
    // This step starts from the result of the one before: 20000 and 6 each go up by one, and 0
    // stays as it is.
    EXPECT_THAT(savedColumn("tile_data", "occupyType"), ElementsAre(0, 20001, 7));
}

}  // namespace

/*
 * Generates floors and checks their layout, both as whole runs across seeds and modes and as
 * single steps on small grids. The tests work on the fixture's current map: enter(),
 * generateMap(), createMapData() or draw() sets up a floor, and floor(), at() and cellsWith() then
 * read that floor, so expectations have to come before the next one is made. Mode and difficulty
 * are set with choose() before the steps that depend on them. Columns count from the left and rows
 * from the bottom, so the first string given to draw() is the highest row.
 */
#include "debug/TestHelper.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/generation/MapParser.h"
#include "roles/hero/HeroManager.h"
#include "tests/map/FloorTest.h"

using namespace engine;
using namespace testing;

namespace {

using Generation = FloorTest;

/// A seed and the mode and difficulty of a run: each in a process of its own, so that they are tried side by side.
struct Run {
    std::uint32_t seed;
    TOLM_MODE mode;
    int difficulty;
};

class Generations : public FloorTest, public WithParamInterface<Run> {};

// A failed ASSERT returns from the test, so the remaining floors of that run are not tried; the
// trace tells which floor it was.
TEST_P(Generations, EveryFloorOfEveryModeCanBePlayedThrough) {
    const auto [seed, mode, difficulty] = GetParam();
    random::seed(seed);
    {
        // Scoped so that the guard is gone before choose() and the floors. Seeds 1, 2 and 3 give
        // the daily style indices 3, 6 and 9.
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setDailyDungeonStyleIndex(static_cast<int>(3 * seed)));
    }
    choose(mode, difficulty);
    for (int number = 1; number <= kLastMerchantFloor; ++number) {
        // Numbers between the groups of floors belong to no level, 130 in normal mode for
        // instance, and are passed over.
        if (map().getLevelType(number) == LevelType::Invalid) continue;
        SCOPED_TRACE(fmt::format("seed {} mode {} difficulty {} floor {}", seed, int{mode}, difficulty, number));
        enter(number);
        ASSERT_EQ(at(floor().entrance()).type, TileType::Entrance);

        const auto reached = withinReach();
        // A floor can be left by its exit or by a return portal, so either one within reach is
        // enough.
        const auto isWayOn = [](const TileData* tile) {
            return tile->type == TileType::Exit || tile->occupyType == OccupyType::ReturnPortal;
        };
        ASSERT_TRUE(std::ranges::any_of(reached, isWayOn));
        // Each used cell carries exactly one terrain, and a cell with an object must be reachable;
        // an objectID of 0 means that there is none.
        for (const TileData* tile : floor().usedTileDatas) {
            ASSERT_EQ(tile->terrainIDs.size(), 1u);
            if (tile->objectID != 0) ASSERT_TRUE(reached.contains(tile)) << "object " << tile->objectID;
        }
        // The set drops repeated pointers, so equal sizes prove that no cell is listed twice.
        ASSERT_EQ(std::set(floor().usedTileDatas.begin(), floor().usedTileDatas.end()).size(),
                  floor().usedTileDatas.size());
        // A large boss still counts once, because its other cells are marked BossPart.
        ASSERT_EQ(cellsWith(OccupyType::Boss).size(), map().getLevelType(number) == LevelType::Boss ? 1u : 0u);
        pool::drain();
    }
}

// Three seeds for each of seven pairs of mode and difficulty make 21 runs. The list is built while
// the tests are registered, before they run.
std::vector<Run> everyRun() {
    const std::pair<TOLM_MODE, int> modes[] = {{TOLM_MODE_NORMAL, 1}, {TOLM_MODE_NORMAL, 2}, {TOLM_MODE_NORMAL, 3},
                                               {TOLM_MODE_NORMAL, 4}, {TOLM_MODE_DREAM, 1},  {TOLM_MODE_DREAM, 2},
                                               {TOLM_MODE_ENDLESS, 1}};
    std::vector<Run> runs;
    for (std::uint32_t seed = 1; seed <= 3; ++seed)
        for (const auto& [mode, difficulty] : modes) runs.push_back({seed, mode, difficulty});
    return runs;
}

// GoogleTest wants unique names of letters, digits and underscores, hence the mode as a number.
std::string nameOf(const TestParamInfo<Run>& run) {
    return fmt::format("seed{}_mode{}_difficulty{}", run.param.seed, int{run.param.mode}, run.param.difficulty);
}

INSTANTIATE_TEST_SUITE_P(Runs, Generations, ValuesIn(everyRun()), nameOf);

// One stretch of 0 to 3 steps can come out too short for the stairs. The 40 rounds give
// generateMap() many chances to meet that case, and each must still end with an entrance and an
// exit.
TEST_F(Generation, CorridorsWithoutAPlaceForTheStairsAreDugAgain) {
    MapConfig cramped;
    cramped.extendingTime = 1;
    cramped.extendingStepMin = 0;  // a single cell holds no entrance
    cramped.extendingStepMax = 3;
    for (int i = 0; i < 40; ++i) {
        map().generateMap(cramped);
        ASSERT_EQ(at(floor().entrance()).type, TileType::Entrance);
        ASSERT_EQ(at({floor().exitX, floor().exitY}).type, TileType::Exit);
    }

    // With the margin of two cells that the default grid keeps on each side, 4 by 4 leaves nothing
    // to dig: 4 - 2 - 2 = 0.
    cramped.setSize(4, 4);
    map().generateMap(cramped);
    EXPECT_THAT(floor().usedTileDatas, IsEmpty()) << "hopeless settings end after some attempts";
}

TEST_F(Generation, FloorNumbersChooseKindGroupAndLevel) {
    // An invalid floor has an empty group but still a level: normal floor 130 is capped at 100,
    // and -3 stays -3. Special floors are mapped to a depth of the ordinary ones, boss floor 1003
    // to level 60 and merchant floor 2003 to level 30. Floors 20 and 21 lie on both sides of a
    // border between groups.
    const struct {
        TOLM_MODE mode;
        int floor;
        LevelType type;
        FloorRange group;
        int level;
    } cases[] = {
        {kNormal, 20, LevelType::Ordinary, {11, 20}, 20},
        {kNormal, 21, LevelType::Ordinary, {21, 30}, 21},
        {kNormal, 130, LevelType::Invalid, {}, 100},
        {kNormal, 1003, LevelType::Boss, {1001, 1005}, 60},
        {kNormal, 2003, LevelType::Merchant, {2001, 2010}, 30},
        {kNormal, 9999, LevelType::Test, {9999, 9999}, 100},
        {kDream, 10002, LevelType::Test, {10000, 10004}, 100},
        {kNormal, 100000, LevelType::Tavern, {100000, 100000}, 100},
        {kEndless, 6, LevelType::Invalid, {}, 5},
        {kEndless, 1001, LevelType::Boss, {1001, 1001}, 5},
        {kEndless, 2001, LevelType::Invalid, {}, 5},
        {kNormal, -3, LevelType::Invalid, {}, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelTypeOf(c.floor, c.mode), c.type) << c.floor;
        EXPECT_EQ(floorGroupOf(c.floor, c.mode), c.group) << c.floor;
        EXPECT_EQ(effectiveLevelOf(c.floor, c.mode), c.level) << c.floor;
    }
}

TEST_F(Generation, StylesFollowDepthDifficultyAndMode) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setDailyDungeonStyleIndex(12));
    }
    // Twenty levels share a style, so floor 20 takes map1 and 21 takes map2; merchant floor 2003
    // goes by its level 30, hence map2. Boss floor 1004 shows the effect of difficulty: the
    // variant map4b at 2, and at 3 map9, five styles further on. The endless row depends on the
    // daily index set above.
    const std::tuple<int, int, TOLM_MODE, const char*> cases[] = {
        {20, 1, kNormal, "map1"},   {21, 1, kNormal, "map2"},    {100, 3, kNormal, "map10"}, {1005, 1, kNormal, "map5"},
        {2003, 1, kNormal, "map2"}, {1004, 2, kNormal, "map4b"}, {1004, 3, kNormal, "map9"}, {1004, 1, kDream, "map4"},
        {2010, 2, kDream, "map10"}, {10003, 4, kNormal, "map4"}, {2, 1, kEndless, "map10"},
    };
    for (const auto& [number, difficulty, mode, name] : cases)
        EXPECT_EQ(map().getMapNameForLevel(number, difficulty, mode), name) << number;
}

TEST_F(Generation, AFloorIsMadeOnceAndOnlyForValidNumbers) {
    // The address of the first used cell shows that floor 3 is not rebuilt: the repeated call
    // returns false, and number 0, which stands for the current floor, leads to the same cell.
    const TileData* first = enter(3).usedTileDatas.front();
    EXPECT_FALSE(map().generateMapForLevel(3));
    EXPECT_EQ(map().getMapData(101), nullptr);
    EXPECT_EQ(map().getMapData(0)->usedTileDatas.front(), first);
}

TEST_F(Generation, TheUsedAreaIsCentredWithItsExit) {
    map().createMapData();
    // The default grid is 50 by 50; two cells stay free on each side, which leaves 46.
    EXPECT_EQ(map().getContentBound(), Rect(2, 2, 46, 46));
    map().makeTile(&at({3, 5}), TileType::Floor, 1);
    map().makeTile(&at({12, 8}), TileType::Floor, 1);
    floor().setExit(at({12, 8}));
    // centerUsedOfMap() works from the bounds found here, so the order of the two calls matters.
    map().calculateUsedOfMap();
    map().centerUsedOfMap();

    // The used area runs from (3, 5) to the exclusive ends 13 and 9, so its middle is (8, 7).
    // Moving that to (25, 25) shifts by (17, 18): columns 20 to 30, rows 23 to 27, and the exit
    // from (12, 8) to (29, 26).
    const MapData& f = floor();
    EXPECT_THAT((std::vector{f.usedMinX, f.usedMaxX, f.centerX, f.usedMinY, f.usedMaxY, f.centerY, f.exitX, f.exitY}),
                ElementsAre(20, 30, 25, 23, 27, 25, 29, 26));
    EXPECT_EQ(at({29, 26}).type, TileType::Exit);
    EXPECT_EQ(at({3, 5}).type, TileType::Unset);
}

TEST_F(Generation, CentringCarriesEachCellOverTheCellsItLeaves) {
    map().createMapData();
    // The first cell moves onto the third, which moves on in its turn.
    const Vec2 dug[] = {{3, 5}, {4, 5}, {6, 7}, {40, 40}};
    for (int kind = 0; kind < 4; ++kind) map().makeTile(&at(dug[kind]), TileType::Floor, kind + 1);
    // A link to another cell is stored as a coordinate, so it has to be shifted along with the
    // cells.
    at({4, 5}).relatedCoordinates = {{3, 5}};
    map().calculateUsedOfMap();
    map().centerUsedOfMap();

    // Columns 3 to 41 have their middle at 22 and rows 5 to 41 at 23, ends exclusive, so reaching
    // (25, 25) takes a shift of (3, 2). The cell at (3, 5) thus lands on (6, 7), whose own content
    // must not be lost by that.
    const Vec2 shift{3, 2};
    std::vector<Vec2> used;
    for (const TileData* tile : floor().usedTileDatas) used.push_back(tile->coord());
    EXPECT_THAT(used, ElementsAre(dug[0] + shift, dug[1] + shift, dug[2] + shift, dug[3] + shift));
    // Each category marks its cell, so one overwritten during the move would show a wrong number.
    // The count over the whole grid then finds copies left behind.
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(at(dug[kind] + shift).category, kind + 1) << kind;
    int floors = 0;
    for (const TileData* tile : floor().tileDatas) floors += tile->type == TileType::Floor;
    EXPECT_EQ(floors, 4);
    EXPECT_EQ(at(dug[1] + shift).relatedCoordinates, Coords{dug[0] + shift});
    EXPECT_TRUE(at(dug[1]).relatedCoordinates.empty());
}

TEST_F(Generation, WallsAndLightsOutlineTheMinimap) {
    draw({"xxxxx", "x.L.x", "xxxxx"});
    // Corner (0, 2) touches an open cell only diagonally, at its lower right, which fits mask
    // 000000001 and tile 1. The wall at (2, 0) has open cells in the row above and gets tile 8.
    EXPECT_THAT(at({0, 2}).terrainIDs, ElementsAre(1));
    EXPECT_THAT(at({2, 0}).terrainIDs, ElementsAre(8));
    EXPECT_THAT(at({1, 1}).miniTerrainIDs, ElementsAre(MapParser::kEmptyCell));
    // The number adds up the joined neighbours: 1 for above, 4 for below, 2 and 8 for the two
    // sides. The light has walls above and below; the wall at (2, 0) has the light above and a
    // wall on either side.
    EXPECT_THAT(at({2, 1}).miniTerrainIDs, ElementsAre(1 + 4));
    EXPECT_THAT(at({2, 0}).miniTerrainIDs, ElementsAre(1 + 2 + 8));
}

TEST_F(Generation, OnlyCellsThatCutAPassageBlockThePath) {
    draw({"xxxxxxxx", "x...xx.x", "x......x", "x...xxxx", "xxxxxxxx"});
    // The middle (2, 2), the corner (1, 1) and the dead end (6, 3) can be filled without parting
    // the cells around them. (3, 2) is the room's mouth, (4, 2) the corridor and (6, 2) its bend
    // up to (6, 3); filling one of these splits the floor.
    const std::pair<Vec2, bool> cases[] = {{{2, 2}, false}, {{1, 1}, false}, {{6, 3}, false},
                                           {{3, 2}, true},  {{4, 2}, true},  {{6, 2}, true}};
    for (const auto& [coord, blocks] : cases)
        EXPECT_EQ(map().isCoordBlockingPath(coord), blocks) << PrintToString(coord);
}

TEST_F(Generation, ElementsKeepTheirCountsAndDistances) {
    MapConfig config;
    // Each element is given as id, least and greatest count, so equal numbers fix the count
    // wherever there is room.
    config.treasureElements = {{2004, 4, 4}};
    config.monsterElements = {{1001, 9, 9}};
    config.crystalElements = {{4010, 2, 2}};
    config.dreamEssenceElements = {{4100, 2, 2}};
    config.goldElements = {{3001, 60, 60}};
    config.rareMonsters = {{1, 1}};
    for (int i = 0; i < 10; ++i) {
        map().generateMap(config);
        ASSERT_THAT(cellsWith(OccupyType::Chest), SizeIs(4));
        ASSERT_THAT(cellsWith(OccupyType::Monster), SizeIs(9));
        ASSERT_THAT(cellsWith(OccupyType::Crystal), SizeIs(2));
        // Two are asked for, yet none is placed: essences belong to the dream mode, which this
        // test does not choose.
        ASSERT_THAT(cellsWith(OccupyType::DreamEssence), IsEmpty());
        // Gold cells may not touch one another, so not all of the 60 find a place.
        ASSERT_THAT(cellsWith(OccupyType::Gold), SizeIs(AllOf(Gt(0u), Lt(60u))));
        // The id 4010 in the settings is replaced by one of 4011 to 4015 when the crystal is
        // placed.
        for (const Vec2 crystal : cellsWith(OccupyType::Crystal))
            EXPECT_THAT(at(crystal).objectID, AllOf(Ge(4011), Le(4015)));
        for (const Vec2 gold : cellsWith(OccupyType::Gold))
            EXPECT_EQ(map().getAdjacentTypeCount(gold, TileType::None, OccupyType::Gold), 0);
        // The 7 by 7 area is centred on the light, so another light has to be more than three
        // columns or rows away.
        for (const Vec2 light : cellsWith(OccupyType::Light))
            EXPECT_EQ(map().getAroundTypeCount(light, {7, 7}, TileType::None, OccupyType::Light), 0);
        for (const Vec2 monster : cellsWith(OccupyType::Monster))
            EXPECT_FALSE(at(monster).rare && map().getAdjacentTypeCount(monster, TileType::Exit));
        // Tile type and occupant both add to the count, so the entrance or a monster beside the
        // chest will do. The first and the last chest with this id are summed.
        EXPECT_GT(map().getAdjacentTypeCount(floor().treasureCoords.at(2004).front(), TileType::Entrance,
                                             OccupyType::Monster) +
                      map().getAdjacentTypeCount(floor().treasureCoords.at(2004).back(), TileType::Entrance,
                                                 OccupyType::Monster),
                  0)
            << "a golden chest is always guarded";
    }
}

TEST_F(Generation, RaritiesAreHandedOutUpToTheirLimitsTheTestSettingFirst) {
    MapConfig config;
    config.monsterElements = {{1001, 20, 20}};
    config.rareMonsters = {{1, 1}, {2, 2}};
    // makeMonsters() takes these settings into account, so they have to be in place before it
    // runs.
    TestHelper::getInstance()->rareMonsterRare = 3;
    TestHelper::getInstance()->rareMonsterCount = 4;
    drawRoom(30, config);
    map().makeMonsters();

    std::map<int, int> byRarity;
    for (const Vec2 monster : cellsWith(OccupyType::Monster)) ++byRarity[at(monster).rare];
    // The test setting claims four monsters for rarity 3, the floor's limits allow one of rarity 1
    // and two of rarity 2, and the other 20 - 4 - 1 - 2 = 13 stay at 0.
    EXPECT_THAT(byRarity, ElementsAre(Pair(0, 13), Pair(1, 1), Pair(2, 2), Pair(3, 4)));
}

TEST_F(Generation, AHeroWhoOutgrewTheFloorsFindsNoCrystals) {
    HeroManager::getInstance()->nowLevel = 21;
    // At hero level 21 the border lies between floors 10 and 11: 21 - 10 = 11 is the lowest floor
    // that still has crystals.
    const std::pair<int, bool> cases[] = {{10, false}, {11, true}, {21, true}};
    for (const auto [number, able] : cases) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(number));
        }
        EXPECT_EQ(map().isAbleToMakeCrystal(), able) << number;
    }
}

TEST_F(Generation, TrapsCoverTheirSquaresAndRanges) {
    drawRoom(16);
    at({3, 3}).occupy(OccupyType::Monster, kSlime);
    at({4, 4}).occupy(OccupyType::Chest, 2003);
    layTrap({3, 3}, kSlimePuddle);
    layTrap({2, 2}, kSpikes);
    layTrap({8, 8}, kMist);
    layTrap({9, 9}, kMist);
    layTrap({13, 1}, kBomb);
    // The areas are worked out from the finished layout, so this follows the last trap.
    map().prepareUsefulTileData();

    // The 3 by 3 square around (3, 3) has nine cells, its own among them; the chest at (4, 4) and
    // the spikes at (2, 2) take two away.
    EXPECT_THAT(map().getTriggerObjectAreaCoords({3, 3}), SizeIs(7)) << "neither the chest nor the other ground trap";
    EXPECT_THAT(map().getTriggerObjectOwnerCoords({3, 4}), ElementsAre(Vec2(3, 3)));
    EXPECT_TRUE(at({3, 3}).triggerObjectDatas.at(0)->isAreaOwner);
    EXPECT_FALSE(at({3, 4}).triggerObjectDatas.at(0)->isAreaOwner);
    // The squares of the two mists overlap at (8, 9), yet that cell holds a single entry, like (7,
    // 7) and (10, 10), which lie in one square each.
    for (const Vec2 misty : {Vec2(7, 7), Vec2(8, 9), Vec2(10, 10)})
        EXPECT_THAT(at(misty).triggerObjectDatas, SizeIs(1));
    // The bomb's range lists eight cells, but only five are marked TrapArea, and these are the
    // ones its own cell links to.
    EXPECT_THAT(floor().trapEventCoords.at({13, 1}), SizeIs(8));
    EXPECT_THAT(cellsWith(OccupyType::TrapArea), UnorderedElementsAreArray(at({13, 1}).relatedCoordinates));
    EXPECT_THAT(cellsWith(OccupyType::TrapArea), SizeIs(5));
}

TEST_F(Generation, TrapDefinitionsFollowTheMode) {
    // A reference is held so that the comparison after choose() does not depend on the map still
    // keeping the definitions of the old mode.
    const RefPtr<TriggerObjectData> normal = map().getTriggerObjectDataWithID(kSpikes);
    // Asking again for an id gives the same object, not a new copy; an unknown id gives null.
    EXPECT_EQ(map().getTriggerObjectDataWithID(kSpikes), normal.get());
    EXPECT_EQ(map().getTriggerObjectDataWithID(1), nullptr);
    choose(kDream);
    EXPECT_GT(map().getTriggerObjectDataWithID(kSpikes)->value1, normal->value1);
}

TEST_F(Generation, OrnamentsKeepAwayFromTheStairsAndEachOther) {
    enter(90);
    int ornaments = 0;
    for (const TileData* tile : floor().usedTileDatas) {
        if (tile->mapObjectID.empty()) continue;
        ++ornaments;
        EXPECT_EQ(TileType{map().getCachedMapObjectData(tile->mapObjectID.at(0))->type}, tile->type);
        EXPECT_EQ(map().getAdjacentTypeCount(tile->coord(), TileType::Exit), 0);
        // The opposite steps need no check, because an ornament there makes the same comparison
        // from its own cell.
        for (const Vec2 step : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
            EXPECT_THAT(at(tile->coord() + step).mapObjectID, IsEmpty());
    }
    // Without ornaments the loop above would check nothing and pass.
    EXPECT_GT(ornaments, 5);
}

TEST_F(Generation, TheBossFloorLinksItsLargeObjects) {
    // Positions are taken relative to a point one column left of the entrance and four rows below
    // it, so the hall's place in the grid does not matter.
    const Vec2 origin = enter(1001).entrance() - Vec2{1, 4};
    const TileData& boss = at(origin + Vec2{14, 4});
    EXPECT_EQ(boss.objectID, 5001);
    EXPECT_THAT(cellsWith(OccupyType::BossPart), AllOf(SizeIs(3), UnorderedElementsAreArray(boss.relatedCoordinates)));
    EXPECT_THAT(cellsWith(OccupyType::BossIntro), ElementsAre(origin + Vec2{8, 4}, origin + Vec2{8, 5}));
    EXPECT_THAT(floor().treasureCoords, ElementsAre(testing::Key(2004), testing::Key(2005)));

    // This comes last, since the boss's death clears the parts that were compared with its links
    // above.
    map().triggerTile(boss.coord(), false);
    EXPECT_TRUE(floor().isBossDead);
    EXPECT_THAT(cellsWith(OccupyType::BossPart), IsEmpty());
}

TEST_F(Generation, TheLongHallHasSingleIntroCellsAndNoDoorToTown) {
    enter(1005);
    EXPECT_THAT(cellsWith(OccupyType::BossIntro), SizeIs(3));
    EXPECT_THAT(cellsWith(OccupyType::TavernDoorPart), IsEmpty());
    // These objects are looked up by id, so their exact cells are left open.
    for (const int id : {1058, 1059, 1060}) EXPECT_NE(map().findTileDataByObjectID(id), nullptr);
}

TEST_F(Generation, TheTavernFillsItsOwnSmallGrid) {
    MammoxBarManager::getInstance()->isInBar = true;
    EXPECT_EQ(enter(kTavernFloor).name, "pubmap0");
    EXPECT_EQ(floor().gridRect(), Rect(0, 0, 14, 12));
    // Together with (6, 9) itself the links make a block of two by two, columns 6 and 7 and rows 8
    // and 9.
    EXPECT_THAT(at({6, 9}).relatedCoordinates, UnorderedElementsAre(Vec2(7, 9), Vec2(6, 8), Vec2(7, 8)));
    EXPECT_THAT(cellsWith(OccupyType::TavernDoorPart), SizeIs(1));
}

TEST_F(Generation, TheDevelopersFloorsAreBuilt) {
    EXPECT_THAT(enter(kMonsterHallFloor).usedTileDatas, SizeIs(900));
    EXPECT_EQ(floor().entrance(), Vec2(20, 1));
    EXPECT_EQ(map().getAdjacentTypeCount({6, 2}, TileType::None, OccupyType::Monster), 4);
    EXPECT_THAT(at({21, 4}).triggerObjectDatas, SizeIs(1));

    // The shop and the test floor are built straight into the current map, without enter() and a
    // floor number.
    map().generateShopMap();
    EXPECT_TRUE(withinReach().contains(&at({floor().exitX, floor().exitY})));
    map().makeTest();
    EXPECT_THAT(cellsWith(OccupyType::MonsterArea), SizeIs(4));
}

TEST_F(Generation, TheSecretRoomFollowsDifficultyStyleAndMode) {
    // Looks up an id by its cell; 0 means that the list has no entry for it.
    const auto idAt = [](std::span<const FloorLayout::Placed> ids, FloorLayout::Cell cell) {
        const auto found = std::ranges::find(ids, cell, &FloorLayout::Placed::cell);
        return found == ids.end() ? 0 : found->id;
    };
    struct Case {
        TOLM_MODE mode;
        int difficulty, style;
        bool hasFireplaceSpot;
        FloorLayout::Cell storySpot, furniture;
        int rightChest;
    };
    // At difficulty 4 style 7 only loses the fireplace spot, while style 8 also moves the story
    // spot to (3, 2) and its furniture to (2, 1). The dream mode changes the right chest from 2006
    // to 2004.
    const Case cases[] = {{kNormal, 2, 7, true, {5, 2}, {5, 1}, 2006},
                          {kNormal, 4, 7, false, {5, 2}, {5, 1}, 2006},
                          {kNormal, 4, 8, false, {3, 2}, {2, 1}, 2006},
                          {kDream, 1, 3, true, {5, 2}, {5, 1}, 2004},
                          {kEndless, 1, 3, true, {5, 2}, {5, 1}, 2006}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("mode {} difficulty {} style {}", int{test.mode}, test.difficulty, test.style));
        choose(test.mode);
        const FloorLayout room = map().getBackRoomStringConfig(test.difficulty, test.style);
        EXPECT_EQ(room.at(2, 4) == 'e', test.hasFireplaceSpot);
        EXPECT_EQ(room.at(test.storySpot.x, test.storySpot.y), 'd');
        // A cell may have no link, so this has to be settled before the result is dereferenced.
        ASSERT_TRUE(room.linkedCell(test.storySpot.x, test.storySpot.y));
        EXPECT_EQ(*room.linkedCell(test.storySpot.x, test.storySpot.y), test.furniture);
        EXPECT_THAT(map().getBackRoomObjectEventMapping(test.difficulty, test.style),
                    SizeIs(test.hasFireplaceSpot ? 2 : 1));
        EXPECT_EQ(idAt(map().getBackRoomObjectIDMapping(test.difficulty), {6, 3}), test.rightChest);
    }
    EXPECT_EQ(idAt(MapManager::getEventBackRoomObjectIDMapping(2), {1, 3}), 2004);
}

TEST_F(Generation, ARoomSlidesAlongTheWallAndTurnsToFit) {
    map().createMapData();
    // An upward room starts in the row above (20, 30), and 20 - 4 = 16 is its first column.
    EXPECT_EQ(map().findUnusedRect({20, 30}, Direction::Up, {9, 7}, {4, 3, 4, 3}), Rect(16, 31, 9, 7));
    // Centred on column 2, a width of 3 would begin at column 1, outside the content bound that
    // starts at 2. An empty Rect reports the failure.
    EXPECT_EQ(map().findUnusedRect({2, 2}, Direction::Up, {3, 3}, {1, 1, 1, 1}), Rect());
    at({17, 31}).type = TileType::Wall;
    EXPECT_EQ(map().findUnusedRect({20, 30}, Direction::Up, {5, 3}, false), Rect(18, 31, 5, 3));
    // Walls at 17 and 22 leave columns 18 to 21, four cells for a width of five. With turning
    // allowed the room fits, three wide and five high.
    at({22, 31}).type = TileType::Wall;
    EXPECT_EQ(map().findUnusedRect({20, 30}, Direction::Up, {5, 3}, false), Rect());
    EXPECT_EQ(map().findUnusedRect({20, 30}, Direction::Up, {5, 3}, true), Rect(19, 31, 3, 5));
}

TEST_F(Generation, AWalkStaysInItsBoundAndARoomGetsACorridorOnEachSide) {
    map().createMapData();
    const Rect bound{2, 2, 16, 16};
    // An empty bound gives no path at all, while zero steps or a bound of one cell give just the
    // start.
    EXPECT_THAT(map().makePath({5, 5}, {5, 5, 0, 3}, 10, 20, 10, false), IsEmpty());
    EXPECT_THAT(map().makePath({5, 5}, bound, 0, 20, 10, false), ElementsAre(Vec2(5, 5)));
    EXPECT_THAT(map().makePath({3, 3}, {3, 3, 1, 1}, 10, 20, 10, false), ElementsAre(Vec2(3, 3)));

    // A walk may cross its own cells, which are listed once, so a new point can adjoin an earlier
    // point than the one listed before it.
    const auto isStepFromAnEarlierPoint = [](const Coords& path, std::size_t i) {
        return std::any_of(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i), [&](Vec2 before) {
            return std::abs(before.x - path[i].x) + std::abs(before.y - path[i].y) == 1;
        });
    };
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        random::seed(seed);
        // Without turning the walk runs straight to the edge and stays there.
        const Coords straight = map().makePath({10, 10}, bound, 30, 0, 0, false);
        const bool alongRow = straight.back().y == 10;
        const float end = alongRow ? straight.back().x : straight.back().y;
        EXPECT_TRUE(std::ranges::all_of(straight, [&](Vec2 p) { return alongRow ? p.y == 10 : p.x == 10; }));
        // The bound starts at 2 and is 16 wide and high, so its last column and row are 17.
        EXPECT_TRUE(end == 2 || end == 17) << PrintToString(straight.back());
        // Reaching 17 gives 8 points and reaching 2 gives 9, start included, although 30 steps
        // were allowed.
        EXPECT_EQ(straight.size(), static_cast<std::size_t>(std::abs(end - 10) + 1));

        const Coords winding = map().makePath({10, 10}, bound, 60, 20, 10, false);
        EXPECT_EQ(winding.front(), Vec2(10, 10));
        EXPECT_EQ(std::set(winding.begin(), winding.end(), CoordOrder()).size(), winding.size());
        for (std::size_t i = 1; i < winding.size(); ++i) {
            // The comparisons with maxX() and maxY() rule out 18, whatever contains() makes of the
            // far edge.
            EXPECT_TRUE(bound.contains(winding[i]) && winding[i].x < bound.maxX() && winding[i].y < bound.maxY());
            EXPECT_TRUE(isStepFromAnEarlierPoint(winding, i)) << PrintToString(winding[i]);
        }
    }

    // An 11 x 11 rectangle with a 5 x 5 room in its middle; the corridors keep one cell from its rim.
    const Rect rect{10, 20, 11, 11};
    const Coords room = map().makeRoom(rect, {5, 5}, {1, 1, 1, 1});
    // 25 room cells and at least one corridor cell on each of four sides.
    ASSERT_GE(room.size(), 29u);
    // The room leads the list, row by row from (13, 23), which is (11 - 5) / 2 = 3 cells in from
    // the rectangle's corner (10, 20).
    for (std::size_t i = 0; i < 25; ++i) EXPECT_EQ(room[i], Vec2(13 + i % 5, 23 + i / 5));
    // Left, right, lower and upper strip between room and rim. Without its rim the rectangle
    // covers columns 11 to 19 and rows 21 to 29; the side strips take its full height, the other
    // two just the room's width.
    const Rect strips[] = {{11, 21, 2, 9}, {18, 21, 2, 9}, {13, 21, 5, 2}, {13, 28, 5, 2}};
    for (std::size_t i = 25; i < room.size(); ++i) {
        const auto inStrip = [&](const Rect& strip) {
            return strip.contains(room[i]) && room[i].x < strip.maxX() && room[i].y < strip.maxY();
        };
        EXPECT_TRUE(std::ranges::any_of(strips, inStrip)) << PrintToString(room[i]);
    }
    for (const Vec2 door : {Vec2(12, 23), Vec2(18, 27), Vec2(13, 22), Vec2(17, 28)})
        EXPECT_THAT(room, Contains(door)) << "each corridor starts beside the room";
}

TEST_F(Generation, NeighboursCountByTileOccupantAndSecretRoomMark) {
    draw({"xxxxx", "x.I.x", "xT.Ox", "xxxxx"});
    const Vec2 middle{2, 1};
    EXPECT_EQ(map().getAdjacentTypeCount(middle, TileType::Floor), 2) << "the chest's cell and the open entrance";
    // Tile type and occupant count separately, so the chest's cell counts twice: 2 + 1 = 3.
    EXPECT_EQ(map().getAdjacentTypeCount(middle, TileType::Floor, OccupyType::Chest), 3);
    EXPECT_EQ(map().getAdjacentTypeCount(middle, TileType::None, OccupyType::Chest), 1);
    EXPECT_EQ(map().getAdjacentTypeCount(middle, TileType::Entrance), 1);
    EXPECT_EQ(map().getAdjacentTypeCount(middle, TileType::Wall), 1);
    EXPECT_EQ(map().getObliqueAdjacentTypeCount(middle, TileType::Floor), 2);
    // Two direct and two diagonal floor cells; the middle itself is left out.
    EXPECT_EQ(map().getAroundTypeCount(middle, {3, 3}, TileType::Floor), 4);

    at({3, 1}).backRoomType = BackRoomType::Entrance;
    EXPECT_EQ(map().getAdjacentTypeCount(middle, TileType::None, OccupyType::None, BackRoomType::Entrance), 1);
    at({2, 2}).occupyType = OccupyType::Light;
    EXPECT_EQ(map().getAdjacentTypeCount(middle, TileType::Floor), 1) << "a blocked entrance is no floor";
    EXPECT_EQ(map().getAdjacentTypeCount(middle, TileType::Entrance), 1);

    const Rect grid{0, 0, 50, 50};
    // Each row holds the cell, whether corners are allowed, the margin and the answer. Refusing
    // corners concerns the grid's own corners: (1, 1) passes at margin 1 although it is the corner
    // of the area that remains.
    const std::tuple<Vec2, bool, int, bool> bounds[] = {
        {{0, 0}, true, 0, true},   {{0, 0}, false, 0, false},  {{49, 0}, false, 0, false},
        {{0, 7}, false, 0, true},  {{0, 7}, true, 1, false},   {{1, 1}, false, 1, true},
        {{48, 48}, true, 1, true}, {{49, 48}, true, 1, false}, {{50, 10}, true, 0, false},
    };
    for (const auto& [coord, corners, margin, inside] : bounds)
        EXPECT_EQ(MapManager::isCoordInBound(coord, grid, corners, margin), inside)
            << PrintToString(std::tuple(coord, corners, margin));
}

}  // namespace

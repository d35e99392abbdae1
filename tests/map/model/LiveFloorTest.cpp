/*
 * Checks the floor in memory as play changes it: cells that are used up or broken, areas around
 * monsters, fog, stairs, chests, traps and paths. Tests draw a floor, act through the map and look
 * at tile data, at the fog and at the update events. The fixture listens to the map's update
 * events from its construction on and notes each as its name and number of cells, so a test can
 * check what was sent and in which order. In a drawing the last string is row 0, and letters count
 * from column 0.
 */
#include "foundation/DBUtil.h"
#include "map/model/AStarFindPath.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/map/FloorTest.h"

using namespace engine;
using namespace testing;

namespace {

class LiveFloor : public FloorTest {
protected:
    LiveFloor() {
        for (const char* name : mapUpdateEventNames) {
            const auto note = [this, name](MapEventUserData* event) {
                // An entry reads like "MapUpdate 9": the event's name, then how many cells it
                // carried.
                events.push_back(fmt::format("{} {}", name, event->tileDatas->size()));
            };
            // The fixture itself is the listener's owner, which lets one removeListener(this) take
            // away the callbacks for all the names.
            map().addMapDataUpdateListener(name, note, this);
        }
    }
    // The callbacks hold a pointer to the fixture, so they must be gone from the shared map before
    // it is destroyed.
    ~LiveFloor() override { map().removeListener(this); }

    static int openedCells() {
        return static_cast<int>(std::ranges::count_if(
            floor().tileDatas, [](const TileData* tile) { return map().isCoordInVision(tile->coord()); }));
    }

    // The result starts with the first cell and ends with the target, so its size is the number of
    // steps plus one. It stays empty when there is no path.
    static Coords route(Vec2 from, Vec2 to) {
        Coords coords;
        AStarFindPath::getPathArr(AStarFindPath::AStarFindTarget(from, to, true), coords);
        return coords;
    }

    std::vector<std::string> events;
};

TEST_F(LiveFloor, UsedUpThingsGoOrStayTriggered) {
    draw({"xxxxx", "xmT.x", "xxxxx"});
    map().triggerTile({1, 1}, false);
    EXPECT_TRUE(at({1, 1}).isFreeFloor());
    // Taking the events out leaves an empty list, so the next check sees just its own.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("TileOccupyUpdate 1", "MapUpdate 1", "AtlasMapUpdate 1"));

    map().triggerTile({2, 1}, true);
    EXPECT_TRUE(at({2, 1}).isTriggered);
    EXPECT_EQ(at({2, 1}).occupyType, OccupyType::Chest);
    // The used chest stays where it is, and no MapUpdate is sent, unlike for the thing above that
    // disappeared.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("TileOccupyUpdate 1", "AtlasMapUpdate 1"));

    map().updateTile({0, 1}, TileType::Floor, true);
    EXPECT_EQ(at({0, 1}).type, TileType::Wall) << "the rim never changes";
    map().removeListener(this);
    map().updateTile({3, 1}, OccupyType::Gold, true);
    // The list was last emptied before the rim was tried, so this also shows that the refused
    // change sent nothing.
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(LiveFloor, AListenerMayLeaveWhileItIsCalled) {
    int calls = 0;
    // The address of the counter is the owner's key. The callback counts and removes itself in one
    // go, since the address is the same after the increment. The second send must find no
    // listener.
    map().addMapDataUpdateListener(
        kMapUpdate, [&](MapEventUserData*) { map().removeListener(&++calls); }, &calls);
    for (int i = 0; i < 2; ++i) map().sendMapDataUpdateEvent(kMapUpdate, {}, false, 0);
    EXPECT_EQ(calls, 1);
}

// The updates travel as the engine's events; one that another part posts reaches the same callbacks, and one without
// its cells reaches none.
TEST_F(LiveFloor, AnUpdateEventOfTheEngineReachesTheFloorsListenersOnlyWithItsCells) {
    draw({"xxxx", "x..x", "xxxx"});
    // Drops whatever the drawing may have reported.
    events.clear();
    // Both objects live on the stack and are passed by pointer, which works because the callbacks
    // run before postValue returns.
    TileDatas changed{&at({1, 1}), &at({2, 1})};
    MapEventUserData update{&changed, true, 0.5f};
    engine::events::postValue(kAtlasMapUpdate, &update);
    engine::events::post(kMapUpdate);
    engine::events::postValue(kTileOccupyUpdate, static_cast<MapEventUserData*>(nullptr));
    EXPECT_THAT(events, ElementsAre("AtlasMapUpdate 2"));
}

TEST_F(LiveFloor, AnEmptiedCellFallsBackIntoTheAreaAroundIt) {
    draw({"xxxxx", "xm..x", "xxxxx"});
    at({2, 1}).occupy(OccupyType::Monster, 1009);
    map().makeMonsterEvents(&at({2, 1}), 1009);
    // The new monster at (2, 1) has walls above and below and an occupied cell on its left, so its
    // area gets just (3, 1).
    EXPECT_THAT(cellsWith(OccupyType::MonsterArea), ElementsAre(Vec2(3, 1)));

    map().triggerTile({1, 1}, true);
    EXPECT_THAT(cellsWith(OccupyType::MonsterArea), ElementsAre(Vec2(1, 1), Vec2(3, 1)));
    // An area cell points back to its owner, which is how stepping on it can find the monster.
    EXPECT_THAT(at({1, 1}).relatedCoordinates, ElementsAre(Vec2(2, 1)));

    // Using up the owner dissolves its area, so the cell emptied next has nothing to fall back
    // into.
    map().triggerTile({2, 1}, true);
    map().updateTile({1, 1}, OccupyType::None, false);
    EXPECT_TRUE(at({1, 1}).isFreeFloor()) << "the area went with its monster";
}

TEST_F(LiveFloor, OnlyWallsAndLightsBesideOpenFloorBreak) {
    draw({"-------", "-xxxxx-", "-xL.Tx-", "-xxxxx-", "-------"});
    // The refused cells in turn: an entrance to a secret room, two walls whose only inner
    // neighbour is the chest, the chest itself, and a place outside the floor.
    at({3, 1}).backRoomType = BackRoomType::Entrance;
    for (const Vec2 refused : {Vec2(3, 1), Vec2(4, 3), Vec2(5, 2), Vec2(4, 2), Vec2(-1, -1)})
        EXPECT_FALSE(map().destroyBlockedOfTile(refused)) << PrintToString(refused);

    EXPECT_TRUE(map().destroyBlockedOfTile({3, 3}));
    // Breaking one wall changes one occupant but redraws the block of 3 by 3 cells around it. The
    // refused attempts before it have left no entry.
    EXPECT_THAT(events, ElementsAre("TileOccupyUpdate 1", "MapUpdate 9", "AtlasMapUpdate 9"));
    EXPECT_TRUE(at({3, 3}).isFreeFloor());
    EXPECT_EQ(at({3, 4}).type, TileType::Wall) << "the rock behind it becomes wall";
    EXPECT_THAT(floor().usedTileDatas, Contains(&at({3, 4})));

    EXPECT_TRUE(map().destroyBlockedOfTile({2, 2}));
    EXPECT_THAT(at({2, 2}).miniTerrainIDs, ElementsAre(16));
}

TEST_F(LiveFloor, TheHeroOpensTheFogAroundHimLessInDarkness) {
    drawRoom(30);
    layTrap({22, 22}, kMist);
    map().prepareUsefulTileData();
    EXPECT_TRUE(at({8, 8}).isObstruct());

    map().setHeroCoord({8, 8});
    // The circle holds the cells whose squared distance is at most 29, which makes 97. The cell
    // (14, 8) is 6 away, 36 squared, and stays closed.
    EXPECT_EQ(openedCells(), 97);
    EXPECT_FALSE(at({8, 8}).isObstruct());
    EXPECT_TRUE(map().isInVisionCoords({14, 8}));
    EXPECT_FALSE(map().isCoordInVision({14, 8}));

    map().setHeroCoord({22, 22});
    // In the mist the hero opens just the 13 cells within a distance of 2. The two circles are too
    // far apart to share a cell, so the numbers add up.
    EXPECT_EQ(openedCells(), 97 + 13);
    // The bounds follow from both circles: 8 - 5 = 3 on the left and 22 + 2 = 24 at the top.
    EXPECT_THAT((std::vector{floor().openedMinX, floor().openedMaxY}), ElementsAre(3, 24));

    drawRoom(30);
    map().setHeroCoord({22, 22});
    // The coordinate equals the hero's last one, so a shortcut for an unchanged position would
    // leave the new floor dark.
    EXPECT_EQ(openedCells(), 97) << "a new floor that starts on the hero's last cell";
}

TEST_F(LiveFloor, TheStairsAreSeenFromFourCellsAwayOnOrdinaryFloorsOfTheFirstWorld) {
    // The stairs are at (14, 14), and the reach is 4 on each axis: (18, 10) is near enough, (9,
    // 14) and (14, 19) are not. The fog must be open too. From (10, 14) the hero's own circle does
    // that, but from (18, 10) the squared distance is 32, beyond it, so only cleared fog helps.
    const struct {
        TOLM_MODE mode;
        int floor;
        Vec2 hero;
        bool fogCleared;
        bool seen;
    } cases[] = {
        {kNormal, 12, {10, 14}, false, true},   {kNormal, 100, {18, 10}, true, true},
        {kNormal, 12, {18, 10}, false, false},  {kNormal, 12, {9, 14}, true, false},
        {kNormal, 12, {14, 19}, true, false},   {kNormal, 1003, {10, 14}, true, false},
        {kNormal, 2005, {10, 14}, true, false}, {kDream, 12, {10, 14}, true, false},
    };
    for (const auto& [mode, number, hero, fogCleared, seen] : cases) {
        SCOPED_TRACE(testing::Message() << mode << " " << number << " " << hero.x << "," << hero.y);
        choose(mode);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(number));
        }
        drawRoom(30);
        const Vec2 stairs{14, 14};
        at(stairs).type = TileType::Exit;
        if (fogCleared) clearFog();
        // Forgets what an earlier case has seen, or its answer would carry over into this one.
        map().resetExitData();

        map().setHeroCoord(hero);
        map().detectExitVisible();
        // Once the stairs have been seen, standing on them offers the quick way down.
        map().setHeroCoord(stairs);
        map().detectWasExit();
        EXPECT_EQ(map().canFastExit(), seen);
    }
}

TEST_F(LiveFloor, ChestsArePointedOutBestFirstAndOnlyOnce) {
    drawRoom(30);
    at({5, 5}).occupy(OccupyType::Chest, 2001);
    at({15, 15}).occupy(OccupyType::Chest, 2003);
    at({25, 25}).occupy(OccupyType::Chest, 2004);
    at({25, 25}).isTriggered = true;
    map().prepareUsefulTileData();
    EXPECT_TRUE(map().initTable());

    // There are two chests to find, because the one at (25, 25) has been opened already. The third
    // call still answers true.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(map().locateTreasure());
    // The key 2 is the circles' radius. The chest 2003 comes before 2001 although it lies later on
    // the floor.
    EXPECT_THAT(floor().openedShadows[2], ElementsAre(Vec2(15, 15), Vec2(5, 5)));
    EXPECT_EQ(DataController::getCount("open_shadow"), 0) << "the circles are the run's, until its commit";
    ASSERT_TRUE(map().commitDataToDB(false));
    EXPECT_EQ(DataController::getCount("open_shadow"), 2);
}

TEST_F(LiveFloor, RevealsSkipWhatLiesNearAnOpenedCircle) {
    drawRoom(30);
    for (const int x : {2, 6, 14, 26}) at({x, 2}).occupy(OccupyType::Chest, 2003);
    at({20, 20}).occupy(OccupyType::Enchantment, NpcId::kEnchantment);
    map().openAnyOneTreasure(2, 2003);
    map().sensitiveSmellBuff();
    // (6, 2) is 4 away from the first chest and lies within its circle of 5, so it is passed over
    // for (14, 2). That makes two, and (26, 2) stays closed. The smell adds nothing while its flag
    // is off.
    EXPECT_THAT(floor().openedShadows[5], ElementsAre(Vec2(2, 2), Vec2(14, 2)));

    TolmBuffManager::getInstance()->smellFlag = true;
    map().sensitiveSmellBuff();
    EXPECT_EQ(floor().openedShadows[5].back(), Vec2(20, 20));
}

TEST_F(LiveFloor, DisarmingTakesRemovableTrapsWithinReach) {
    drawRoom(16);
    for (const Vec2 coord : {Vec2(8, 5), Vec2(8, 5), Vec2(9, 5)}) layTrap(coord, kSpikes);
    layTrap({5, 7}, kMist);
    map().prepareUsefulTileData();
    map().setHeroCoord({5, 5});

    EXPECT_TRUE(map().disarmTrap());
    // Both spikes on (8, 5), 3 cells away, go together. Those on (9, 5) are 4 away and out of
    // reach, and the mist is near enough but of a kind that stays.
    EXPECT_THAT(at({8, 5}).triggerObjectDatas, IsEmpty());
    EXPECT_THAT(at({8, 5}).triggerObjectID, IsEmpty());
    EXPECT_THAT(at({9, 5}).triggerObjectID, SizeIs(1));
    EXPECT_THAT(at({5, 7}).triggerObjectID, SizeIs(1));
}

TEST_F(LiveFloor, AReplacedCellIsTheOnlyOneOfItsPlace) {
    drawRoom(5);
    TileData chest(2, 2);
    chest.occupy(OccupyType::Chest, 2003);
    // Kept for comparing addresses alone; after the replacement it must not be followed.
    const TileData* old = &at({2, 2});
    const TileData* fresh = floor().replace(chest);
    EXPECT_EQ(map().findTileDataByObjectID(2003), fresh);
    EXPECT_EQ(&at({2, 2}), fresh);
    EXPECT_THAT(fresh->miniTerrainIDs, ElementsAre(16)) << "the minimap still has ground to draw under it";
    EXPECT_THAT(floor().usedTileDatas, AllOf(Contains(fresh), Not(Contains(old))));
    for (int i = 0; i < 50; ++i) EXPECT_NE(map().getRandomReachableCoordinate(), Vec2(2, 2));
}

TEST_F(LiveFloor, CellsPositionsAndTheWindowAgree) {
    drawRoom(30);
    // A cell is 80 wide and its position is its centre: 3 * 80 + 40 = 280 and 4 * 80 + 40 = 360.
    EXPECT_EQ(map().convertCoordToPosition({3, 4}), Vec2(280, 360));
    // A point just left of the floor gives column 0, not -1.
    EXPECT_EQ(map().convertPositionToCoord({-10, 5}), Vec2(0, 0));
    EXPECT_EQ(map().convertMapPositionToCoord(map().convertCoordToMapPosition({7, 9})), Vec2(7, 9));
    // The rectangle spans -1 to 1 on both axes; of its nine cells the four from (0, 0) to (1, 1)
    // exist.
    EXPECT_THAT(map().getTileDatas({-1, -1, 3, 3}), SizeIs(4));
    EXPECT_EQ(map().getTileTypeAtCoord({-1, -1}), TileType::None);
    map().setHeroCoord({10, 10});
    // The window is 10 by 16 cells around the hero: 10 - 5 = 5 and 10 - 8 = 2 give its corner.
    EXPECT_EQ(map().getScreenCoordinateRect(), Rect(5, 2, 10, 16));
}

TEST_F(LiveFloor, PathsEndOnObstaclesButNeverCrossThem) {
    draw({"xxxxxxx", "x.....x", "x.xxx.x", "x..m.Lx", "xxxxxxx"});
    EXPECT_THAT(route({1, 1}, {1, 3}), IsEmpty()) << "not through fog";
    clearFog();
    // The target (3, 1) is itself occupied, and the path ends on it.
    EXPECT_THAT(route({1, 1}, {3, 1}), ElementsAre(Vec2(1, 1), Vec2(2, 1), Vec2(3, 1)));
    // (4, 1) lies between the occupied cell and the light, so no way leads there. The light could
    // be reached by the upper corridor but is no valid target, nor is a plain wall or the starting
    // cell.
    for (const Vec2 target : {Vec2(4, 1), Vec2(5, 1), Vec2(3, 2), Vec2(1, 1)})
        EXPECT_THAT(route({1, 1}, target), IsEmpty()) << PrintToString(target);
    // The same wall cell becomes a valid end once it is an entrance.
    at({3, 2}).backRoomType = BackRoomType::Entrance;
    EXPECT_THAT(route({3, 3}, {3, 2}), SizeIs(2));
}

TEST_F(LiveFloor, PathsGoRoundVisibleTrapsWhenTheyCan) {
    draw({"xxxxx", "x...x", "x.x.x", "x...x", "xxxxx"});
    layTrap({2, 1}, kSpikes);
    map().prepareUsefulTileData();
    clearFog();
    // Straight across the trap would take 3 cells; the way round by row 3 takes 7 and is
    // preferred.
    EXPECT_THAT(route({1, 1}, {3, 1}), SizeIs(7));
    // With the other corridor blocked, the path over the trap is better than none.
    at({2, 3}).occupyType = OccupyType::Barrier;
    EXPECT_THAT(route({1, 1}, {3, 1}), SizeIs(3));
}

}  // namespace

/*
 * Gets a test onto a running floor, sets things on its cells and plays it step by step. The
 * constructor launches the game and runs the loading steps; entering a floor stores mode,
 * difficulty and floor first, because the dungeon is then loaded through LoadingLayer. Helpers
 * that use the hero or a tile need that to have happened. The state lives in the game's
 * singletons, so staging and playing share it without passing it on.
 */
#include "tests/support/DungeonTest.h"

#include <algorithm>

#include "Layer/shell/LoadingLayer.h"
#include "Layer/shell/LoadingSteps.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/FloorLayouts.h"
#include "foundation/SharedConstants.h"
#include "map/model/Direction.h"
#include "state/StoredManager.h"
#include "tests/support/driver/Steering.h"

using namespace engine;

namespace {

// Goes with kRoomCentre: cells run from 0 to 14, so the middle one is 7. Change both together.
constexpr int kRoomSide = 15;
constexpr int kMostStepsOfAWalk = 400;
constexpr float kLongestFight = 120;

}  // namespace

DungeonTest::DungeonTest() {
    launchAsOldHand();
    loadSave();
}

void DungeonTest::loadSave() {
    for (int step = 0; step <= kLastLoadingStep; ++step) runLoadingStep(LOADING_TYPE::TitleToTown, step);
}

void DungeonTest::loadDungeon() {
    run().destroyHero();
    LoadingLayer::start(LOADING_TYPE::EnterDungeon);
    driver.step(2);
    ASSERT_TRUE(driver.until("GameLayer"));
    driver.wait(0.5f);
}

void DungeonTest::enterDungeon(int floor, TOLM_MODE mode, int difficulty) {
    {
        // The inner block ends this object's life before loadDungeon begins.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(mode));
        EXPECT_TRUE(game().setChooseDifficulty(mode, difficulty));
        EXPECT_TRUE(game().setCurrentFloor(floor));
        // Endless difficulty is raised to at least 1: a stored 0 becomes 1, a stored 3 stays 3.
        if (mode == TOLM_MODE_ENDLESS)
            ASSERT_TRUE(DataController::setEndlessDifficulty(std::max(1, DataController::getEndlessDifficulty())));
    }
    loadDungeon();
}

void DungeonTest::enterRoom(TOLM_MODE mode) {
    enterDungeon(1, mode);
    // FloorLayout holds string views into `wall` and `inside`, so both strings must outlive
    // `room`. A middle row is one x, 13 dots and one x.
    const std::string wall(kRoomSide, 'x');
    const std::string inside = 'x' + std::string(kRoomSide - 2, '.') + 'x';
    FloorLayout room{std::vector<std::string_view>(kRoomSide, inside)};
    room.rows.front() = room.rows.back() = wall;

    const MapConfig floorOne = map().getMapConfig();
    MapConfig bare;
    bare.mapName = floorOne.mapName;
    bare.mapNumber = floorOne.mapNumber;
    bare.setSize(kRoomSide, kRoomSide);
    // The entrance is looked up among the new tiles, so the map is generated first; setupMap
    // follows once the entrance is set.
    map().generateMap(room, bare);
    map().mapData->setEntrance(*map().getTileDataAtCoord(kRoomCentre));
    run().setupMap(0);
    map().recalculateShadowRectForOpenningShadowAtCoord(kRoomCentre, kRoomSide);
    screen().setUpExitNode();
    driver.step();
}

void DungeonTest::killAndResume() {
    forgetAsAKillWould();
    loadSave();
    loadDungeon();
}

void DungeonTest::forgetAsAKillWould() {
    run().clearAll();
    run().destroyHero();
    driver.show(Node::create());
    map().cleanUpAllMapCaches();
    saveCycle::useRunTables(false);
    saveCycle::writeThrough(true);
}

Vec2 DungeonTest::besideHero(Direction side) { return neighbourCell(hero().getVec(), side); }

void DungeonTest::put(Vec2 cell, OccupyType occupant, int objectId) {
    TileData* tile = map().getTileDataAtCoord(cell);
    // Id and trigger flag are set before updateTile, so whatever reacts to the update finds them
    // in place.
    tile->objectID = objectId;
    tile->isTriggered = false;
    map().updateTile(cell, occupant, true);
}

MonsterBase* DungeonTest::putMonster(Vec2 cell, int id) {
    put(cell, OccupyType::Monster, id);
    return run().getMonsterForVec(cell);
}

TreasureItem* DungeonTest::putChest(Vec2 cell, int id) {
    put(cell, OccupyType::Chest, id);
    return run().getTreasureForVec(cell);
}

void DungeonTest::putStairs(Vec2 cell) {
    TileData* tile = map().getTileDataAtCoord(cell);
    map().mapData->setExit(*tile);
    map().sendMapDataUpdateEvent(kTileOccupyUpdate, {tile}, false, 0);
    screen().updateExiteNode();
}

void DungeonTest::makeHeroMighty(bool mighty) {
    DataController::setHeroATKMax(mighty);
    DataController::setHeroInvincible(mighty);
}

void DungeonTest::useControls(OperationType operation) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setOperationType(operation));
    }
    // Outside a dungeon there may be no controls on screen; then just the stored setting changes.
    if (GameUiLayer* controls = dungeon::controls()) controls->setOperationType(operation);
}

Vec2 DungeonTest::pointOf(Vec2 cell) { return steering::pointOf(cell); }

void DungeonTest::step(Direction direction) { steering::step(driver, direction); }

bool DungeonTest::untilStatus(HERO_STATUS status, float seconds) {
    // The hero may be gone while this waits, and hero() dereferences him, so his presence is
    // tested first.
    return driver.until([status] { return run().getHero() && hero().getHeroStatus() == status; }, seconds);
}

bool DungeonTest::walkTo(Vec2 cell, const std::function<bool(const TileData&)>& shunned) {
    for (int steps = 0; steps < kMostStepsOfAWalk; ++steps) {
        if (!run().getHero() || hero().getHeroStatus() != HERO_STATUS::Free) return false;
        if (hero().getVec() == cell) return true;
        // The path is sought anew at each step, since a fight can leave the hero where he was.
        const Direction ahead = steering::firstStep(hero().getVec(), cell, shunned);
        if (ahead == Direction::None) return false;
        // Worked out before the step, while the hero still stands on the old cell.
        const bool lastStep = besideHero(ahead) == cell;

        // A confused hero goes the other way than he is steered.
        step(hero().judgeConfuse() ? opposite(ahead) : ahead);
        // A fight uses up the step without counting as arrival, even on the last cell: once he is
        // free, the loop steers him there again.
        if (run().getHero() && hero().judgeInBattle()) {
            if (!untilStatus(HERO_STATUS::Free, kLongestFight)) return false;
            driver.wait(0.5f);
        } else if (lastStep) {
            return true;
        }
    }
    return false;
}

#pragma once

#include <functional>

#include "Layer/dungeon/DungeonParts.h"
#include "foundation/GameModes.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "tests/support/GameTest.h"

class MonsterBase;
class TreasureItem;

/// The whole game, launched with a new character who has seen every guide step and moves by tapping.
/// A test prepares his bag or skills if it likes, and then enters a floor or the empty room.
class DungeonTest : public GameTest {
protected:
    using Vec2 = engine::Vec2;

    static constexpr int kFirstMerchantFloor = 2001;
    static constexpr int kWeakMonster = 1001;
    static constexpr int kPlainChest = 2002;
    /// Where the hero stands in the empty room.
    static constexpr Vec2 kRoomCentre{7, 7};

    DungeonTest();

    static GameController& game() { return *GameController::getInstance(); }
    static GameLogic& run() { return *GameLogic::getInstance(); }
    static MapManager& map() { return *MapManager::getInstance(); }
    static GameLayer& screen() { return *GameLayer::getInstance(); }
    static Hero& hero() { return *run().getHero(); }

    // Getting there, through the loading scene.
    void enterDungeon(int floor = kFirstMerchantFloor, TOLM_MODE mode = TOLM_MODE_NORMAL, int difficulty = 1);
    /// A run on floor 1, redrawn as a walled room of 15 x 15 cells without fog, objects or stairs.
    void enterRoom(TOLM_MODE mode = TOLM_MODE_NORMAL);
    /// Forgets what a killed process would, without saving, and enters the dungeon again.
    void killAndResume();
    /// Forgets the run in memory, without saving, and stands on the permanent tables, as a new process would.
    void forgetAsAKillWould();

    // Staging.
    static Vec2 besideHero(Direction side = Direction::Right);
    /// Places anything that a cell can hold.
    static void put(Vec2 cell, OccupyType occupant, int objectId);
    static MonsterBase* putMonster(Vec2 cell, int id = kWeakMonster);
    static TreasureItem* putChest(Vec2 cell, int id = kPlainChest);
    static void putStairs(Vec2 cell);
    /// He takes no damage and kills with one blow.
    static void makeHeroMighty(bool mighty = true);
    static void useControls(OperationType operation);

    // Playing, by real touches.
    static Vec2 pointOf(Vec2 cell);
    void tapCell(Vec2 cell) { driver.tap(pointOf(cell)); }
    /// One step, or one bump, with the controls in use; returns when its time is over.
    void step(Direction direction);
    /// Steps along a path and fights whatever is in the way. True once the hero has stepped on or against the cell;
    /// false when there is no path, or something other than a fight holds him up.
    [[nodiscard]] bool walkTo(Vec2 cell, const std::function<bool(const TileData&)>& shunned = {});
    [[nodiscard]] bool untilStatus(HERO_STATUS status, float seconds = Driver::kPatience);

private:
    void loadSave();
    void loadDungeon();
};

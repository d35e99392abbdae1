/*
 * Creates the one map manager, loads its tables and decides which style a floor is drawn in. The
 * tables of levels, monsters, ornaments and traps follow the chosen mode and difficulty and are
 * swapped by setUpConfigs, while the others are loaded once. Style names come from the floor
 * number, except in the tavern and the endless mode. Cells and the path search reach the floor
 * through a small read-only view that is registered along with the manager.
 */
#include "map/model/MapManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "foundation/XqUtils.h"
#include "map/model/FloorRun.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr int kStylesPerWorld = 5;  ///< the hard difficulties play in a second set of five styles
constexpr int kOwnStyleBossFloor = 1004;

// The second set starts one difficulty earlier in dream mode than in normal mode if nightmare
// directly precedes hell; other modes never use it.
bool playsInSecondWorld(int difficulty, TOLM_MODE mode) {
    return (mode == TOLM_MODE_NORMAL && difficulty >= TOLM_DIFFICULTY_HELL) ||
           (mode == TOLM_MODE_DREAM && difficulty >= TOLM_DIFFICULTY_NIGHTMARE);
}

/// A boss floor looks like the floor before it, a merchant floor like the one after it.
int styleLevelOf(int floor) {
    // Boss floor n counts as ordinary floor n * kFloorsPerBoss, the last one before it.
    if (floor >= kBossFloorBase && floor < kMerchantFloorBase) return floor % kBossFloorBase * kFloorsPerBoss;
    // Merchant floor 1 counts as floor 1, and merchant floor 2 as kFloorsPerMerchant + 1.
    if (floor >= kMerchantFloorBase && floor < 2 * kMerchantFloorBase)
        return (floor % kMerchantFloorBase - 1) * kFloorsPerMerchant + 1;
    return floor;
}

/// The floor in play as the cells and the path search see it.
class PlayedFloor final : public FloorInPlay {
public:
    explicit PlayedFloor(const MapManager& map) : map_(map) {}

    TileData* tileAt(Vec2 coord) const override { return map_.getTileDataAtCoord(coord); }
    // Asks whether the fog was ever opened here, not whether the hero sees the cell at this
    // moment.
    bool isInVision(Vec2 coord) const override { return map_.isCoordInVision(coord); }
    // The cell he has arrived on; heroCell may already be ahead of it during a step.
    Vec2 heroCoord() const override { return map_.heroCoord; }

private:
    const MapManager& map_;
};

}  // namespace

MapManager* MapManager::getInstance() {
    return soleInstance<MapManager>([](void* at) {
        auto* map = new (at) MapManager;
        // A new map is made in the place of the last, so the floor in play stays with it.
        static PlayedFloor played(*map);
        // Comes after the constructor has finished, so the view never shows a half-made map.
        serveFloorInPlay(&played);
    });
}

MapManager::MapManager() {
    setUpConfigs();
    tables_.styles = Table::load("mapConfig.plist");
    tables_.elements = Table::load("mapElement.plist");
    tables_.events = Table::load("tolmEvent.plist");
    tables_.eventCreation = Table::load("tolmEventCreate.plist");
    tables_.runeLimits = Table::load("makeRuneLimit.plist");
    tables_.trapTypes = Table::load("triggerType.plist");
    tables_.dreamMapObjects = Table::load("mapObject_dl.plist");
    tables_.endlessMapObjects = Table::load("dailyDungeonMapObject_role.plist");
    setUpEventListeners();
}

void MapManager::setUpConfigs() {
    const TOLM_MODE mode = chosenMode();
    const int difficulty = chosenDifficulty();
    // The endless mode is never taken as loaded, so each call in it reads its tables again and
    // empties both definition caches.
    if (mode == loadedMode_ && difficulty == loadedDifficulty_ && mode != TOLM_MODE_ENDLESS) return;
    loadedMode_ = mode;
    loadedDifficulty_ = difficulty;

    // The same id stands for another trap or ornament in another table.
    triggerObjectDataCache.clear();
    mapObjectDataCache.clear();

    if (mode == TOLM_MODE_ENDLESS) {
        tables_.rareMonsters = Table::load("dailyDungeonRareMonster_role.plist");
        tables_.mapObjects = Table::load("dailyDungeonMapObject_role.plist");
        tables_.levels = Table::load("dailyDungeonMode_role.plist");
        tables_.traps = Table::load("triggerObject_el.plist");
        return;
    }
    // Dream mode with difficulty 2 reads rareMonster_2, mapObject_2_dl, level_2_dl and
    // triggerObject_dl; rare monsters have no dream table of their own.
    const char* suffix = mode == TOLM_MODE_DREAM ? "_dl" : "";
    tables_.rareMonsters = Table::load(fmt::format("rareMonster_{}.plist", difficulty));
    tables_.mapObjects = Table::load(fmt::format("mapObject_{}{}.plist", difficulty, suffix));
    tables_.levels = Table::load(fmt::format("level_{}{}.plist", difficulty, suffix));
    tables_.traps = Table::load(fmt::format("triggerObject{}.plist", suffix));
}

TOLM_MODE MapManager::chosenMode() { return GameController::getInstance()->getChooseTolmMode(); }

int MapManager::chosenDifficulty() { return GameController::getInstance()->getChooseDifficulty(chosenMode()); }

int MapManager::currentFloor() { return GameController::getInstance()->getCurrentFloor(); }

bool MapManager::isInTavern() { return floorRun().inTavern(); }

Vec2 MapManager::heroCell() const { return floorRun().heroCell().value_or(heroCoord); }

// The mode whose tables are loaded, which can differ from the chosen one until setUpConfigs runs.
// Floor types and levels below go by the chosen mode.
TOLM_MODE MapManager::getGameMode() const { return loadedMode_ != TOLM_MODE_NONE ? loadedMode_ : chosenMode(); }

LevelType MapManager::getLevelType(int floor) const { return levelTypeOf(floor, chosenMode()); }

int MapManager::getReallyLevel(int floor) const { return effectiveLevelOf(floor, chosenMode()); }

int MapManager::getMapNumberForLevel(int floor, int difficulty, TOLM_MODE mode) {
    if (debugMode) return ++debugMapNumber_;
    if (floor == kMonsterHallFloor) return XqUtils::getRandomInt(1, kStylesPerWorld);
    if (getLevelType(floor) == LevelType::Test) return floor - kFirstStyleTestFloor + 1;

    const int firstStyle = playsInSecondWorld(difficulty, mode) ? kStylesPerWorld + 1 : 1;
    // Subtracting 1 keeps the last floor of a block in its style: floors 1 to kFloorsPerBoss, and
    // boss floor 1 with them, get the first style, and the next floor gets the second. In the
    // second world the count starts at 6.
    return firstStyle + (styleLevelOf(floor) - 1) / kFloorsPerBoss;
}

std::string MapManager::getMapNameForLevel(int floor, int difficulty, TOLM_MODE mode) {
    // Tested first, because the tavern keeps its own map whatever the floor number and mode are.
    if (isInTavern()) return kTavernMapName;
    const bool hasOwnStyle =
        mode == TOLM_MODE_ENDLESS || (mode == TOLM_MODE_NORMAL && difficulty < TOLM_DIFFICULTY_HELL);
    if (hasOwnStyle && floor == kOwnStyleBossFloor) return "map4b";

    switch (mode) {
        case TOLM_MODE_NORMAL:
        case TOLM_MODE_DREAM: return fmt::format("map{}", getMapNumberForLevel(floor, difficulty, mode));
        case TOLM_MODE_ENDLESS: return fmt::format("map{}", getDailyDungeonStyleIndex());
        default: return {};
    }
}

int MapManager::getDailyDungeonStyleIndex() const {
    // Keeps the stored index within the ten styles: 0 becomes 1 and 12 becomes 10.
    return std::clamp(DataController::getDailyDungeonStyleIndex(), 1, 2 * kStylesPerWorld);
}

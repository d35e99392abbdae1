/*
 * Takes a floor number through its plans and config to a finished map. getMapData picks the route,
 * generateMapForLevel prepares plans and configs, and generateByKind hands over to a generator.
 * For ordinary floors generateMap first repeats the ground until it has an entrance and stairs,
 * then fills it in a fixed order, since later steps depend on what earlier ones have placed.
 */
#include "engine/core/Log.h"
#include "map/model/MapManager.h"

using namespace engine;

namespace {

constexpr int kMostGroundAttempts = 20;

}  // namespace

// A negative number makes a floor from a default config, and 0 makes nothing and returns the
// current floor as it stands.
MapData* MapManager::getMapData(int floor) {
    if (floor < 0) {
        generateMap(MapConfig{});
    } else if (floor == kMonsterHallFloor) {
        createMapConfig(floor);
        if (cachedConfig(floor)) generateMonsterHall(configOrDefault(floor));
    } else if (floor != 0) {
        if (getLevelType(floor) == LevelType::Invalid) return nullptr;
        if (chosenMode() == TOLM_MODE_ENDLESS) createMapStyle();
        generateMapForLevel(floor);
        if (floor == kTavernFloor) mapData->name = kTavernMapName;
    }
    return mapData.get();
}

bool MapManager::generateMapForLevel(int floor) {
    // Asking again for the same floor keeps the map that was already generated.
    if (floor == floorNumber_) return false;
    floorNumber_ = floor;
    setCurrentFloor(nullptr);
    setUpConfigs();
    makeMissingPlans();

    const auto [first, last] = floorGroupOf(floor, chosenMode());
    if (isInTavern())
        setUpTavernConfig(floor);
    else if (!cachedConfig(floor))
        setUpMapConfigs(first, last);
    setUpMapObjectConfigs(first, last);
    setUpMapConfigsNotStoredInDB(first, last);

    generateByKind(floor, configOrDefault(floor));
    return true;
}

void MapManager::setUpTavernConfig(int floor) {
    createMapConfig(kMonsterHallFloor);
    if (MapConfig* hall = cachedConfig(kMonsterHallFloor)) hall->setSize(12, 14);

    // Assigning a default config first drops whatever was stored for this floor before.
    MapConfig& tavern = configs_[floor] = MapConfig{};
    tavern.mapName = getMapNameForLevel(floor, TOLM_DIFFICULTY_NORMAL, TOLM_MODE_NORMAL);
    tavern.mapConfigID = floor;
    tavern.setSize(14, 12);
}

void MapManager::generateByKind(int floor, const MapConfig& config) {
    switch (getLevelType(floor)) {
        case LevelType::Ordinary:
        case LevelType::Test: return generateMap(config);
        case LevelType::Boss: return generateMap(getBossFloorStringConfig(floor), config);
        case LevelType::Merchant: return generateMap(getMerchantFloorStringConfig(), config);
        case LevelType::Tavern: return generateMap(floor_layouts::tavern(), config);
        case LevelType::Invalid: return;
    }
}

/// Corridors and walls with a way in and a way down; false when the corridors leave no place for one of them.
bool MapManager::makePlayableGround() {
    createMapData();
    makePaths();
    calculateUsedOfMap();
    centerUsedOfMap();
    parseTerrain();
    // The stairs are not tried when there is no place for an entrance.
    return makeEntrance() && makeExit();
}

void MapManager::generateMap(const MapConfig& config) {
    config_ = config;
    // Each attempt starts from a new grid. After the twentieth failure the error is logged and the
    // last ground is used anyway.
    for (int attempt = 1; !makePlayableGround(); ++attempt) {
        if (attempt < kMostGroundAttempts) continue;
        logError("the corridors of floor {} leave no place for an entrance and stairs", config_.mapConfigID);
        break;
    }

    const bool isNormalMode = getGameMode() == TOLM_MODE_NORMAL;
    // The pages come first because they prefer the free dead ends that later contents could take.
    if (isNormalMode) makeDramas();
    if (config_.hasGoldenTouch) makeGoldenTouch();
    if (config_.hasEnchantment) makeEnchantment();
    if (config_.hasSmithy) makeSmithy();
    if (config_.hasExplorer && isNormalMode) makeExplorer();
    if (isNormalMode) makeEventDialogue();
    if (config_.hasFishPond && isNormalMode) makeFishPond();

    makeTreasures();
    makeMonsters();
    makeGolds();
    isNormalMode ? makeCrystals() : makeDreamEssences();
    if (config_.hasBackRoom) makeBackRoom(BackRoomStyle::Layout);

    makeLights();
    // Needs the monsters in place, since some traps are laid under them. It only notes trap ids;
    // prepareUsefulTileData turns them into trap objects, so it has to follow.
    makeTriggerObjects();
    prepareUsefulTileData();
    if (!config_.mapObjectsByTileType.empty()) makeMapObjects();

    parseTerrain();  // niches and standing lights have moved the walls
    parseMiniTerrain();
}

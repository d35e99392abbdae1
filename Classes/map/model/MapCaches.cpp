/*
 * Finds trap and ornament definitions by id, and fills and empties the caches of floors and their
 * settings. Definitions are built on first request and then shared; floors are generated ahead for
 * a range, after the settings that they need.
 */
#include "map/model/MapManager.h"

using namespace engine;

TriggerObjectData* MapManager::getTriggerObjectDataWithID(int id) {
    // A new id gets an empty entry here. It stays empty when the trap or its type is not found, so
    // the next call looks again.
    RefPtr<TriggerObjectData>& cached = triggerObjectDataCache[id];
    if (cached) return cached;

    const Table trap = tables_.traps[id];
    if (!trap) return nullptr;
    const Table type = tables_.trapTypes[trap["type"].asString()];
    if (!type) return nullptr;
    cached = TriggerObjectData::create(trap, type);
    cached->id = id;
    return cached;
}

MapObjectData* MapManager::getCachedMapObjectData(int id) {
    RefPtr<MapObjectData>& cached = mapObjectDataCache[id];
    if (!cached) cached = createNewMapObjectData(id);
    return cached;
}

MapObjectData* MapManager::createNewMapObjectData(int id) const {
    // The first table with the id wins, and the one of the loaded mode is asked first.
    for (const Table* table : {&tables_.mapObjects, &tables_.dreamMapObjects, &tables_.endlessMapObjects}) {
        if (const Table entry = (*table)["object"][id]) {
            MapObjectData* object = MapObjectData::create(entry);
            object->id = id;
            return object;
        }
    }
    return nullptr;
}

void MapManager::setUpMapCaches(int first, int last) {
    // One floor without settings is enough to set up the whole range, once.
    for (int floor = first; floor <= last; ++floor) {
        if (cachedConfig(floor)) continue;
        setUpMapConfigs(first, last);
        break;
    }
    setUpMapObjectConfigs(first, last);
    setUpMapConfigsNotStoredInDB(first, last);

    for (int floor = first; floor <= last; ++floor) {
        const LevelType type = getLevelType(floor);
        const bool isPartOfRun = type == LevelType::Ordinary || type == LevelType::Boss || type == LevelType::Merchant;
        if (!isPartOfRun || !cachedConfig(floor)) continue;
        generateByKind(floor, configOrDefault(floor));
        // The cache shares ownership with mapData, so erasing the entry later does not destroy a
        // floor still in play.
        cachedMapDatas[floor] = mapData;
    }
}

void MapManager::cleanUpMapCaches(int first, int last) {
    // A bound of 0 means that there is no range.
    if (first == 0 || last == 0) return;
    for (int floor = first; floor <= last; ++floor) {
        cachedMapDatas.erase(floor);
        configs_.erase(floor);
    }
}

void MapManager::cleanUpAllMapCaches() {
    setCurrentFloor(nullptr);
    floorNumber_ = 0;
    rareMonsterMakers.clear();
    mapElementMakers.clear();
    mapEventMakers.clear();
    cachedMapDatas.clear();
    configs_.clear();
}

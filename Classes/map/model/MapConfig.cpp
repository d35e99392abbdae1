/*
 * Turns a floor's entry of the level table into generation settings, sorting its elements into
 * lists by id.
 */
#include "map/model/MapConfig.h"

#include <limits>

#include "engine/core/Table.h"

using namespace engine;

namespace {

struct ElementRange {
    int firstID;
    int lastID;
    MapConfig::Elements MapConfig::*list;
};

// Both ends are inclusive: 4099 is a crystal and 4100 a dream essence. The ranges must not
// overlap, since the constructor tries them all and would list an element twice. An id in a gap,
// such as 7500, is dropped.
constexpr ElementRange kElementRanges[] = {
    {1000, 1999, &MapConfig::monsterElements},
    {2000, 2999, &MapConfig::treasureElements},
    {3000, 3999, &MapConfig::goldElements},
    {4000, 4099, &MapConfig::crystalElements},
    {4100, 4999, &MapConfig::dreamEssenceElements},
    {5000, 5999, &MapConfig::bossElements},
    {6000, 6999, &MapConfig::merchantElements},
    {11000, 109999, &MapConfig::trapElements},
    {300000, std::numeric_limits<int>::max(), &MapConfig::monsterElements},
};

}  // namespace

MapConfig::MapConfig(const Table& entry) {
    for (const Table counts : entry["element"]) {
        const OccupyConfig element{counts.intKey(), counts["min"].asInt(), counts["max"].asInt()};
        // A minimum of 0 with a maximum of 2 is kept; only an element that can never appear is
        // left out.
        if (element.min <= 0 && element.max <= 0) continue;
        for (const auto& [firstID, lastID, list] : kElementRanges)
            if (element.id >= firstID && element.id <= lastID) (this->*list).push_back(element);
    }

    const Table map = entry["map"];
    basicTurningChance = map["basicTurningChance"].asInt();
    increasingTurningChance = map["increasingTurningChance"].asInt();
    extendingTime = map["extendingTime"].asInt();
    extendingStepMin = map["min"].asInt();
    extendingStepMax = map["max"].asInt();
    // Without an entry, these two keep the defaults of their declarations.
    categoryLevel = map["categoryLevel"].intOr(categoryLevel);
    backRoomCategory = map["backRoomCategory"].intOr(backRoomCategory);
}

void MapConfig::setSize(int columns, int rows) {
    // Equal limits leave no range to choose a size from.
    minMapXSize = maxMapXSize = columns;
    minMapYSize = maxMapYSize = rows;
}

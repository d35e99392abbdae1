/*
 * Fills a carved floor with chests, monsters, gold and pickups in amounts drawn from the config.
 * The usual way is a call to usedCells().pick with a count, a test for the cell and an action that
 * changes it. makeTreasures and makeMonsters also list the cells they filled. Guards are posted
 * beside the cells in treasureTileDatas, so the chests must be in place before makeMonsters runs.
 * Placing a monster may also make it rare and register the cells around it as its trigger area.
 */
#include <fmt/core.h>

#include "foundation/MonsterTables.h"
#include "foundation/Percent.h"
#include "map/model/Direction.h"
#include "map/model/FloorCheats.h"
#include "map/model/FloorRun.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

constexpr Size kCrowdingArea{5, 5};
constexpr int kMostMonstersNearby = 2;
constexpr int kPickupVariants = 5;

int drawCount(const OccupyConfig& kind) { return XqUtils::getRandomInt(kind.min, kind.max); }

/// How many of each kind the floor is to get, by id.
std::map<int, int> drawCounts(const MapConfig::Elements& kinds) {
    // An id that is listed twice keeps its last draw: 2 and then 3 give 3, not 5.
    std::map<int, int> counts;
    for (const OccupyConfig& kind : kinds) counts[kind.id] = drawCount(kind);
    return counts;
}

}  // namespace

// The wall has to touch a reachable cell, or nobody could get at the chest once it is set in.
bool MapManager::isChestCandidate(const TileData& tile) const {
    return tile.type == TileType::Wall && tile.backRoomType == BackRoomType::None &&
           getAdjacentReachableCount(tile.coord()) > 0 &&
           getAdjacentTypeCount(tile.coord(), TileType::Exit, OccupyType::Chest, BackRoomType::Entrance) == 0;
}

/// Chests are set into the walls, at the ends of corridors when luck has it.
void MapManager::makeTreasures() {
    treasureTileDatas.clear();
    const MapConfig::Elements& kinds = config_.treasureElements;
    if (kinds.empty()) return;
    std::map<int, int> missing = drawCounts(kinds);
    // Both passes place chests through here, so missing always holds what is still owed of each
    // kind.
    const auto place = [&](TileData& wall, int chestID) {
        wall.type = TileType::Floor;
        wall.occupy(OccupyType::Chest, chestID);
        treasureTileDatas.push_back(&wall);
        --missing[chestID];
    };

    for (const TileData* end : tilesAt(pathEnds)) {
        if (end->type == TileType::Wall || end->type == TileType::Exit || end->occupyType != OccupyType::None) continue;
        int chestID = 0;
        TileData* wall = RandomOrder(sidesOf(*end)).find([&](const TileData& side) {
            // The chance is rolled for each candidate side, not once for the corridor end. The
            // kind drawn for the side is passed out through chestID, and a kind that is used up
            // turns the side down.
            if (!isChestCandidate(side) || !rollPercent(config_.treasureChance)) return false;
            chestID = anyOf(kinds).id;
            return missing[chestID] > 0;
        });
        if (wall) place(*wall, chestID);
    }
    // The second pass makes up what the corridor ends did not take: with 5 wanted and 2 placed, 3
    // remain for other walls.
    for (const OccupyConfig& kind : kinds)
        usedCells().pick(
            missing[kind.id], [this](const TileData& tile) { return isChestCandidate(tile); },
            [&](TileData& wall) { place(wall, kind.id); });
}

/// Guards go beside the chests first; the rest are spread over the floor.
void MapManager::makeMonsters() {
    monsterTileDatas.clear();
    const MapConfig::Elements& kinds = config_.monsterElements;
    if (kinds.empty()) return;
    // These draws cap the guards alone; the total of each kind is drawn separately further down.
    const std::map<int, int> mostGuards = drawCounts(kinds);
    std::map<int, int> placed;
    std::map<int, int> rareCounts;
    const auto place = [&](TileData& tile, int monsterID) {
        tile.occupy(OccupyType::Monster, monsterID);
        assignRareMonster(&tile, rareCounts);
        monsterTileDatas.push_back(&tile);
        ++placed[monsterID];
        makeMonsterEvents(&tile, monsterID);
    };

    TileDatas guarded = treasureTileDatas;
    guarded.insert(guarded.end(), dramaTileDatas.begin(), dramaTileDatas.end());
    for (const TileData* prize : guarded) {
        for (const Direction side : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
            TileData* post = getTileDataAtCoord(neighbourCell(prize->coord(), side));
            if (!post || !post->isFreeFloor()) continue;
            const int id = anyOf(kinds).id;
            // The lookup with at cannot throw, because the id comes from the same kinds that
            // filled mostGuards.
            if (placed[id] < mostGuards.at(id) && rollPercent(floor_layouts::placementChance(prize->objectID)))
                place(*post, id);
        }
    }

    // Two monsters in the five by five cells around are tolerated, a third rules the cell out.
    const auto hasRoom = [this](const TileData& tile) {
        return tile.isFreeFloor() && getAroundTypeCount(tile.coord(), kCrowdingArea, TileType::None,
                                                        OccupyType::Monster) <= kMostMonstersNearby;
    };
    // Guards count towards the total: a draw of 8 with 3 guards already posted asks for 5 more.
    for (const OccupyConfig& kind : kinds)
        usedCells().pick(drawCount(kind) - placed[kind.id], hasRoom, [&](TileData& tile) { place(tile, kind.id); });
}

/// A rare monster is hard to beat, so it never stands where the hero has to pass.
void MapManager::assignRareMonster(TileData* monster, std::map<int, int>& rareCounts) const {
    // A monster turned away here uses up none of the rare places, which stay open for later ones.
    if (isCoordBlockingPath(monster->coord()) || isBesideStairs(monster->coord())) return;
    const auto give = [&](int rarity, int limit) {
        if (rareCounts[rarity] >= limit) return false;
        ++rareCounts[rarity];
        monster->rare = rarity;
        return true;
    };

    const FloorCheats& cheats = floorCheats();
    if (cheats.forcedRarity() > 0 && give(cheats.forcedRarity(), cheats.forcedRarityCount())) return;
    // Rarities fill up in the order of the config. With limits of 1 and 2, the first eligible
    // monster gets the first rarity, the next two get the second, and the rest stay ordinary.
    // Guards are placed first and so have first call.
    for (const auto [rarity, limit] : config_.rareMonsters)
        if (give(rarity, limit)) return;
}

void MapManager::makeMonsterEvents(TileData* monster, int monsterID) {
    using namespace special_monsters;
    if (!contains(triggerMonsterIDs, monsterID) && !contains(treasureMonsterIDs, monsterID)) return;
    Coords area;
    for (TileData* side : sidesOf(*monster)) {
        if (!side->isWalkable()) continue;
        side->joinArea(*monster, OccupyType::MonsterArea);
        area.push_back(side->coord());
    }
    // The entry is written even when no side is walkable, and its list is then empty.
    mapData->triggerMonsterEventCoords[monster->coord()] = std::move(area);
}

/// Every cell that is not beside gold uses up an attempt, walls too, so a floor holds less than its table says.
void MapManager::makeGolds() {
    const auto isAwayFromGold = [this](const TileData& tile) {
        return getAdjacentTypeCount(tile.coord(), TileType::None, OccupyType::Gold) == 0;
    };
    for (const OccupyConfig& kind : config_.goldElements) {
        usedCells().pick(drawCount(kind), isAwayFromGold, [&](TileData& tile) {
            // This test sits in the action on purpose of the count: of 10 picked cells with 4
            // walls among them, at most 6 get gold.
            if (tile.isFreeFloor()) tile.occupy(OccupyType::Gold, kind.id);
        });
    }
}

/// A hero who has outgrown a stretch of floors finds no more crystals there.
bool MapManager::isAbleToMakeCrystal() const {
    const auto [first, last] = floorGroupOf(currentFloor(), chosenMode());
    const Table highestLevel = tables_.runeLimits[chosenDifficulty()][fmt::format("{}-{}", first, last)];
    // A stretch without a limit has crystals for everyone. A limit of 30 still admits a hero of
    // level 30, but not one of level 31.
    return !highestLevel || highestLevel.asInt() >= floorRun().heroLevel();
}

void MapManager::makeCrystals() {
    if (isAbleToMakeCrystal()) scatterPickups(config_.crystalElements, OccupyType::Crystal);
}

void MapManager::makeDreamEssences() { scatterPickups(config_.dreamEssenceElements, OccupyType::DreamEssence); }

void MapManager::scatterPickups(const MapConfig::Elements& kinds, OccupyType occupant) {
    for (const OccupyConfig& kind : kinds)
        usedCells().pick(drawCount(kind), std::mem_fn(&TileData::isFreeFloor), [&](TileData& tile) {
            // The configured id is only a base: 100 becomes one of 101 to 105, never 100 itself.
            tile.occupy(occupant, kind.id + XqUtils::getRandomInt(1, kPickupVariants));
        });
}

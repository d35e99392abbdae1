/*
 * Builds floors with fixed or very simple contents in place of random corridors. Three of them
 * start from makeWalledSquare, which lays a square with its terrain already parsed, and then set
 * occupants, entrance and exit by coordinate. The shop instead carves one room and goes through
 * the same measuring, centring and terrain steps as a generated floor. Each ends by computing the
 * minimap, after the cells have their final types.
 */
#include <fmt/core.h>

#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/FloorRun.h"
#include "map/model/MapManager.h"

using namespace engine;

// Floors for trying things out; no run leads to them.

namespace {

constexpr int kHallSize = 30;
constexpr int kMimic = 1009;

std::string anyMapName() { return fmt::format("map{}", XqUtils::getRandomInt(1, 5)); }

}  // namespace

void MapManager::makeWalledSquare(const MapConfig& config) {
    config_ = config;
    // Fixing the size on the stored copy leaves the caller's config unchanged, and createMapData
    // then has no range to roll from.
    config_.setSize(kHallSize, kHallSize);
    createMapData();
    const Rect hall{0, 0, kHallSize, kHallSize};
    for (TileData* tile : getTileDatas(hall))
        makeTile(tile, isCoordInBound(tile->coord(), hall, true, 1) ? TileType::Floor : TileType::Wall, 1);
    parseTerrain();
}

void MapManager::generateMonsterHall(const MapConfig& config) {
    constexpr int kHallMerchant = 6001;
    constexpr int kHallTrap = 97101;
    constexpr std::pair<Vec2, int> kAmbushes[] = {{{10, 2}, 1015}, {{12, 2}, 1034}};
    constexpr std::pair<Vec2, int> kStairsGuards[] = {{{6, 1}, 4101}, {{5, 2}, 4102}, {{7, 2}, 4103}, {{6, 3}, 4104}};

    makeWalledSquare(config);
    MapData& hall = *mapData;
    // Renamed only after the grid was made, so the style table was applied under the config's
    // name, not this one.
    hall.name = anyMapName();
    hall.tileAt(1, 2)->occupy(OccupyType::GoldenTouch, NpcId::kGoldenTouch);
    hall.tileAt(2, 2)->occupy(OccupyType::Enchantment, NpcId::kEnchantment);
    hall.tileAt(2, 1)->occupy(OccupyType::Explorer, NpcId::kExplorer);
    hall.tileAt(3, 2)->occupy(OccupyType::Npc, kHallMerchant);
    // The merchant is two cells wide; the second cell is marked as a part of him.
    hall.tileAt(3, 2)->extendOnto(*hall.tileAt(4, 2), OccupyType::NpcPart);

    const auto placeMonster = [this](TileData* tile, int monsterID) {
        tile->occupy(OccupyType::Monster, monsterID);
        makeMonsterEvents(tile, monsterID);
    };
    for (const auto& [coord, monsterID] : kAmbushes) {
        placeMonster(getTileDataAtCoord(coord), monsterID);
        for (TileData* side : sidesOf(*getTileDataAtCoord(coord))) placeMonster(side, kMimic);
    }
    // The block covers columns 19 to 21 and rows 2 to 4, so the hero's start at (20, 1) lies
    // directly below its middle column. Only ids are stored here, and prepareUsefulTileData must
    // follow to turn them into traps.
    for (TileData* tile : getTileDatas({19, 2, 3, 3})) tile->triggerObjectID.push_back(kHallTrap);
    prepareUsefulTileData();
    parseTerrain();

    // The hero starts beside the traps, away from the entrance cell.
    hall.tileAt(1, 1)->type = TileType::Entrance;
    // Set after parseTerrain, at the centre of the four guards placed below.
    hall.tileAt(6, 2)->type = TileType::Exit;
    hall.entranceX = 20;
    hall.entranceY = 1;
    hall.exitX = hall.exitY = 2;
    // These are placed after prepareUsefulTileData has run, so that pass makes no monster events
    // for them, unlike the ambushes above.
    for (const auto& [coord, monsterID] : kStairsGuards)
        getTileDataAtCoord(coord)->occupy(OccupyType::Monster, monsterID);
    makeMonsters();
    parseMiniTerrain();
}

/// Every story page, a column for each chapter.
void MapManager::generateDramaHall(const MapConfig& config) {
    makeWalledSquare(config);
    mapData->name = anyMapName();
    int column = 0;
    for (const std::vector<int>& pages : floorRun().storyChapters()) {
        int row = 0;
        // The row advances even when the cell is off the grid, so the pages of a chapter that is
        // too long are left out.
        for (const int page : pages)
            if (TileData* tile = mapData->tileAt(column, row++)) tile->occupy(OccupyType::StoryPage, page);
        // Leaves a free column between chapters: the third one stands in column 4.
        column += 2;
    }
    mapData->setEntrance(*mapData->tileAt(0, 0));
    parseMiniTerrain();
}

// Takes no config, so the size of the grid comes from whatever config_ holds at the time.
void MapManager::generateShopMap() {
    createMapData();
    // Eleven cells each way around the middle of the grid: a width of 40 gives columns 15 to 25,
    // with 20 in the centre.
    const Rect plot{mapData->width / 2 - 5, mapData->height / 2 - 5, 11, 11};
    for (TileData* tile : tilesAt(makeRoom(plot, {5, 5}, {1, 1, 1, 1}))) makeTile(tile, TileType::Floor, 1);
    // The room has to be measured before it can be centred, and the terrain is parsed at its final
    // place.
    calculateUsedOfMap();
    centerUsedOfMap();
    parseTerrain();
    makeEntrance();
    makeExit();
    parseMiniTerrain();
}

// The smallest setting for a fight: the stairs lie right beside the entrance and one monster
// stands diagonally next to it.
void MapManager::makeTest() {
    makeWalledSquare(MapConfig{});
    mapData->name = "map3";
    mapData->mapNumber = 3;
    mapData->setEntrance(*mapData->tileAt(5, 5));
    mapData->setExit(*mapData->tileAt(6, 5));
    mapData->tileAt(4, 4)->occupy(OccupyType::Monster, kMimic);
    prepareUsefulTileData();
    parseMiniTerrain();
}

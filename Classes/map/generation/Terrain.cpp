/*
 * Chooses the pictures for floor and walls from the floor cells around them, and the outline codes
 * for the minimap. The wall choice packs a cell's 3 x 3 block into nine bits and looks it up in a
 * table built at compile time. The minimap works in two stages: a grid of solid cells is refreshed
 * from the map, then MapParser turns it into codes that are copied back to the cells.
 */
#include <array>

#include "foundation/Percent.h"
#include "map/generation/MapParser.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

constexpr int kFloorTile = 5;
constexpr int kPlainWallChance = 80;

// A 3 x 3 block as nine bits, a bit set for floor. In octal each digit is a row, top row first.
constexpr unsigned kUp = 0200, kLeft = 0040, kRight = 0010, kDown = 0002;
constexpr unsigned kUpLeft = 0400, kUpRight = 0100, kDownLeft = 0004, kDownRight = 0001;
constexpr std::size_t kBlockCells = 9;

// A wall picture and the one pattern of surrounding floor that asks for it, already without hidden
// corners.
struct WallTile {
    int number;
    unsigned floors;
};

constexpr WallTile kWallTiles[] = {
    {1, 0001},  {2, 0002},  {3, 0004},  {4, 0010},  {6, 0040},  {7, 0100},  {8, 0200},  {9, 0400},
    {10, 0012}, {11, 0042}, {12, 0210}, {13, 0240}, {15, 0241}, {16, 0204}, {17, 0214}, {18, 0141},
    {19, 0505}, {20, 0414}, {21, 0142}, {22, 0502}, {23, 0412}, {24, 0250}, {25, 0242}, {26, 0212},
    {27, 0052}, {28, 0050}, {29, 0202}, {30, 0252}, {31, 0205}, {32, 0500}, {33, 0201}, {34, 0404},
    {35, 0101}, {36, 0402}, {37, 0005}, {38, 0102}, {39, 0140}, {40, 0410}, {41, 0041}, {42, 0014},
    {43, 0401}, {44, 0104}, {45, 0105}, {46, 0405}, {47, 0501}, {48, 0504},
};

/// Floor in a corner only shapes the wall when neither side next to that corner is floor.
constexpr unsigned withoutHiddenCorners(unsigned floors) {
    // Floor above and at the upper right is 0300; the corner is dropped, which leaves 0200 and so
    // wall tile 8.
    if (floors & kUp) floors &= ~(kUpLeft | kUpRight);
    if (floors & kDown) floors &= ~(kDownLeft | kDownRight);
    if (floors & kLeft) floors &= ~(kUpLeft | kDownLeft);
    if (floors & kRight) floors &= ~(kUpRight | kDownRight);
    return floors;
}

constexpr auto kWallTileOfFloors = [] {
    std::array<int, 1 << kBlockCells> tiles{};
    for (const WallTile tile : kWallTiles) tiles[tile.floors] = tile.number;
    // The table can be filled in place: a reduced pattern is never larger than the original and
    // reduces to itself, so its entry is already final. Patterns that match no entry keep 0, which
    // stands for no wall.
    for (unsigned floors = 0; floors < tiles.size(); ++floors) tiles[floors] = tiles[withoutHiddenCorners(floors)];
    return tiles;
}();

int wallTileOf(const MapData& floor, const TileData& wall) {
    unsigned floors = 0;
    // Rows run from the top down and columns from left to right, to match the bit order of the
    // constants. Cells off the grid count as not floor.
    for (int y = wall.y + 1; y >= wall.y - 1; --y) {
        for (int x = wall.x - 1; x <= wall.x + 1; ++x) {
            const TileData* tile = floor.tileAt(x, y);
            floors = floors << 1 | (tile && tile->isFloorLike());
        }
    }
    return kWallTileOfFloors[floors];
}

// A light standing on a floor cell is drawn as part of the wall.
bool isSolidOnMiniMap(const TileData* tile) {
    return tile &&
           (tile->type == TileType::Wall || (tile->type == TileType::Floor && tile->occupyType == OccupyType::Light));
}

}  // namespace

// The same lookup for a block written as text, top row first, with '1' for floor. A mask of any
// other length than nine gives 0, as does a block without floor.
int MapManager::getWallTileForMask(std::string_view mask) {
    if (mask.size() != kBlockCells) return 0;
    unsigned floors = 0;
    for (const char cell : mask) floors = floors << 1 | (cell == '1');
    return kWallTileOfFloors[floors];
}

// Levels below 2 are returned unchanged. Above that, 1 comes from the roll and can come again from
// the range, which also starts at 1.
int MapManager::getTileCatergory(int categoryLevel) {
    if (categoryLevel < 2) return categoryLevel;
    return rollPercent(kPlainWallChance) ? 1 : XqUtils::getRandomInt(1, categoryLevel);
}

void MapManager::parseTerrainOfTileDatas(const TileDatas& tiles, int defaultCategoryLevel) {
    // The floor's own level wins when it is positive; the caller's default only fills in for it.
    const int categoryLevel = mapData->terrainCategoryLevel > 0 ? mapData->terrainCategoryLevel : defaultCategoryLevel;
    for (TileData* tile : tiles) {
        tile->terrainIDs.clear();
        if (tile->isFloorLike()) {
            tile->terrainIDs.push_back(kFloorTile);
        } else if (const int wallTile = wallTileOf(*mapData, *tile)) {
            // A cell that touches floor becomes a wall whatever it was before, and its category is
            // rolled again on each parse. A cell with no floor around it keeps its type but is
            // left without terrain ids.
            tile->terrainIDs.push_back(wallTile);
            makeTile(tile, TileType::Wall, getTileCatergory(categoryLevel));
        }
    }
}

void MapManager::parseTerrainOfTileDatasAroundCoord(Vec2 coord) {
    parseTerrainOfTileDatas(getTileDatasAroundCoord(coord), 1);
}

void MapManager::parseMiniTerrain() { refreshMiniTerrain(mapData->gridRect()); }

// Rereads the cells before computing the codes. Codes outside the rectangle are not updated, even
// where a neighbour inside it has changed.
void MapManager::refreshMiniTerrain(const Rect& rect) {
    forEachCell(rect, [&](int x, int y) { mapData->miniWallGrid.set(x, y, isSolidOnMiniMap(mapData->tileAt(x, y))); });
    parseMiniTerrainAtRect(rect);
}

void MapManager::parseMiniTerrainAtRect(const Rect& rect) {
    const Cell low = rect.origin;
    const Cell end = Vec2{rect.maxX(), rect.maxY()};
    // The end of the rectangle is exclusive while the parser includes both corners: a start of 4
    // and a width of 3 end at 7, and 6 is passed.
    MapParser::parseAs4Bits(mapData->miniWallGrid, low.x, low.y, end.x - 1, end.y - 1, mapData->miniTerrainCodes);
    updateMiniTerrainData(rect);
}

// Recomputes codes from the solid grid as it stands; a changed cell type shows only after
// refreshMiniTerrain.
void MapManager::parseMiniTerrainAroundCoord(Vec2 coord) { parseMiniTerrainAtRect(blockAround(coord)); }

void MapManager::updateMiniTerrainData(const Rect& rect) {
    const auto& bits = mapData->miniTerrainCodes;
    forEachCell(rect, [&](int x, int y) {
        // Replaces the whole list, so a cell holds a single code however often it is parsed.
        if (TileData* tile = mapData->tileAt(x, y)) tile->miniTerrainIDs.assign(1, bits.get(x, y));
    });
}

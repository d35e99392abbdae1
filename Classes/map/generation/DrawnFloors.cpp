/*
 * Builds a floor from a layout drawn in characters. generateMap stores the config, creates the map
 * data and lets LayoutReader go through the layout cell by cell; the steps that measure, centre
 * and parse the map run once all cells are in place. Each character is first looked up in
 * kFloorLegend, then a switch adds what a table entry cannot express, such as ids taken from the
 * config or things that cover several cells.
 */
#include "map/model/Legend.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

constexpr int kFirstStallMerchant = 6001;

// Entrance 'I', exit 'O' and boss 'B' have no entry here, because the switch in readCell sets them
// up.
constexpr Glyph kFloorLegend[] = {
    {'.'},
    {'d'},
    {'N'},
    {'x', OccupyType::None, 0, TileType::Wall},
    {'L', OccupyType::Light},
    {'S', OccupyType::Barrier},
    {'T', OccupyType::Chest},
    {'m', OccupyType::Monster},
    {'b', OccupyType::BossIntro},
    {'u', OccupyType::BossMusic},
    {'p', OccupyType::ReturnPortal},
    {'e', OccupyType::DecorationTrigger},
    {'Q', OccupyType::RebirthPool, NpcId::kRebirthPool},
    {'Y', OccupyType::Npc, NpcId::kSmithy},
    {'G', OccupyType::GoldenTouch, NpcId::kGoldenTouch},
    {'M', OccupyType::Enchantment, NpcId::kEnchantment},
    {'J', OccupyType::Explorer, NpcId::kExplorer},
    {'i', OccupyType::FishPond, NpcId::kFishPond},
    {'g', OccupyType::TavernNpc, NpcId::kTavernNpc},
    {'h', OccupyType::TavernKeeper, NpcId::kTavernKeeper},
    {'r', OccupyType::TavernKeeperPart},
    {'j', OccupyType::TavernLamp},
    {'k', OccupyType::TavernTable},
    {'U', OccupyType::TavernTablePart},
    {'l', OccupyType::TavernBarrel},
    {'n', OccupyType::TavernBarrelPart},
    {'o', OccupyType::TavernPiano},
    {'q', OccupyType::TavernPianoPart},
    {'s', OccupyType::TavernStool},
    {'t', OccupyType::TavernCounter},
    {'V', OccupyType::TavernFixture},
    {'v', OccupyType::TavernCarpet},
    {'w', OccupyType::TavernDoor},
    {'X', OccupyType::TavernDoorPart},
};

/// The boss intro spans the whole corridor, except in the long hall where the boss flies off from single cells.
bool hasWideBossIntro(int floor, TOLM_MODE mode, int difficulty) {
    // On the last boss floor, normal mode has the wide intro from hell difficulty up, dream mode
    // on nightmare alone, and endless mode not at all.
    const bool isLastBoss = floor == kLastBossFloor;
    switch (mode) {
        case TOLM_MODE_NORMAL: return !isLastBoss || difficulty >= TOLM_DIFFICULTY_HELL;
        case TOLM_MODE_DREAM: return !isLastBoss || difficulty == TOLM_DIFFICULTY_NIGHTMARE;
        case TOLM_MODE_ENDLESS: return !isLastBoss;
        default: return false;
    }
}

/// Turns the characters of a drawn floor into its cells.
class LayoutReader {
public:
    // The reader keeps references to the floor and the config, so both must outlive it.
    LayoutReader(MapData& floor, const MapConfig& config, bool wideBossIntro)
        : floor_(floor), config_(config), chests_(config.treasureElements), wideBossIntro_(wideBossIntro) {}

    void read(const FloorLayout& layout) {
        for (int y = 0; y < layout.height(); ++y) {
            // A row ends at its first zero character, so rows may differ in length.
            for (int x = 0; layout.at(x, y) != 0; ++x) {
                TileData* tile = floor_.tileAt(x, y);
                if (!tile) continue;
                readCell(layout.at(x, y), *tile);
                // An id from the layout is applied last and replaces the one readCell chose; zero
                // means the layout gives none.
                if (const int objectID = layout.idAt(x, y)) tile->objectID = objectID;
                floor_.use(tile);
            }
        }
    }

private:
    void readCell(char character, TileData& tile) {
        stamp(kFloorLegend, character, tile);
        switch (character) {
            case 'I': return floor_.setEntrance(tile);
            case 'O': return floor_.setExit(tile);
            case 'B': return placeBoss(tile);
            case 'N': return placeMerchant(tile);
            // Chests are drawn from the reader's own copy of the list, which leaves the config
            // intact. Once the copy is empty, further chests get id 0.
            case 'T': tile.objectID = chests_.empty() ? 0 : takeAny(chests_).id; return;
            case 'b': return wideBossIntro_ ? extend(tile, OccupyType::BossIntro, {{0, 1}}) : void();
            case 'u': return extend(tile, OccupyType::BossMusic, {{0, 1}});
            case 'Q': return extend(tile, OccupyType::RebirthPoolPart, {{1, 0}});
            case 'h': return extend(tile, OccupyType::TavernKeeperPart, {{1, 0}, {0, -1}, {1, -1}});
            default: return;
        }
    }

    // The drawn cell is the bottom left of a boss two cells wide and high: from (4, 7) the parts
    // go to (5, 7), (4, 8) and (5, 8). Without a configured boss nothing is placed.
    void placeBoss(TileData& tile) {
        if (config_.bossElements.empty()) return;
        tile.type = TileType::Floor;
        tile.occupy(OccupyType::Boss, config_.bossElements.back().id);
        extend(tile, OccupyType::BossPart, {{1, 0}, {0, 1}, {1, 1}});
    }

    void placeMerchant(TileData& tile) {
        if (config_.merchantElements.empty()) return;
        tile.occupy(OccupyType::Npc, config_.merchantElements.back().id);
        // Merchants with ids from 6001 up also cover the cell to their right. The configured id
        // decides this, since read applies an id from the layout only afterwards.
        if (tile.objectID >= kFirstStallMerchant) extend(tile, OccupyType::NpcPart, {{1, 0}});
    }

    void extend(TileData& owner, OccupyType part, std::initializer_list<std::pair<int, int>> offsets) {
        // Offsets that fall off the floor are skipped, so a thing at the edge keeps just the parts
        // that have a cell.
        for (const auto& [dx, dy] : offsets)
            if (TileData* tile = floor_.tileAt(owner.x + dx, owner.y + dy)) owner.extendOnto(*tile, part);
    }

    MapData& floor_;
    const MapConfig& config_;
    MapConfig::Elements chests_;  ///< those not placed yet
    bool wideBossIntro_;
};

}  // namespace

FloorLayout MapManager::getBossFloorStringConfig(int floor) const {
    return floor_layouts::boss(getGameMode(), chosenDifficulty(), floor);
}

FloorLayout MapManager::getMerchantFloorStringConfig() const { return floor_layouts::merchant(getGameMode()); }

void MapManager::generateMap(const FloorLayout& layout, const MapConfig& config) {
    // The config has to be stored first, because the reader and the boss intro test below work on
    // config_ and not on the parameter.
    config_ = config;
    createMapData();
    const bool wideBossIntro = hasWideBossIntro(config_.mapConfigID, getGameMode(), chosenDifficulty());
    LayoutReader(*mapData, config_, wideBossIntro).read(layout);

    calculateUsedOfMap();
    centerUsedOfMap();
    prepareUsefulTileData();
    parseTerrain();
    parseMiniTerrain();
}

#pragma once

#include <map>
#include <string>
#include <vector>

#include "map/model/MapTypes.h"

namespace engine {
class Table;
}

/// How many of one element a floor gets.
struct OccupyConfig {
    int id = 0;
    int min = 0;
    int max = 0;

    bool operator==(const OccupyConfig&) const = default;
};

/// The settings from which one floor is generated.
struct MapConfig {
    using Elements = std::vector<OccupyConfig>;
    using MapObjects = std::map<TileType, std::vector<int>>;

    static constexpr int kDefaultSize = 50;

    MapConfig() = default;
    /// From a floor's entry of the level table. The name and the numbers are the map manager's to set.
    explicit MapConfig(const engine::Table& entry);

    /// Makes the floor exactly this large.
    void setSize(int columns, int rows);

    int mapNumber = 1;
    int mapConfigID = -1;
    std::string mapName = "map1";

    bool hasBackRoom = false;
    bool isEventBackRoom = false;
    bool hasGoldenTouch = false;
    bool hasEnchantment = false;
    bool hasSmithy = false;
    bool hasExplorer = false;
    bool hasFishPond = false;

    std::vector<int> mainDramaID;
    std::vector<int> subDramaID;
    std::map<int, int> rareMonsters;  ///< rarity -> how many monsters get it
    std::vector<int> eventDialogueIDs;
    std::vector<int> eventMonsterIDs;
    std::vector<int> eventChainDialogueIDs;  ///< the dialogues of the event secret room
    int eventBackRoomAndCarpet = 0;

    int minMapXSize = kDefaultSize, maxMapXSize = kDefaultSize;
    int minMapYSize = kDefaultSize, maxMapYSize = kDefaultSize;
    int extraMapXSize = 0, extraMapYSize = 0;
    int tileWidth = 80, tileHeight = 80;

    // The corridor walks.
    int basicTurningChance = 20;
    int increasingTurningChance = 10;
    int extendingTime = 5;
    int extendingStepMin = 30, extendingStepMax = 50;

    int categoryLevel = 1;
    int backRoomCategory = 1;
    int treasureChance = 80;

    Elements monsterElements;
    Elements treasureElements;
    Elements goldElements;
    Elements crystalElements;
    Elements dreamEssenceElements;
    Elements trapElements;
    Elements bossElements;      ///< used by the drawn layouts only
    Elements merchantElements;  ///< used by the drawn layouts only

    MapObjects mapObjectsByTileType;
    bool useGroundObjectAtlas = false;
    bool useWallObjectAtlas = false;
    MapObjects dreamMapObjectsByTileType;
    MapObjects endlessMapObjectsByTileType;
};

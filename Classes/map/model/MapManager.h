#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/FloorLayouts.h"
#include "foundation/GameModes.h"
#include "foundation/SharedConstants.h"
#include "map/generation/FloorPlans.h"
#include "map/model/FloorCodes.h"
#include "map/model/FloorInPlay.h"
#include "map/model/MapConfig.h"
#include "map/model/MapData.h"
#include "map/model/MapUpdateEvents.h"

class RandomOrder;

/// Margins that a room's corridors keep from the sides of the rectangle around it.
struct EdgeInsets {
    int top, left, bottom, right;
};

/// Where along its side a rectangle opens when it lies above, left of, below or right of a cell.
struct RectOpenPointInfo {
    int top, left, bottom, right;
};

/// Owns the dungeon floor: generates it, answers questions about its cells, changes them while the hero plays, tells
/// the screens what changed, and saves and restores it.
///
/// Its members are declared by group in two headers: this one holds the floor, its generation, its cells, play and
/// the save; map/model/MapUpdateEvents.h the events that tell the screens what changed. Each group names its source
/// files.
class MapManager : public MapUpdateEvents {
public:
    static constexpr int kVisionRadius = 5;
    static constexpr int kRevealSound = 101;
    static constexpr const char* kTavernMapName = "pubmap0";
    static constexpr engine::Vec2 kNoCoord = FloorInPlay::kNoCoord;

    static MapManager* getInstance();

    /// The current floor; null before the first. Delayed steps watch it with a weak pointer.
    std::shared_ptr<MapData> mapData;
    engine::Vec2 heroCoord = kNoCoord;
    /// The endless mode's style of this run, noted by the run when it starts.
    int currentDailyStyle = 0;
    /// Gives every floor the next map style, to look through them.
    bool debugMode = false;

    // Tables and floor settings (MapManager.cpp, FloorSettings.cpp).

    /// Loads the tables of the chosen mode and difficulty unless they are loaded.
    void setUpConfigs();
    TOLM_MODE getGameMode() const;
    LevelType getLevelType(int floor) const;
    int getReallyLevel(int floor) const;
    int getMapNumberForLevel(int floor, int difficulty, TOLM_MODE mode);
    std::string getMapNameForLevel(int floor, int difficulty, TOLM_MODE mode);
    int getDailyDungeonStyleIndex() const;
    /// "tolmEvent.plist".
    const engine::Table& getEventTable() const { return tables_.events; }

    void createMapStyle();
    void createMapConfig(int floor);
    void addEndlessMapConfig(engine::Value& entry, int floor);
    void setUpMapConfigs(int first, int last);
    void setUpMapObjectConfig(int floor);
    void setUpMapObjectConfigs(int first, int last);
    void setUpMapConfigNotStoredInDB(int floor);
    void setUpMapConfigsNotStoredInDB(int first, int last);
    /// The settings of the game's current floor; the defaults when it has none.
    MapConfig getMapConfig() const;
    void updateEventDialogueIDs(int from, int to);
    void removeEventDialogueID(int objectID);  ///< The game never calls it.

    // Definitions and caches (MapCaches.cpp). An unknown id gives null.

    TriggerObjectData* getTriggerObjectDataWithID(int id);
    MapObjectData* getCachedMapObjectData(int id);
    MapObjectData* createNewMapObjectData(int id) const;
    void setUpMapCaches(int first, int last);    ///< The game never calls it.
    void cleanUpMapCaches(int first, int last);  ///< The game never calls it.
    /// Forgets the floor, the run's plans and all settings, so that the next request makes them anew.
    void cleanUpAllMapCaches();

    // The run's plans (generation/RunPlans.cpp), drawn by the rules of generation/FloorPlans.h.

    void createRareMonsterMakers();
    void createMapEventMakers();
    /// Reads the event rooms of createMapEventMakers, so it comes after it.
    void createMapElementMakers();

    std::vector<RareMonsterMaker> rareMonsterMakers;
    std::vector<MapEventMaker> mapEventMakers;
    std::vector<MapElementMaker> mapElementMakers;

    // Whole floors (generation/Pipeline.cpp, DrawnFloors.cpp, TestFloors.cpp).

    /// The floor of that number, generated unless it is the current one; 0 asks for the current floor.
    /// Null for a number that is no floor.
    MapData* getMapData(int floor);
    /// False when that floor is already the current one.
    bool generateMapForLevel(int floor);
    /// A random floor.
    void generateMap(const MapConfig& config);
    /// A floor drawn as text.
    void generateMap(const FloorLayout& layout, const MapConfig& config);
    FloorLayout getBossFloorStringConfig(int floor) const;
    FloorLayout getMerchantFloorStringConfig() const;
    void generateMonsterHall(const MapConfig& config);
    void generateDramaHall(const MapConfig& config);  ///< The game never calls it.
    void generateShopMap();                           ///< The game never calls it.
    void makeTest();                                  ///< The game never calls it.

    // The grid and its corridors (generation/Grid.cpp, Corridors.cpp).

    void createMapData();
    void calculateUsedOfMap();
    void centerUsedOfMap();
    /// The part of the grid in which corridors may run.
    engine::Rect getContentBound() const;
    void makePaths();
    /// The distinct cells of one random walk, the start first.
    Coords makePath(engine::Vec2 start, const engine::Rect& bound, int steps, int basicTurningChance,
                    int increasingTurningChance, bool extend) const;
    /// A room in the middle of the rectangle, with a short corridor on each side.
    /// The game never calls it.
    Coords makeRoom(const engine::Rect& rect, engine::Size roomSize, EdgeInsets insets) const;
    void makeTile(TileData* tile, TileType type, int category);
    bool isRectUnused(const engine::Rect& rect) const;
    /// The rectangle beyond a cell, or the zero rectangle when it does not fit there.
    engine::Rect findUnusedRect(engine::Vec2 coord, Direction direction, engine::Size size,
                                RectOpenPointInfo openPoint) const;
    /// The same, sliding along the wall and, if allowed, turning to find a place. The game never calls it.
    engine::Rect findUnusedRect(engine::Vec2 coord, Direction direction, engine::Size size, bool mayTurn) const;

    // Placement passes (generation/Spots.cpp, Elements.cpp, Dressing.cpp, Traps.cpp).

    /// False when no cell qualifies.
    bool makeEntrance();
    bool makeExit();
    void makeDramas();
    bool makeDrama(TileData* tile, int dramaID, bool keepOccupant);
    void makeGoldenTouch() { makeServiceSpot(OccupyType::GoldenTouch, NpcId::kGoldenTouch); }
    void makeEnchantment() { makeServiceSpot(OccupyType::Enchantment, NpcId::kEnchantment); }
    void makeSmithy() { makeServiceSpot(OccupyType::Npc, NpcId::kSmithy); }
    void makeExplorer() { makeServiceSpot(OccupyType::Explorer, NpcId::kExplorer); }
    void makeFishPond() { makeServiceSpot(OccupyType::FishPond, NpcId::kFishPond); }
    void makeEventDialogue();
    void makeTreasures();
    void makeMonsters();
    void makeGolds();
    bool isAbleToMakeCrystal() const;
    void makeCrystals();
    void makeDreamEssences();
    void makeLights();
    void makeMapObjects();
    void makeTriggerObjects();
    /// Builds what a floor needs and the save does not hold: chest lists, event areas and trap definitions.
    void prepareUsefulTileData();
    /// Marks the cells from which a hidden monster wakes.
    void makeMonsterEvents(TileData* monster, int monsterID);
    /// Marks the cells from which a trap fires.
    void makeTrapEvents(TileData* trap, engine::Size range);

    // The secret room (generation/BackRoom.cpp).

    /// Chooses the hidden entrance and reserves the room; its cells are only laid out when it is revealed.
    void makeBackRoom(BackRoomStyle style);
    /// Reveals the room. False when it has been revealed before.
    bool showBackRoom();
    void updateMapDataForBackRoom(bool open);
    void updateMapDataForPreDesignedBackRoom();
    TileDatas updateMapDataForBackRoomEntrance();
    engine::Vec2 getBackRoomVec() const { return mapData->backRoomAdjustChecking; }  ///< The game never calls it.
    /// The room's drawing, with the ids of its objects and the links between its cells.
    FloorLayout getBackRoomStringConfig(int difficulty, int mapNumber) const;
    static FloorLayout getEventBackRoomStringConfig(int carpet);
    /// The game never calls it.
    std::span<const FloorLayout::Placed> getBackRoomObjectIDMapping(int difficulty) const {
        return getBackRoomStringConfig(difficulty, 0).ids;
    }
    /// The game never calls it.
    std::span<const FloorLayout::Link> getBackRoomObjectEventMapping(int difficulty, int mapNumber) const {
        return getBackRoomStringConfig(difficulty, mapNumber).links;
    }
    /// The game never calls it.
    static std::span<const FloorLayout::Placed> getEventBackRoomObjectIDMapping(int carpet) {
        return getEventBackRoomStringConfig(carpet).ids;
    }

    // Wall tiles and minimap terrain (generation/Terrain.cpp).

    /// The wall tile for nine '0' or '1' that say which cells of a 3 x 3 block are floor, top row first; 0 for none.
    static int getWallTileForMask(std::string_view mask);  ///< The game never calls it.
    static int getTileCatergory(int categoryLevel);
    void parseTerrainOfTileDatas(const TileDatas& tiles, int defaultCategoryLevel);
    void parseTerrainOfTileDatasAroundCoord(engine::Vec2 coord);
    void parseMiniTerrain();
    void parseMiniTerrainAtRect(const engine::Rect& rect);
    void parseMiniTerrainAroundCoord(engine::Vec2 coord);  ///< The game never calls it.
    void updateMiniTerrainData(const engine::Rect& rect);

    // Finding cells (CellQueries.cpp).

    /// Null outside the grid, and while there is no floor.
    TileData* getTileDataAtCoord(engine::Vec2 coord) const;
    TileData* getTileDataAtPosition(engine::Vec2 position) const;  ///< The game never calls it.
    TileType getTileTypeAtCoord(engine::Vec2 coord) const;
    OccupyType getOccupyTypeAtCoord(engine::Vec2 coord) const;
    TileDatas getTileDatas(const engine::Rect& rect) const;
    TileDatas getTileDatasAroundCoord(engine::Vec2 coord) const;
    TileData* findTileDataByObjectID(int objectID) const;
    TileData* getRandomTileData() const;  ///< The game never calls it.
    static TileData* getRandomTileData(const TileDatas& tiles);
    static Direction getRandomDirection();
    /// A cell that the hero may be put on; kNoCoord when there is none.
    engine::Vec2 getRandomReachableCoordinate() const;
    static bool isCoordInBound(engine::Vec2 coord, const engine::Rect& rect, bool cornersAllowed, int margin);
    bool isCoordInBound(engine::Vec2 coord, int margin) const;
    engine::Rect adjusteRectInBound(const engine::Rect& rect) const;
    static engine::Vec2 getOffsetCoordtAtDirection(engine::Vec2 coord, Direction direction, int distance);

    /// Counts one for each of the three tests that a neighbour passes; `None` switches a test off.
    int getTypeCountWithOffsets(engine::Vec2 coord, std::initializer_list<engine::Vec2> offsets, TileType type,
                                OccupyType occupant = OccupyType::None, BackRoomType room = BackRoomType::None) const;
    int getAdjacentTypeCount(engine::Vec2 coord, TileType type, OccupyType occupant = OccupyType::None,
                             BackRoomType room = BackRoomType::None) const;
    /// The game never calls it.
    int getObliqueAdjacentTypeCount(engine::Vec2 coord, TileType type, OccupyType occupant = OccupyType::None,
                                    BackRoomType room = BackRoomType::None) const;
    int getAroundTypeCount(engine::Vec2 coord, engine::Size size, TileType type, OccupyType occupant = OccupyType::None,
                           BackRoomType room = BackRoomType::None) const;
    int getAdjacentReachableCount(engine::Vec2 coord) const;
    /// Whether closing the cell could cut a passage.
    bool isCoordBlockingPath(engine::Vec2 coord) const;

    // Cells and the screen (ScreenQueries.cpp). A position is a point in the floor view; a map position is the offset
    // of the floor view that puts a cell in the middle of the window (ScreenQueries.cpp).

    engine::Vec2 convertCoordToPosition(engine::Vec2 coord) const;
    engine::Vec2 convertPositionToCoord(engine::Vec2 position) const;
    engine::Vec2 convertCoordToMapPosition(engine::Vec2 coord) const;
    engine::Vec2 convertMapPositionToCoord(engine::Vec2 offset) const;
    engine::Rect getScreenCoordinateRect() const;            ///< The game never calls it.
    TileDatas getOccupiedTileDatas() const;                  ///< The game never calls it.
    std::vector<engine::Rect> getWallRectsOnScreen() const;  ///< The game never calls it.

    // Changing cells (CellChanges.cpp). The outer ring of the grid never changes.

    void setTileDataAtCoord(TileData* tile, engine::Vec2 coord);  ///< The game never calls it.
    void updateTile(engine::Vec2 coord, OccupyType occupant, bool notify);
    void updateTile(engine::Vec2 coord, TileType type, bool notify);
    /// What stood on the cell has been used up: it goes, or stays as triggered.
    void triggerTile(engine::Vec2 coord, bool notify);
    void cleanOccupyOfTile(engine::Vec2 coord, bool notify);
    void cleanEventObject(engine::Vec2 coord, bool notify);
    void cleanTriggerObject(engine::Vec2 coord, TriggerObjectType trapType, bool notify);
    /// Breaks a wall or a light beside open floor.
    bool destroyBlockedOfTile(engine::Vec2 coord);

    void addTriggerObjectAreaCoords(engine::Vec2 owner, const Coords& coords);
    Coords getTriggerObjectAreaCoords(engine::Vec2 owner) const;
    Coords getTriggerObjectOwnerCoords(engine::Vec2 coord) const;
    void removeTriggerObjectAreaCoords(engine::Vec2 owner);
    void removeTriggerMonsterEventCoords(engine::Vec2 owner);
    void removeTrapEventCoords(engine::Vec2 owner);

    // The hero's cell, vision and fog (Vision.cpp).

    /// The hero has arrived on a cell.
    void setHeroCoord(engine::Vec2 coord);
    void setVisionRadius(int radius) { visionRadius_ = radius; }  ///< The game never calls it.
    /// The rounded shape of vision and of a fog circle, bottom row first. It may reach beyond the grid.
    static Coords calculateVisionCoords(engine::Vec2 centre, int radius);
    /// Whether the hero sees the cell now.
    bool isInVisionCoords(engine::Vec2 coord) const;
    /// Whether the fog over the cell has ever been opened.
    bool isCoordInVision(engine::Vec2 coord) const;
    void openShadowAtCoord(engine::Vec2 centre, int radius, const Coords& coords);
    void openShadowAtCoord(engine::Vec2 centre, int radius);
    void recalculateShadowRectForOpenningShadowAtCoord(engine::Vec2 centre, int radius);
    void updateMinimapAtCoord(engine::Vec2 coord);

    void detectExitVisible();
    void detectWasExit();
    void resetExitData();
    /// The stairs have been seen from close by, and there was a way to them.
    bool canFastExit() const { return fastExit; }

    // What items, buffs and events do to the floor (FloorEffects.cpp).

    bool locateTreasure();
    bool disarmTrap();
    /// Reveals the stairs.
    void openEntranceShadow();
    void openAnyOneTreasure(int count, int objectID);
    void sensitiveSmellBuff();
    /// Reveals the whole floor.
    void ISeeDeadPeople();
    void tileMonsterTransformation(int kind);
    void makeEliteMonster(engine::Vec2 coord, int objectID);

    // Putting things on the floor during play (EventPlacement.cpp).

    void makeEventTreasure(engine::Vec2 coord, int objectID);
    void makeRelicTreasureObject(engine::Vec2 coord, const std::string& relicKey);
    bool relicTreasureBought() const;
    /// The id -1 makes the stairs.
    void makeEventMonsterTransmitNPCObject(engine::Vec2 coord, int objectID);
    void makeEventMonsterTransmitEventObject(engine::Vec2 coord, int objectID);
    void makeEventMonster(engine::Vec2 coord, int objectID);
    /// kNoCoord asks for a cell beside the hero.
    void makeAroundEventDialogue(int objectID, engine::Vec2 coord);
    /// These three answer the chosen cell, or (0, 0) when no neighbour of the point is free.
    engine::Vec2 makeTargetAroundEventTreasure(engine::Vec2 point, int objectID);
    engine::Vec2 makeTargetAroundEventMonster(engine::Vec2 point, int objectID);
    engine::Vec2 makeTargetAroundEventNPCObject(engine::Vec2 point, int objectID);
    engine::Vec2 makeTargetBackRoomEntranceEventMonster(int objectID);

    // The saved floor (FloorSave.cpp, FloorRestore.cpp, FloorUpgrades.cpp). Its tables have no run copy.

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool dropTable();
    /// Saves the floor, all or nothing, and answers whether it held. With `onlyWithDeadBoss` a boss floor is skipped
    /// while its boss lives, as is a floor not yet made; a skip holds.
    [[nodiscard]] bool commitDataToDB(bool onlyWithDeadBoss);
    [[nodiscard]] bool saveBaseMapDataToDB();
    [[nodiscard]] bool saveBackRoomDataToDB();
    [[nodiscard]] bool saveHeroCoordToDB(engine::Vec2 coord);
    void generateMapFromDB();
    bool loadMapFromDB();
    void updateDBMapData();
    [[nodiscard]] bool updateDBMapData(const std::string& fromVersion,
                                       const std::string& toVersion);  ///< The game never calls it.
    [[nodiscard]] bool updateTolmFishingDBMapData(const std::string& storedVersion, const std::string& appVersion);

private:
    using Placement = void (MapManager::*)(engine::Vec2, int);

    MapManager();

    // What the rest of the game has chosen (MapManager.cpp).
    static TOLM_MODE chosenMode();
    static int chosenDifficulty();
    static int currentFloor();
    static bool isInTavern();
    /// Where the hero says he is, which runs ahead of heroCoord during a step.
    engine::Vec2 heroCell() const;

    // Settings (FloorSettings.cpp, Grid.cpp, Pipeline.cpp, RunPlans.cpp).
    MapConfig* cachedConfig(int floor);
    MapConfig configOrDefault(int floor) const;
    void makeMissingPlans();
    void applyPlans(MapConfig& config, int floor) const;
    void applyStyleTable(MapData& floor) const;
    void setUpTavernConfig(int floor);

    // Generation (BackRoom.cpp, Dressing.cpp, Elements.cpp, Grid.cpp, Pipeline.cpp, Spots.cpp, Terrain.cpp,
    // TestFloors.cpp, Traps.cpp).
    void setCurrentFloor(std::shared_ptr<MapData> floor);
    void generateByKind(int floor, const MapConfig& config);
    bool makePlayableGround();
    void makeWalledSquare(const MapConfig& config);
    RandomOrder usedCells() const;
    void makeServiceSpot(OccupyType occupant, int objectID);
    bool isChestCandidate(const TileData& tile) const;
    void assignRareMonster(TileData* monster, std::map<int, int>& rareCounts) const;
    void scatterPickups(const MapConfig::Elements& kinds, OccupyType occupant);
    void lightWalls(int oneIn, TileType ground, const std::function<bool(engine::Vec2)>& isSuitable);
    void attachTrap(TileData* tile, TriggerObjectData* trap);
    void spreadTrap(TileData* centre, TriggerObjectData* trap);
    bool canSpreadOnto(const TileData& tile, const TriggerObjectData& trap);
    FloorLayout backRoomLayout(const MapConfig& config) const;
    Direction backRoomSideOf(const TileData& wall) const;
    bool layOutBackRoomCell(TileData& tile, const FloorLayout& layout, const MapConfig& config,
                            std::span<const int>& dialogues);
    void parseTerrain() { parseTerrainOfTileDatas(mapData->tileDatas, 1); }
    void refreshMiniTerrain(const engine::Rect& rect);

    // Cells (CellChanges.cpp, CellQueries.cpp, MapManager.cpp, ScreenQueries.cpp).
    TileDatas tilesAt(const Coords& coords) const;
    TileDatas sidesOf(const TileData& tile) const;
    TileData* changeableTile(engine::Vec2 coord) const;
    TileData* findStairs() const;
    bool isBesideStairs(engine::Vec2 coord) const { return getAdjacentTypeCount(coord, TileType::Exit) > 0; }
    bool isBesideBackRoom(engine::Vec2 coord) const;
    engine::Size tileSize() const;
    engine::Rect windowCells() const;
    void announce(const char* name, TileDatas tiles) { sendMapDataUpdateEvent(name, std::move(tiles), false, 0); }

    // Play (EventPlacement.cpp, FloorEffects.cpp, Vision.cpp).
    bool isCurrent(const std::weak_ptr<MapData>& floor) const { return mapData && floor.lock() == mapData; }
    bool recordShadow(engine::Vec2 centre, int radius);
    void clearFog(const Coords& coords);
    bool isNearOpenedCircle(engine::Vec2 coord) const;
    TileData* chooseHiddenTreasure() const;
    void finishReveal();
    void showPlacedObject(TileData* tile);
    void placeTransmitted(engine::Vec2 coord, TileType type, OccupyType occupant, int objectID);
    bool isFreeTarget(engine::Vec2 coord) const;
    engine::Vec2 placeAround(engine::Vec2 point, int objectID, Placement place);

    // The save (FloorRestore.cpp, FloorSave.cpp).
    void loadConfigs();
    void loadFloorRow();
    void loadTiles();
    void loadShadows();

    struct Tables {
        engine::Table styles, elements, events, eventCreation, runeLimits, trapTypes;
        engine::Table dreamMapObjects, endlessMapObjects;
        engine::Table levels, rareMonsters, mapObjects, traps;  ///< of the loaded mode and difficulty
    } tables_;
    TOLM_MODE loadedMode_ = TOLM_MODE_NONE;
    int loadedDifficulty_ = 0;
    std::unordered_map<int, engine::RefPtr<TriggerObjectData>> triggerObjectDataCache;
    std::unordered_map<int, engine::RefPtr<MapObjectData>> mapObjectDataCache;

    struct DailyStyle {
        int bossID = 0;
        std::vector<int> monsters;
        int minCount = 0;
        int maxCount = 0;
    } dailyStyle_;

    std::unordered_map<int, MapConfig> configs_;
    std::unordered_map<int, std::shared_ptr<MapData>> cachedMapDatas;
    bool canRetryEventFloor = true;
    int debugMapNumber_ = 1;

    // The floor being generated or played.
    int floorNumber_ = 0;
    MapConfig config_;
    engine::Size usedSize_;
    Coords pathEnds;
    BackRoomStyle backRoomStyle = BackRoomStyle::Layout;  ///< of the last secret room placed
    TileDatas dramaTileDatas;
    TileDatas treasureTileDatas;
    TileDatas monsterTileDatas;

    int visionRadius_ = kVisionRadius;
    Coords visionCoords;  ///< one cell wider than the fog circle, so that objects show before they are reached
    Coords fogOpeningCoords;
    bool exitSeen = false;
    bool fastExit = false;
};

/*
 * Declares the store of everything but monsters on the current floor, with its work split over
 * three source files. Making builds an object from the tables without listing it, placing puts it
 * on the map layer and into the lists, and finding and removing work on those lists. The rules
 * reach all of it through the FloorObjects interface.
 */
#pragma once

#include "managers/run/FloorObjects.h"

class MapLayer;

/// The objects that stand on the current floor, other than the monsters, which the run keeps itself. Served to the
/// rules from the launch on.
class FloorRegistry : public FloorObjects {
public:
    // Making them (FloorRegistryMaking.cpp)
    TreasureItem* makeChest(TOLM_MODE mode, int difficulty, int floorCode, int objectId, OccupyType kind,
                            bool opened) override;
    // Null if the tables have no pool for that monster and drop index.
    TreasureItem* makeMonsterDrop(TOLM_MODE mode, int difficulty, int floorCode, int monsterId, int dropIndex) override;
    TreasureItem* makeEventChest(int eventAwardId) override;
    DramaObject* makeStoryPage(const SubDramaData* page) override;
    int chestObjectId(const TreasureItem* chest) const override;

    // The map layer (FloorRegistryPlacing.cpp)
    engine::Node* mapNode() const override;
    void addToMap(engine::Node* object, int zOrder) override;
    void moveMapTo(engine::Vec2 position) override;
    void showOnMiniMaps(MapData* data) override;
    bool isNight() const override;

    // Placing them (FloorRegistryPlacing.cpp)
    void placeObjects(const TileDatas& tiles, bool fade, float duration) override;
    // Unlike placeObjects it leaves the occupants alone and never fades; the traps already on
    // these cells are replaced.
    void placeTraps(const TileDatas& tiles) override;
    // The chest opens at once and is not added to treasures_, so treasureOn does not find it.
    void dropEventChest(int eventAwardId, int resultKind, engine::Vec2 cell, engine::Vec2 position,
                        int zOrder) override;
    // If no NPC stands on the cell, done is not called.
    void triggerNpc(engine::Vec2 cell, std::function<void()> done) override;

    // Finding them (FloorRegistry.cpp)
    const List<TreasureItem>& treasures() const override { return treasures_; }
    const CoordMap<List<TriggerObjectNode>>& traps() const override { return traps_; }
    TreasureItem* treasureOn(engine::Vec2 cell) const override;
    EventObject* eventOn(engine::Vec2 cell) const override;
    DecorationNode* decorationOn(engine::Vec2 cell) const override;
    NPCNode* npcOn(engine::Vec2 cell) const override;
    DramaObject* storyPageOn(engine::Vec2 cell) const override;
    // An empty list, not an error, for a cell without traps.
    List<TriggerObjectNode> trapsOn(engine::Vec2 cell) const override;

    // Taking them away (FloorRegistry.cpp)
    void removeTrapsOf(engine::Vec2 cell, int monsterId) override;
    bool removeTreasure(TreasureItem* treasure) override;
    bool removeDecoration(DecorationNode* decoration) override;
    bool removeStoryPage(DramaObject* page) override;
    bool removeNPC(NPCNode* npc, bool forGood) override;
    bool removeEvent(EventObject* event) override;
    bool removeRelatedEvents(EventObject* event) override;
    // Does nothing unless fromRegistry is set. A trap with an area gives up its claim on all the
    // cells of that area, not just its own.
    bool removeTrap(TriggerObjectNode* trap, bool fromRegistry, bool animated) override;
    void clearTreasures() override;
    void clearDecorations() override;
    void clearNPCs() override;
    void clearEvents() override;
    void clearTraps() override;
    void clearStoryPages() override;

private:
    // Defined in FloorRegistryPlacing.cpp, so its members are usable there alone.
    struct FloorContext;

    void placeOccupant(const TileData& tile, const FloorContext& floor);
    void placeEvent(const TileData& tile);
    void placeChest(const TileData& tile, const FloorContext& floor);
    void placeNpc(const TileData& tile, const FloorContext& floor);
    void placeDecoration(const TileData& tile, const FloorContext& floor);
    void placeStoryPage(const TileData& tile, const FloorContext& floor);
    void placeTraps(const TileData& tile, const FloorContext& floor);
    void takeTrap(TriggerObjectNode* trap, engine::Vec2 cell, bool animated);

    // The lists hold references, so an object taken off the map still exists as long as it is
    // listed.
    List<TreasureItem> treasures_;
    List<EventObject> events_;
    List<DecorationNode> decorations_;
    List<NPCNode> npcs_;
    List<DramaObject> dramaObjects_;
    // A cell's entry can remain with an empty list after its last trap has gone, so test the list
    // and not the presence of the key.
    CoordMap<List<TriggerObjectNode>> traps_;
};

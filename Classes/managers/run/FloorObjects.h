#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/GameModes.h"
#include "foundation/Served.h"
#include "map/model/MapTypes.h"

class DecorationNode;
class DramaObject;
class EventObject;
class MapData;
class NPCNode;
class SubDramaData;
class TreasureItem;
class TriggerObjectNode;

/// What the rules of a run need of the objects that stand on a floor, and of the map layer that holds them: they are
/// made, placed from the floor's cells, found by cell and taken away there. The map's objects serve it from the launch
/// on; until then nothing is made, placed or found, and every question has an empty answer.
class FloorObjects {
public:
    template <class T>
    using List = std::vector<engine::RefPtr<T>>;

    virtual ~FloorObjects() = default;

    // Making them; null where the tables have nothing.

    virtual TreasureItem* makeChest(TOLM_MODE /*mode*/, int /*difficulty*/, int /*floorCode*/, int /*objectId*/,
                                    OccupyType /*kind*/, bool /*opened*/) {
        return nullptr;
    }
    virtual TreasureItem* makeMonsterDrop(TOLM_MODE /*mode*/, int /*difficulty*/, int /*floorCode*/, int /*monsterId*/,
                                          int /*dropIndex*/) {
        return nullptr;
    }
    virtual TreasureItem* makeEventChest(int /*eventAwardId*/) { return nullptr; }
    virtual DramaObject* makeStoryPage(const SubDramaData*) { return nullptr; }
    /// The object id of a chest, which says which tasks its opening counts for.
    virtual int chestObjectId(const TreasureItem*) const { return 0; }

    // The map layer; absent without the dungeon screen.

    /// The map layer as a plain node, for what it holds and for timers that end with it.
    virtual engine::Node* mapNode() const { return nullptr; }
    virtual void addToMap(engine::Node* /*object*/, int /*zOrder*/) {}
    /// Scrolls the map layer to a position.
    virtual void moveMapTo(engine::Vec2 /*position*/) {}
    /// Draws the floor afresh on the corner minimap and the large one.
    virtual void showOnMiniMaps(MapData*) {}
    virtual bool isNight() const { return false; }

    // Placing them from the floor's cells.

    /// Places what stands on each cell, the monsters with the run's own placing, and the traps of the cell.
    virtual void placeObjects(const TileDatas& /*tiles*/, bool /*fade*/, float /*duration*/) {}
    /// Makes the trap nodes of the cells anew.
    virtual void placeTraps(const TileDatas& /*tiles*/) {}
    /// An event's chest, dropped on a cell and opened at once.
    virtual void dropEventChest(int /*eventAwardId*/, int /*resultKind*/, engine::Vec2 /*cell*/,
                                engine::Vec2 /*position*/, int /*zOrder*/) {}
    /// Plays the trigger of the NPC on a cell; `done` follows its end, and is dropped where none stands.
    virtual void triggerNpc(engine::Vec2 /*cell*/, std::function<void()> /*done*/) {}

    // Finding them.

    virtual const List<TreasureItem>& treasures() const;
    virtual const CoordMap<List<TriggerObjectNode>>& traps() const;
    virtual TreasureItem* treasureOn(engine::Vec2) const { return nullptr; }
    virtual EventObject* eventOn(engine::Vec2) const { return nullptr; }
    virtual DecorationNode* decorationOn(engine::Vec2) const { return nullptr; }
    virtual NPCNode* npcOn(engine::Vec2) const { return nullptr; }
    virtual DramaObject* storyPageOn(engine::Vec2) const { return nullptr; }
    virtual List<TriggerObjectNode> trapsOn(engine::Vec2) const { return {}; }

    // Taking them away. A cell keeps its object until the end of the frame, since that is usually the caller.

    /// The traps on a cell that belong to the monster of this id.
    virtual void removeTrapsOf(engine::Vec2 /*cell*/, int /*monsterId*/) {}
    virtual bool removeTreasure(TreasureItem*) { return false; }
    virtual bool removeDecoration(DecorationNode*) { return false; }
    virtual bool removeStoryPage(DramaObject*) { return false; }
    virtual bool removeNPC(NPCNode*, bool /*forGood*/) { return false; }
    virtual bool removeEvent(EventObject*) { return false; }
    virtual bool removeRelatedEvents(EventObject*) { return false; }
    virtual bool removeTrap(TriggerObjectNode*, bool /*fromRegistry*/, bool /*animated*/) { return false; }
    virtual void clearTreasures() {}
    virtual void clearDecorations() {}
    virtual void clearNPCs() {}
    virtual void clearEvents() {}
    virtual void clearTraps() {}
    virtual void clearStoryPages() {}
};

/// The map's objects once they serve, or else the silent ones.
inline FloorObjects& floorObjects() { return Served<FloorObjects>::get(); }
/// The map's objects register here; null goes back to the silent ones.
inline void serveFloorObjects(FloorObjects* objects) { Served<FloorObjects>::serve(objects); }

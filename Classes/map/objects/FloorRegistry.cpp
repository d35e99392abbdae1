/*
 * Finds the objects of the current floor by cell and takes them away again. Most kinds sit in flat
 * lists that are searched from the front, while traps are kept per cell because a cell can hold
 * several. Taking an object away touches up to three places: the tile in MapManager, the list here
 * and the node on the map. Objects often ask for their own removal, so unlist keeps them alive
 * until the frame ends.
 */
#include "map/objects/FloorRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "map/model/MapManager.h"
#include "map/objects/DecorationNode.h"
#include "map/objects/DramaObject.h"
#include "map/objects/EventObject.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TreasureItem.h"
#include "map/objects/TriggerObjectNode.h"

using namespace engine;

namespace {

constexpr float kTrapFadeSeconds = 0.3f;

template <class T>
T* firstOn(const FloorObjects::List<T>& objects, Vec2 cell) {
    // Whole lists are scanned, and if two objects share a cell the one listed earlier wins.
    const auto found =
        std::find_if(objects.begin(), objects.end(), [cell](const T* object) { return object->coordinate == cell; });
    return found == objects.end() ? nullptr : found->get();
}

/// The object stays valid until the end of the frame, since it is usually the caller.
template <class T>
bool unlist(FloorObjects::List<T>& objects, T* object) {
    const auto found = std::find(objects.begin(), objects.end(), object);
    if (found == objects.end()) return false;
    // The order matters: the list may hold the last reference, so the extra one must exist before
    // the erase. The pool then gives it back later.
    object->retain();
    pool::adopt(object);
    objects.erase(found);
    return true;
}

template <class T>
void removeAll(FloorObjects::List<T>& nodes) {
    // The member list is emptied before the first node leaves, so code that runs as nodes are
    // detached already finds the list empty and cannot disturb the loop.
    for (T* node : std::exchange(nodes, {})) node->removeFromParent();
}

void markUsed(Vec2 cell) { MapManager::getInstance()->triggerTile(cell, true); }

}  // namespace

TreasureItem* FloorRegistry::treasureOn(Vec2 cell) const { return firstOn(treasures_, cell); }
EventObject* FloorRegistry::eventOn(Vec2 cell) const { return firstOn(events_, cell); }
DecorationNode* FloorRegistry::decorationOn(Vec2 cell) const { return firstOn(decorations_, cell); }
NPCNode* FloorRegistry::npcOn(Vec2 cell) const { return firstOn(npcs_, cell); }
DramaObject* FloorRegistry::storyPageOn(Vec2 cell) const { return firstOn(dramaObjects_, cell); }

// Returns a copy, which lets callers such as removeTrapsOf remove traps while they walk the
// result.
FloorObjects::List<TriggerObjectNode> FloorRegistry::trapsOn(Vec2 cell) const {
    const auto found = traps_.find(cell);
    return found == traps_.end() ? List<TriggerObjectNode>{} : found->second;
}

void FloorRegistry::removeTrapsOf(Vec2 cell, int monsterId) {
    for (TriggerObjectNode* trap : trapsOn(cell)) {
        if (trap->getData()->relation == monsterId) removeTrap(trap, true, true);
    }
}

bool FloorRegistry::removeTreasure(TreasureItem* treasure) {
    markUsed(treasure->coordinate);
    return std::find(treasures_.begin(), treasures_.end(), treasure) != treasures_.end();
}

bool FloorRegistry::removeDecoration(DecorationNode* decoration) {
    markUsed(decoration->coordinate);
    return unlist(decorations_, decoration);
}

bool FloorRegistry::removeStoryPage(DramaObject* page) {
    markUsed(page->coordinate);
    unlist(dramaObjects_, page);
    return true;
}

bool FloorRegistry::removeNPC(NPCNode* npc, bool forGood) {
    markUsed(npc->coordinate);
    // Without forGood the NPC stays listed and visible, and only its tile is marked as used.
    if (forGood) {
        unlist(npcs_, npc);
        npc->runAction(act::removeSelf());
    }
    return true;
}

bool FloorRegistry::removeEvent(EventObject* event) {
    unlist(events_, event);
    return true;
}

bool FloorRegistry::removeRelatedEvents(EventObject* event) {
    MapManager::getInstance()->cleanEventObject(event->coordinate, true);
    return true;
}

bool FloorRegistry::removeTrap(TriggerObjectNode* trap, bool fromRegistry, bool animated) {
    if (!fromRegistry) return true;
    MapManager* maps = MapManager::getInstance();
    // Read up front, because the loop below may take this trap's own node away.
    const Vec2 owner = trap->getVec();
    const TriggerObjectType type = trap->getData()->type;
    const Coords area = maps->getTriggerObjectAreaCoords(owner);
    // Without a recorded area the trap stands alone and goes directly. The same path is taken if
    // the owner is removed a second time, and takeTrap then finds nothing listed.
    if (area.empty()) {
        takeTrap(trap, owner, animated);
        return true;
    }

    // Areas overlap: a cell keeps its trap until the last of its owners is gone.
    for (const Vec2 cell : area) {
        const List<TriggerObjectNode> traps = trapsOn(cell);
        const auto found = std::find_if(traps.begin(), traps.end(),
                                        [type](TriggerObjectNode* other) { return other->getData()->type == type; });
        if (found == traps.end()) continue;
        TriggerObjectNode* part = *found;
        // Suppose owners A and B both claim a cell. Removing A leaves {B}, so the trap stays;
        // removing B leaves an empty list, and both the tile's record and the node go.
        if (const auto claim = std::find(part->ownerCoords.begin(), part->ownerCoords.end(), owner);
            claim != part->ownerCoords.end())
            part->ownerCoords.erase(claim);
        if (!part->ownerCoords.empty()) continue;
        maps->cleanTriggerObject(cell, type, true);
        takeTrap(part, cell, animated);
    }
    // Comes last, so that the record of the area is there until its cells have been dealt with.
    maps->removeTriggerObjectAreaCoords(owner);
    return true;
}

void FloorRegistry::takeTrap(TriggerObjectNode* trap, Vec2 cell, bool animated) {
    const auto listed = traps_.find(cell);
    // A trap that is no longer listed is left alone, so a repeated removal cannot start a second
    // fade.
    if (listed == traps_.end() || !unlist(listed->second, trap)) return;
    if (animated)
        trap->runAction(act::sequence({act::fadeOut(kTrapFadeSeconds), act::removeSelf()}));
    else
        trap->removeFromParent();
}

void FloorRegistry::clearTreasures() { removeAll(treasures_); }
void FloorRegistry::clearDecorations() { removeAll(decorations_); }
void FloorRegistry::clearNPCs() { removeAll(npcs_); }
// Events are not nodes, so there is no parent to detach them from.
void FloorRegistry::clearEvents() { events_.clear(); }
void FloorRegistry::clearTraps() { traps_.clear(); }
void FloorRegistry::clearStoryPages() { removeAll(dramaObjects_); }

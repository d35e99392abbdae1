/*
 * Finds what stands on a cell and takes objects off the floor. Monsters are listed here in
 * monsters_, while the other kinds are passed on to floorObjects(). elements_ is a second index by
 * cell, and clearAll empties it together with all the lists.
 */
#include <algorithm>
#include <utility>

#include "managers/run/FloorObjects.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "roles/monsters/MonsterBase.h"

using namespace engine;

namespace {

/// The monster stays valid until the end of the frame, since it is usually the caller.
bool unlist(GameLogic::List<MonsterBase>& monsters, MonsterBase* monster) {
    const auto found = std::find(monsters.begin(), monsters.end(), monster);
    if (found == monsters.end()) return false;
    // Taken before the erase, because the list's reference may be the last one; the pool then
    // looks after the extra one.
    monster->retain();
    pool::adopt(monster);
    monsters.erase(found);
    return true;
}

}  // namespace

const CoordMap<GameLogic::List<TriggerObjectNode>>& GameLogic::getTraps() const { return floorObjects().traps(); }
const GameLogic::List<TreasureItem>& GameLogic::getTreasures() const { return floorObjects().treasures(); }

MonsterBase* GameLogic::getMonsterForVec(Vec2 cell) const {
    // Compares the coordinate that the monster has now, whereas elements_ is keyed by the cell on
    // which placeMonster put it. The first match wins, and an empty cell gives null.
    const auto found = std::find_if(monsters_.begin(), monsters_.end(),
                                    [cell](const MonsterBase* monster) { return monster->coordinate == cell; });
    return found == monsters_.end() ? nullptr : found->get();
}

TreasureItem* GameLogic::getTreasureForVec(Vec2 cell) const { return floorObjects().treasureOn(cell); }
EventObject* GameLogic::getEventForVec(Vec2 cell) const { return floorObjects().eventOn(cell); }
DecorationNode* GameLogic::getDecorationForVec(Vec2 cell) const { return floorObjects().decorationOn(cell); }
NPCNode* GameLogic::getNPCForVec(Vec2 cell) const { return floorObjects().npcOn(cell); }
DramaObject* GameLogic::getDramaObjectForVec(Vec2 cell) const { return floorObjects().storyPageOn(cell); }

// Returns a list of its own, so a caller can remove traps while going through it.
GameLogic::List<TriggerObjectNode> GameLogic::getTriggerObjectsForVec(Vec2 cell) const {
    return floorObjects().trapsOn(cell);
}

Ref* GameLogic::getElementAtCoord(Vec2 cell) const {
    const auto found = elements_.find(cell);
    return found == elements_.end() ? nullptr : found->second.get();
}

// The result tells whether the cell had a tile, not whether the monster was still listed. Without
// a tile nothing is removed.
bool GameLogic::removeMonster(MonsterBase* monster) {
    const Vec2 cell = monster->coordinate;
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(cell);
    if (!tile) return false;
    // The traps are found through the tile's objectID, which is read before triggerTile acts on
    // that tile.
    floorObjects().removeTrapsOf(cell, tile->objectID);
    MapManager::getInstance()->triggerTile(cell, true);
    // Takes the monster off the list only; unlike clearMonsters, it does not detach the node from
    // its parent.
    unlist(monsters_, monster);
    return true;
}

bool GameLogic::removeTreasure(TreasureItem* treasure) { return floorObjects().removeTreasure(treasure); }
bool GameLogic::removeDecoration(DecorationNode* decoration) { return floorObjects().removeDecoration(decoration); }
bool GameLogic::removeDramaObject(DramaObject* page) { return floorObjects().removeStoryPage(page); }
bool GameLogic::removeNPC(NPCNode* npc, bool forGood) { return floorObjects().removeNPC(npc, forGood); }
bool GameLogic::removeEvent(EventObject* event) { return floorObjects().removeEvent(event); }
bool GameLogic::removeRelatedEvents(EventObject* event) { return floorObjects().removeRelatedEvents(event); }

bool GameLogic::removeTriggerObject(TriggerObjectNode* trap, bool fromRegistry, bool animated) {
    return floorObjects().removeTrap(trap, fromRegistry, animated);
}

// Leaves the hero alone: callers that end or reload a run call destroyHero as well.
void GameLogic::clearAll() {
    FloorObjects& objects = floorObjects();
    objects.clearTreasures();
    clearMonsters();
    objects.clearTraps();
    objects.clearDecorations();
    objects.clearEvents();
    objects.clearNPCs();
    objects.clearStoryPages();
    // The index holds references of its own, so a monster cleared above can live on until this
    // line.
    elements_.clear();
}

void GameLogic::clearTreasures() { floorObjects().clearTreasures(); }
void GameLogic::clearDecorations() { floorObjects().clearDecorations(); }
void GameLogic::clearNPCs() { floorObjects().clearNPCs(); }
void GameLogic::clearEvents() { floorObjects().clearEvents(); }
void GameLogic::clearTriggerObjects() { floorObjects().clearTraps(); }

void GameLogic::clearMonsters() {
    // The list is emptied before the first monster is detached, so code that runs during the
    // removal sees no monsters and cannot disturb the loop. The exchanged list keeps them alive
    // until the loop ends.
    for (MonsterBase* monster : std::exchange(monsters_, {})) monster->removeFromParent();
}

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/objects/DecorationNode.h"
#include "map/objects/DramaObject.h"
#include "map/objects/EventObject.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TreasureItem.h"
#include "map/objects/TriggerObjectNode.h"
#include "roles/monsters/MonsterBase.h"

using namespace engine;

namespace {

constexpr float kTrapFadeSeconds = 0.3f;

template <class T>
T* firstOn(const GameLogic::List<T>& objects, Vec2 cell) {
    const auto found =
        std::find_if(objects.begin(), objects.end(), [cell](const T* object) { return object->coordinate == cell; });
    return found == objects.end() ? nullptr : found->get();
}

/// The object stays valid until the end of the frame, since it is usually the caller.
template <class T>
bool unlist(GameLogic::List<T>& objects, T* object) {
    const auto found = std::find(objects.begin(), objects.end(), object);
    if (found == objects.end()) return false;
    object->retain();
    pool::adopt(object);
    objects.erase(found);
    return true;
}

template <class T>
void removeAll(GameLogic::List<T>& nodes) {
    for (T* node : std::exchange(nodes, {})) node->removeFromParent();
}

void markUsed(Vec2 cell) { MapManager::getInstance()->triggerTile(cell, true); }

}  // namespace

MonsterBase* GameLogic::getMonsterForVec(Vec2 cell) const { return firstOn(monsters_, cell); }
TreasureItem* GameLogic::getTreasureForVec(Vec2 cell) const { return firstOn(treasures_, cell); }
EventObject* GameLogic::getEventForVec(Vec2 cell) const { return firstOn(events_, cell); }
DecorationNode* GameLogic::getDecorationForVec(Vec2 cell) const { return firstOn(decorations_, cell); }
NPCNode* GameLogic::getNPCForVec(Vec2 cell) const { return firstOn(npcs_, cell); }
DramaObject* GameLogic::getDramaObjectForVec(Vec2 cell) const { return firstOn(dramaObjects_, cell); }

GameLogic::List<TriggerObjectNode> GameLogic::getTriggerObjectsForVec(Vec2 cell) const {
    const auto found = traps_.find(cell);
    return found == traps_.end() ? List<TriggerObjectNode>{} : found->second;
}

Ref* GameLogic::getElementAtCoord(Vec2 cell) const {
    const auto found = elements_.find(cell);
    return found == elements_.end() ? nullptr : found->second.get();
}

bool GameLogic::removeMonster(MonsterBase* monster) {
    const Vec2 cell = monster->coordinate;
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(cell);
    if (!tile) return false;
    const int monsterId = tile->objectID;
    for (TriggerObjectNode* trap : getTriggerObjectsForVec(cell)) {
        if (trap->getData()->relation == monsterId) removeTriggerObject(trap, true, true);
    }
    markUsed(cell);
    unlist(monsters_, monster);
    return true;
}

bool GameLogic::removeTreasure(TreasureItem* treasure) {
    markUsed(treasure->coordinate);
    return std::find(treasures_.begin(), treasures_.end(), treasure) != treasures_.end();
}

bool GameLogic::removeDecoration(DecorationNode* decoration) {
    markUsed(decoration->coordinate);
    return unlist(decorations_, decoration);
}

bool GameLogic::removeDramaObject(DramaObject* page) {
    markUsed(page->coordinate);
    unlist(dramaObjects_, page);
    return true;
}

bool GameLogic::removeNPC(NPCNode* npc, bool forGood) {
    markUsed(npc->coordinate);
    if (forGood) {
        unlist(npcs_, npc);
        npc->runAction(act::removeSelf());
    }
    return true;
}

bool GameLogic::removeEvent(EventObject* event) {
    unlist(events_, event);
    return true;
}

bool GameLogic::removeRelatedEvents(EventObject* event) {
    MapManager::getInstance()->cleanEventObject(event->coordinate, true);
    return true;
}

bool GameLogic::removeTriggerObject(TriggerObjectNode* trap, bool fromRegistry, bool animated) {
    if (!fromRegistry) return true;
    MapManager* maps = MapManager::getInstance();
    const Vec2 owner = trap->getVec();
    const TriggerObjectType type = trap->getData()->type;
    const Coords area = maps->getTriggerObjectAreaCoords(owner);
    if (area.empty()) {
        takeTrap(trap, owner, animated);
        return true;
    }

    // Areas overlap: a cell keeps its trap until the last of its owners is gone.
    for (const Vec2 cell : area) {
        const List<TriggerObjectNode> traps = getTriggerObjectsForVec(cell);
        const auto found = std::find_if(traps.begin(), traps.end(),
                                        [type](TriggerObjectNode* other) { return other->getData()->type == type; });
        if (found == traps.end()) continue;
        TriggerObjectNode* part = *found;
        if (const auto claim = std::find(part->ownerCoords.begin(), part->ownerCoords.end(), owner);
            claim != part->ownerCoords.end())
            part->ownerCoords.erase(claim);
        if (!part->ownerCoords.empty()) continue;
        maps->cleanTriggerObject(cell, type, true);
        takeTrap(part, cell, animated);
    }
    maps->removeTriggerObjectAreaCoords(owner);
    return true;
}

void GameLogic::takeTrap(TriggerObjectNode* trap, Vec2 cell, bool animated) {
    const auto listed = traps_.find(cell);
    if (listed == traps_.end() || !unlist(listed->second, trap)) return;
    if (animated)
        trap->runAction(act::sequence({act::fadeOut(kTrapFadeSeconds), act::removeSelf()}));
    else
        trap->removeFromParent();
}

void GameLogic::clearAll() {
    clearTreasures();
    clearMonsters();
    clearTriggerObjects();
    clearDecorations();
    clearEvents();
    clearNPCs();
    removeAll(dramaObjects_);
    elements_.clear();
}

void GameLogic::clearTreasures() { removeAll(treasures_); }
void GameLogic::clearMonsters() { removeAll(monsters_); }
void GameLogic::clearDecorations() { removeAll(decorations_); }
void GameLogic::clearNPCs() { removeAll(npcs_); }
void GameLogic::clearEvents() { events_.clear(); }
void GameLogic::clearTriggerObjects() { traps_.clear(); }

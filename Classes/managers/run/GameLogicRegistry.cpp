// Finding the objects that stand on the floor, and taking them away.

#include <algorithm>

#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/model/TileData.h"
#include "map/objects/TriggerObjectNode.h"
#include "roles/monsters/MonsterBase.h"

using namespace engine;

namespace {

// With animation the node stays in the scene for the 0.3 seconds of its fade and then removes
// itself, so callers take it off the lists themselves.
void dismiss(TriggerObjectNode* trap, bool animated) {
    if (animated)
        trap->runAction(act::sequence({act::fadeOut(0.3f), act::removeSelf()}));
    else
        trap->removeFromParent();
}

}  // namespace

// Compares each monster's present coordinate, so a monster that has moved is found on its new
// cell; null when none stands there.
MonsterBase* GameLogic::getMonsterForVec(Vec2 cell) const {
    const auto found =
        std::ranges::find(monsters_, cell, [](const MonsterBase* monster) { return monster->coordinate; });
    return found == monsters_.end() ? nullptr : found->get();
}

// Returns a copy, which lets callers remove traps from traps_ while they loop over the result.
// Looking up with find() also adds no empty entry for a cell without traps.
GameLogic::List<TriggerObjectNode> GameLogic::getTriggerObjectsForVec(Vec2 cell) const {
    const auto found = traps_.find(cell);
    return found == traps_.end() ? List<TriggerObjectNode>{} : found->second;
}

bool GameLogic::removeMonster(MonsterBase* monster) {
    MapManager* map = MapManager::getInstance();
    const TileData* tile = map->getTileDataAtCoord(monster->coordinate);
    // Without a tile nothing is changed, and the monster stays listed.
    if (!tile) return false;
    for (TriggerObjectNode* trap : getTriggerObjectsForVec(tile->coord()))
        if (trap->getData() && trap->getData()->relation == tile->objectID) removeTriggerObject(trap, true, true);
    map->triggerTile(tile->coord(), true);
    // This may drop the last reference, so the monster isn't touched afterwards.
    std::erase(monsters_, monster);
    return true;
}

bool GameLogic::removeTriggerObject(TriggerObjectNode* trap, bool fromRegistry, bool animated) {
    if (!fromRegistry) return true;
    // Keeps the trap alive after the lists let go of it, as it is still dismissed below.
    const RefPtr<TriggerObjectNode> kept = trap;
    MapManager* map = MapManager::getInstance();
    const Vec2 owner = trap->getVec();
    const Coords area = map->getTriggerObjectAreaCoords(owner);
    if (area.empty()) {
        // Dismissed only if it was still listed, so a second call doesn't dismiss it again.
        if (std::erase(traps_[owner], trap) > 0) dismiss(trap, animated);
        return true;
    }

    // Areas may overlap, and a cell's trap goes only with its last owner.
    const TriggerObjectType type = trap->getData()->type;
    for (const Vec2 cell : area) {
        const List<TriggerObjectNode> there = getTriggerObjectsForVec(cell);
        // Matched by type, not by pointer, since each cell of the area lists its own node. The
        // iterator points into the copy, so it stays valid when traps_ is changed below.
        const auto alike =
            std::ranges::find(there, type, [](const TriggerObjectNode* node) { return node->getData()->type; });
        if (alike == there.end()) continue;
        // With owners A and B, removing A leaves B and the node stays; removing B then empties the
        // list and the node goes.
        std::erase((*alike)->ownerCoords, owner);
        if (!(*alike)->ownerCoords.empty()) continue;
        map->cleanTriggerObject(cell, type, true);
        std::erase(traps_[cell], *alike);
        dismiss(*alike, animated);
    }
    map->removeTriggerObjectAreaCoords(owner);
    return true;
}

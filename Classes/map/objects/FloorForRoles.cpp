/*
 * Turns what a role does on a cell into a call on the object that the floor's registry finds
 * there. An empty cell makes these calls do nothing, and the callbacks passed in are then dropped
 * without being called. dropChest is the exception, as it makes a new chest at the monster's place
 * instead of looking one up.
 */
#include "map/objects/FloorForRoles.h"

#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/FloorObjects.h"
#include "map/objects/DramaObject.h"
#include "map/objects/EventObject.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TreasureItem.h"
#include "map/objects/TriggerObjectNode.h"
#include "roles/monsters/MonsterBase.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

// Chests of these kinds count towards the tasks as they are found.
constexpr int kFirstCountedChest = 2001;
// Inclusive: chest 2007 still counts, 2008 does not.
constexpr int kLastCountedChest = 2007;

}  // namespace

bool FloorForRoles::hasChestAt(Vec2 cell) const { return floorObjects().treasureOn(cell) != nullptr; }

void FloorForRoles::pickUp(Vec2 cell, std::function<void(bool)> gave) {
    if (TreasureItem* loot = floorObjects().treasureOn(cell)) loot->openIt(std::move(gave));
}

void FloorForRoles::openChest(Vec2 cell, std::function<void(bool)> gave, std::function<void()> found) {
    // Holds a reference because the chest's objectID is still read after openIt, which may take
    // the chest off the floor.
    const RefPtr<TreasureItem> chest = floorObjects().treasureOn(cell);
    if (!chest) return;
    chest->openIt(std::move(gave));
    // The paid chest has only named its price so far, and counts itself once that is paid.
    if (chest->objectID == TreasureItem::kPaidChestId) return;
    // Runs for every chest that gets this far, whether or not its kind counts for the tasks.
    if (found) found();
    if (chest->objectID >= kFirstCountedChest && chest->objectID <= kLastCountedChest) chest->countForTasks();
}

void FloorForRoles::talkTo(Vec2 cell, Direction facing) {
    if (NPCNode* npc = floorObjects().npcOn(cell)) npc->trigger(facing);
}

void FloorForRoles::readPage(Vec2 cell) {
    if (DramaObject* page = floorObjects().storyPageOn(cell)) page->trigger();
}

void FloorForRoles::startEvent(Vec2 cell) {
    if (EventObject* event = floorObjects().eventOn(cell)) event->trigerEventObject();
}

std::optional<Vec2> FloorForRoles::ownerOfPart(Vec2 cell) const {
    const EventObject* part = floorObjects().eventOn(cell);
    // A part without links has no owner to name, and front() on an empty list would be undefined.
    if (!part || part->relatedCoordinates.empty()) return std::nullopt;
    return part->relatedCoordinates.front();
}

void FloorForRoles::springTraps(Vec2 cell, const std::function<bool(TriggerObjectData*)>& meet) {
    // trapsOn hands out a copy of the list, so a trap may leave the registry while it is being
    // triggered.
    for (TriggerObjectNode* node : floorObjects().trapsOn(cell)) {
        if (meet(node->getData())) node->trigger();
    }
}

void FloorForRoles::dropChest(MonsterBase& monster) {
    // The chest goes under the monster's own parent, so a monster already off the map drops
    // nothing.
    if (!monster.getParent()) return;
    TreasureItemManager* loot = TreasureItemManager::getInstance();
    const int floor = game().getCurrentFloor();
    // A non-zero award replaces the usual drop of the monster, it does not add to it.
    TreasureItem* chest = monster.award != 0 ? loot->createEventTreasureItem(monster.award)
                                             : loot->createMonsterTreasureItem(chosenMode(), chosenDifficulty(), floor,
                                                                               monster.monsterId, monster.eliteLevel);
    if (!chest) return;
    if (monster.award != 0) chest->eventResultKind = TreasureItem::kMonsterAward;
    place(monster.getParent(), chest, monster.getPosition(), monster.getZOrder())->openIt([](bool) {});
}

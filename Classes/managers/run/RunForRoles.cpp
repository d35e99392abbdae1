#include "managers/run/RunForRoles.h"

#include "managers/cards/MonsterCardManager.h"
#include "managers/home/HomeManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/objects/DramaObject.h"
#include "map/objects/EventObject.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TreasureItem.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/WeatherSystemManager.h"
#include "roles/hero/HeroManager.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

// Chests of these kinds count towards the tasks as they are found.
constexpr int kFirstCountedChest = 2001;
constexpr int kLastCountedChest = 2007;

GameLogic& run() { return *GameLogic::getInstance(); }
PetManager& pets() { return *PetManager::getInstance(); }

}  // namespace

// Who is on the floor

Hero* RunForRoles::hero() const { return run().getHero(); }
Pet* RunForRoles::warPet() const { return pets().getGotoWarPet(); }
bool RunForRoles::petFollows() const { return pets().isFollow(); }
void RunForRoles::setPetFollows(bool follows) { pets().setFollow(follows); }
void RunForRoles::forgetPetPath() { pets().clearFollowData(); }
void RunForRoles::refreshPetAttributes(Pet* pet) { pets().refreshAttrData(pet); }
void RunForRoles::updatePetAttributes(int petId) { pets().updateAttrData(petId, false); }

void RunForRoles::calculatePet(int petId, PetData* record, EquipmentData* trial) {
    pets().calculationPetData(petId, record, trial, false);
}

std::string RunForRoles::petSkeleton(int petId) const { return pets().petListConfig[petId]["spine"].asString(); }

SuitList RunForRoles::heroSuitsInForce() const { return HeroManager::getInstance()->getTriggerSuitVec(); }

// What stands on a cell

MonsterBase* RunForRoles::monsterAt(Vec2 cell) const { return run().getMonsterForVec(cell); }

MonsterBase* RunForRoles::monsterOwningPart(Vec2 cell) const {
    const EventObject* part = run().getEventForVec(cell);
    if (!part || part->relatedCoordinates.empty()) return nullptr;
    return run().getMonsterForVec(part->relatedCoordinates.front());
}

bool RunForRoles::hasChestAt(Vec2 cell) const { return run().getTreasureForVec(cell) != nullptr; }

void RunForRoles::pickUp(Vec2 cell, std::function<void(bool)> gave) {
    if (TreasureItem* loot = run().getTreasureForVec(cell)) loot->openIt(std::move(gave));
}

void RunForRoles::openChest(Vec2 cell, std::function<void(bool)> gave, std::function<void()> found) {
    const RefPtr<TreasureItem> chest = run().getTreasureForVec(cell);
    if (!chest) return;
    chest->openIt(std::move(gave));
    // The paid chest has only named its price so far, and counts itself once that is paid.
    if (chest->objectID == TreasureItem::kPaidChestId) return;
    if (found) found();
    if (chest->objectID >= kFirstCountedChest && chest->objectID <= kLastCountedChest) chest->countForTasks();
}

void RunForRoles::talkTo(Vec2 cell, Direction facing) {
    if (NPCNode* npc = run().getNPCForVec(cell)) npc->trigger(facing);
}

void RunForRoles::readPage(Vec2 cell) {
    if (DramaObject* page = run().getDramaObjectForVec(cell)) page->trigger();
}

void RunForRoles::startEvent(Vec2 cell) {
    if (EventObject* event = run().getEventForVec(cell)) event->trigerEventObject();
}

void RunForRoles::springTraps(Vec2 cell, const std::function<bool(TriggerObjectData*)>& meet) {
    for (TriggerObjectNode* node : run().getTriggerObjectsForVec(cell)) {
        if (meet(node->getData())) node->trigger();
    }
}

// What the player brings from the town

RaceData* RunForRoles::setOffRace() const { return MammoxBarManager::getInstance()->getSetOffRace(); }
RaceData* RunForRoles::raceById(int id) const { return MammoxBarManager::getInstance()->getRaceDataById(id); }

engine::Table RunForRoles::raceTalent(const std::string& talent) const {
    return MammoxBarManager::getInstance()->raceTalentMap[talent];
}

bool RunForRoles::inTavern() const { return MammoxBarManager::getInstance()->isInBar; }

std::vector<FashionData*> RunForRoles::wornCostumes() const {
    return FashionManager::getInstance()->getWearsFashionData();
}

std::vector<int> RunForRoles::homeBuffIds() const { return HomeManager::getInstance()->getHomeBuffIds(); }

std::vector<std::pair<const CardData*, engine::Table>> RunForRoles::slottedCards() const {
    const MonsterCardManager* cards = MonsterCardManager::getInstance();
    std::vector<std::pair<const CardData*, engine::Table>> slotted;
    for (const auto& card : cards->getAllSlotCardDatas())
        slotted.emplace_back(card.get(), cards->attributeConfig[card->cardId]);
    return slotted;
}

std::vector<std::string> RunForRoles::activeDeckBuffs() const {
    const MonsterCardManager* cards = MonsterCardManager::getInstance();
    std::vector<std::string> buffs;
    for (const std::string& deck : cards->getAllCardDeckActivation())
        buffs.push_back(cards->deckConfig[deck]["buffID"].stringOr(""));
    return buffs;
}

bool RunForRoles::isNight() const { return WeatherSystemManager::getInstance()->isNight(); }

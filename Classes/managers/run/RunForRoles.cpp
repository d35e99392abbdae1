/*
 * Answers the roles' questions by passing each to the manager that holds the matter, so that roles
 * need not know the managers. The class adds no fields of its own: an answer is what the manager
 * holds at the time of the call, and may differ at the next. Questions about the race that set off
 * go through `setOffRace`, whose null means no race and is checked before use. Cards and decks are
 * joined here with their rows in the config tables.
 */
#include "managers/run/RunForRoles.h"

#include "foundation/Answers.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/home/HomeManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/FloorObjects.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"

using engine::Vec2;

namespace {

GameLogic& run() { return *GameLogic::getInstance(); }
// The manager is fetched at each call and not kept between calls.
PetManager& pets() { return *PetManager::getInstance(); }

}  // namespace

// Who is on the floor

Hero* RunForRoles::hero() const { return run().getHero(); }
Pet* RunForRoles::warPet() const { return pets().getGotoWarPet(); }
bool RunForRoles::petFollows() const { return pets().isFollow(); }
void RunForRoles::setPetFollows(bool follows) { pets().setFollow(follows); }
void RunForRoles::forgetPetPath() { pets().clearFollowData(); }
void RunForRoles::refreshPetAttributes(Pet* pet) { pets().refreshAttrData(pet); }
// In a run this only changes memory: the run's commit writes the pet.
void RunForRoles::updatePetAttributes(int petId) { notActedOn(pets().updateAttrData(petId, false), "memory"); }

void RunForRoles::calculatePet(int petId, PetData* record, EquipmentData* trial) {
    pets().calculationPetData(petId, record, trial, false);
}

// Read from the pet table by id, so no `Pet` object is needed to ask.
std::string RunForRoles::petSkeleton(int petId) const { return pets().petListConfig[petId]["spine"].asString(); }

SuitList RunForRoles::heroSuitsInForce() const { return HeroManager::getInstance()->getTriggerSuitVec(); }

Foe* RunForRoles::monsterAt(Vec2 cell) const { return run().getMonsterForVec(cell); }

// What the player brings from the town

RaceData* RunForRoles::setOffRace() const { return MammoxBarManager::getInstance()->getSetOffRace(); }
RaceData* RunForRoles::raceById(int id) const { return MammoxBarManager::getInstance()->getRaceDataById(id); }

// A null race is treated as `kOwnLooks`, which no case names, so it ends in the default together
// with each race that has no looks of its own here.
RaceLooks RunForRoles::raceLooks(const RaceData* race) const {
    switch (race ? race->race : RaceData::kOwnLooks) {
        case RaceData::kRaccoon: return RaceLooks::Raccoon;
        case RaceData::kGoblin: return RaceLooks::Goblin;
        case RaceData::kWerewolf: return RaceLooks::Werewolf;
        default: return RaceLooks::Own;
    }
}

std::string RunForRoles::raceSkeleton(const RaceData* race) const { return race ? race->spine : ""; }

std::string RunForRoles::setOffTalents() const {
    const RaceData* race = setOffRace();
    // Without a race the answer is an empty text, so callers need no null check of their own.
    return race ? race->talent : "";
}

bool RunForRoles::setOffAsRaccoon() const {
    const RaceData* race = setOffRace();
    // The null check must come first: a hero who sets off without a race is no raccoon, and there
    // is no record to read.
    return race && race->race == RaceData::kRaccoon;
}

bool RunForRoles::setOffAsWerewolf() const {
    const RaceData* race = setOffRace();
    return race && race->race == RaceData::kWerewolf;
}

engine::Table RunForRoles::raceTalent(const std::string& talent) const {
    return MammoxBarManager::getInstance()->raceTalentMap[talent];
}

bool RunForRoles::inTavern() const { return MammoxBarManager::getInstance()->isInBar; }

std::vector<FashionData*> RunForRoles::wornCostumes() const {
    return FashionManager::getInstance()->getWearsFashionData();
}

std::vector<int> RunForRoles::homeBuffIds() const { return HomeManager::getInstance()->getHomeBuffIds(); }

// Pairs each slotted card with the attribute row found under its `cardId`, in the order in which
// the manager lists the cards. With no card slotted the list is empty.
std::vector<std::pair<const CardData*, engine::Table>> RunForRoles::slottedCards() const {
    const MonsterCardManager* cards = MonsterCardManager::getInstance();
    std::vector<std::pair<const CardData*, engine::Table>> slotted;
    // The pairs carry plain pointers that do not keep the cards alive, so a caller should use them
    // at once and not store them.
    for (const auto& card : cards->getAllSlotCardDatas())
        slotted.emplace_back(card.get(), cards->attributeConfig[card->cardId]);
    return slotted;
}

std::vector<std::string> RunForRoles::activeDeckBuffs() const {
    const MonsterCardManager* cards = MonsterCardManager::getInstance();
    std::vector<std::string> buffs;
    // A deck without a `buffID` still adds an entry, the fallback text, so the list has one entry
    // for each active deck and its readers must cope with one that names no buff.
    for (const std::string& deck : cards->getAllCardDeckActivation())
        buffs.push_back(cards->deckConfig[deck]["buffID"].stringOr(""));
    return buffs;
}

bool RunForRoles::isNight() const { return floorObjects().isNight(); }

/*
 * Keeps the player's pets in memory as one list and moves them between that list and two tables,
 * the save's and the run copy's. Loading fills the list, play changes the records in place, and
 * rows go back one pet at a time or all together in a commit or transfer. Two flags steer this:
 * one picks the table where the caller names none, the other decides whether unforced single
 * writes go out at once or wait for a commit. New pets are built apart and then listed, and
 * attributes are rebuilt from definition, level and worn equipment.
 */
#include "managers/pets/PetManager.h"

#include <algorithm>

#include "data/EquipmentData.h"
#include "data/PetData.h"
#include "engine/input/Events.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/Screens.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/PetsView.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/pets/Pet.h"
#include "state/CurrentGame.h"

using namespace engine;

namespace {

bool isResting(const Pet& pet) { return pet.getPetData()->now_act_status == PetState::kResting; }

/// The pets as the bag and the town see them.
class OwnedPets : public PetsView {
public:
    OwnedPets() { servePetsView(this); }

    bool ownsPet(int petId) const override { return PetManager::getInstance()->getPetByPetID(petId) != nullptr; }

    // True when the pet is not the one at war and at least one other pet is owned. No pet at war
    // counts as "another", so with 101 and 102 both resting either stays at home, while a lone 101
    // does not.
    bool staysAtHome(int petId) const override {
        const auto isAnother = [=](const Pet* pet) { return !pet || pet->getPetId() != petId; };
        const PetManager& pets = *PetManager::getInstance();
        return isAnother(pets.getGotoWarPet()) && std::ranges::any_of(pets.getPetList(), isAnother);
    }
};

}  // namespace

PetManager* PetManager::getInstance() {
    // The first call registers the view. Its constructor must not call getInstance, which would
    // enter this initialisation again.
    static const OwnedPets seen;
    return soleInstance<PetManager>([](void* at) { new (at) PetManager; });
}

// Tables and the run cycle

bool PetManager::initTable() {
    return sql::run(
        sql::Statements{PetData::makeInitSql(TOLM_MODE_NORMAL, false), PetData::makeInitSql(TOLM_MODE_NORMAL, true)});
}

bool PetManager::updateTable() {
    const bool made = initTable();
    // The upgrade stands on the left so that it is tried even when creating the tables failed.
    return PetData::upgradeTables() && made;
}

sql::Statements PetManager::makeDropTableSql(TOLM_MODE mode, bool runCopy) {
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return {};
    return {sql::dropTable(DataController::makeTableName("pet_attr", runCopy))};
}

void PetManager::dropTable() {
    sql::Statements batch = makeDropTableSql(TOLM_MODE_NORMAL, false);
    sql::append(batch, makeDropTableSql(TOLM_MODE_NORMAL, true));
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!sql::run(batch)) return;
    // Whoever asks next finds a manager as new, with its tables read again.
    *this = PetManager{};
}

bool PetManager::loadAllPetFromSql(bool runCopy) {
    PetDataList records;
    if (!PetData::readSqlAllData(TOLM_MODE_NORMAL, runCopy, records)) return false;
    // Cleared only after the read succeeded. The list gets new Pet objects, so a Pet pointer taken
    // earlier no longer belongs to it.
    pets_.clear();
    for (PetData* record : records) {
        Pet* pet = Pet::create();
        pet->setPetData(record);
        pets_.push_back(pet);
    }
    return true;
}

namespace {

/// The batch that last rewrote the pets' rows, and what it stored of each pet.
struct WrittenPets {
    sql::KeptBatch kept;
    sql::Statements batch;
    std::vector<PetData::Saved> pets;
    bool runCopy = false;
    bool known = false;

    /// Whether `pets` would make the batch last sent, and it is still in the table as it left it.
    bool holds(const std::vector<engine::RefPtr<Pet>>& now, bool toRunCopy) const {
        // The sizes must match before the loop indexes both lists. Pets are compared position by
        // position.
        if (!known || toRunCopy != runCopy || now.size() != pets.size()) return false;
        for (std::size_t at = 0; at < now.size(); ++at)
            if (!now[at]->getPetData()->isSavedAs(pets[at])) return false;
        return kept.holds(batch);
    }
};

}  // namespace

bool PetManager::commitDataToDB(TOLM_MODE) {
    // A commit mostly finds the pets as the last one left them, and then neither makes their statements nor sends them.
    static WrittenPets written;
    const sql::Access access;
    if (written.holds(pets_, writeToTemp_)) return true;
    // Forgotten before the write, so that after a failed one the next commit sends everything
    // again instead of trusting a stale match.
    written.known = false;
    sql::Statements batch;
    for (const Pet* pet : pets_) sql::append(batch, pet->getPetData()->makeUpdateSql(TOLM_MODE_NORMAL, writeToTemp_));
    if (!written.kept.run(batch)) return false;
    written.pets.clear();
    for (const Pet* pet : pets_) written.pets.push_back(pet->getPetData()->saved());
    written.batch = std::move(batch);
    written.runCopy = writeToTemp_;
    written.known = true;
    return true;
}

bool PetManager::transferData(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    if (fromRunCopy == toRunCopy) return false;
    sql::Statements batch;
    // Memory is written to the source table first, so the transfer carries the pets as they are
    // now and not as they were last stored.
    for (const Pet* pet : pets_) {
        pet->getPetData()->now_skillbean = 0;
        sql::append(batch, pet->getPetData()->makeUpdateSql(mode, fromRunCopy));
    }
    // One transaction, so that a process killed half way cannot leave the target table empty.
    sql::append(batch, PetData::makeTransferSql(mode, fromRunCopy, toRunCopy));
    return sql::run(batch);
}

// This flag picks the run copy for commits and for updateAttrData without a table argument; the
// next one, when off, holds back unforced single writes.
void PetManager::switchToWriteToTemp(bool on) { writeToTemp_ = on; }
void PetManager::switchToWriteToDb(bool on) { writeToDb_ = on; }

bool PetManager::updateAttrData(int petId, bool runCopy, bool force) {
    // Comes before the lookup, so while writes wait even an id that is not owned answers true.
    if (!writeToDb_ && !force) return true;
    const Pet* pet = getPetByPetID(petId);
    if (!pet) return false;
    return sql::run(pet->getPetData()->makeUpdateSql(TOLM_MODE_NORMAL, runCopy));
}

bool PetManager::updateAttrData(int petId, bool force) { return updateAttrData(petId, writeToTemp_, force); }

// Goes by id: the row is made from the listed pet with that id, not from the pointer given.
bool PetManager::savePetToSql(Pet* pet) { return pet && updateAttrData(pet->getPetId(), writeToTemp_, false); }

// The pets

int PetManager::getMyPetCount() const { return static_cast<int>(pets_.size()); }

Pet* PetManager::getPetByIndex(int index) const {
    return index >= 0 && index < getMyPetCount() ? pets_[static_cast<std::size_t>(index)].get() : nullptr;
}

Pet* PetManager::getPetByPetID(int petId) const {
    const auto found = std::ranges::find(pets_, petId, &Pet::getPetId);
    return found != pets_.end() ? found->get() : nullptr;
}

// A copy that shares the Pet objects: callers may change the vector without touching the manager's
// list, but changes to a pet are seen everywhere.
std::vector<RefPtr<Pet>> PetManager::getPetList() const { return pets_; }

Pet* PetManager::getGotoWarPet() const {
    const auto found = std::ranges::find_if(
        pets_, [](const Pet* pet) { return pet->getPetData()->now_act_status == PetState::kAtWar; });
    return found != pets_.end() ? found->get() : nullptr;
}

// Works as a toggle. With 101 at war and 102 resting, a call for 102 rests 101, sends 102 to war
// and saves both rows; a second call for 102 leaves nobody at war and sets the shown id to -1.
bool PetManager::setGotoWarPet(Pet* pet, bool save) {
    if (pets_.empty() || !pet) return true;
    bool written = true;
    // Holds a reference for the whole call, so that nothing called below can release the pet while
    // it is in use.
    const RefPtr<Pet> keep = pet;
    pet->resetShow();
    for (Pet* owned : getPetList()) {
        PetData& record = *owned->getPetData();
        const int before = record.now_act_status;
        if (owned->getPetId() == pet->getPetId()) {
            if (!isResting(*pet)) {
                pet->getPetData()->now_act_status = PetState::kResting;
                uiShowPetId_ = -1;
            } else {
                pet->getPetData()->now_act_status = PetState::kAtWar;
                uiShowPetId_ = pet->getPetId();
                owned->refreshAttrData();
            }
        } else if (record.now_act_status == PetState::kAtWar) {
            record.now_act_status = PetState::kResting;
        }
        // The record is fetched again because a refresh can give the pet a new one, leaving
        // `record` on the old. The write stands before `written`, so one failure does not stop the
        // later pets from being saved.
        if (save && owned->getPetData()->now_act_status != before)
            written = updateAttrData(owned->getPetId(), false) && written;
    }
    events::post(kPetAtWarEvent);
    return written;
}

Pet* PetManager::getUIShowPet() {
    Pet* shown = getPetByPetID(uiShowPetId_);
    // The fallback to the first pet is not stored, so uiShowPetId_ keeps its value.
    if (!shown && !pets_.empty()) shown = pets_.front();
    Pet* display = Pet::create();
    if (shown) display->setPetData(shown->getPetData());
    return display;
}

// The pet is only built here; it joins the owned pets through listPet.
Pet* PetManager::createPet(int petId) {
    PetData* record = PetData::analysisPetID(TOLM_MODE_NORMAL, petId);
    if (!record) return nullptr;
    record->updateDataByLevel(1);
    record->initNowData();
    record->createAll(petId);
    // A new pet knows the skills that its record starts with.
    record->applySkillLevels();
    Pet* pet = Pet::create();
    pet->setPetData(record);
    return pet;
}

bool PetManager::addPetToList(Pet* pet) {
    if (!pet) return false;
    // Read before listPet, which turns the switch on and would hide that this is the first pet.
    const bool first = !DataController::getPetSwitch();
    const bool listed = listPet(pet);
    if (first) announcePets();
    return listed;
}

bool PetManager::listPet(Pet* pet) {
    // Listed before the write, because updateAttrData finds the pet by id in the list. For an id
    // already owned the old pet stays and its row is written.
    if (!getPetByPetID(pet->getPetId())) pets_.push_back(pet);
    const bool listed = updateAttrData(pet->getPetId(), writeToTemp_, false);
    return (DataController::getPetSwitch() || DataController::setPetSwitch(true)) && listed;
}

void PetManager::announcePets() {
    TownsNPCManager* town = TownsNPCManager::getInstance();
    town->unlockShowQueue.push(UNLOCK_FEATURES::Pets);
    town->unlockShowView();
}

bool PetManager::keepNewPet(int petId) {
    if (getPetByPetID(petId)) return true;
    Pet* pet = createPet(petId);
    if (!pet) return false;
    // The pets already owned stay as they are: a reload would lose what they gained since the last commit.
    bool kept = listPet(pet);
    // A sole pet is the first one. setGotoWarPet toggles, so this sends it to war only because it
    // is still resting.
    if (getMyPetCount() == 1) kept = setGotoWarPet(pet, true) && kept;
    // Forced, since the writes above answer true without storing anything while writes wait for a
    // commit.
    return updateAttrData(petId, writeToTemp_, true) && kept;
}

void PetManager::showNewPet(int petId, bool first) {
    if (first) announcePets();
    screens().showPetObtained(petId, PetData::getPetPerform(chosenMode(), petId));
}

bool PetManager::addPetAndView(int petId, bool) {
    if (getPetByPetID(petId)) return true;
    // Taken before keepNewPet turns the switch on; afterwards the first pet could not be told from
    // later ones.
    const bool first = !DataController::getPetSwitch();
    const bool kept = keepNewPet(petId);
    if (kept) showNewPet(petId, first);
    return kept;
}

bool PetManager::isFollow() const { return follow_ && getGotoWarPet(); }

void PetManager::clearFollowData() {
    if (Pet* pet = getGotoWarPet()) pet->clearFollowData();
}

// Attributes

void PetManager::refreshAttrData(Pet* pet, bool) {
    if (!pet || !pet->getPetData()) return;
    const PetData& old = *pet->getPetData();
    // A fresh record is filled while the old one stays in place, since calculationPetData still
    // reads the owned pet's values from it.
    PetData* record = PetData::create();
    record->id = old.id;
    PetData::analysisPetID(TOLM_MODE_NORMAL, record, old.id);
    // What the pet has gained is carried over by hand; the skill objects themselves are shared
    // with the old record. A new field of this kind needs a line here, or a refresh drops it.
    record->skills = old.skills;
    record->skill_one_level = old.skill_one_level;
    record->skill_two_level = old.skill_two_level;
    record->skill_three_level = old.skill_three_level;
    record->skill_four_level = old.skill_four_level;
    record->skill_five_level = old.skill_five_level;
    record->pet_using_skin_id = old.pet_using_skin_id;
    record->pet_skin_ids = old.pet_skin_ids;
    record->pet_explore_number = old.pet_explore_number;
    calculationPetData(old.id, record, nullptr, true);
    // From here `old` may be released, so nothing below may read it.
    pet->setPetData(record);
    record->updatePetSkillResult();
}

// Builds the base from the definition, the owned pet's level and its running values, then puts it
// and the equipment into the target. For a pet that is not owned the target stays untouched.
void PetManager::calculationPetData(int petId, PetData* target, EquipmentData* trial, bool init) {
    const Pet* owned = getPetByPetID(petId);
    if (!target || !owned) return;
    PetData* base = PetData::analysisPetID(TOLM_MODE_NORMAL, petId);
    if (!base) return;
    base->updateDataByLevel(owned->getPetData()->now_level);
    base->addOnePetNowData(owned->getPetData());
    if (init) {
        target->initOnePetData(base);
    } else {
        target->addOnePetData(base);
    }

    GoodsList worn = EquipmentManager::getInstance()->getWearEquipmentVec(petId);
    if (trial) {
        // Only the local list changes, so the pet's real equipment stays. With slots 1 and 2 worn,
        // a trial for slot 2 counts slot 1 and the trial; with slot 1 alone worn, it is added.
        const auto replaced = std::ranges::find(worn, trial->equipSlot, &GoodsData::equipSlot);
        if (replaced != worn.end()) {
            *replaced = trial;
        } else {
            worn.push_back(trial);
        }
    }
    for (const GoodsData* piece : worn) target->addOneData(piece);

    // Comes after the equipment so that the cap uses the final hp. In a dungeon a refresh never
    // heals: 80 of 100 stays 80, and 120 drops to 100. Elsewhere the running values start anew.
    if (inDungeon()) {
        target->now_hp = std::min(target->now_hp, static_cast<float>(target->hp));
    } else {
        target->initNowData();
    }
}

void PetManager::test() {
    Pet* pet = createPet(101);
    if (!pet) return;
    // Set before the pet is added, so that the row written for it already holds this state.
    pet->getPetData()->now_act_status = PetState::kAtWar;
    notActedOn(saveCycle::keptOrTold([this, pet] { return addPetToList(pet); }), "told");
}

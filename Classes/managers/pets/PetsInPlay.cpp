/*
 * Connects the pet records with the running game: a change in pet attributes refreshes the current
 * hero's attribute data, and a skill is judged by its level, the pet sent out, the floor and the
 * skill beans left.
 */
#include "managers/pets/PetsInPlay.h"

#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "managers/pets/PetManager.h"
#include "managers/run/CurrentHero.h"
#include "map/model/FloorCodes.h"
#include "roles/hero/Hero.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"

void PetsInPlay::serve() {
    // The object is static because only its address is handed over, and it has to outlive this
    // call.
    static PetsInPlay answers;
    servePetsInPlayView(&answers);
}

void PetsInPlay::petAttributesChanged() {
    if (Hero* hero = currentHero()) hero->refreshAttrData();
}

bool PetsInPlay::judgeUse(const PetSkillData& skill) {
    const Pet* pet = PetManager::getInstance()->getGotoWarPet();
    if (skill.skill_level < 1 || !pet || pet->getPetStatus() != PET_STATUS::Free) return false;
    if (isBossFloor(GameController::getInstance()->getCurrentFloor())) return false;
    // A cost equal to the beans left still passes: 5 beans pay for a skill that costs 5.
    return skill.skill_attr.skillcost <= pet->getPetData()->now_skillbean;
}

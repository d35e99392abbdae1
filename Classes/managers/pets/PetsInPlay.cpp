#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"

namespace {

/// The passive skill that adds a share of the pet's attack as light attack.
constexpr int kHolyLightSkill = 1045;

}  // namespace

void PetData::updatePetSkillResult() {
    for (const auto& skill : skills) {
        if (skill->type != PetSkillData::kPassive || skill->skill_id != kHolyLightSkill || skill->skill_level < 1)
            continue;
        BaseData* bonus = BaseData::create();
        bonus->atk_light = skill->skill_attr.value1 * atk_min / 100;
        addOneData(bonus);
    }
    if (Hero* hero = GameLogic::getInstance()->getHero()) hero->refreshAttrData();
}

std::vector<std::string> PetData::getSkinIDVector() const { return GameController::split(pet_skin_ids, "_"); }

bool PetSkillData::judgeUse() const {
    const Pet* pet = PetManager::getInstance()->getGotoWarPet();
    if (skill_level < 1 || !pet || pet->getPetStatus() != PET_STATUS::Free) return false;
    if (GameLogic::isBossFloor(GameController::getInstance()->getCurrentFloor())) return false;
    return skill_attr.skillcost <= pet->getPetData()->now_skillbean;
}

#include <algorithm>
#include <array>

#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

/// The record keeps the levels of the skills in the order of the pet's list.
constexpr std::array<int PetState::*, 5> kLevelColumns{&PetState::skill_one_level, &PetState::skill_two_level,
                                                       &PetState::skill_three_level, &PetState::skill_four_level,
                                                       &PetState::skill_five_level};

}  // namespace

PetManager::SkillRaise PetManager::raiseSkill(Pet* pet, PetSkillData* skill, int cost, TOLM_MODE mode) {
    if (!pet || !skill) return SkillRaise::NoSkill;
    PetData& record = *pet->getPetData();
    const auto position = static_cast<std::size_t>(
        std::ranges::find(record.skills, skill, &engine::RefPtr<PetSkillData>::get) - record.skills.begin());
    if (position >= kLevelColumns.size()) return SkillRaise::NoSkill;
    GameController& game = *GameController::getInstance();
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return SkillRaise::Unreadable;
    if (game.getPetBook(mode) < cost) {
        together.abandon();
        return SkillRaise::TooFewBooks;
    }

    int& level = record.*kLevelColumns[position];
    const int levelBefore = level, skillLevelBefore = skill->skill_level;
    if (!game.addPetBook(mode, -cost)) together.abandon();
    skill->setLevel(++level);
    if (!savePetToSql(pet)) together.abandon();
    if (const sql::Commit kept = together.commit(); !kept) {
        // The save holds what it held before, and out of a run the books are read from it; in a run they are held
        // in memory.
        if (!game.isWriteToDb) notActedOn(game.addPetBook(mode, cost), "memory");
        level = levelBefore;
        skill->setLevel(skillLevelBefore);
        return sql::refusedAs<SkillRaise>(kept);
    }
    pet->refreshAttrData();
    return SkillRaise::Raised;
}

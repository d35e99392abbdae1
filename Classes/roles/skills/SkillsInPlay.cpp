/*
 * Answers questions about skills and runes by joining the skill manager's data with the hero's
 * level, mana and state. Lookups pass straight through to the manager. refreshMpCost leaves its
 * result in now_mpcost, and judging a skill compares mana with that stored figure, so a change of
 * level or runes counts only after another refresh.
 */
#include "roles/skills/SkillsInPlay.h"
#include "foundation/WholeRange.h"
#include "map/model/FloorCodes.h"

#include <algorithm>
#include <cmath>

#include "data/RunesData.h"
#include "data/SkillData.h"
#include "roles/RoleBase.h"
#include "roles/RoleViews.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"

namespace {

constexpr int kManaCostRuneCode = 1053;
// A stored value of -2500 is thus a change of -0.25.
constexpr float kRuneValueUnit = 10000;
constexpr int kHeroLevelsPerMana = 2;

/// The share by which a skill's runes change its cost. The last one that has a say decides.
float runeCostChange(int skillId) {
    float change = 0;
    for (const auto& rune : SkillManager::getInstance()->getTriggerRunesDataBySkillId(skillId)) {
        // The two lists are read in pairs, so the shorter one bounds the index.
        for (std::size_t index = 0; index < std::min(rune->value_type.size(), rune->value.size()); ++index) {
            if (rune->value_type[index] == kManaCostRuneCode)
                change = static_cast<float>(rune->value[index]) / kRuneValueUnit;
        }
    }
    // A change of a whole share or more, either way, is dropped rather than clamped: -10000 leaves
    // the cost unchanged instead of making it free.
    return std::abs(change) < 1 ? change : 0;
}

}  // namespace

void SkillsInPlay::serve() {
    static SkillsInPlay answers;
    serveSkillsView(&answers);
}

engine::Table SkillsInPlay::getSkillDict() { return SkillManager::getInstance()->getSkillDict(); }
engine::Table SkillsInPlay::getSkillUpDict() { return SkillManager::getInstance()->getSkillUpDict(); }
engine::Table SkillsInPlay::getSkillEffectDict() { return SkillManager::getInstance()->getSkillEffectDict(); }
engine::Table SkillsInPlay::getRunesDict() { return SkillManager::getInstance()->getRunesDict(); }

void SkillsInPlay::refreshMpCost(SkillData& skill) {
    if (skill.skill_attr.mpcost <= 0) return;
    // Whole division: levels 1 and 2 add nothing, level 3 adds 1. With mpcost 10 at level 5 the
    // base is 12; a rune change of -0.25 makes it 9, and a reduction of 4 leaves 5.
    const int base = whole::sum(skill.skill_attr.mpcost, (roleHero().nowLevel() - 1) / kHeroLevelsPerMana);
    const int cost = whole::of((1 + runeCostChange(skill.skill_id)) * static_cast<float>(base));
    RoleBase* hero = roleHero().hero();
    // A negative reduction counts as 0, so it cannot raise the cost.
    const int reduction = hero ? std::max(hero->calculationReduceMp(), 0) : 0;
    skill.skill_attr.now_mpcost = std::max(cost - reduction, 0);
}

bool SkillsInPlay::judgeUse(const SkillData& skill) {
    if (skill.skill_level <= 0 || !roleHero().hero() || !roleHero().freeToCast()) return false;
    if (isBossFloor(GameController::getInstance()->getCurrentFloor())) return false;
    return roleHero().getMp() >= skill.skill_attr.now_mpcost;
}

bool SkillsInPlay::judgeUse(const RunesData& rune, bool force) {
    if (rune.runes_level <= 0) return false;
    const SkillData* skill = SkillManager::getInstance()->getSkillData(rune.skill_id);
    // force waives only runes_judge_use; the rune and its skill must still both have a level above
    // 0.
    return skill && skill->skill_level > 0 && (rune.runes_judge_use || force);
}

SkillData* SkillsInPlay::getSkillData(int id) const { return SkillManager::getInstance()->getSkillData(id); }

RunesList SkillsInPlay::getTriggerRunesDataBySkillId(int skillId) const {
    return SkillManager::getInstance()->getTriggerRunesDataBySkillId(skillId);
}

RunesList SkillsInPlay::getOpenedRunesDataBySkillId(int skillId) const {
    return SkillManager::getInstance()->getOpenedRunesDataBySkillId(skillId);
}

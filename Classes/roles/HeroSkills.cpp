/*
 * Looks up learned skills and reads the runes in effect for them as flat lists of coded lines. A
 * skill's rule either merges all its runes or walks them one by one, then sums a code, takes its
 * last line, rolls its chance or grants the buff it names.
 */
#include "roles/HeroSkills.h"

#include <algorithm>
#include <cstdlib>

#include "data/RunesData.h"
#include "data/SkillData.h"
#include "data/SkillsView.h"
#include "engine/core/Random.h"
#include "roles/RoleViews.h"

SkillData* learnedSkill(int skillId) {
    SkillData* skill = skillsView().getSkillData(skillId);
    return skill && skill->skill_level > 0 ? skill : nullptr;
}

RuneEffects::RuneEffects(const RunesData* rune) {
    if (!rune) return;
    // Codes and values are paired by position; a surplus on either side is dropped.
    const std::size_t count = std::min(rune->value_type.size(), rune->value.size());
    for (std::size_t i = 0; i < count; ++i) effects_.push_back({rune->value_type[i], rune->value[i]});
}

std::vector<RuneEffects> RuneEffects::eachRuneOf(int skillId) {
    std::vector<RuneEffects> runes;
    for (const RunesData* rune : skillsView().getTriggerRunesDataBySkillId(skillId)) runes.emplace_back(rune);
    return runes;
}

RuneEffects RuneEffects::ofSkill(int skillId) {
    RuneEffects all(nullptr);
    for (const RuneEffects& rune : eachRuneOf(skillId))
        all.effects_.insert(all.effects_.end(), rune.begin(), rune.end());
    return all;
}

float RuneEffects::sum(RuneEffect::Code code) const {
    float total = 0;
    for (const RuneEffect& effect : effects_)
        if (effect.code == code) total += effect.fraction();
    return total;
}

RuneEffect RuneEffects::last(std::initializer_list<RuneEffect::Code> codes) const {
    RuneEffect found;
    for (const RuneEffect& effect : effects_)
        if (std::ranges::count(codes, effect.code) > 0) found = effect;
    return found;
}

// With a chance of 2500 and a bonus of 500, a roll of 3000 succeeds and 3001 fails.
bool RuneEffects::rollChance(int bonus) const {
    return has(RuneEffect::kChance) &&
           engine::random::between(1, RuneEffect::kOne) <= last(RuneEffect::kChance).value + bonus;
}

bool RuneEffects::grantBuff(std::initializer_list<RuneEffect::Code> valueCodes, BuffOverrides overrides) const {
    const int buffId = last(RuneEffect::kBuffId).value;
    if (buffId == 0) return false;
    // A value given by the caller wins. Otherwise a line of -1500 becomes 15.
    if (!overrides.value) overrides.value = std::abs(last(valueCodes).percent());
    roleBuffs().addBuff(0, BuffData::create(buffId, overrides));
    return true;
}

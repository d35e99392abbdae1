/*
 * Fills a pet skill from its definition in two passes, one for what is the same at every level and
 * one for the values that grow. A level change repeats only the second pass and takes its upper
 * limit from the first.
 */
#include "data/PetSkillData.h"

#include <algorithm>

#include "data/Definitions.h"
#include "data/PetsInPlayView.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"

using namespace engine;

namespace {

constexpr int PetSkillAttr::*kValues[] = {&PetSkillAttr::value1, &PetSkillAttr::value2, &PetSkillAttr::value3,
                                          &PetSkillAttr::value4, &PetSkillAttr::value5};

Table definitionOf(int skillId) { return definitions::petSkills()[skillId]; }

}  // namespace

PetSkillData* PetSkillData::create(int skillId) {
    auto* skill = make<PetSkillData>();
    skill->anaysis(skillId);
    return skill;
}

bool PetSkillData::anaysis(int skillId) {
    skill_id = skillId;
    anaysisOne();
    anaysisLevel();
    return true;
}

void PetSkillData::anaysisOne() {
    const Table entry = definitionOf(skill_id);
    if (!entry) return logError("petSkill.plist has no skill {}", skill_id);
    type = entry["type"].asInt();
    icon = entry["icon"].asString();
    name = localText(entry["name"].asString());
    description = localText(entry["description"].asString());
    maxlevel = entry["maxlevel"].asInt();
    skill_attr.skillcost = entry["skillcost"].asInt();
}

void PetSkillData::anaysisLevel() {
    const Table entry = definitionOf(skill_id);
    if (!entry) return;
    // Growth counts from level 1, so a skill not yet learnt shows that level's values. With base
    // 20 and growth 5, levels 0 and 1 both give 20, and level 3 gives 20 + 5 * 2 = 30.
    const int growthSteps = std::max(skill_level - 1, 0);
    for (int number = 1; const auto field : kValues) {
        const int base = entry[fmt::format("skillvalue_{}", number)].asInt();
        // The number moves on only in this second key, so both keys of a round carry the same one.
        const int growth = entry[fmt::format("skillgrowvalue_{}", number++)].asInt();
        // A result of zero is not stored; the field keeps what it had.
        if (const int result = base + growth * growthSteps; result != 0) skill_attr.*field = result;
    }
    skill_attr.buffid_1 = entry["buffid_1"].asInt();
    skill_attr.buffid_2 = entry["buffid_2"].asInt();
    skill_attr.buffid_3 = entry["buffid_3"].asInt();
    skill_attr.unlocklevel = entry["unlocklevel"].asInt();
    skill_attr.sound = entry["sound"].asInt();
}

void PetSkillData::setLevel(int newLevel) {
    // With a `maxlevel` of 10, asking for 12 stores 10.
    skill_level = std::min(newLevel, maxlevel);
    anaysisLevel();
}

bool PetSkillData::judgeUse() const { return petsInPlayView().judgeUse(*this); }

/*
 * Builds hero skills from two tables, one with what holds at every level and one with the values
 * of each level, and makes the SQL for their id and level. The mana cost in play is worked out by
 * the skills in play from a filled record, so it is refreshed last, after creation and after each
 * level change. `anaysis` and `anaysisLevel` alone do not refresh it.
 */
#include "data/SkillData.h"

#include <algorithm>
#include <cmath>

#include "data/ModeTable.h"
#include "data/SkillsView.h"
#include "foundation/Text.h"

using namespace engine;

namespace {

const ModeTable kSkills{"skill", {{"skill_id", "integer primary key"}, {"skill_level", "integer"}}};

}  // namespace

SkillData* SkillData::create(int id) {
    auto* skill = make<SkillData>();
    if (!skill->anaysis(id)) return nullptr;
    skill->refreshMpCost();
    return skill;
}

SkillDataList SkillData::createAll() {
    SkillDataList skills;
    for (const Table entry : skillsView().getSkillDict()) {
        if (SkillData* skill = create(entry.intKey())) skills.push_back(skill);
    }
    return skills;
}

bool SkillData::anaysis(int id) {
    skill_id = id;
    const Table entry = skillsView().getSkillDict()[id];
    if (!entry) return false;
    anaysisOne(entry);
    // Matches the level that a new record starts with; `skill_level` itself is not touched here.
    anaysisLevel(1);
    return true;
}

void SkillData::anaysisOne(const Table& entry) {
    type = static_cast<SKILL_TYPE>(entry["type"].intOr(static_cast<int>(type)));
    require = static_cast<SKILL_TYPE>(entry["require"].intOr(static_cast<int>(require)));
    requirepoint = entry["requirepoint"].intOr(requirepoint);
    minlv = entry["minlv"].intOr(minlv);
    maxlv = entry["maxlv"].intOr(maxlv);
    order = entry["order"].intOr(order);
    iconName_ = entry["icon"].stringOr(iconName_);
    if (entry.has("name")) skillName_ = localText(entry["name"].asString());
    if (entry.has("des1")) dis_ = localText(entry["des1"].asString());
}

void SkillData::anaysisLevel(int skillLevel) {
    const Table levels = skillsView().getSkillUpDict()[skill_id];
    // A skill without any level table keeps the attributes it has.
    if (!levels) return;
    const Table values = levels[skillLevel];
    // A level that is missing from the table clears all attributes, `now_mpcost` included, and the
    // reads below then fall back on those zeros. Where the level exists but lacks a column, the
    // value read before stays.
    if (!values) skill_attr = {};
    skill_attr.attribute1 = values["attribute1"].intOr(skill_attr.attribute1);
    skill_attr.attribute2 = values["attribute2"].intOr(skill_attr.attribute2);
    skill_attr.mpcost = values["mpcost"].intOr(skill_attr.mpcost);
}

void SkillData::setLevel(int newLevel) {
    skill_level = newLevel;
    anaysisLevel(newLevel);
    // A skill not learned keeps `skill_level` at 0 but shows level 1. If the table has no level 0,
    // the call above clears the attributes and this one fills them: with 30 as `attribute1` of
    // level 1, it goes to 0 and then to 30.
    if (newLevel == 0) anaysisLevel(1);
    // Comes after the last read, since reading a level can change `mpcost` or clear `now_mpcost`.
    refreshMpCost();
}

sql::Statements SkillData::makeInitSql(TOLM_MODE mode, bool runCopy) { return kSkills.createSql(mode, runCopy); }

sql::Statements SkillData::makeDropSql(TOLM_MODE mode, bool runCopy) { return kSkills.dropSql(mode, runCopy); }

sql::Statements SkillData::makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy) {
    return kSkills.clearSql(mode, runCopy);
}

sql::Statements SkillData::makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    return kSkills.transferSql(mode, fromRunCopy, toRunCopy);
}

sql::Rows SkillData::selectAll(TOLM_MODE mode, bool runCopy) { return kSkills.rows(mode, runCopy); }

sql::Statements SkillData::makeSaveSql(TOLM_MODE mode, bool runCopy) const {
    return kSkills.replaceRowSql(
        mode, runCopy,
        std::apply([](const auto&... field) { return std::vector<sql::Literal>{field...}; }, savedFields()));
}

void SkillData::refreshMpCost() { skillsView().refreshMpCost(*this); }
bool SkillData::judgeUse() const { return skillsView().judgeUse(*this); }

/*
 * Turns running effects into saved rows and back, and advances their time. Saving maps an effect
 * to the id of its source record, picks a table by mode and yields insert statements; reading runs
 * the other way, looking the source up again by type and id before the counters are copied in. One
 * field list serves both the column definitions and the inserts, so the two cannot drift apart.
 * The make… methods hand back SQL text, while reading and clearing touch the database themselves.
 * Visuals are not saved, so a restored effect starts with an empty effects list.
 */
#include "roles/Skill.h"

#include <algorithm>

#include "data/EquipmentSuitData.h"
#include "data/GoodsData.h"
#include "data/SkillData.h"
#include "foundation/Sql.h"
#include "foundation/SqlTable.h"
#include "map/model/MapManager.h"
#include "map/model/TriggerObjectData.h"
#include "roles/SkillEffect.h"

using namespace engine;

namespace {

constexpr char kNormalTable[] = "hero_skill";
constexpr char kDreamTable[] = "hero_skill_dl";
/// The endless mode saves into the normal table; its own only exists.
constexpr const char* kTables[] = {kNormalTable, kDreamTable, "hero_skill_el"};

/// Null for a mode that has none.
const char* tableOf(TOLM_MODE mode) {
    // Normal and endless share one table, so a save, read or drop for either mode acts on the same
    // rows.
    if (mode == TOLM_MODE_DREAM) return kDreamTable;
    return mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_ENDLESS ? kNormalTable : nullptr;
}

// The column names here must match the ones that create(row) reads. Float times are cut to whole
// numbers, so a waitingTime of 3.9 is stored as 3.
sql::Fields savedFields(const Skill& skill, int sourceId) {
    return {{"skill_type", skill.skillType},
            {"data_id", sourceId},
            {"duration", static_cast<int>(skill.duration)},
            {"trigger_interval", static_cast<int>(skill.triggerInterval)},
            {"atk_num", skill.atkNum},
            {"trigger_num", skill.triggerNum},
            {"psition_num", skill.psitionNum},
            {"waiting_time", static_cast<int>(skill.waitingTime)},
            {"remove", skill.remove},
            {"prepare_remove", skill.prepareRemove}};
}

sql::Columns skillColumns() {
    sql::Columns columns{{"id", "integer primary key autoincrement"}};
    // A throwaway effect supplies the field names; its values are ignored. A field added to
    // savedFields thereby becomes a column too, with the type integer.
    for (const sql::Field& field : savedFields(Skill(SKILL_EFFECT_TYPE::None), 0))
        columns.push_back({field.column, "integer"});
    return columns;
}

const sql::Table kSkillTables[] = {{kTables[0], skillColumns}, {kTables[1], skillColumns}, {kTables[2], skillColumns}};

// Counterpart of sourceId(): a type that can be saved needs a case in both, using the same id. An
// item bonus has none in either, so it is not restored.
Ref* findSource(SKILL_EFFECT_TYPE type, int id) {
    switch (type) {
        case SKILL_EFFECT_TYPE::HeroSkill: return SkillData::create(id);
        case SKILL_EFFECT_TYPE::Trap: return MapManager::getInstance()->getTriggerObjectDataWithID(id);
        case SKILL_EFFECT_TYPE::Suit: return EquipmentSuitData::create(id);
        default: return nullptr;
    }
}

}  // namespace

// The cast gives null when the record is of another kind, so the effect is still created but
// without its source.
Skill* Skill::create(SKILL_EFFECT_TYPE type, Ref* record) {
    auto* skill = make<Skill>(type);
    switch (type) {
        case SKILL_EFFECT_TYPE::HeroSkill: skill->skillData = dynamic_cast<SkillData*>(record); break;
        case SKILL_EFFECT_TYPE::Trap: skill->triggerObjectData = dynamic_cast<TriggerObjectData*>(record); break;
        case SKILL_EFFECT_TYPE::Suit: skill->suitData = dynamic_cast<EquipmentSuitData*>(record); break;
        case SKILL_EFFECT_TYPE::ItemBonus: skill->bonusData = dynamic_cast<GoodsData*>(record); break;
        default: break;
    }
    return skill;
}

Skill* Skill::create(const sql::Row& row) {
    const auto type = static_cast<SKILL_EFFECT_TYPE>(row.getInt("skill_type"));
    Ref* source = findSource(type, row.getInt("data_id"));
    // A missing source drops the whole row, since the counters mean nothing without the record
    // they belong to.
    if (!source) return nullptr;

    Skill* skill = create(type, source);
    skill->duration = row.getFloat("duration");
    skill->triggerInterval = row.getFloat("trigger_interval");
    skill->atkNum = row.getInt("atk_num");
    skill->triggerNum = row.getInt("trigger_num");
    skill->psitionNum = row.getInt("psition_num");
    skill->waitingTime = row.getFloat("waiting_time");
    skill->remove = row.getBool("remove");
    skill->prepareRemove = row.getBool("prepare_remove");
    return skill;
}

void Skill::setSuperPositionNum(int count) {
    psitionNum = count;
    for (const auto& effect : effects) {
        // Visuals on the role's slots show no number, so the count goes to the icons in the buff
        // row alone.
        if (effect->effectType == EFFECT_TYPE::BuffRow) effect->setSuperPositionNum(count);
    }
}

void Skill::triggerTime(float dt) {
    waitingTime += dt;
    // all_of is true for an empty list, so without this check an effect that has no visuals would
    // be removed on its first tick. With visuals, the flag is worked out afresh on every call and
    // overwrites any earlier value.
    if (!effects.empty()) remove = std::ranges::all_of(effects, [](const auto& effect) { return effect->isEnd; });
}

// The type is tested before the pointer because a suit effect may hold skillData as well; it must
// still be saved under its suit id.
int Skill::sourceId() const {
    if (skillType == SKILL_EFFECT_TYPE::HeroSkill && skillData) return skillData->skill_id;
    if (skillType == SKILL_EFFECT_TYPE::Trap && triggerObjectData) return triggerObjectData->id;
    if (skillType == SKILL_EFFECT_TYPE::Suit && suitData) return suitData->suitId;
    return 0;
}

std::vector<std::string> Skill::makeInitTable() {
    sql::Statements batch;
    for (const sql::Table& table : kSkillTables) batch.push_back(table.createSql());
    return batch;
}

std::vector<std::string> Skill::makeDropSql(TOLM_MODE mode) {
    if (!tableOf(mode)) return {};
    return {sql::dropTable(tableOf(mode))};
}

std::vector<std::string> Skill::makeDeleteAllSql(TOLM_MODE) {
    sql::Statements batch;
    for (const char* table : kTables) batch.push_back(sql::deleteFrom(table));
    return batch;
}

std::vector<std::string> Skill::makeSaveSqlVec(TOLM_MODE mode) const {
    // An id below 1 marks an effect that cannot be looked up again, so no row is written for it.
    // The statement is a plain insert under a new key: saving the same effect twice without
    // clearing leaves two rows.
    if (!tableOf(mode) || sourceId() < 1) return {};
    return {sql::insert(tableOf(mode), savedFields(*this, sourceId()))};
}

SkillList Skill::readAllSaveSkill(TOLM_MODE mode) {
    if (!tableOf(mode)) return {};
    SkillList skills;
    for (const sql::Row& row : sql::query(sql::select(tableOf(mode)))) {
        // Rows whose source is gone are skipped, so the list can be shorter than the table.
        if (Skill* skill = create(row)) skills.emplace_back(skill);
    }
    return skills;
}

bool Skill::clearAllSave(TOLM_MODE mode) { return sql::run(makeDeleteAllSql(mode)); }

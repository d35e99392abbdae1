#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "foundation/GameModes.h"
#include "roles/RoleTypes.h"

namespace sql {
class Row;
}
class EquipmentSuitData;
class GoodsData;
class Skill;
class SkillData;
class SkillEffect;
class TriggerObjectData;

using SkillList = std::vector<engine::RefPtr<Skill>>;

/// One running effect on a role: its source record, the counters that the rules advance, and its visuals.
class Skill : public engine::Ref {
public:
    /// The record is kept only when it is of the kind that `type` names.
    static Skill* create(SKILL_EFFECT_TYPE type, engine::Ref* record);
    /// Rebuilds an effect from its saved row; null when its source no longer exists.
    static Skill* create(const sql::Row& row);
    explicit Skill(SKILL_EFFECT_TYPE type) : skillType(type) {}

    /// Whether the effect counts as finished for every rule.
    bool judgeMove() const { return remove || prepareRemove || !isActive; }
    void setSuperPositionNum(int count);
    /// Lets time pass. An effect with visuals is over once all of them have ended.
    void triggerTime(float dt);
    void triggerOne() { ++triggerNum; }

    // The hero's lasting effects, kept for the resume of an interrupted run.
    static std::vector<std::string> makeInitTable();
    static std::vector<std::string> makeDropSql(TOLM_MODE mode);
    /// Empties the tables of every mode.
    static std::vector<std::string> makeDeleteAllSql(TOLM_MODE mode);
    std::vector<std::string> makeSaveSqlVec(TOLM_MODE mode) const;
    static SkillList readAllSaveSkill(TOLM_MODE mode);
    [[nodiscard]] static bool clearAllSave(TOLM_MODE mode);

    const SKILL_EFFECT_TYPE skillType;
    engine::RefPtr<SkillData> skillData;  ///< Also the skill that a suit effect casts again.
    engine::RefPtr<TriggerObjectData> triggerObjectData;
    engine::RefPtr<EquipmentSuitData> suitData;
    engine::RefPtr<GoodsData> bonusData;

    bool isOwn = true;  ///< False when an enemy gave it.
    bool isActive = true;
    float duration = 0;
    float triggerInterval = 0;
    int atkNum = 0;      ///< Damage a tick, or the value that stacks add up.
    int triggerNum = 0;  ///< Ticks or stacks counted.
    int psitionNum = 0;  ///< The stack count on the icon.
    float waitingTime = 0;
    bool remove = false;
    bool prepareRemove = false;
    std::vector<engine::Vec2> countedCells;  ///< Cells that a confusion has counted already.
    std::vector<engine::RefPtr<SkillEffect>> effects;

private:
    /// The id to save; 0 for an effect that is not saved.
    int sourceId() const;
};

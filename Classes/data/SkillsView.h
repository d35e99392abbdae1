#pragma once

#include "data/Definitions.h"
#include "data/RunesList.h"
#include "engine/core/Table.h"
#include "foundation/Served.h"

class RunesData;
class SkillData;

/// What the skill and rune records ask of the skills in play: the hero's level, his runes and his state decide what a
/// skill costs and whether it may be used. The roles below the skills ask it for a skill's record and runes. The skills
/// serve it while they live; until then a cost stays as it is, nothing may be used and no skill is known.
///
/// The records read the skill, level, effect and rune tables through it too, so that they read the tables that the
/// skills keep; until the skills serve, each read is the table's own.
class SkillsView {
public:
    virtual ~SkillsView() = default;

    virtual engine::Table getSkillDict() { return definitions::skills(); }
    virtual engine::Table getSkillUpDict() { return definitions::skillLevels(); }
    virtual engine::Table getSkillEffectDict() { return definitions::skillEffects(); }
    virtual engine::Table getRunesDict() { return definitions::runes(); }

    virtual void refreshMpCost(SkillData& /*skill*/) {}
    virtual bool judgeUse(const SkillData& /*skill*/) { return false; }
    virtual bool judgeUse(const RunesData& /*rune*/, bool /*force*/) { return false; }

    virtual SkillData* getSkillData(int /*id*/) const { return nullptr; }
    /// The runes of a skill that are switched on and take effect.
    virtual RunesList getTriggerRunesDataBySkillId(int /*skillId*/) const { return {}; }
    virtual RunesList getOpenedRunesDataBySkillId(int /*skillId*/) const { return {}; }
};

inline SkillsView& skillsView() { return Served<SkillsView>::get(); }
inline void serveSkillsView(SkillsView* view) { Served<SkillsView>::serve(view); }

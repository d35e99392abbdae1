#pragma once

#include "foundation/Served.h"

class RunesData;
class SkillData;

/// What the skill and rune records ask of the skills in play: the hero's level, his runes and his state decide what a
/// skill costs and whether it may be used. The skills serve it while they live; until then a cost stays as it is and
/// nothing may be used.
class SkillsView {
public:
    virtual ~SkillsView() = default;

    virtual void refreshMpCost(SkillData& /*skill*/) {}
    virtual bool judgeUse(const SkillData& /*skill*/) { return false; }
    virtual bool judgeUse(const RunesData& /*rune*/, bool /*force*/) { return false; }
};

inline SkillsView& skillsView() { return Served<SkillsView>::get(); }
inline void serveSkillsView(SkillsView* view) { Served<SkillsView>::serve(view); }

#pragma once

#include "data/SkillsView.h"

/// The skills' answers to the skill and rune records (SkillsInPlay.cpp). The skill manager serves them from its start.
class SkillsInPlay : public SkillsView {
public:
    static void serve();

    engine::Table getSkillDict() override;
    engine::Table getSkillUpDict() override;
    engine::Table getSkillEffectDict() override;
    engine::Table getRunesDict() override;
    void refreshMpCost(SkillData& skill) override;
    bool judgeUse(const SkillData& skill) override;
    bool judgeUse(const RunesData& rune, bool force) override;
    SkillData* getSkillData(int id) const override;
    RunesList getTriggerRunesDataBySkillId(int skillId) const override;
    RunesList getOpenedRunesDataBySkillId(int skillId) const override;
};

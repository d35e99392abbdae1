/*
 * Gives a skill two buff-row effects and a stack count of 3, and expects the number on the effect
 * that stacks while the other one's label stays hidden.
 */
#include "tests/roles/skills/RunningSkillTest.h"

using namespace engine;

namespace {

TEST_F(RunningSkill, OnlyEffectsThatStackShowACount) {
    Skill* skill = Skill::create(SKILL_EFFECT_TYPE::HeroSkill, nullptr);
    skill->effects = {shown(210, EFFECT_TYPE::BuffRow), shown(204, EFFECT_TYPE::BuffRow)};
    skill->setSuperPositionNum(3);
    EXPECT_EQ(driver.find("3"), skill->effects[0]->stackLabel);
    EXPECT_FALSE(skill->effects[1]->stackLabel->isVisible());
}

}  // namespace

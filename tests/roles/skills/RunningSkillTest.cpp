#include "data/EquipmentSuitData.h"
#include "data/SkillEffectData.h"
#include "engine/text/Label.h"
#include "roles/Skill.h"
#include "roles/SkillEffect.h"
#include "tests/roles/ArenaTest.h"

using namespace engine;

namespace {

class RunningSkill : public ArenaTest {
protected:
    SkillEffect* shown(int recordId, EFFECT_TYPE where) {
        SkillEffect* effect = SkillEffect::create(SkillEffectData::analysisOne(recordId), where);
        stage->addChild(effect);
        return effect;
    }
};

TEST_F(RunningSkill, OnlyEffectsThatStackShowACount) {
    Skill* skill = Skill::create(SKILL_EFFECT_TYPE::HeroSkill, nullptr);
    skill->effects = {shown(210, EFFECT_TYPE::BuffRow), shown(204, EFFECT_TYPE::BuffRow)};
    skill->setSuperPositionNum(3);
    EXPECT_EQ(driver.find("3"), skill->effects[0]->stackLabel);
    EXPECT_FALSE(skill->effects[1]->stackLabel->isVisible());
}

}  // namespace

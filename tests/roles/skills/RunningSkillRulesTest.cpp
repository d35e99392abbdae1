/*
 * Checks how running skills are stored, read back, cleared and finished. The first three tests
 * work through the database: makeSaveSqlVec builds the statements, sql::run executes them inside a
 * PreparingSave scope, and readAllSaveSkill makes new skills from the stored rows. The last test
 * uses no save and moves a skill and its visuals through time together.
 */
#include "foundation/DBUtil.h"
#include "roles/hero/HeroManager.h"
#include "tests/roles/skills/RunningSkillTest.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;

namespace {

TEST_F(RunningSkill, IsSavedInWholeSecondsAndOnlyWhenItsSourceCanBeFoundAgain) {
    // Stored under kEndless but read back below under kNormal, so those two modes share their
    // saved effects, while kDream sees none of them.
    Skill* poison = Skill::create(SKILL_EFFECT_TYPE::Suit, EquipmentSuitData::create(30001));
    // The fraction is cut off, not rounded: 2.7 comes back as 2, where rounding would give 3.
    poison->waitingTime = 2.7f;
    poison->atkNum = 12;
    poison->psitionNum = 3;
    poison->prepareRemove = true;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(poison->makeSaveSqlVec(kEndless)));
    }
    // With 77 as its suit the skill leaves no row: the run still succeeds, yet the list read back
    // holds a single entry, the one saved earlier with suit 30001.
    poison->suitData->suitId = 77;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(poison->makeSaveSqlVec(kNormal)));
    }
    EXPECT_TRUE(Skill::create(SKILL_EFFECT_TYPE::ItemBonus, nullptr)->makeSaveSqlVec(kNormal).empty());

    EXPECT_TRUE(Skill::readAllSaveSkill(kDream).empty());
    const SkillList saved = Skill::readAllSaveSkill(kNormal);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->suitData->suitId, 30001);
    EXPECT_EQ(saved[0]->waitingTime, 2);
    EXPECT_EQ(saved[0]->atkNum, 12);
    EXPECT_EQ(saved[0]->psitionNum, 3);
    EXPECT_TRUE(saved[0]->judgeMove());
}

TEST_F(RunningSkill, ClearingTheSavedEffectsLeavesTheRunesAlone) {
    {
        const DBUtil::PreparingSave preparing;
        skills().unlockRunes(kNormal, skills().getRunesData(3001));
        EXPECT_TRUE(
            sql::run(Skill::create(SKILL_EFFECT_TYPE::HeroSkill, skills().getSkillData(2001))->makeSaveSqlVec(kDream)));
        // Clearing through kNormal also removes the effect that was stored under kDream.
        EXPECT_TRUE(Skill::clearAllSave(kNormal));
    }
    EXPECT_TRUE(Skill::readAllSaveSkill(kDream).empty());
    skills().updateData(kNormal, false);
    EXPECT_EQ(skills().getRunesData(3001)->runes_level, 1);
}

TEST_F(RunningSkill, LettingTheSavedEffectsGoAnswersWhetherTheSaveLetThemGo) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(
            Skill::create(SKILL_EFFECT_TYPE::HeroSkill, skills().getSkillData(2001))->makeSaveSqlVec(kNormal)));
    }
    {
        const RefusedWrites refused;
        const DBUtil::PreparingSave preparing;
        // A refused write has to come back as false, because the effects are then still in the
        // save and the caller must not take them as gone.
        EXPECT_FALSE(HeroManager::getInstance()->cleanHeroSkill(kNormal));
    }
    EXPECT_EQ(Skill::readAllSaveSkill(kNormal).size(), 1u) << "the refused clearing kept them";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(HeroManager::getInstance()->cleanHeroSkill(kNormal));
    }
    EXPECT_TRUE(Skill::readAllSaveSkill(kNormal).empty());
}

TEST_F(RunningSkill, EndsWhenAllItsVisualsHave) {
    const RefPtr<Skill> skill = Skill::create(SKILL_EFFECT_TYPE::HeroSkill, nullptr);
    // Both clocks move by the same amount: the driver runs the visuals on the stage and
    // triggerTime runs the skill, which then notices visuals that have ended.
    const auto isOverAfter = [&](float seconds) {
        driver.wait(seconds);
        skill->triggerTime(seconds);
        return skill->remove;
    };
    // A skill without visuals does not count as finished; an empty list must not pass for one
    // whose effects have ended.
    EXPECT_FALSE(isOverAfter(1));

    skill->effects = {shown(109, EFFECT_TYPE::Center), shown(203, EFFECT_TYPE::Icon)};
    EXPECT_FALSE(isOverAfter(1));
    EXPECT_TRUE(skill->effects[0]->isEnd) << "a single flash ends by itself";
    // The icon does not end by itself. Once told to go it needs more than 0.2 and at most 0.4
    // seconds, and the skill stays until then.
    skill->effects[1]->prepareRemove();
    EXPECT_FALSE(isOverAfter(0.2f));
    EXPECT_TRUE(isOverAfter(0.2f));
}

}  // namespace

/*
 * Checks how RoleBase handles effects that run on a role, using a dummy that notes hits, healing,
 * traps and freezes instead of suffering them. Effects reach the role as skills added by the
 * helpers or as suits set directly in activeSuits. Triggers and passing time then work through
 * them, and the tests read the dummy's notes or the computed shares.
 */
#include "map/model/TriggerObjectData.h"
#include "tests/roles/HeroTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A role that only notes what is done to it.
struct Dummy : RoleBase {
    HurtResult beAttack(int physical, int magic, ATTACK_TYPE, ATTACK_TYPE_LITTLE, bool) override {
        // One number is noted for each hit, the larger of the two damages, so a hit of a single
        // kind shows up as its own amount.
        hits.push_back(std::max(physical, magic));
        return answer;
    }
    void triggerOneObjectHurt(TriggerObjectData*) override { ++trapHits; }
    void replyHp(int amount) override { healed += amount; }
    void frozen(float) override { ++freezes; }

    void pass(int seconds) {
        // Quarters of a second are exact in binary, so whole seconds add up without rounding: 2
        // seconds are 8 calls.
        for (int i = 0; i < seconds * 4; ++i) act(0.25f);
    }

    std::vector<int> hits;
    HurtResult answer = HurtResult::Hurt;
    int trapHits = 0, healed = 0, freezes = 0;
};

class Role : public HeroRecordTest {
protected:
    Skill* afflict(SuitKind kind, int value1, int value2 = 0, int atkNum = 0) {
        Skill* effect = Skill::create(SKILL_EFFECT_TYPE::Suit, suit(kind, value1, value2));
        // The attack that a damage effect takes its percentage from; it has to be set before the
        // role gets the effect.
        effect->atkNum = atkNum;
        role->addSkill(effect);
        return effect;
    }

    void trap(TrapEffect kind, float value1, float value2) {
        auto* record = make<TriggerObjectData>();
        record->effect_type = kind;
        record->value1 = value1;
        record->value2 = value2;
        role->addSkill(Skill::create(SKILL_EFFECT_TYPE::Trap, record));
    }

    int share(ATTR_TYPE type) { return role->calculationAttrAdd(type, 200, 55, 100, 30); }

    RefPtr<Dummy> role = make<Dummy>();
    RefPtr<Dummy> enemy = make<Dummy>();
};

}  // namespace

TEST_F(Role, TheLastLossOfADefenceDecidesWhileAttackSharesAddUp) {
    afflict(SuitKind::FireDefenceDown, 10, 5);
    afflict(SuitKind::StackingCorrosion, 0, 4);
    afflict(SuitKind::AttackDown, 7, 5);
    // Values of 10 and 4 end in a loss of 4, the later one, and not in their sum.
    EXPECT_EQ(share(ATTR_TYPE::FireDefence), -4);
    EXPECT_EQ(share(ATTR_TYPE::Defence), 0);
    EXPECT_EQ(share(ATTR_TYPE::Attack), -11);

    for (int i = 0; i < 3; ++i) afflict(SuitKind::StackingWeakness, 0, 3);
    role->activeSuits = {suit(SuitKind::WeaknessResist, 50), suit(SuitKind::AttackFromWounds, 10, 5)};
    // The 11 already lost stay, and the stacks and suits come on top: 35 in all.
    EXPECT_EQ(share(ATTR_TYPE::Attack), -11 - 4 + 50);
}

TEST_F(Role, CastingChargesOneAttackAndStacksUpToALimit) {
    role->activeSuits = {suit(SuitKind::AttackAfterCast, 50), suit(SuitKind::AttackPerCast, 10, 2)};
    for (int i = 0; i < 3; ++i) role->useSkillTrigger(nullptr);
    // Three casts stack only twice, for 2 * 10 percent of 200 = 40, and the charge adds 50 percent
    // of 30 = 15. Reading the share spends the charge, so the second read gives 40.
    EXPECT_EQ(share(ATTR_TYPE::Attack), 15 + 40);
    EXPECT_EQ(share(ATTR_TYPE::Attack), 40);
}

TEST_F(Role, HasteShortensSoManyAttacks) {
    afflict(SuitKind::Haste, 0, 3);
    // Each call counts as one attack, so the fourth finds the haste used up.
    for (const float interval : {1.0f, 1.0f, 1.0f, 1.5f}) EXPECT_FLOAT_EQ(role->calculationAtkSpeed(1.5f), interval);
}

TEST_F(Role, BleedingTicksFiveTimesAndStartsOverWhenRenewed) {
    role->activeSuits = {suit(SuitKind::Bleed, 100, 50)};
    role->attackTrigger(10, enemy, 0, true);
    enemy->act(0.01f);
    // The first tick comes at once: 50 percent of an attack of 10.
    EXPECT_THAT(enemy->hits, ElementsAre(5));
    role->attackTrigger(14, enemy, 0, true);
    enemy->pass(10);
    // The second attack of 14 starts five new ticks of 7, and the four left over from the first
    // are dropped.
    EXPECT_THAT(enemy->hits, ElementsAre(5, 7, 7, 7, 7, 7));
    EXPECT_TRUE(enemy->runningSkills.empty());
}

TEST_F(Role, StackedPoisonRoundsUpAndStackedBleedingDown) {
    afflict(SuitKind::StackingPoison, 0, 50, 15);
    afflict(SuitKind::StackingBleed, 0, 50, 10);
    afflict(SuitKind::StackingBleed, 0, 50, 5);
    role->pass(1);
    // Half of 15 is 7.5, which makes 8 as poison. The bleedings of 10 and 5 strike together, and
    // their 7.5 makes 7.
    EXPECT_THAT(role->hits, ElementsAre(8, 7));
    EXPECT_EQ(role->dotDamageTaken, 8);
    role->clearSuitStatus(SKILL_STATUS_TYPE::FromEnemy);
    // No time passes here, so whatever is gone afterwards went through the clearing and not
    // through a timer.
    role->act(0);
    EXPECT_EQ(role->runningSkills.size(), 2u);
    role->clearSuitStatus(SKILL_STATUS_TYPE::FightEnd);
    role->act(0);
    EXPECT_TRUE(role->runningSkills.empty());
}

TEST_F(Role, ABossCannotBeFrozenButCanBeSealed) {
    role->activeSuits = {suit(SuitKind::Freeze, 100), suit(SuitKind::SealMagic, 100, 2)};
    role->attackTrigger(10, enemy, 0, true);
    // The last argument of attackTrigger marks a boss. Both chances are 100, so no draw has to be
    // fixed.
    EXPECT_EQ(enemy->freezes, 0);
    EXPECT_TRUE(enemy->judgeSealMagic(false));
    role->attackTrigger(10, enemy, 0, false);
    EXPECT_EQ(enemy->freezes, 1);
    enemy->pass(2);
    EXPECT_TRUE(enemy->runningSkills.empty());
}

TEST_F(Role, AFatalReflectionLeavesOnlyTheFirstSuitItsTurn) {
    alwaysRoll(0);
    bless(BuffData::kHurtReturn, 25);
    role->activeSuits = {suit(SuitKind::HealWhenHit, 100, 10), suit(SuitKind::HealWhenHit, 100, 50)};
    enemy->answer = HurtResult::Killed;
    role->beAttackTrigger(10, enemy, 100, 0);
    EXPECT_THAT(enemy->hits, ElementsAre(3));
    // A quarter of 10 comes back as 3 and kills the enemy. The first suit still heals 10, while
    // the second would have raised the sum to 60.
    EXPECT_EQ(role->healed, 10);
}

TEST_F(Role, ACurseTurnsHealingIntoAFifthAsMuchHarm) {
    alwaysRoll(0);
    afflict(SuitKind::HealReversal, 1);
    EXPECT_TRUE(role->triggerReplyHp(0));
    EXPECT_FALSE(role->triggerReplyHp(7));
    // The lowest draw lets even a chance of 1 succeed. A fifth of 7 is 1.4 and rounds up to 2,
    // while healing by 0 does no harm at all.
    EXPECT_THAT(role->hits, ElementsAre(2));
}

TEST_F(Role, SkillStacksStopAtThree) {
    for (int i = 0; i < 4; ++i) role->addSkill(Skill::create(SKILL_EFFECT_TYPE::HeroSkill, learn(kSkillUnbalance, 10)));
    ASSERT_EQ(role->runningSkills.size(), 1u);
    // Four additions leave one running entry, not four, and its count stops at 3.
    EXPECT_EQ(role->runningSkills[0]->psitionNum, 3);
}

TEST_F(Role, TrapsLastByTimeByStepsOrByNewCells) {
    drawRoom(5);
    trap(TrapEffect::Standing, 0, 2);
    role->pass(4);
    // One hit for every 2 seconds of standing still; entering a new cell ends the trap.
    EXPECT_EQ(role->trapHits, 2);
    role->handleTriggerObject({2, 2}, true);
    EXPECT_TRUE(role->runningSkills.empty());

    trap(TrapEffect::PerStep, 0, 3);
    for (int i = 0; i < 5; ++i) role->handleTriggerObjectOneStep();
    // The count runs on from 2, so three of the five steps hurt and the last two are free.
    EXPECT_EQ(role->trapHits, 5);

    trap(TrapEffect::Confusion, 2, 0);
    // Staying on one cell uses up a single count of the two, however often it is reported.
    for (int i = 0; i < 3; ++i) role->useOneConfuse({1, 1});
    EXPECT_TRUE(role->judgeConfuse());
    role->useOneConfuse({1, 2});
    EXPECT_FALSE(role->judgeConfuse());
}

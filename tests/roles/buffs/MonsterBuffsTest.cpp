/*
 * Checks the buffs a monster carries: how they change its defences, damage and pace, how they tick
 * away its HP, and how the hero's own bonuses follow them. Buffs go on the monster through afflict
 * or addBuffForMonster and on the hero through give or addBuff; the tests then read the monster's
 * values or the totals in buffs(). Timed effects advance through driver.wait, so the lengths of
 * the waits decide how many ticks are counted. The totals outlive a single check, so a test with
 * several cases clears them in between.
 */
#include <functional>
#include <limits>

#include "roles/Skill.h"
#include "tests/roles/ArenaTest.h"

using namespace engine;
using enum BuffData::TolmBuffType;
using enum BuffData::TolmBuffTimeType;

namespace {

class MonsterBuffs : public ArenaTest {
protected:
    AsInARun inARun;

    // Equal lower and upper attack take the spread out of the hero's blows. maxHp is set before
    // restoreFightValues so that the fight starts from it: after strike(9950), 50 of the 10000 HP
    // are left.
    MonsterBuffs() {
        engage(1001);
        enemy->maxHp = 10000;
        enemy->restoreFightValues();
        attributes().atk_min = attributes().atk_max = 100;
    }

    // Each pass adds a separate wound, so two stacks raise the count of wounds by two instead of
    // deepening one.
    void openWound(int stacks, int damage = 7) {
        for (int i = 0; i < stacks; ++i) {
            Skill* wound = Skill::create(SKILL_EFFECT_TYPE::HeroSkill, skills().getSkillData(2011));
            wound->atkNum = damage;
            wound->triggerInterval = 1;
            hero->addSkillToEnemy(wound, enemy);
        }
    }
};

// Lowering is cut to a whole number per stack: 10% of 55 is 5, taken twice because the limit of 2
// ignores the third affliction. Fire defence loses 4 twice and then its whole base of 40, which
// leaves it at -8, so an element may fall below 0.
TEST_F(MonsterBuffs, DefencesAreLoweredForEachStackUpToTheLimit) {
    enemy->defence = 55;
    enemy->defFire = 40;
    for (int i = 0; i < 3; ++i) afflict({.code = kMonsterDefencesDown, .value = 10, .limit = 2, .id = 1});
    EXPECT_EQ(enemy->getAttr(ATTR_TYPE::Defence), 55 - 2 * 5);
    afflict({.code = kMonsterFireWeak, .value = 100});
    EXPECT_EQ(enemy->getDefFire(), 40 - 8 - 40);
    EXPECT_TRUE(buffs().monsterFireWeak);

    buffs().removeMonsterBuff(1);
    // Raising adds up the stacks first: 20% of 55 is 11, where cutting each stack would give 10.
    afflict({.code = kMonsterDefence, .value = 10, .stacks = 2, .id = 2});
    EXPECT_EQ(enemy->getAttr(ATTR_TYPE::Defence), 55 + 11);
    // 300% of 55 is far more than is left, and unlike an element the defence stops at 0.
    afflict({.code = kMonsterDefencesDown, .value = 300, .id = 3});
    EXPECT_EQ(enemy->getAttr(ATTR_TYPE::Defence), 0);
}

TEST_F(MonsterBuffs, DefencesAtTheEndsOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    // The rows keep references to these two readers, so both have to outlive the table.
    const std::function<int()> defence = [this] { return enemy->getAttr(ATTR_TYPE::Defence); };
    const std::function<int()> fireDefence = [this] { return enemy->getDefFire(); };
    const struct {
        const char* what;
        int defences;
        BuffRow buff;
        const std::function<int()>& value;
        int expected;
    } cases[] = {
        {"a middle defence raised", 55, {.code = kMonsterDefence, .value = 10, .stacks = 2}, defence, 55 + 11},
        {"the largest defence raised",
         kLargest,
         {.code = kMonsterDefence, .value = 100, .stacks = 2},
         defence,
         kLargest},
        {"the largest defence lowered by every stack",
         kLargest,
         {.code = kMonsterDefencesDown, .value = 100, .stacks = 3, .limit = 3},
         defence,
         0},
        {"the largest element lowered by every stack",
         kLargest,
         {.code = kMonsterDefencesDown, .value = 100, .stacks = 3, .limit = 3},
         fireDefence,
         0},
        {"the lowest element lowered", kLowest, {.code = kMonsterFireWeak, .value = -100}, fireDefence, kLowest},
        {"the largest defence lowered below nothing",
         kLargest,
         {.code = kMonsterDefencesDown, .value = -100, .stacks = 2, .limit = 2},
         defence,
         kLargest},
        {"the largest element lowered below nothing",
         kLargest,
         {.code = kMonsterDefencesDown, .value = -100, .stacks = 2, .limit = 2},
         fireDefence,
         kLargest},
    };
    for (const auto& [what, defences, buff, value, expected] : cases) {
        // Without clearing, the buff of one row would still count in the next.
        buffs().clearMonsterAllBuffData();
        enemy->defence = enemy->defFire = defences;
        afflict(buff);
        EXPECT_EQ(value(), expected) << what;
    }

    // Its damage and its pace, and the hero's burning and tearing wounds on it.
    buffs().clearMonsterAllBuffData();
    // Both stacks are summed before the division by 100, and that sum stops at the largest int, so
    // two stacks read the same as one.
    afflict({.code = kMonsterDamage, .value = kLargest, .stacks = 2});
    afflict({.code = kMonsterAttackSpeed, .value = kLargest, .stacks = 2});
    EXPECT_FLOAT_EQ(buffs().monsterDamageAddition, static_cast<float>(kLargest) / 100);
    EXPECT_FLOAT_EQ(buffs().monsterAttackSpeedAddition, static_cast<float>(kLargest) / 100);
    buffs().clearMonsterAllBuffData();
    skills().addTestSkills("2011:1");
    strike(0);
    openWound(1, kLargest);
    give({.code = kWoundTear, .value = 50, .stacks = 2});
    buffs().heroTriggerOneHurt();
    // The wait is shorter than the wound's interval of 1, so the death comes from the tear and not
    // from an ordinary tick.
    driver.wait(0.6f);
    EXPECT_FALSE(enemy->judgeAlive()) << "torn open";

    engage(1001).maxHp = kLargest;
    enemy->restoreFightValues();
    attributes().atk_min = attributes().atk_max = 100;
    strike(0);
    // Two stacks of the largest value stop at the largest int, which is exactly this monster's HP.
    // One tick therefore brings it to 0 and not below.
    afflict({.code = kMonsterBurning, .value = kLargest, .timer = kSeconds, .count = 3, .stacks = 2});
    driver.wait(1.1f);
    EXPECT_EQ(enemy->currentHp, 0) << "burnt at once";
}

TEST_F(MonsterBuffs, TheHerosBonusesFollowEveryChangeOfTheStacks) {
    give({.code = kCritPerPoison, .value = 5});
    give({.code = kDamageToBurning, .value = 50});
    for (int i = 0; i < 2; ++i) afflict({.code = kMonsterPoisoned, .limit = 5, .id = 100});
    // With a count of 0 the burning ends at the next update, so 0.1 seconds are enough to take the
    // 50% bonus away.
    afflict({.code = kMonsterBurning, .timer = kSeconds, .count = 0});
    EXPECT_EQ(buffs().critAddition, 10);
    EXPECT_FLOAT_EQ(buffs().damageAddition, 0.5f);

    buffs().updateMonsterDurationBuffData(0.1f);
    EXPECT_EQ(buffs().damageAddition, 0);
    // The killing blow removes the two poison stacks, and with them the 2 * 5 of critical chance
    // they gave.
    strike(99999);
    EXPECT_EQ(buffs().critAddition, 0);
    EXPECT_TRUE(buffs().monsterBuffs.empty());
}

// Two wounds and one bleeding buff make 3 bleedings. Once the rune is in use, the wounds count as
// fire, which leaves 1 bleeding and 2 fires.
TEST_F(MonsterBuffs, AnOpenWoundCountsAsWhatItsRuneMakesIt) {
    skills().addTestSkills("2011:1");
    give({.code = kDamagePerBleed, .value = 10});
    openWound(2);
    afflict({.code = kMonsterBleeding});
    EXPECT_EQ(buffs().getMonsterBleedingDotNumber(), 3);

    RunesData* searing = skills().getRunesDataOfSkillId(2011).front();
    skills().unlockRunes(kNormal, searing);
    skills().useRunes(kNormal, searing, 2011);
    EXPECT_EQ(buffs().getMonsterBleedingDotNumber(), 1);
    EXPECT_EQ(buffs().getMonsterFireDotNumber(), 2);

    skills().resetLearnRunes(kNormal);
    strike(99999);
    EXPECT_EQ(buffs().damageAddition, 0) << "nothing carries over to the next monster";
}

// Two stacks of 15 take 30 a tick, and three ticks make 90. The wait of 5 outlasts the count, so
// the list must be empty too.
TEST_F(MonsterBuffs, DamageOverTimeTicksEachSecondOfTheFight) {
    strike(0);
    afflict({.code = kMonsterBleeding, .value = 15, .timer = kSeconds, .count = 3, .stacks = 2});
    afflict({.code = kMonsterCorroded, .value = 50, .timer = kSeconds, .count = 3});  // The pet's, and there is none.
    driver.wait(5);
    EXPECT_EQ(damageDealt(), 3 * 30);
    EXPECT_TRUE(buffs().monsterBuffs.empty());
}

// One tick of 60 against the last 50 HP leaves -10. A lower figure would mean that another buff
// still ticked on the dead monster.
TEST_F(MonsterBuffs, ATickMayKillWhileOtherBuffsWaitToTick) {
    strike(9950);
    for (const int code : {kMonsterBleeding, kMonsterBurning, kMonsterPoisoned}) {
        afflict({.code = code, .value = 60, .timer = kSeconds, .count = 3});
    }
    driver.wait(2);
    EXPECT_FALSE(enemy->judgeAlive());
    EXPECT_EQ(enemy->currentHp, -10);
}

// The tear adds one burning tick of 20 and one wound tick of 7. After 0.6 seconds no regular tick
// has come yet, so nothing else is in the sum.
TEST_F(MonsterBuffs, AWoundTearTicksEverythingOnceMore) {
    skills().addTestSkills("2011:1");
    strike(0);
    openWound(1);
    afflict({.code = kMonsterBurning, .value = 20, .timer = kSeconds, .count = 3});
    give({.code = kWoundTear, .value = 50, .stacks = 2});
    buffs().heroTriggerOneHurt();
    driver.wait(0.6f);
    EXPECT_EQ(damageDealt(), 20 + 7);
}

TEST_F(MonsterBuffs, TheMusicianAfflictsTheMonsterByTheClock) {
    buffs().addBuff(5910072);
    strike(0);
    // The two waits bracket the first effect: nothing after 0.9 seconds, and a tenth less damage
    // by 1.2.
    driver.wait(0.9f);
    EXPECT_EQ(buffs().monsterDamageAddition, 0);
    driver.wait(0.3f);
    EXPECT_FLOAT_EQ(buffs().monsterDamageAddition, -0.1f);
}

TEST_F(MonsterBuffs, AnEffectShowsOnceAndForAsLongAsItsBuffIsTimed) {
    const auto shown = [&](const char* slot) {
        // The holder may be missing from a slot, which counts as no effects shown.
        const Node* holder = enemy->getNodeForSlot(slot)->getChildByName("showBuff");
        return holder ? holder->getChildren().size() : 0;
    };
    buffs().addBuffForMonster(5201001);
    buffs().addBuffForMonster(5201001);
    const BuffPtr momentary = BuffData::createForMonster(5201007);
    // The timer type is changed before the buff is added, so its effect plays once and is gone
    // after 2 seconds, while the timed one stays until the buffs are cleared.
    momentary->timerType = kBattles;
    buffs().addBuffForMonster(0, momentary);
    EXPECT_EQ(shown(kMountBottom), 1u);
    EXPECT_EQ(shown(kMountCenter), 1u);

    driver.wait(2);
    EXPECT_EQ(shown(kMountBottom), 1u);
    EXPECT_EQ(shown(kMountCenter), 0u);
    buffs().clearMonsterAllBuffData();
    EXPECT_EQ(shown(kMountBottom), 0u);
}

}  // namespace

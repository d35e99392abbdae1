/*
 * Checks the rules of an ordinary monster's fight: its pace, how a hit is worked out, how it takes
 * damage, what its death pays and when it leaves the stage. The fixture gives it round numbers,
 * 1000 hit points and an attack of exactly 21, so that expected values can be worked out by hand.
 * Hits on the hero are read from hero->hits, through nextHit when one attack is enough, or after
 * running the driver when time matters. Blows on the monster go through strike, whose result tells
 * hurt, killed and already dead apart. Several tests push values to the ends of int, where results
 * must stop instead of wrapping.
 */
#include <functional>
#include <limits>

#include "managers/events/TolmEventManager.h"
#include "tests/roles/ArenaTest.h"

using namespace engine;
using enum BuffData::TolmBuffType;

namespace {

class MonsterFight : public ArenaTest {
protected:
    AsInARun inARun;

    /// Level 1, so that 31 defence halves its hits; it attacks every 1.2 seconds and strikes 0.54 seconds into each.
    MonsterFight() {
        // A kill counts toward the tasks, which only the town writes at once.
        game().currentScene = GameScene::Dungeon;
        meetAFreshOne();
        attributes().defence = 0;
    }

    // Puts a new monster in place, free of the debuffs of the one before. The hero's attributes
    // and buffs are not touched here, so a test that loops over cases resets those itself.
    void meetAFreshOne() {
        buffs().clearMonsterAllBuffData();
        engage(1001);
        enemy->maxHp = 1000;
        enemy->atkMin = enemy->atkMax = 21;
        // Comes last, because a fight uses current values, which are filled from the ones set
        // above.
        enemy->restoreFightValues();
    }

    // Fires one attack without running the clock and returns its hit. The attack must land within
    // the call, as back() on an empty list is undefined.
    Hit nextHit() {
        enemy->trigerOneAttack();
        return hero->hits.back();
    }
};

TEST_F(MonsterFight, AttacksOnlyOnceHitAndAtThePaceOfItsAnimation) {
    driver.wait(3);
    EXPECT_TRUE(hero->hits.empty());
    strike(1);
    driver.wait(5);
    // Strikes fall at 0.54, 1.74, 2.94 and 4.14 seconds; the next, at 5.34, is outside the five.
    EXPECT_EQ(hero->hits.size(), 4u);

    // A hundred percent more speed halves the 1.2 seconds to 0.6, which gives ten hits in six
    // seconds.
    afflict({.code = kMonsterAttackSpeed, .value = 100});
    // Lets an attack begun at the old pace run out before counting starts. Where the window falls
    // within an attack can still shift the count by one.
    driver.wait(1.2f);
    hero->hits.clear();
    driver.wait(6);
    EXPECT_NEAR(hero->hits.size(), 10, 1);
}

TEST_F(MonsterFight, ASecondFreezeReplacesTheEndOfTheFirst) {
    strike(1);
    enemy->frozen(1);
    enemy->frozen(3);
    // Freed after 3 seconds it strikes at 3.54, between the two checks. Had the first freeze kept
    // its end, a hit would come at 1.54; had the two added up, none before 4.54.
    driver.wait(3.3f);
    EXPECT_TRUE(hero->hits.empty());
    driver.wait(0.4f);
    EXPECT_EQ(hero->hits.size(), 1u);
}

TEST_F(MonsterFight, DefenceSoftensThePhysicalPartAndIsSubtractedFromEachElement) {
    EXPECT_EQ(nextHit(), Hit{21});
    attributes().defence = 31;
    attributes().def_fire = 50;
    enemy->atkFire = 30;
    // Half of 21 is rounded up to 11, and 30 fire against a defence of 50 gives 0.
    EXPECT_EQ(nextHit(), (Hit{11, 0}));
    enemy->atkDark = 9;
    // The surplus fire defence does not spill over: 9 dark arrives whole, where 39 less 50 would
    // have left nothing.
    EXPECT_EQ(nextHit(), (Hit{11, 9}));
}

TEST_F(MonsterFight, DebuffsTakeItsDamageDownToNothingButNoFurther) {
    enemy->atkDark = 9;
    afflict({.code = kMonsterDamage, .value = -50});
    // Debuffs drop the fraction, 10.5 to 10 and 4.5 to 4, unlike the halving by defence above.
    EXPECT_EQ(nextHit(), (Hit{10, 4}));
    enemy->currentAtkMax = 40;
    // Together the debuffs take 130 percent, which would make the hit negative. Whatever is rolled
    // between 21 and 40, the result is 0.
    afflict({.code = kMonsterDamage, .value = -80});
    EXPECT_EQ(nextHit(), (Hit{0, 0}));
}

TEST_F(MonsterFight, ThreeDodgesWeakenItAndAFourthDoesNot) {
    SkillData* feint = skills().createSkill(2012);
    for (const float rate : {0.9f, 0.8f, 0.7f, 0.7f}) {
        enemy->reduceAtk(feint);
        EXPECT_FLOAT_EQ(enemy->attackReduceRate, rate);
    }
    // 21 times 0.7 is 14.7, rounded to 15.
    EXPECT_EQ(nextHit(), Hit{15});
}

TEST_F(MonsterFight, AHitFromTheEndsOfTheRangeStopsThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    const auto attack = [this](int value) { enemy->currentAtkMin = enemy->currentAtkMax = value; };
    const auto doubled = [this] { afflict({.code = kMonsterDamage, .value = 100}); };
    const auto elements = [this](int value) {
        for (const MAGIC_ATTR_TYPE element : kElements) enemy->elementAttack(element) = value;
    };
    // Each case starts from an attack of 21 without defence. Elements are added up after their
    // defences, so 30 less 10 plus 9 makes 29. A doubled value is held at the end of the range it
    // would pass.
    const struct {
        const char* what;
        std::function<void()> set;
        Hit hit;
    } cases[] = {
        {"a middle attack doubled", doubled, Hit{42}},
        {"the largest attack", [&] { attack(kLargest); }, Hit{kLargest}},
        {"the largest attack doubled", [&] { attack(kLargest), doubled(); }, Hit{kLargest}},
        {"the lowest attack doubled", [&] { attack(kLowest), doubled(); }, Hit{kLowest}},
        // Level 10 makes 220 defence halve a blow; at either end of the levels that defence is as nothing.
        {"a middle level", [&] { enemy->level = 10, attributes().defence = 220; }, Hit{11}},
        {"the largest level", [&] { enemy->level = kLargest, attributes().defence = 220; }, Hit{21}},
        {"the lowest level", [&] { enemy->level = kLowest, attributes().defence = 220; }, Hit{21}},
        {"middle elements", [&] { enemy->atkFire = 30, enemy->atkDark = 9, attributes().def_fire = 10; }, {21, 29}},
        {"the largest elements", [&] { elements(kLargest); }, {21, kLargest}},
        {"the largest elements doubled", [&] { elements(kLargest), doubled(); }, {42, kLargest}},
        {"the lowest elements against a defence", [&] { elements(kLowest), attributes().def_fire = 1; }, {21, 0}},
    };
    for (const auto& [what, set, hit] : cases) {
        meetAFreshOne();
        // Fresh monsters still meet the same hero, so defences set by one case have to be cleared
        // for the next.
        for (int Attributes::*field : {&Attributes::defence, &Attributes::def_fire}) attributes().*field = 0;
        set();
        EXPECT_EQ(nextHit(), hit) << what;
    }

    // Every dodge weakens it by the skill's value; three of the largest stop at the end of the range.
    SkillData* feint = skills().createSkill(2012);
    feint->skill_attr.attribute1 = kLargest;
    for (int dodge = 0; dodge < 3; ++dodge) enemy->reduceAtk(feint);
    // The weakening itself is what stops at kLargest. Taken as a percentage it leaves 1 -
    // 21474836.47, a rate far below zero; -100.0 keeps the division out of integers.
    EXPECT_FLOAT_EQ(enemy->attackReduceRate, static_cast<float>(1 + kLargest / -100.0));
}

TEST_F(MonsterFight, AFightThatIsGivenUpLeavesItWholeAndAtHome) {
    hero->changeDirection(Direction::Up);
    enemy->setAttackHero(hero);
    strike(400);
    afflict({.code = kMonsterDamage, .value = -50});
    driver.wait(0.3f);
    EXPECT_NEAR(enemy->getPositionY(), 533, 0.01);

    enemy->cancelAttack();
    driver.wait(3);
    EXPECT_NEAR(enemy->getPosition().distance({300, 500}), 0, 0.01);
    EXPECT_EQ(enemy->state, MonsterState::Waiting);
    EXPECT_EQ(damageDealt(), 0);
    EXPECT_TRUE(hero->hits.empty());
    // The full 21, not 10: the debuff has gone along with the 400 damage.
    EXPECT_EQ(nextHit(), Hit{21});
}

TEST_F(MonsterFight, DamageOverTimeIsRaisedThenMadeCriticalThenStolenFrom) {
    // Almost no health leaves room for both heals to count in full.
    heroHp() = 1;
    give({.code = kDotDamage, .value = 50});
    give({.code = kDotCanCrit});
    give({.code = kCrit, .value = 100});
    give({.code = kDotStealHp, .value = 10});
    give({.code = kHealOnCrit, .value = 20});
    strike(100, ATTACK_TYPE::OverTime);
    // 100 raised by 50 percent is 150, and the critical hit makes that 225.
    EXPECT_EQ(damageDealt(), 225);
    // Both heals are taken from the final 225: a tenth is 22 with the fraction dropped, a fifth is
    // 45.
    EXPECT_EQ(heroHp(), 1 + 22 + 45);
    // A negative blow must not give hit points back.
    strike(-5);
    EXPECT_EQ(damageDealt(), 225);
}

TEST_F(MonsterFight, CriticalHitsGrantTheBuffsOfSuits) {
    EquipmentSuitData* fury = suit(SuitKind::BuffOnCrit, 7, 2);
    fury->buffid = 5000006;  // Critical chance.
    hero->activeSuits = {fury};
    strike(1);
    EXPECT_EQ(buffs().critAddition, 0);
    for (int i = 0; i < 3; ++i) strike(1, ATTACK_TYPE::Normal, true);
    // Three critical hits, but the suit was made with a limit of 2, so its 7 counts twice.
    EXPECT_EQ(buffs().critAddition, 2 * 7);
}

TEST_F(MonsterFight, FollowUpHitsLandWithTheirEffectsAndStartNoMore) {
    attributes().atk_min = attributes().atk_max = 100;
    enemy->defence = 0;
    give({.code = kFireSword, .value = 100, .value2 = 80});
    give({.code = kPoisonBurst, .value = 10});
    afflict({.code = kMonsterPoisoned, .stacks = 3});
    strike(1, ATTACK_TYPE::Normal, true);
    // Only the blow itself has landed yet; the follow-ups need time to run.
    EXPECT_EQ(damageDealt(), 1);
    driver.wait(2);
    // 80 percent of an attack of 100, and 10 for each of three poison stacks. A follow-up that set
    // off another would push the sum past 111.
    EXPECT_EQ(damageDealt(), 1 + 80 + 30);
}

TEST_F(MonsterFight, DiesOnceAtZeroAndIsGoneAfterTwentySeconds) {
    const int gold = game().getGold(kNormal);
    give({.code = kLuck, .value = 1, .timer = BuffData::kBattles, .count = 1});
    EXPECT_EQ(strike(999), HurtResult::Hurt);
    EXPECT_EQ(strike(1), HurtResult::Killed);
    // A blow on the dead pays nothing: experience and gold below are those of one kill.
    EXPECT_EQ(strike(1), HurtResult::AlreadyDead);
    EXPECT_EQ(hero->getExp(), enemy->exp);
    EXPECT_EQ(game().getGold(kNormal), gold + enemy->coin);
    // The luck was given for one battle, and the kill has used it up.
    EXPECT_EQ(buffs().luckAddition, 0);

    // 19 seconds are just short of the twenty and the next two pass them. The empty hit list shows
    // that it no longer attacks once dead.
    driver.wait(19);
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_TRUE(enemy->getParent());
    driver.wait(2);
    EXPECT_FALSE(enemy->getParent());
}

TEST_F(MonsterFight, ABuffTurnsTheWholeRewardIntoGold) {
    const int gold = game().getGold(kNormal);
    give({.code = kExpToCoin});
    strike(1000);
    EXPECT_EQ(hero->getExp(), 0);
    EXPECT_EQ(game().getGold(kNormal), gold + enemy->exp + enemy->coin);
}

TEST_F(MonsterFight, ItsHitPointsAndItsRewardStopAtTheEndsOfTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    // The blow on kLowest would wrap round to a huge positive number; it stays at kLowest and
    // counts as a kill.
    const struct {
        int hp, blow, left;
        HurtResult result;
    } blows[] = {{1000, 400, 600, HurtResult::Hurt},
                 {kLowest, 1, kLowest, HurtResult::Killed},
                 {kLargest, kLargest, 0, HurtResult::Killed}};
    for (const auto [hp, blow, left, result] : blows) {
        meetAFreshOne();
        enemy->maxHp = hp;
        enemy->restoreFightValues();
        EXPECT_EQ(strike(blow), result) << hp;
        EXPECT_EQ(enemy->currentHp, left) << hp;
    }

    // The bonuses of experience and gold that the hero wears come on top of what he receives.
    constexpr int kNoConversion = 0;
    // With a conversion both rewards and both bonuses go to one side: 30 + 20 + 5 + 5 is 60. At
    // the lowest end experience stops at kLowest, while gold stops at 0.
    const struct {
        const char* what;
        int conversion, exp, coin, extra;
        int experience, gold;
    } rewards[] = {
        {"a middle reward", kNoConversion, 30, 20, 5, 30 + 5, 20 + 5},
        {"a middle reward as gold", kExpToCoin, 30, 20, 5, 0, 30 + 20 + 5 + 5},
        {"a middle reward as experience", kCoinToExp, 30, 20, 5, 30 + 20 + 5 + 5, 0},
        {"the largest reward", kNoConversion, kLargest, kLargest, 5, kLargest, kLargest},
        {"the largest reward as gold", kExpToCoin, kLargest, kLargest, 5, 0, kLargest},
        {"the largest reward as experience", kCoinToExp, kLargest, kLargest, 5, kLargest, 0},
        {"the lowest reward", kNoConversion, kLowest, kLowest, -5, kLowest, 0},
    };
    EquipmentData* charm = wear(nullptr);
    for (const auto& [what, conversion, exp, coin, extra, experience, gold] : rewards) {
        meetAFreshOne();
        const BuffPtr converting = conversion != kNoConversion ? give({.code = conversion}) : nullptr;
        // Emptying the purse and the experience makes the values read after the kill those of this
        // case alone.
        EXPECT_TRUE(game().addGold(kNormal, -game().getGold(kNormal)));
        record().nowExp = 0;
        charm->exp_extra = charm->coin_extra = extra;
        // The charm's new bonuses reach the hero's attributes through this call.
        hero->refreshAttrData();
        enemy->exp = exp, enemy->coin = coin;
        ASSERT_EQ(strike(enemy->currentHp), HurtResult::Killed) << what;
        EXPECT_EQ(hero->getExp(), experience) << what;
        EXPECT_EQ(game().getGold(kNormal), gold) << what;
        // Left in place, the conversion would also apply to the next case.
        if (converting) buffs().removeBuff(converting->id);
    }

    // Its chest is drawn with the luck that he wears and the luck of his buffs.
    charm->luck = 20;
    hero->refreshAttrData();
    // 20 more on top of kLargest would overflow, so the kill has to draw its chest without
    // wrapping the sum.
    give({.code = kLuck, .value = kLargest});
    meetAFreshOne();
    EXPECT_EQ(strike(enemy->currentHp), HurtResult::Killed);
}

TEST_F(MonsterFight, MakesWayAtOnceForWhatItsEventLeavesBehind) {
    drawRoom(3);
    at(enemy->coordinate).transmitNPCObject = 6001;
    TolmEventManager::getInstance()->pendingTransmit = true;
    strike(1000);
    EXPECT_EQ(TolmEventManager::getInstance()->transmitDelay, 0.5f);

    // Just past the delay of 0.5 seconds, and long before the twenty seconds an ordinary body
    // stays.
    driver.wait(0.6f);
    EXPECT_FALSE(enemy->skeleton);
    // With the skeleton gone, these calls must still be harmless.
    enemy->setVisible(false);
    enemy->frozen(1);
    EXPECT_FALSE(enemy->getNodeForSlot(kMountCenter));
}

TEST_F(MonsterFight, AHiddenEliteShowsItsEffectOnlyOnceWoken) {
    // The count of the ordinary monster serves as the measure for the elite, which must match it
    // while hidden and again after its death.
    const std::size_t plain = enemy->getChildren().size();
    engage(1009, 1);
    EXPECT_EQ(enemy->state, MonsterState::Hidden);
    EXPECT_EQ(enemy->getChildren().size(), plain);
    enemy->actTrigger();
    driver.wait(0.6f);
    EXPECT_EQ(enemy->skeleton->getCurrentAnimation(MonsterBase::idleTrack), "idle1");
    EXPECT_EQ(enemy->getChildren().size(), plain + 2);

    strike(99999);
    driver.wait(1);
    EXPECT_EQ(enemy->getChildren().size(), plain);
}

}  // namespace

/*
 * Checks which buffs the TolmBuffManager holds, for how long, and what ends them. A grant puts a
 * buff into heroBuffs, and one timed in seconds into heroDurationBuffs as well, after which the
 * totals are worked out again. Steps, battles, heals and passing time count the timers down, and a
 * buff that runs out takes its effect with it. The id decides whether a grant joins or replaces a
 * buff already held. Later tests cover saving, the sources that refresh their own buffs, shields,
 * chances and the pet's skills.
 */
#include "foundation/DBUtil.h"
#include "managers/tavern/RaceData.h"
#include "tests/roles/ArenaTest.h"

using enum BuffData::TolmBuffType;
using enum BuffData::TolmBuffTimeType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BuffStore : public ArenaTest {
protected:
    // Keeps the order of the store, so the tests that use it check the order of the buffs too.
    static std::vector<int> heldIds() {
        std::vector<int> ids;
        for (const BuffPtr& held : buffs().heroBuffs) ids.push_back(held->id);
        return ids;
    }

    /// In eighths of a second, which add up exactly.
    static void passSeconds(float seconds) {
        for (int i = 0; i < seconds * 8; ++i) buffs().updateHeroDurationBuffData(0.125f);
    }
};

TEST_F(BuffStore, AStackingBuffKeepsItsValuesAndRenewsItsTimer) {
    for (int grant = 1; grant <= 4; ++grant) {
        give({.code = kCrit, .value = 5 * grant, .timer = kSteps, .count = 10 * grant, .limit = 3, .id = 7});
    }
    ASSERT_THAT(heldIds(), ElementsAre(7));
    // The fourth grant finds the stack full at 3 but still renews the timer to its own 40. The
    // value stays the 5 of the first grant, so the later 10, 15 and 20 never count.
    EXPECT_EQ(buffs().heroBuffs[0]->timerValue, 40);
    EXPECT_EQ(buffs().critAddition, 3 * 5);
}

TEST_F(BuffStore, ABuffThatDoesNotStackIsReplaced) {
    give({.code = kCrit, .value = 5, .timer = kSeconds, .count = 3, .id = 7});
    const BuffPtr second = give({.code = kCrit, .value = 9, .timer = kSeconds, .count = 3, .id = 7});
    EXPECT_THAT(buffs().heroBuffs, ElementsAre(second));
    // Both lists must let go of the first buff, or it would go on ticking in seconds after its
    // replacement.
    EXPECT_THAT(buffs().heroDurationBuffs, ElementsAre(second));
    EXPECT_EQ(buffs().critAddition, 9);
}

TEST_F(BuffStore, ABuffCountedInAttacksGetsOneToSpare) {
    // A count of 3 is stored as 4. Zero stays zero, and the buff 5080069 is exempt and keeps its
    // plain 3.
    EXPECT_EQ(give({.code = kCrit, .timer = kAttacks, .count = 3})->timerValue, 4);
    EXPECT_EQ(give({.code = kCrit, .timer = kAttacks, .count = 0})->timerValue, 0);
    EXPECT_EQ(give({.code = kCrit, .timer = kAttacks, .count = 3, .id = 5080069})->timerValue, 3);
}

TEST_F(BuffStore, AZeroMatchesNothingInARemoval) {
    // Ends up in the store with id 0, which makes it a candidate for a removal that passes 0 as
    // the id.
    buffs().addBuff(123456789);
    give({.code = kNoTarget, .id = 1});
    give({.code = kCrit, .id = 2});
    give({.code = kAllDefencesPercent, .id = 3});
    buffs().removeBuff(2, kNoTarget);
    buffs().removeBuff(0, kAllDefencesPercent);
    // The first call removes by id and the second by code. The buff with id 0 and the one without
    // a target survive, because the zero in the other argument is not compared.
    EXPECT_THAT(heldIds(), ElementsAre(0, 1));
}

TEST_F(BuffStore, EachTimerCountsOnlyItsOwnBuffs) {
    for (const auto timer : {kSteps, kBattles, kHeals, kSkillHits}) {
        give({.code = kLuck, .value = 1, .timer = timer, .count = 2, .id = timer});
    }
    give({.code = kLuck, .value = 1, .timer = kFloor, .id = 99});
    for (const auto timer : {kSteps, kBattles, kHeals, kSkillHits}) {
        const int before = buffs().luckAddition;
        // Does not count the floor buff down; that one goes only with clearLocalFloorTypeBuffData.
        // Luck therefore falls from 5 to 1 in this loop, one for each timer at its second update.
        buffs().updateBuffDatas(kFloor);
        buffs().updateBuffDatas(timer);
        EXPECT_EQ(buffs().luckAddition, before);
        buffs().updateBuffDatas(timer);
        EXPECT_EQ(buffs().luckAddition, before - 1);
    }
    buffs().clearLocalFloorTypeBuffData();
    EXPECT_EQ(buffs().luckAddition, 0);
}

TEST_F(BuffStore, ConfusionIsCountedDownOrEndedApartFromOtherStepBuffs) {
    give({.code = kMoveSpeed, .timer = kSteps, .count = 1, .id = 1});
    give({.code = kConfusion, .timer = kSteps, .count = 1, .id = 2});
    give({.code = kConfusion, .timer = kSteps, .count = 9, .id = 3});
    buffs().updateReverseData(false);
    // The speed buff also has a single step left, yet only the confusions are counted: 2 runs out
    // and 3 has 8 steps to go.
    EXPECT_THAT(heldIds(), ElementsAre(1, 3));
    // With true, confusion ends at once, whatever its count.
    buffs().updateReverseData(true);
    EXPECT_THAT(heldIds(), ElementsAre(1));
}

TEST_F(BuffStore, ASecondsBuffTicksOnceForEachCountAndThenGoes) {
    heroHp() = 10;
    give({.code = kHpPerSecond, .value = 4, .timer = kSeconds, .count = 3, .stacks = 2});
    give({.code = kHealingOverTime, .value = 50, .id = 50});
    const AsInARun inARun;
    passSeconds(1);
    // At exactly one second nothing has ticked yet.
    EXPECT_EQ(heroHp(), 10);
    passSeconds(9);
    // A tick heals 4 for each of 2 stacks, and the second buff adds half of that, which makes 12.
    // There are three ticks although nine more seconds pass, because the count is 3.
    EXPECT_EQ(heroHp(), 10 + 3 * 12);
    EXPECT_THAT(heldIds(), ElementsAre(50));
}

TEST_F(BuffStore, ATickMayRemoveBuffsThatWereAboutToTick) {
    heroHp() = 10;
    give({.code = kHealing, .value = 100, .timer = kHeals, .count = 1});
    give({.code = kHpPerSecond, .value = 5, .timer = kSeconds, .count = 1});
    give({.code = kHpPercentPerCount, .value = 7, .timer = kSeconds, .count = 1});
    give({.code = kHpPerSecond, .value = -3, .timer = kSeconds, .count = 1});
    {
        const AsInARun inARun;
        passSeconds(2);
    }
    // The first tick heals 5, doubled to 10, and this uses up the healing buff in the middle of
    // the round. The next one therefore gives a plain 7 percent of 100 HP. The loss of 3 arrives
    // as a hit, which the hero notes without losing HP.
    EXPECT_EQ(heroHp(), 10 + 2 * 5 + 7);
    EXPECT_THAT(hero->hits, ElementsAre(Hit{3, kNoDamage, ATTACK_TYPE::Effect}));
    EXPECT_THAT(heldIds(), IsEmpty());
}

TEST_F(BuffStore, StepsAndBattlesChangeHpAndMpByPercent) {
    give({.code = kHpPercentPerCount, .value = -1, .timer = kSteps, .count = 9});
    const AsInARun inARun;
    attributes().hp = 50;
    buffs().triggerObjectOneStep();
    attributes().hp = 200;
    buffs().triggerObjectOneStep();
    // One percent of 50 HP is less than 1 and makes no hit, so only the step at 200 HP shows, with
    // 2.
    EXPECT_THAT(hero->hits, ElementsAre(Hit{2, kNoDamage, ATTACK_TYPE::Effect}));

    record().nowMp = 3;
    give({.code = kMpPercentPerCount, .value = -50, .timer = kBattles, .count = 9});
    buffs().triggerObjectOneBattle();
    // Half of all MP is more than the 3 that are left, and the loss stops at zero.
    EXPECT_EQ(hero->getMp(), 0);
}

TEST_F(BuffStore, DeathEndsTheEffectOfSecondsBuffs) {
    give({.code = kHurtImmune, .timer = kSeconds, .count = 9});
    buffs().clearHeroDurationBuffData();
    // Emptying the list is not enough: the totals have to be worked out again, or the immunity
    // would outlast its buff.
    EXPECT_FALSE(buffs().hurtImmune);
}

TEST_F(BuffStore, BuffsSurviveARestartWithTheirStacksTimersAndFirstValues) {
    for (int i = 0; i < 2; ++i) buffs().addBuff(BuffData::create(5000001, {.value = -50, .timerValue = 7}));
    buffs().addBuff(5300003);
    buffs().addBuff(BuffData::createForMonster(5201001));
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(buffs().commitDataToDB());
    }

    // Stands in for a restart: the store is emptied, read back from the database and its totals
    // worked out anew.
    buffs().heroBuffs.clear();
    buffs().generateMapFromDB();
    buffs().updateBuffAttribute(false);
    // The buff made for a monster does not come back.
    ASSERT_THAT(heldIds(), ElementsAre(5000001, 5300003));
    EXPECT_EQ(buffs().heroBuffs[0]->timerValue, 7);
    // Two stacks of -50 percent take away the whole attack. The row's own 20 percent, or a single
    // stack, would give another total.
    EXPECT_EQ(buffs().atkMaxAddition, -attributes().atk_max);
    // The comparison is by pointer, so the list of seconds buffs must share the objects that were
    // just read.
    EXPECT_THAT(buffs().heroDurationBuffs, ElementsAre(buffs().heroBuffs[1]));

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(buffs().revertTempEventData());
    }
    buffs().readOldData();
    EXPECT_THAT(heldIds(), IsEmpty());
}

TEST_F(BuffStore, ARefreshTakesOutOnlyTheBuffsOfItsSource) {
    const std::pair<BuffData::Source, std::function<void()>> refreshes[] = {
        {BuffData::kSuit, [] { buffs().refreshEquipSuitBuff(); }},
        {BuffData::kCostume, [] { EXPECT_TRUE(buffs().refreshFashionBuff()); }},
        {BuffData::kHome, [] { EXPECT_TRUE(buffs().refreshHomeBuff()); }},
        {BuffData::kRace, [] { EXPECT_TRUE(buffs().removeRaceBuff()); }},
        {BuffData::kCard, [] { EXPECT_TRUE(buffs().refreshCardBuff()); }},
        {BuffData::kWarPet, [] { buffs().removePetGiveHeroBuff(); }}};
    for (const auto& [source, refresh] : refreshes) give({.code = kLuck, .value = 1})->source = source;
    for (const auto& [source, refresh] : refreshes) {
        const int before = buffs().luckAddition;
        {
            const DBUtil::PreparingSave preparing;
            refresh();
        }
        // Each source has one buff worth 1, so a fall by exactly one shows that the other sources
        // kept theirs.
        EXPECT_EQ(buffs().luckAddition, before - 1) << "source " << source;
    }
}

TEST_F(BuffStore, WornSuitsGrantTheirBuffsByKind) {
    const struct {
        int kind;
        int attackPercent;  ///< From a row of 20 percent that stacks three times, with values of 50 and 1.
        int limit;
    } cases[] = {{501, 50, 3}, {503, 100, 3}, {533, 50, 1}, {577, 0, 0}, {584, 0, 0}};
    for (const auto& [kind, attackPercent, limit] : cases) {
        EquipmentSuitData* bonus = suit(static_cast<SuitKind>(kind), 50, 1);
        bonus->buffid = 5000001;
        EquipmentData* ring = wear(bonus);
        // Wearing the ring may have granted the buff already. Taking it out first leaves only what
        // the refresh grants.
        buffs().removeBuff(5000001);
        buffs().refreshEquipSuitBuff();
        const BuffData* held = buffs().getBuffDataByBuffId(5000001);
        // For 501 the suit's 50 replaces the row's 20, and 503 gives twice that. For 533 the
        // suit's second value, 1, replaces the limit of 3. The last two kinds grant nothing here.
        EXPECT_EQ(buffs().getBuffValue(kAttackPercent, kBattles), attackPercent) << kind;
        EXPECT_EQ(held ? held->stackingTime : 0, limit) << kind;
        bag().takeOffEquipment(ring);
    }
}

TEST_F(BuffStore, ASuitBuffThatNeedsAShieldComesAndGoesWithIt) {
    EquipmentSuitData* bonus = suit(SuitKind::BuffWhileShielded);
    bonus->buffid = 5000001;
    hero->activeSuits = {bonus};
    buffs().flatShield = 5;
    // The row allows three stacks, so a second frame that granted the buff again would show as 40
    // percent.
    for (int frame = 0; frame < 2; ++frame) buffs().updateBuffHeroTrigger();
    EXPECT_EQ(buffs().getBuffValue(kAttackPercent, kBattles), 20);
    buffs().flatShield = 0;
    buffs().updateBuffHeroTrigger();
    EXPECT_THAT(heldIds(), IsEmpty());
}

TEST_F(BuffStore, TheRacesTalentsOutliveARunWithoutPilingUp) {
    RaceData* raccoon = RaceData::analysisRaceID(200);
    raccoon->setOff = 1;
    MammoxBarManager::getInstance()->raceList = {raccoon};
    buffs().addBuff(5000001);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(buffs().refreshRaceBuff());
    }
    EXPECT_TRUE(buffs().refreshRaceBuff());
    // A second refresh that added to the first would double this to 30.
    EXPECT_EQ(buffs().coinPercent, 15);

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(buffs().revertTempEventData());
    }
    buffs().readOldData();
    // The buff 5000001 belonged to the run and goes with it, while the race's two talents are
    // still there.
    EXPECT_THAT(heldIds(), ElementsAre(5990001, 5990002));
}

TEST_F(BuffStore, ShieldsAreFilledOnlyWhenEmptyAndEndWithTheBattle) {
    attributes().defence = 50;
    give({.code = kDefenceShield, .value = 40, .stacks = 3, .id = 5080027});
    give({.code = kHpShield, .value = 10});
    give({.code = kFlatShield, .value = 7});
    give({.code = kFlatShieldTwo, .value = 8});
    give({.code = kHpShieldTwo, .value = 30});
    const auto pools = [] {
        std::vector<int> values;
        for (const ShieldPool& shield : kShieldPools) values.push_back(buffs().*shield.pool);
        return values;
    };
    // Forty percent of a defence of 50 is 20, and the three stacks do not multiply it. The shields
    // from HP take their share of 100.
    EXPECT_THAT(pools(), ElementsAre(20, 10, 7, 8, 30));

    buffs().hpShield = 5;
    buffs().flatShield = -2;
    buffs().removeBuff(5080027);
    // Losing a buff empties its own pool and refills none: 5 and -2 stay as they are.
    EXPECT_THAT(pools(), ElementsAre(0, 5, -2, 8, 30));
    give({.code = kLuck});
    // Any new buff makes the empty pools fill up again. The 5 is still above zero and is not
    // topped up.
    EXPECT_THAT(pools(), ElementsAre(0, 5, 7, 8, 30));

    buffs().updateBuffDatas(kBattles);
    EXPECT_FALSE(buffs().haveShield());
}

TEST_F(BuffStore, ChancesSucceedUpToTheirValueAndThenCoolDown) {
    buffs().addBuff(5000011);  // A quarter of the hits, for 80 percent, every three seconds at most.
    alwaysRoll(25);
    // A roll of 25 lands just past the chance and one of 24 on its last success. The failed roll
    // starts no cool-down, so the next call can succeed straight away.
    EXPECT_EQ(buffs().immortalBirdsSuit(), 0);
    alwaysRoll(24);
    EXPECT_FLOAT_EQ(buffs().immortalBirdsSuit(), 0.8f);
    buffs().updateBuffCD(2.9f);
    EXPECT_EQ(buffs().immortalBirdsSuit(), 0);
    buffs().updateBuffCD(0.2f);
    EXPECT_FLOAT_EQ(buffs().immortalBirdsSuit(), 0.8f);

    give({.code = kExtraHit, .value = 100, .value2 = 30});
    give({.code = kExtraHit, .value = 25, .value2 = 60});
    give({.code = kExtraHit, .value = 24, .value2 = 90});
    // The roll is still 24, which lets the chances of 100 and 25 through and stops the one of 24.
    // The result is the 60 and not the sum of 30 and 60.
    EXPECT_FLOAT_EQ(buffs().getExtraAtk(), 0.6f);
    give({.code = kReturnFire, .value = 25});
    EXPECT_EQ(buffs().getReturnFireAtk(), 1);
}

TEST_F(BuffStore, AResurrectionIsUsedUpUntilItsMarkGoes) {
    EXPECT_FALSE(buffs().canResurrection(false));
    give({.code = kResurrection, .value = 5000015});
    // Asking with true spends the resurrection, while false only looks. The buff itself stays, so
    // clearing the floor's buffs makes it available again.
    EXPECT_TRUE(buffs().canResurrection(true));
    EXPECT_FALSE(buffs().canResurrection(false));
    buffs().clearLocalFloorTypeBuffData();
    EXPECT_TRUE(buffs().canResurrection(false));
}

TEST_F(BuffStore, TheMusiciansLastStandFiresOnceAndLocksItself) {
    buffs().addBuff(5910073);
    buffs().triggerPetMusicianForSkillThree();
    EXPECT_THAT(heldIds(), ElementsAre(5910073, 5910066, 5910067, 5910068, 5910069));
    EXPECT_TRUE(buffs().hurtImmune);

    buffs().clearHeroDurationBuffData();
    // Leaves no cool-down running, so it must be the lock that stops the second call.
    buffs().updateBuffCD(9999);
    buffs().triggerPetMusicianForSkillThree();
    EXPECT_FALSE(buffs().hurtImmune);
}

TEST_F(BuffStore, TheMusicianAnswersASkillWithAShieldOnceACoolDown) {
    buffs().addBuff(5910071);
    buffs().triggerPetMusicianSkillOne();
    EXPECT_EQ(buffs().hpShieldTwo, 10);
    // This buff carries the shield. Without its removal the old 10 would remain and hide whether
    // the second call, still within the cool-down, had granted anything.
    buffs().removeBuff(5910065);
    buffs().triggerPetMusicianSkillOne();
    EXPECT_EQ(buffs().hpShieldTwo, 0);
}

}  // namespace

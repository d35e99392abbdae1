// Buffs and running effects on the real dungeon screen.

#include "Layer/dungeon/BuffLayer.h"
#include "data/HeroData.h"
#include "map/model/TriggerObjectData.h"
#include "roles/Skill.h"
#include "tests/support/FightTest.h"

using namespace engine;

namespace {

constexpr int kFleetFeet = 5000002, kSlowFeet = 5000022, kHaste = 5300003;
constexpr int kBleeding = 5201001, kSundered = 5201008;

class BuffJourney : public FightTest {
protected:
    bool seesIcon(int buffId) const { return driver.sees(fmt::format("icon_buff_{}.png", buffId)); }

    // The effects hang below a node called showBuff in the role's bottom slot, each named by its
    // buff id. Where no such node exists, no effect is shown.
    static bool showsEffect(RoleBase& role, int buffId) {
        const Node* holder = role.getNodeForSlot(kMountBottom)->getChildByName("showBuff");
        return holder && holder->getChildByName(std::to_string(buffId));
    }

    /// A killed process remembers no buff.
    void saveAndCrash() {
        // Going to the background comes first, as the state must be stored before it is wiped. The
        // lists and sums are then emptied by hand because the test's process lives on; what is
        // there after the resume can only come from the save.
        driver.enterBackground();
        driver.enterForeground();
        buffs().heroBuffs.clear();
        buffs().heroDurationBuffs.clear();
        buffs().initAttributes();
        killAndResume();
    }
};

TEST_F(BuffJourney, BuffsComeBackAfterACrashAndRunOutWhenTheyShould) {
    enterDungeon(1);
    const int plainAttack = hero().getHeroData()->atk_max;
    for (const int id : {kMightBuff, kMightBuff, kFleetFeet, kSlowFeet, kFleetFeet}) buffs().addBuff(id);
    buffs().addBuff(BuffData::create(kHaste, {.value = 40, .timerValue = 8}));
    driver.wait(2.5f);

    saveAndCrash();
    EXPECT_EQ(buffs().getBuffDataByBuffId(kMightBuff)->haveStackingTime, 2);
    // Two stacks add 40 percent in whole numbers: an attack of 57 gives 57 * 40 / 100 = 22.
    EXPECT_EQ(buffs().atkMaxAddition, plainAttack * 40 / 100);
    EXPECT_FLOAT_EQ(buffs().atkSpeedAddition, 0.4f);
    for (const int id : {kMightBuff, kFleetFeet, kSlowFeet, kHaste}) EXPECT_TRUE(seesIcon(id)) << id;

    // With the 2.5 seconds before the crash this makes 9, past the timer's 8. A timer that began
    // anew at the resume would still have 1.5 seconds left, and the icon would show.
    driver.wait(6.5f);
    EXPECT_FALSE(seesIcon(kHaste));
    EXPECT_EQ(buffs().atkSpeedAddition, 0);
    EXPECT_TRUE(seesIcon(kMightBuff));
}

TEST_F(BuffJourney, ADreamEssenceAndATrapsLastingEffectComeBackAfterACrash) {
    constexpr int kSpores = 11011;
    enterDungeon(1, TOLM_MODE_DREAM);
    hero().triggerDreamEssence(DREAM_ESSENCE_TYPE::Red);
    hero().addSkill(Skill::create(SKILL_EFFECT_TYPE::Trap, map().getTriggerObjectDataWithID(kSpores)));
    ASSERT_TRUE(hero().judgeConfuse());

    saveAndCrash();
    EXPECT_EQ(hero().getDreamEssence(), DREAM_ESSENCE_TYPE::Red);
    EXPECT_TRUE(hero().judgeConfuse());
}

TEST_F(BuffJourney, BothSidesShowTheirBuffsUntilAWoundEndsTheFight) {
    enterRoom();
    MonsterBase* monster = putSparringPartner(100'000);
    buffs().addBuff(BuffData::create(kHaste, {.value = 40}));
    startFight();
    driver.wait(1);
    for (const int id : {kBleeding, kBleeding, kSundered}) buffs().addBuffForMonster(id);
    driver.wait(0.6f);
    EXPECT_TRUE(seesIcon(kBleeding) && seesIcon(kSundered) && seesIcon(kHaste));
    EXPECT_TRUE(showsEffect(*monster, kBleeding));
    EXPECT_TRUE(showsEffect(hero(), kHaste));

    // With a single hit point left, the next loss from bleeding ends the fight.
    monster->currentHp = 1;
    monster->defence = 1'000'000;  // Only the wound gets through.
    ASSERT_TRUE(untilStatus(HERO_STATUS::Free));
    EXPECT_TRUE(buffs().monsterBuffs.empty());
    // The monster's buffs are gone as soon as the hero is free, but the battle screen may take
    // longer to close, so its icon is looked for only afterwards.
    ASSERT_TRUE(untilGone("BattleLayer"));
    EXPECT_FALSE(seesIcon(kBleeding));
}

}  // namespace

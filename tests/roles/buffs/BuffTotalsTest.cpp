/*
 * Checks what each buff code adds to the totals that the TolmBuffManager keeps for the hero. The
 * fixture gives the hero attributes that can be told apart and turns the manager's fields into a
 * map of the totals that are not zero. The large table grants one code at a time, compares the
 * whole map and removes the buff again. The tests after it cover what a table of single codes
 * cannot show: codes that read each other's results, the step time, and damage paid for in gold.
 */
#include <map>
#include <string>

#include "foundation/DBUtil.h"
#include "tests/roles/ArenaTest.h"

using enum BuffData::TolmBuffType;

namespace {

using Totals = std::map<std::string, double>;

class BuffTotals : public ArenaTest {
protected:
    BuffTotals() {
        HeroData& r = attributes();
        // The values within a group differ, so a percentage taken from the wrong attribute shows:
        // 20 percent of 50, 70, 90, 110 and 130 is 10, 14, 18, 22 and 26.
        r.hp = 1000, r.mp = 200, r.atk_min = 50, r.atk_max = 70, r.defence = 90, r.mage = 110, r.penetrate = 130;
        r.reply_hp = 15, r.reply_mp = 25;
        // Wood is the strongest element and the order is not a plain rise, so neither the last
        // element nor a neighbour can pass for the strongest.
        r.atk_fire = 100, r.atk_water = 200, r.atk_wood = 500, r.atk_light = 400, r.atk_dark = 300;
        r.def_fire = 10, r.def_water = 20, r.def_wood = 30, r.def_light = 40, r.def_dark = 50;
        // Follows the new maximum of 1000, so the hero is unhurt and codes that depend on wounds
        // add nothing until a test lowers his HP.
        heroHp() = 1000;
    }

    /// Every total that is not zero; fractions are given in percent.
    static Totals totals() {
        const TolmBuffManager& s = buffs();
        // Shares are floats such as 0.2, which need rounding before they can be compared exactly.
        const auto percent = [](float share) { return std::round(share * 100); };
        // The step time is 0 as long as no buff changes the speed, so it too drops out of the map.
        // Flags count as 0 or 1, and of the extra runes only the first id is shown.
        Totals all{{"step ms", std::round(s.moveTime * 1000)},
                   {"min", s.atkMinAddition},
                   {"max", s.atkMaxAddition},
                   {"defence", s.defenceAddition},
                   {"mage", s.mageAddition},
                   {"hp", s.hpAddition},
                   {"mp", s.mpAddition},
                   {"exp", s.expPercent},
                   {"coin", s.coinPercent},
                   {"luck", s.luckAddition},
                   {"crit", s.critAddition},
                   {"dodge", s.dodgeAddition},
                   {"penetrate", s.penetrateAddition},
                   {"reply hp", s.replyHpAddition},
                   {"reply mp", s.replyMpAddition},
                   {"fire", s.atkFireAddition},
                   {"water", s.atkWaterAddition},
                   {"wood", s.atkWoodAddition},
                   {"light", s.atkLightAddition},
                   {"dark", s.atkDarkAddition},
                   {"vs fire", s.defFireAddition},
                   {"vs water", s.defWaterAddition},
                   {"vs wood", s.defWoodAddition},
                   {"vs light", s.defLightAddition},
                   {"vs dark", s.defDarkAddition},
                   {"ignore", percent(s.elementDefenceIgnore)},
                   {"always", s.elementRestrainAlways},
                   {"single", s.singleElementRestrain},
                   {"element hit", percent(s.elementHitAddition)},
                   {"element", percent(s.elementDamageAddition)},
                   {"damage", percent(s.damageAddition)},
                   {"skill", percent(s.skillDamageAddition)},
                   {"skill effect", percent(s.skillEffectAddition)},
                   {"haste", percent(s.atkSpeedAddition)},
                   {"cast", percent(s.castSpeedAddition)},
                   {"heal", percent(s.healAddition)},
                   {"gold", s.goldPerAttack},
                   {"shield", percent(s.skillShieldAddition)},
                   {"shield extra", percent(s.skillShieldExtra)},
                   {"dot", percent(s.dotDamageAddition)},
                   {"dot crit", s.dotCanCrit},
                   {"dot steal", percent(s.dotStealHp)},
                   {"dot reduce", percent(s.dotHurtReduce)},
                   {"return", percent(s.hurtReturnRate)},
                   {"immune", s.hurtImmune},
                   {"to coin", s.expToCoin},
                   {"to exp", s.coinToExp},
                   {"suit", s.suitPieceBonus},
                   {"second", s.secondEquipFlag},
                   {"second rate", percent(s.secondEquipRate)},
                   {"smell", s.smellFlag},
                   {"wolf", s.werewolfFlag},
                   {"rune", s.extraRuneIds.empty() ? 0 : s.extraRuneIds[0]},
                   {"three", s.skillThreeArmed},
                   {"five", s.skillFiveArmed},
                   {"lock", s.skillThreeLock}};
        // With the zeros gone, an expected map names just what a code changes, and any other total
        // that moves makes the comparison fail.
        std::erase_if(all, [](const auto& total) { return total.second == 0; });
        return all;
    }
};

// Most percentages count both stacks: code 51 adds 20 percent of 50 and of 70, code 21 shortens a
// step of 250 ms to 250 / 1.2 = 208, and code 120 adds 20 percent of the strongest element, 500.
// Flat codes such as 81 add the 20 itself. Code 140 ignores the stacks: 30 percent of the magic of
// 110 is 33 penetration, and 10 percent of the penetration of 130 is 13 magic. Code 181 turns 20
// percent of each element's attack into defence against it.
TEST_F(BuffTotals, EveryCodeChangesItsOwnTotalsAndNoOthers) {
    // Two stacks of 10, with a second value of 30.
    const std::pair<int, Totals> cases[] = {
        {21, {{"step ms", 208}}},
        {105, {{"step ms", 208}}},
        {31, {{"exp", 20}}},
        {32, {{"coin", 20}}},
        {33, {{"luck", 20}}},
        {46, {{"haste", 20}}},
        {47, {{"heal", 20}}},
        {48, {{"skill", 20}}},
        {49, {{"cast", 20}}},
        {51, {{"min", 10}, {"max", 14}}},
        {52, {{"defence", 18}}},
        {125, {{"defence", 18}}},
        {53, {{"mage", 22}}},
        {54, {{"crit", 20}}},
        {55, {{"dodge", 20}}},
        {56, {{"penetrate", 26}}},
        {57, {{"reply hp", 3}}},
        {58, {{"reply mp", 5}}},
        {59, {{"fire", 20}}},
        {60, {{"water", 40}}},
        {61, {{"wood", 100}}},
        {62, {{"light", 80}}},
        {63, {{"dark", 60}}},
        {64, {{"vs fire", 2}}},
        {65, {{"vs water", 4}}},
        {66, {{"vs wood", 6}}},
        {67, {{"vs light", 8}}},
        {68, {{"vs dark", 10}}},
        {69, {{"fire", 20}, {"water", 40}, {"wood", 100}, {"light", 80}, {"dark", 60}}},
        {70, {{"vs fire", 2}, {"vs water", 4}, {"vs wood", 6}, {"vs light", 8}, {"vs dark", 10}}},
        {71, {{"hp", 200}}},
        {72, {{"mp", 40}}},
        {80, {{"damage", 20}}},
        {129, {{"damage", 20}}},
        {138, {{"damage", 20}}},
        {81, {{"min", 20}, {"max", 20}}},
        {82, {{"defence", 20}}},
        {83, {{"light", 20}}},
        {84, {{"water", 20}}},
        {85, {{"penetrate", 20}}},
        {86, {{"mage", 20}}},
        {87, {{"reply hp", 20}}},
        {88, {{"reply mp", 20}}},
        {89, {{"fire", 20}}},
        {90, {{"wood", 20}}},
        {91, {{"dark", 20}}},
        {92, {{"vs fire", 20}}},
        {93, {{"vs water", 20}}},
        {94, {{"vs wood", 20}}},
        {95, {{"vs light", 20}}},
        {96, {{"vs dark", 20}}},
        {103, {{"suit", 1}}},
        {104, {{"shield", 20}}},
        {106, {{"gold", 20}}},
        {115, {{"rune", 10}}},
        {133, {{"rune", 10}}},
        {135, {{"rune", 30}}},
        {118, {{"element hit", 20}}},
        {119, {{"single", 1}}},
        {120, {{"wood", 100}}},
        {121, {{"ignore", 20}}},
        {122, {{"always", 1}}},
        {123, {{"fire", 20}, {"water", 20}, {"wood", 20}, {"light", 20}, {"dark", 20}}},
        {130, {{"shield extra", 20}}},
        {132, {{"element", 20}}},
        {140, {{"penetrate", 33}, {"mage", 13}}},
        {142, {{"skill effect", 20}}},
        {143, {{"dot", 20}}},
        {145, {{"dot reduce", 20}}},
        {146, {{"dot crit", 1}}},
        {160, {{"dot steal", 20}}},
        {167, {{"to coin", 1}}},
        {168, {{"to exp", 1}}},
        {174, {{"mage", 30}}},
        {181, {{"vs fire", 20}, {"vs water", 40}, {"vs wood", 100}, {"vs light", 80}, {"vs dark", 60}}},
        {204, {{"return", 20}}},
        {205, {{"fire", 20}}},
        {206, {{"smell", 1}}},
        {207, {{"second", 1}, {"second rate", 20}}},
        {208, {{"wolf", 1}, {"min", 10}, {"max", 14}}},
        {210, {{"immune", 1}}},
        {211, {{"three", 1}}},
        {212, {{"defence", 18}, {"vs fire", 2}, {"vs water", 4}, {"vs wood", 6}, {"vs light", 8}, {"vs dark", 10}}},
        {215, {{"five", 1}}},
        {216, {{"lock", 1}}},
        // These need wounds, empty elements or a monster.
        {101, {}},
        {175, {}},
        {111, {}},
        {114, {}},
        {116, {}}};
    for (const auto& [code, expected] : cases) {
        const BuffPtr held = give({.code = code, .value = 10, .value2 = 30, .stacks = 2});
        EXPECT_EQ(totals(), expected) << "code " << code;
        // Each case has to start from zero, since a buff left over would show up in the totals of
        // all later codes.
        buffs().removeBuff(held->id);
    }
    // Removal must undo every kind of total, flags, rune ids and step time included.
    EXPECT_EQ(totals(), Totals{});
}

TEST_F(BuffTotals, CodesThatReadTotalsSeeEarlierPercentagesButNeverFlatAmounts) {
    // Two elements are now empty, and they stay empty for the defence code although the next buff
    // adds a flat 5 to water.
    attributes().atk_fire = attributes().atk_water = 0;
    give({.code = kFlatWaterAttack, .value = 5});
    give({.code = kDefencePerEmptyElement, .value = 10});
    give({.code = kFlatMage, .value = 1000});
    give({.code = kMagePenetrateExchange, .value = 0, .value2 = 100});
    // Granted after the exchange that reads it, yet it counts there: the order of the codes
    // matters, not the order of the grants.
    give({.code = kMagePercent, .value = 100});
    give({.code = kHpShield, .value = 10});
    give({.code = kMaxHpPercent, .value = 100});
    // Ten percent of a defence of 90 for each of the two empty elements.
    EXPECT_EQ(buffs().defenceAddition, 2 * 9);
    // The whole magic of 110 plus the 100 percent on top makes 220. The flat 1000 is left out, or
    // this would be 1220.
    EXPECT_EQ(buffs().penetrateAddition, 220);
    // Ten percent of the 1000 HP from the record; the doubled maximum does not raise it to 200.
    EXPECT_EQ(buffs().hpShield, 100);
}

TEST_F(BuffTotals, TheStepTimeFollowsSpeedAndWounds) {
    const BuffPtr boots = give({.code = kMoveSpeed, .value = 25, .stacks = 2});
    // Two stacks of 25 percent make the hero half as fast again, and the basic step of 0.25
    // seconds is divided by 1.5.
    EXPECT_FLOAT_EQ(buffs().moveTime, 0.25f / 1.5f);
    buffs().updateBuffAttributeOfMoveTime();
    EXPECT_FLOAT_EQ(buffs().moveTime, 0.2f) << "the quick recompute counts no stacks";
    buffs().removeBuff(boots->id);

    const BuffPtr panic = give({.code = kSpeedFromLostHp, .value = 10, .value2 = 5});
    // At full health the buff has no effect yet, and its icon stays hidden until it does.
    EXPECT_FALSE(panic->isIcon);
    heroHp() = 410;
    buffs().updateBuffAttributeOfMoveTime();
    // Of 1000 HP, 590 are lost, which is 59 percent and holds five whole tenths. Each gives 5
    // percent of speed, so the step takes 0.25 / 1.25 seconds. The part of a tenth left over does
    // not count.
    EXPECT_FLOAT_EQ(buffs().moveTime, 0.2f);
    EXPECT_TRUE(panic->isIcon);
}

TEST_F(BuffTotals, NoSlowingStopsTheHeroOrTurnsTimeBack) {
    // Taken as they are, -100 percent would divide the step time by zero and -250 would make it
    // negative. The shared id lets the second buff replace the first, so the two never add up.
    for (const int slowing : {-100, -250}) {
        give({.code = kMoveSpeed, .value = slowing, .id = 1});
        // The speed does not fall below a tenth: 0.25 / 0.1. The full and the quick recompute must
        // both keep this limit.
        EXPECT_FLOAT_EQ(buffs().moveTime, 2.5f);
        buffs().updateBuffAttributeOfMoveTime();
        EXPECT_FLOAT_EQ(buffs().moveTime, 2.5f);
    }
}

TEST_F(BuffTotals, GoldBuysDamageOnlyWhileItLasts) {
    give({.code = kGoldForDamage, .value = 10, .value2 = 40});
    {
        const DBUtil::PreparingSave preparing;
        // Adds the difference, so the purse holds exactly 19 whatever it held before: enough to
        // pay 10 once but not twice.
        EXPECT_TRUE(game().addGold(kNormal, 19 - game().getGold(kNormal)));
    }
    // The first value is the price of an attack and the second the damage in percent, granted
    // while the purse can pay.
    EXPECT_FLOAT_EQ(buffs().getBuffDamageAdditionOne(), 0.4f);
    {
        const DBUtil::PreparingSave preparing;
        buffs().AtkDeductionOfGold();
    }
    // With 9 left the price can't be met, so nothing is taken. The purse neither goes below zero
    // nor gives up the rest.
    buffs().AtkDeductionOfGold();
    EXPECT_EQ(game().getGold(kNormal), 9);
    // The buff is still held, but it adds no damage once the gold is short of its price.
    EXPECT_EQ(buffs().getBuffDamageAdditionOne(), 0);
}

}  // namespace

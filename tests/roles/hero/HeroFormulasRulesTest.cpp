/*
 * Pins down the hero's combat arithmetic with worked numbers: blows, elements, skills, damage
 * taken, gains, and the sums that build his record from gear, skills, suits, runes, potions and
 * pets. Values set on gear reach the record through refreshAttrData, which sums it anew, so a test
 * that writes to attributes() directly does so after any refresh. Buffs come through bless, which
 * files a buff under 9'000'000 plus its code unless an id is given. Tests of the range's ends
 * expect a sum to stop at the limits of int instead of wrapping round. The expected figures also
 * fix where fractions are cut, so the order of the factors matters.
 */
#include <functional>
#include <limits>

#include "data/Imbue.h"
#include "data/ItemData.h"
#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "foundation/DBUtil.h"
#include "managers/pets/PetManager.h"
#include "roles/ElementFields.h"
#include "roles/pets/Pet.h"
#include "tests/roles/hero/HeroFormulasTest.h"

TEST_F(HeroFormulas, ArmourCountsAgainstLevelAndPenetration) {
    // At level 1, armour 31 halves a blow.
    opponent->defence = 41;
    // Penetration comes off the defence first: 41 - 10 leaves the armour of 31.
    attributes().penetrate = 10;
    EXPECT_FLOAT_EQ(hero->calculationPhysicalReduce(), 0.5f);
    EXPECT_EQ(hero->calculationAtk(false, 0.35f), 17);
    // 100 * 0.35 * 0.5 * 1.5 is 26.25. Cutting the plain 17.5 to 17 before the critical factor
    // would give 25.
    EXPECT_EQ(hero->calculationAtk(true, 0.35f), 26);
    // Even a share of nothing strikes for 1.
    EXPECT_EQ(hero->calculationAtk(false, 0), 1);
    // Penetration beyond the defence gives no bonus: the factor stops at 1.
    attributes().penetrate = 50;
    EXPECT_EQ(hero->calculationPhysicalReduce(), 1.0f);
}

// The factor is 1 / (armour / 31 + 1). Taking the lowest penetration from the largest defence
// would pass the end, so the armour stays at the largest int; the largest penetration with half as
// much again on top still gives 1.
TEST_F(HeroFormulas, ArmourAndPenetrationAtTheEndsOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    // At level 1, armour 31 halves a blow.
    const struct {
        int defence, penetration, penetrationBonus;
        float reduce;
    } cases[] = {
        {41, 10, 0, 0.5f},
        {kLargest, kLowest, 0, static_cast<float>(1 / (kLargest / 31.0 + 1))},
        {kLargest, kLargest, 50, 1},
    };
    for (const auto [defence, penetration, penetrationBonus, reduce] : cases) {
        opponent->defence = defence;
        gear->penetrate = penetration;
        hero->refreshAttrData();
        if (penetrationBonus != 0) bless(BuffData::kPenetratePercent, penetrationBonus);
        EXPECT_FLOAT_EQ(hero->calculationPhysicalReduce(), reduce) << defence << " against " << penetration;
        // The buff is removed after each row, so the 50% bonus of the last one depends on no
        // earlier row.
        buffs().removeBuff(9'000'000 + BuffData::kPenetratePercent);
    }

    // Through no armour, the largest attack struck critically or at a share above the whole stops at the end.
    opponent->defence = 0;
    // The critical factor and the share of 2 would both pass the end and stop there. As a float
    // the largest int rounds up to 2^31, so its half is 2^30 and not 1073741823.
    gear->atk_min = gear->atk_max = kLargest;
    hero->refreshAttrData();
    EXPECT_EQ(hero->calculationAtk(true, 1), kLargest);
    EXPECT_EQ(hero->calculationAtk(false, 2), kLargest);
    EXPECT_EQ(hero->calculationAtk(false, 0.5f), 1073741824) << "half of the attack, as a float holds it";
}

TEST_F(HeroFormulas, ElementsMeetResistanceAndWeakness) {
    // No elemental attack at all gives kNoDamage, while an attack that is fully resisted gives 0.
    // Callers can tell the two apart.
    EXPECT_EQ(hero->calculationMagicAtk(0, false), kNoDamage);
    attributes().atk_fire = 20;
    opponent->defFire = 25;
    EXPECT_EQ(hero->calculationMagicAtk(0, false), 0);
    attributes().atk_water = 30;
    opponent->defWater = 9;
    opponent->weakpoint = static_cast<int>(MAGIC_ATTR_TYPE::Water);
    // The 21 left of the water attack counts twice on the weak point. Fire, at 20 against 25, adds
    // 0 instead of taking from the sum.
    EXPECT_EQ(hero->calculationMagicAtk(0, false), 2 * 21);

    learn(kSkillWeakness, 150);
    // Rune values are hundredths of a percent: 5000 halves each resistance here and adds half to
    // the damage.
    engrave(kSkillWeakness, {{RuneEffect::kElementPenetration, 5000}, {RuneEffect::kElementBonus, 5000}});
    // Fire: int(1.5 * int(20 - 12.5)); water: int(3 * int(30 - 4.5)).
    EXPECT_EQ(hero->calculationMagicAtk(0, false), 10 + 75);
    EXPECT_EQ(hero->calculationMagicBuffAtk(0, MAGIC_ATTR_TYPE::Wood, 500), 10);
}

// Each step here pushes past the end: a negative defence adds to the water, the weak point doubles
// the fire, and the elements are then summed. A sum that wrapped round would come out negative and
// leave the opponent alive.
TEST_F(HeroFormulas, ElementsAtTheEndOfTheRangeHitWithinIt) {
    for (const MAGIC_ATTR_TYPE element : kElements)
        attributes().*attackField(element) = std::numeric_limits<int>::max();
    opponent->defWater = -5;
    opponent->weakpoint = static_cast<int>(MAGIC_ATTR_TYPE::Fire);
    bless(BuffData::kFlatFireAttack, 10);
    EXPECT_EQ(hero->calculationMagicAtk(0, false), std::numeric_limits<int>::max());
    hero->triggerOneHurt();
    EXPECT_FALSE(opponent->judgeAlive());
}

TEST_F(HeroFormulas, AHitTakesItsFactorsInTurn) {
    EXPECT_EQ(damageOfOneHit(), 100);
    // A critical chance of 100 makes every hit critical, which turns 100 into 150. The 15 of
    // darkness are added afterwards and not raised by it.
    gear->crit = 100;
    gear->atk_dark = 15;
    hero->refreshAttrData();
    EXPECT_EQ(damageOfOneHit(), 150 + 15);
    bless(BuffData::kDamage, 25);
    bless(BuffData::kElementHitDamage, 50);
    // 150 * 1.25 is cut to 187. The 15 of darkness take 1.25 and 1.5 with a cut in between, which
    // gives 27, where a single cut of 28.1 at the end would give 28.
    EXPECT_EQ(damageOfOneHit(), 187 + 27);
    // The red essence doubles the finished sum of both parts, 214 to 428.
    hero->triggerDreamEssence(DREAM_ESSENCE_TYPE::Red);
    EXPECT_EQ(damageOfOneHit(), 2 * (187 + 27));
}

// With an attack of 100, magic of 10 and 40 of 100 HP, the drain heals 5 + 25% of 150, cut to 42.
// The heal gives 20 + 150% of 10. Rage adds half of the missing 60%, so 130. Precision puts its
// 250% in place of the usual critical factor and does nothing on a plain hit.
TEST_F(HeroFormulas, EachSkillHasItsOwnSum) {
    const struct {
        int id, attribute1, attribute2;
        bool critical;
        int physical, magic, hpAfter;
    } cases[] = {
        {kSkillDrain, 5, 25, true, 150, kNoDamage, 40 + 42},
        {kSkillHeal, 20, 150, false, kNoDamage, kNoDamage, 40 + 35},
        {kSkillCombo, 0, 70, true, 105, kNoDamage, 40},
        {kSkillSacrifice, 250, 25, false, 250, kNoDamage, 15},
        {kSkillSacrifice, 250, 75, false, 250, kNoDamage, 1},
        {kSkillEnergyBall, 15, 4, false, kNoDamage, 27 - 2, 40},
        {kSkillRage, 50, 0, false, 130, kNoDamage, 40},
        {kSkillBlast, 200, 25, false, kNoDamage, 20 + 10 - 2, 40},
        {kSkillPrecision, 250, 0, true, 250, kNoDamage, 40},
        {kSkillPrecision, 250, 0, false, 100, kNoDamage, 40},
    };
    // This light defence is what takes the 2 off both magic skills in the table.
    opponent->defLight = 14;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id);
        // Working out a sum is no mere reading: it also heals the hero or makes him pay. His HP is
        // therefore set again for each row. A sacrifice costs a share of the maximum, 25 of 100,
        // but leaves at least 1: 40 - 75 ends there.
        record().nowHp = 40;
        SkillData* skill = learn(row.id, row.attribute1, row.attribute2);
        EXPECT_EQ(hero->calculationPhysicalSkillAtk(row.critical, skill), row.physical);
        EXPECT_EQ(hero->calculationMagicSkillAtk(row.critical, skill), row.magic);
        EXPECT_EQ(hero->getHp(), row.hpAfter);
    }
}

TEST_F(HeroFormulas, EachSkillOfAHeroAtTheEndOfTheRangeStrikesWithinIt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Those that strike at all strike with the most there is.
    const struct {
        int id;
        bool physical, magic;
    } cases[] = {
        {kSkillDrain, true, false},      {kSkillCombo, true, false}, {kSkillSacrifice, true, false},
        {kSkillEnergyBall, false, true}, {kSkillRage, true, false},  {kSkillBlast, false, true},
        {kSkillPrecision, true, false},  {kSkillHeal, false, false},
    };
    for (int Attributes::*field : {&Attributes::atk_min, &Attributes::atk_max, &Attributes::mage, &Attributes::mp})
        gear->*field = kLargest;
    hero->refreshAttrData();
    // Current mana is set apart from its maximum, after the refresh, because the blast draws on
    // it.
    record().nowMp = kLargest;
    for (const auto [id, physical, magic] : cases) {
        SkillData* skill = learn(id, 250, 100);
        EXPECT_EQ(hero->calculationPhysicalSkillAtk(true, skill), physical ? kLargest : kNoDamage) << id;
        EXPECT_EQ(hero->calculationMagicSkillAtk(true, skill), magic ? kLargest : kNoDamage) << id;
    }
}

TEST_F(HeroFormulas, BuffsOfOneSkillChangeItsSum) {
    constexpr int kBleeding = 5201001;
    // Above 50% of his HP the sacrifice gains 100 points, so 250% becomes 350%. At 40 HP the bonus
    // is gone.
    bless(BuffData::kPowerWhileHealthy, 50, 100);
    // A second value of 0 makes the sacrifice cost no HP, so the hero stays at 100 for the first
    // check.
    SkillData* sacrifice = learn(kSkillSacrifice, 250, 0);
    EXPECT_EQ(hero->calculationPhysicalSkillAtk(false, sacrifice), 350);
    record().nowHp = 40;
    EXPECT_EQ(hero->calculationPhysicalSkillAtk(false, sacrifice), 250);

    bless(BuffData::kDrainFromElements, 50);
    bless(BuffData::kDebuffOnDrain, kBleeding);
    attributes().atk_fire = 20;
    hero->calculationPhysicalSkillAtk(false, learn(kSkillDrain, 5, 25));
    // The drain itself heals 5 + 25% of 100, and the buff adds half of the fire attack of 20. The
    // same call also leaves one bleeding on the opponent.
    EXPECT_EQ(hero->getHp(), 40 + 30 + 10);
    EXPECT_EQ(buffs().getMonsterBleedingDotNumber(), 1);

    bless(BuffData::kCounterAttackPhysics, 50);
    learn(kSkillCounter, 0, 100);
    ASSERT_TRUE(hero->useSkill(kSkillCounter, false, false));
    EXPECT_EQ(damageOfOneHit(), 150);
}

TEST_F(HeroFormulas, BuffsFollowAPlainBlow) {
    constexpr int kPoisoned = 5201003;
    // This bonus rests on another buff: nothing changes until the hero regenerates, even by 1 HP a
    // second.
    bless(BuffData::kDamageWhileRegenerating, 50);
    EXPECT_EQ(damageOfOneHit(), 100);
    bless(BuffData::kHpPerSecond, 1);
    EXPECT_EQ(damageOfOneHit(), 150);

    bless(BuffData::kDebuffOnHit, 100, kPoisoned);
    bless(BuffData::kSplittingStacks, 2);
    learn(kSkillOpenWound, 15, 1);
    // Four blows are one more than the bleedings expected, so the wounds are seen to stop at 1 + 2
    // while the poison gains a stack with each blow.
    for (int blows = 0; blows < 4; ++blows) hero->triggerOneHurt();
    EXPECT_EQ(buffs().getMonsterPoisonDotNumber(), 4);
    EXPECT_EQ(buffs().getMonsterBleedingDotNumber(), 1 + 2);
}

TEST_F(HeroFormulas, AMeteorFollowsASpell) {
    bless(BuffData::kMeteor, 100, 5000);
    learn(kSkillEnergyBall, 15, 4);
    ASSERT_TRUE(hero->useSkill(kSkillEnergyBall, true, false));
    hero->triggerOneHurt();
    // Read after the spell has landed, so that the drop awaited below is the meteor's and not the
    // spell's. Its 5000 percent come to 50 times the hero's magic.
    const int before = opponent->currentHp;
    ASSERT_TRUE(driver.until([&] { return opponent->currentHp <= before - 50 * attributes().mage; }, 1));
}

TEST_F(HeroFormulas, DiscountsMultiplyAndAShieldDoublesItsRegeneration) {
    // Different ids keep the two discounts side by side. 160 * 0.5 * 0.75 is 60; adding the
    // percentages to 75 would cost only 40 HP.
    bless(BuffData::kDamageDiscount, 50, 0, 1);
    bless(BuffData::kDamageDiscount, 25, 0, 2);
    hurt(160);
    EXPECT_EQ(hero->getHp(), 40);

    bless(BuffData::kHpPerSecondShielded, 5, 0, 3);
    // The regeneration is triggered by hand, so no clock is involved: 5 HP without a shield, 10
    // with one.
    buffs().triggerHeroHotBuff(buffs().getBuffDataByBuffId(3));
    EXPECT_EQ(hero->getHp(), 45);
    bless(BuffData::kFlatShield, 10);
    buffs().triggerHeroHotBuff(buffs().getBuffDataByBuffId(3));
    EXPECT_EQ(hero->getHp(), 55);
}

TEST_F(HeroFormulas, ASkillWithoutAPhysicalPartStealsNoLife) {
    bless(BuffData::kHealOnHit, 100, 50);
    bless(BuffData::kDamage, 100);
    learn(kSkillEnergyBall, 15, 4);
    ASSERT_TRUE(hero->useSkill(kSkillEnergyBall, true, false));
    EXPECT_EQ(damageOfOneHit(), 2 * 27);
    EXPECT_EQ(hero->getHp(), 100);
}

TEST_F(HeroFormulas, DodgeStopsAtFortyTwoAndOnlyAgainstOrdinaryBlows) {
    attributes().dodge = 90;
    // The chance of 90 is held at 42, so a roll of 41 still dodges and 42 does not. A skill lands
    // on the same roll that dodges an ordinary blow.
    alwaysRoll(41);
    EXPECT_EQ(hurt(5, kNoDamage, ATTACK_TYPE::Normal), HurtResult::Dodged);
    EXPECT_EQ(hurt(5, kNoDamage, ATTACK_TYPE::Skill), HurtResult::Hurt);
    alwaysRoll(42);
    EXPECT_EQ(hurt(5, kNoDamage, ATTACK_TYPE::Normal), HurtResult::Hurt);
}

// The pure 3 pass the shield by. Of its 10 points, 8 then go to the magic and 2 to the physical 6,
// which lets 4 through. That uses the shield up and removes its buff, and the damage taken adds up
// to 3 + 4.
TEST_F(HeroFormulas, AShieldStopsMagicFirstAndPureDamageNotAtAll) {
    learn(kSkillThorns, 100);
    bless(BuffData::kFlatShield, 10, 0, 5910062);
    hurt(3, kNoDamage, ATTACK_TYPE::Pure);
    EXPECT_EQ(hero->getHp(), 97);
    hurt(6, 8, ATTACK_TYPE::Skill);
    EXPECT_EQ(hero->getHp(), 93);
    EXPECT_EQ(opponent->maxHp - opponent->currentHp, 4) << "thorns return what was left of the physical part";
    EXPECT_EQ(buffs().getBuffDataByBuffId(5910062), nullptr);
    EXPECT_EQ(hero->getBeAttackTotalDamage(), 7);
}

TEST_F(HeroFormulas, BlowsOnHimAtTheEndsOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    EXPECT_EQ(hero->calculationBeAttackMagicAtk(kLargest, kLargest, kLargest, kLargest, kLargest), kLargest);
    attributes().def_fire = 1;
    // The lowest value less a defence of 1 would wrap round to a huge blow. It counts as 0, like
    // any element that is fully resisted.
    EXPECT_EQ(hero->calculationBeAttackMagicAtk(kLowest, 0, 0, 0, 0), 0);
    EXPECT_EQ(hero->calculationBeAttackMagicAtk(30, 20, 0, 0, 0), 29 + 20);

    // Dodged, then taken: the thorns return twice the physical part, and what he took stops at the range's end.
    attributes().dodge = 90;
    alwaysRoll(0);
    EXPECT_EQ(hurt(kLargest, kLargest, ATTACK_TYPE::Normal), HurtResult::Dodged);
    // A roll of 99 is above any chance to dodge, so the blows from here on land.
    alwaysRoll(99);
    learn(kSkillThorns, 200);
    gear->hp = kLargest;
    hero->refreshAttrData();
    record().nowHp = kLargest;
    // Twice 2^30 is one more than an int can hold. If it wrapped round, the thorns would not kill
    // the opponent.
    EXPECT_EQ(hurt(1 << 30, kNoDamage, ATTACK_TYPE::Skill), HurtResult::Hurt);
    EXPECT_FALSE(opponent->judgeAlive());
    EXPECT_EQ(hurt(5, kLargest), HurtResult::Killed);
    EXPECT_EQ(hero->getBeAttackTotalDamage(), kLargest);
}

// The suit eases half of the physical and magic parts together, but takes it from the physical
// one. In the first row half of 20 is 10, which cancels the physical 10 and leaves the magic 10 to
// be lost.
TEST_F(HeroFormulas, BleedingOfTheLargestPartsIsEasedWithinTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    wear(suit(SuitKind::BleedReduce, 50));
    gear->hp = kLargest;
    hero->refreshAttrData();
    // Half of the whole is eased from the physical part; the largest parts together take all there is.
    const struct {
        int physical, magic, lost;
    } cases[] = {{10, 10, 10}, {1 << 30, 0, 1 << 29}, {kLargest, kLargest, kLargest}};
    for (const auto [physical, magic, lost] : cases) {
        // Each row starts from full HP, so that its loss can be read as the distance from the
        // largest int.
        record().nowHp = kLargest;
        hero->beAttack(physical, magic, ATTACK_TYPE::OverTime, ATTACK_TYPE_LITTLE::Bleed, false);
        EXPECT_EQ(kLargest - hero->getHp(), lost) << physical << " and " << magic;
    }
}

// Yellow stops the physical part and purple the magic one. If yellow still held after the change,
// the second blow would cost nothing instead of 10.
TEST_F(HeroFormulas, AnEssenceWardsOffOnePartUntilTheNextReplacesIt) {
    hero->triggerDreamEssence(DREAM_ESSENCE_TYPE::Yellow);
    EXPECT_EQ(hurt(10), HurtResult::Unhurt);
    hero->triggerDreamEssence(DREAM_ESSENCE_TYPE::Purple);
    hurt(10, 30);
    EXPECT_EQ(hero->getHp(), 90);
}

// The trap deals fire, yet the dark defence counts as well, and a negative one adds to the damage:
// 20.9 - 5 + 4 is 19.9, cut to 19. The trap skill of 50 then halves it to 9.
TEST_F(HeroFormulas, TrapsMeetEveryElementDefence) {
    auto* trap = engine::make<TriggerObjectData>();
    trap->damage_type = static_cast<int>(MAGIC_ATTR_TYPE::Fire);
    trap->value1 = 20.9f;
    attributes().def_fire = 5;
    attributes().def_dark = -4;
    hero->triggerOneObjectHurt(trap);
    EXPECT_EQ(hero->getHp(), 100 - 19);
    learn(kSkillTrapSense, 50);
    hero->triggerOneObjectHurt(trap);
    EXPECT_EQ(hero->getHp(), 81 - 9);
}

TEST_F(HeroFormulas, GainsTakeTheirBonusesAndNeverTurnNegative) {
    gear->coin_extra = 2;
    wear(suit(SuitKind::CoinPurse, 1));
    hero->refreshAttrData();
    const int gold = game().getGold(kNormal);
    hero->addCoin(10, ADD_COIN_TYPE::Chest);
    hero->addCoin(10, ADD_COIN_TYPE::Monster);
    hero->addCoin(10, ADD_COIN_TYPE::Drop);
    // The same 10 coins come to 24 from a chest, 12 from a monster and a plain 10 as a drop.
    EXPECT_EQ(game().getGold(kNormal) - gold, 24 + 12 + 10);
    // A penalty of 150% would make the gain -5, which is held at 0.
    bless(BuffData::kExpPercent, -150);
    hero->addExp(10);
    EXPECT_EQ(hero->getExp(), 0);

    bless(BuffData::kHealing, 50);
    record().nowHp = 10;
    // The healing bonus raises the 20 to 30, so 10 HP become 40.
    hero->addHp(20, false);
    EXPECT_EQ(hero->getHp(), 40);
}

TEST_F(HeroTest, APotionIsKeptWhileItWouldDoNothing) {
    constexpr int kHealingPotion = 90030;
    GoodsData* potion = receive(kHealingPotion);
    const int held = bag().getUseItemNum(kHealingPotion);
    // At full HP the potion is refused and not used up, so the count at the end falls by one and
    // not by two.
    EXPECT_FALSE(hero->eatPotion(potion));
    hurt(5);
    {
        const AsInARun inARun;
        EXPECT_TRUE(hero->eatPotion(potion));
    }
    EXPECT_EQ(hero->getHp(), 100);
    EXPECT_EQ(bag().getUseItemNum(kHealingPotion), held - 1);
}

TEST_F(HeroFormulas, ReturnFireAnswersEveryHitWithAWholeBlow) {
    bless(BuffData::kReturnFire, 100);
    wear(suit(elementBonusKind(MAGIC_ATTR_TYPE::Fire), 100, 50));
    hero->refreshAttrData();
    // Each answer is the attack of 100 and the fire of 20; the first also gets half of the 10
    // taken. The fire attack is set after the refresh, which would otherwise sum it anew from the
    // gear.
    attributes().atk_fire = 20;
    // The suit adds half of the physical hit that is answered, and nothing when there was none.
    for (const auto [physical, answer] : {std::pair{10, 125}, {kNoDamage, 120}}) {
        const int before = opponent->currentHp;
        hurt(physical, 1);
        EXPECT_EQ(before - opponent->currentHp, answer);
    }
}

TEST_F(HeroFormulas, AFreeCastSetsOffTheSuitsOfAPaidOne) {
    wear(suit(SuitKind::AttackPerCast, 10, 5));
    hero->refreshAttrData();
    learn(kSkillHeal, 0);
    // Both kinds of cast count, so the suit's 10 is added twice to the attack of 100.
    for (const bool forced : {false, true}) ASSERT_TRUE(hero->useSkill(kSkillHeal, true, forced));
    EXPECT_EQ(hero->getAttr(ATTR_TYPE::Attack), 120);
}

TEST_F(HeroFormulas, GearAtTheEndsOfTheRangeSumsAndHitsWithinIt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    EquipmentData* ring = wear(nullptr);
    // Two pieces at the largest value make the sums overflow at the first addition, both for the
    // quality and for the attack.
    for (EquipmentData* piece : {gear, ring}) {
        piece->atk_min = piece->atk_max = kLargest;
        piece->quality = kLargest;
    }
    hero->refreshAttrData();
    EXPECT_EQ(EquipmentManager::calculationQuality(bag().getWearEquipmentVec(kChosenWearer)), kLargest);
    bless(BuffData::kElementHitDamage, 50);
    hero->triggerOneHurt();
    EXPECT_LE(opponent->currentHp, 0);
    EXPECT_FALSE(opponent->judgeAlive());
}

TEST_F(HeroFormulas, EverySumOfTheRecordStopsAtTheEndsOfTheRange) {
    constexpr int kLuckBoost = 110030;
    constexpr int kPup = 101, kSharingSkill = 1004;
    constexpr int kMiddle = 1000;
    PetManager& pets = *PetManager::getInstance();
    EXPECT_TRUE(pets.initTable());
    pets.loadAllPetFromSql(false);
    // Gives the hero a pet that shares 100% of its HP. The pet is added once and then kept; later
    // calls replace its skills and HP.
    const auto sharingPet = [&](int value) {
        {
            const DBUtil::PreparingSave preparing;
            if (!pets.getGotoWarPet()) EXPECT_TRUE(pets.addPetAndView(kPup, false));
        }
        PetData& pet = *pets.getGotoWarPet()->getPetData();
        PetSkillData* sharing = PetSkillData::create(kSharingSkill);
        sharing->skill_level = 1;
        sharing->skill_attr.value1 = 100;
        pet.skills = {sharing};
        pet.hp = value;
    };
    // Every case starts from the record alone, so that a middle sum shows only its own bonus.
    const auto forgetBonuses = [&] {
        // int{} brings the named constants to the type of the plain numbers, since a braced list
        // needs a single element type.
        for (const int id : {1004, 1006, 1007, int{kSkillThorns}, int{kSkillElements}})
            skills().getSkillData(id)->setLevel(0);
        skills().runesVec.clear();
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(bag().cleanEatPlus(kNormal));
        }
        if (pets.getGotoWarPet()) pets.getGotoWarPet()->getPetData()->skills.clear();
    };
    // The middle sum is that of a record of 100 HP, 40 MP and defence 2 with the gear's field at kMiddle.
    const struct {
        const char* what;
        // Puts the bonus in place. Some rows ignore the value, because theirs is a percentage and
        // the end of the range comes from the gear alone.
        std::function<void(int value)> reach;
        int Attributes::*field;
        int middleSum;
    } cases[] = {
        {"a skill's share of a value", [](int) { learn(1007, 50); }, &Attributes::hp, (100 + kMiddle) * 3 / 2},
        {"a skill's share of mana", [](int) { learn(1006, 50); }, &Attributes::mp, (40 + kMiddle) * 3 / 2},
        {"a skill's own value", [](int value) { learn(1004, value); }, &Attributes::crit, kMiddle + kMiddle},
        {"two suits",
         [](int value) {
             for (const EquipSlot slot : {EquipSlot::Ring, EquipSlot::Necklace}) wear(suit(SuitKind::Hp, value), slot);
         },
         &Attributes::hp, 100 + 3 * kMiddle},
        {"the runes of armour",
         [](int) {
             learn(kSkillThorns, 0);
             engrave(kSkillThorns, {{RuneEffect::kDefenceOrBuffValue, 5000}});
         },
         &Attributes::defence, (2 + kMiddle) * 3 / 2},
        {"the mastery of elements", [](int) { learn(kSkillElements, 50); }, &Attributes::atk_fire, kMiddle * 3 / 2},
        {"the mastery's runes of defence",
         [](int) {
             learn(kSkillElements, 0);
             engrave(kSkillElements, {{RuneEffect::kElementDefence, 5000}});
         },
         &Attributes::def_fire, kMiddle * 3 / 2},
        {"a drunk boost",
         [](int value) {
             GoodsData* boost = bag().createEquipmentOrItem(kNormal, kLuckBoost);
             boost->asItem()->imbue1 = engine::make<Imbue>();
             boost->asItem()->imbue1->level = value;
             bag().drinkItem(boost);
         },
         &Attributes::luck, kMiddle + kMiddle},
        {"the pet's share", sharingPet, &Attributes::hp, 100 + kMiddle + kMiddle},
    };
    for (const auto& [what, reach, field, middleSum] : cases) {
        for (const GameScene scene : {GameScene::Dungeon, GameScene::Town}) {
            game().currentScene = scene;
            // Both ends must hold their place, and the middle value shows that the bonus is really
            // applied, so that a test of the ends cannot pass by leaving it out.
            const std::pair<int, int> valuesAndSums[] = {
                {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
                {kMiddle, middleSum}};
            for (const auto [value, sum] : valuesAndSums) {
                forgetBonuses();
                // Only the attributes of the gear are reset; the piece itself and the fact that it
                // is worn stay as they are.
                static_cast<Attributes&>(*gear) = {};
                // Suits put on by an earlier case would add to this one, so everything but the
                // gear comes off.
                for (GoodsData* piece : bag().getGoodsVec(GOODS_TYPE::Worn))
                    if (piece != gear) bag().takeOffEquipment(piece->asEquipment());
                gear->*field = value;
                reach(value);
                // The refresh comes last, because the sum is made from the gear and the bonuses as
                // they stand at this point.
                hero->refreshAttrData();
                EXPECT_EQ(attributes().*field, sum) << what << " at " << value;
            }
        }
    }
}

TEST_F(HeroFormulas, BuffsOnARecordAtTheEndsOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    // Marks a row whose buff is as large as the end under test, where the others use a fixed
    // percentage.
    constexpr int kAtTheEnd = 0;
    using Reading = std::function<int()>;
    const Reading maxHp = [this] { return hero->getMaxHp(); };
    const Reading critical = [this] { return hero->getCritical(); };
    const Reading dodge = [this] { return hero->getDodge(); };
    const Reading attack = [this] { return hero->getAttr(ATTR_TYPE::Attack); };
    const Reading defence = [this] { return hero->getAttr(ATTR_TYPE::Defence); };
    const Reading mageBonus = [] { return buffs().mageAddition; };
    const Reading penetrationBonus = [] { return buffs().penetrateAddition; };
    const struct {
        BuffData::TolmBuffType code;
        int amount;  ///< or the end itself
        // A list, because the attack has a lower and an upper field, and both have to be at the
        // end for the reading to be fixed.
        std::vector<int Attributes::*> fields;
        const Reading& value;
        int atLargest, atLowest;
    } cases[] = {
        {BuffData::kMaxHpPercent, 300, {&Attributes::hp}, maxHp, kLargest, kLowest},
        {BuffData::kCrit, kAtTheEnd, {&Attributes::crit}, critical, kLargest, kLowest},
        {BuffData::kDodge, kAtTheEnd, {&Attributes::dodge}, dodge, kLargest, kLowest},
        // What is fought with is never below 0.
        {BuffData::kFlatAttack, kAtTheEnd, {&Attributes::atk_min, &Attributes::atk_max}, attack, kLargest, 0},
        {BuffData::kFlatDefence, kAtTheEnd, {&Attributes::defence}, defence, kLargest, 0},
        // Half of the record's magic. The 10 that a new player has of his own are lost at the ends of the range, where
        // the record's single-precision sum cannot hold them.
        {BuffData::kMagePercent, 50, {&Attributes::mage}, mageBonus, kLargest / 2, kLowest / 2},
        {BuffData::kPenetratePercent, 50, {&Attributes::penetrate}, penetrationBonus, kLargest / 2, kLowest / 2},
    };
    for (const auto& [code, amount, fields, value, atLargest, atLowest] : cases) {
        for (const int end : {kLargest, kLowest}) {
            for (const auto field : fields) gear->*field = end;
            hero->refreshAttrData();
            // The buff follows the refresh, so that a percentage is taken of the record already at
            // its end.
            bless(code, amount == kAtTheEnd ? end : amount);
            EXPECT_EQ(value(), end == kLargest ? atLargest : atLowest) << code << " at " << end;
            buffs().removeBuff(9'000'000 + code);
            // The gear's fields go back to 0, or the next row would start with this one's extreme
            // values.
            for (const auto field : fields) gear->*field = 0;
        }
    }
}

// Each buff is given twice, so that even a single value at the end of the range overflows when the
// two are added.
TEST_F(HeroFormulas, BuffsSumAmongThemselvesWithinTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    using Totals = HeroBuffTotals;
    struct Grant {
        BuffData::TolmBuffType code;
        int value;
    };
    const struct {
        const char* what;
        std::vector<Grant> grants;  ///< each given twice
        int Attributes::*field;     ///< at the largest end
        int Totals::*total;
        int expected;
    } cases[] = {
        {"an amount", {{BuffData::kCrit, kLargest}}, nullptr, &Totals::critAddition, kLargest},
        {"a negative amount", {{BuffData::kCrit, kLowest}}, nullptr, &Totals::critAddition, kLowest},
        {"an amount added last", {{BuffData::kFlatDefence, kLargest}}, nullptr, &Totals::defenceAddition, kLargest},
        {"a share of the record", {{BuffData::kMagePercent, 100}}, &Attributes::mage, &Totals::mageAddition, kLargest},
        {"a share of an element",
         {{BuffData::kFireAttackPercent, 100}},
         &Attributes::atk_fire,
         &Totals::atkFireAddition,
         kLargest},
        {"percentages of the attack",
         {{BuffData::kAttackPercent, kLargest}},
         nullptr,
         &Totals::atkMinAddition,
         kLargest},
        {"defence for empty elements, then its percentage",
         {{BuffData::kDefencePerEmptyElement, 100}, {BuffData::kDefencePercent, 100}},
         &Attributes::defence,
         &Totals::defenceAddition,
         kLargest},
        {"penetration for magic on penetration of its own",
         {{BuffData::kPenetratePercent, 100}, {BuffData::kMagePenetrateExchange, 100}},
         &Attributes::penetrate,
         &Totals::penetrateAddition,
         kLargest},
        // With an attack of 100, twice a flat 7 and twice 10 percent.
        {"a middle sum",
         {{BuffData::kFlatAttack, 7}, {BuffData::kAttackPercent, 10}},
         nullptr,
         &Totals::atkMinAddition,
         2 * 7 + 100 * 20 / 100},
    };
    for (const auto& [what, grants, field, total, expected] : cases) {
        if (field) gear->*field = kLargest;
        hero->refreshAttrData();
        // Counting up from here gives each buff an id of its own, so the second grant adds to the
        // first. The same counter then runs back down to remove them all.
        int id = 9'100'000;
        for (const int round : {1, 2})
            for (const auto& [code, value] : grants) bless(code, value, round == 1 ? 0 : value, ++id);
        // The totals are summed again once all the buffs are in place, since some of them build on
        // others.
        buffs().updateBuffAttribute(false);
        EXPECT_EQ(buffs().*total, expected) << what;
        while (id > 9'100'000) buffs().removeBuff(id--);
        if (field) gear->*field = 0;
    }
}

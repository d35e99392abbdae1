/*
 * Drives one boss at a time against a hero who records what hits him, and checks the order of its
 * attacks, the amounts they deal and the phases it goes through. Tests of a single attack choose
 * the mode with play, engage a boss, overwrite its numbers, fire it with strikeAsBoss and compare
 * hero->hits. Tests of a running fight open it with a blow from strike, then let the driver run
 * time forward until the change shows. Values are set after engage, because that call puts the
 * boss into enemy.
 */
#include <limits>
#include <set>

#include "data/EquipmentSuitData.h"
#include "engine/io/Bridge.h"
#include "roles/monsters/BossHits.h"
#include "tests/roles/monsters/BossTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Boss = BossArena;

TEST_F(Boss, SomeFollowAFixedOrderOfAttacks) {
    // Five clips are asked for because the round is four long: the fifth shows that 5002 starts
    // again with skill1.
    EXPECT_THAT(firstAttacks(5001, 5), ElementsAre("attack", "attack", "attack", "skill1", "attack"));
    EXPECT_THAT(firstAttacks(5002, 5), ElementsAre("skill1", "attack", "attack", "attack", "skill1"));
    // This has to stand before the next engage, as it looks at what the fight with 5002 has left
    // on the hero.
    EXPECT_TRUE(hero->judgeHaveSuit(30001));
    EXPECT_THAT(firstAttacks(5101, 5), ElementsAre("skill1", "skill2", "skill3", "skill3", "skill1"));
    EXPECT_THAT(firstAttacks(5104, 4), ElementsAre("attack1", "skill1", "attack1", "skill1"));
}

TEST_F(Boss, ATamerVariantTakesThePlaceOfItsAttack) {
    bridge::setLanguage(LANGUAGE_CHINESE);
    EXPECT_THAT(firstAttacks(5101, 2), ElementsAre("skill1_harmonious", "skill2"));
}

TEST_F(Boss, TheIdolsHeavyBlowRaisesOnlyItself) {
    attributes().defence = 0;
    engage(5001);
    // Equal ends pin the roll at 100, and with no defence the physical part is the roll itself:
    // 150 is the blow at one and a half times.
    enemy->currentAtkMin = enemy->currentAtkMax = 100;
    strike(0);
    ASSERT_TRUE(driver.until([&] { return hero->hits.size() == 5; }));
    // The fourth hit, index 3, is the skill1 in the order of 5001 tested above. The fifth is back
    // at 100, so the rise does not carry over.
    EXPECT_EQ(hero->hits[3].physical, 150);
    EXPECT_EQ(hero->hits[4].physical, 100);
}

TEST_F(Boss, SkillsDealTheAmountOfTheirModeAndDifficulty) {
    const auto magic = [](int amount) { return Hit{kNoDamage, amount, ATTACK_TYPE::Skill}; };
    // Amounts are written as raw damage less the defences set in the loop, 100 dark and 10 fire.
    // In the endless mode they follow the boss's own attack of 300: twice that less 100 is 500,
    // two and a half times is 750 before defence. The 110 taken from 2 * 4000 is both defences
    // together.
    const struct {
        int boss, kind;
        TOLM_MODE mode;
        int difficulty;
        Hit hit;
    } cases[] = {{5004, 1, kNormal, 1, magic(500 - 100)},
                 {5004, 1, kNormal, 2, magic(2200 - 100)},
                 {5004, 1, kDream, 1, magic(1600 - 100)},
                 {5004, 1, kEndless, 1, magic(2 * 300 - 100)},
                 {5005, 1, kNormal, 1, magic(400 - 10)},
                 {5005, 8, kNormal, 2, magic(700)},
                 {5101, 3, kDream, 2, magic(450 - 100)},
                 {5101, 3, kEndless, 1, magic(750 - 100)},
                 {5102, 5, kNormal, 4, magic(13500)},
                 {5102, 5, kEndless, 1, magic(750)},
                 {5103, 2, kNormal, 3, magic(2 * 4000 - 110)},
                 {5105, 11, kNormal, 4, magic(32500)},
                 {5105, 7, kDream, 2, {3500, kNoDamage, ATTACK_TYPE::Skill}},
                 {5105, 9, kNormal, 3, {18000, 0, ATTACK_TYPE::Skill}},
                 {5105, 9, kEndless, 1, {kNoDamage, 0, ATTACK_TYPE::Skill}},
                 {5105, 5, kNormal, 3, {1000, kNoDamage, ATTACK_TYPE::Pure}},
                 {5105, 12, kNormal, 3, {50, kNoDamage, ATTACK_TYPE::Pure}}};
    for (const auto& test : cases) {
        play(test.mode, test.difficulty);
        engage(test.boss).attackKind = test.kind;
        enemy->atkDark = 300;
        // It has lost 550 of 1000, which counts as five whole tenths: kind 9 of 5105 gives the
        // same 18000 here as for a loss of exactly half in the next test.
        enemy->hp = 1000, enemy->currentHp = 450;
        attributes().def_dark = 100, attributes().def_fire = 10;
        strikeAsBoss(*enemy);
        // A single expected hit also fails the case if the attack lands twice or a hit of the case
        // before is still listed.
        EXPECT_THAT(hero->hits, ElementsAre(test.hit)) << test.boss << " kind " << test.kind;
    }
}

TEST_F(Boss, SkillsOnValuesAtTheEndsOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    const auto magic = [](int amount) { return Hit{kNoDamage, amount, ATTACK_TYPE::Skill}; };
    // The limit applies before the defence: twice the largest attack stops at kLargest, and 100
    // comes off that. Twice the lowest ends at 0, not at a negative hit.
    const struct {
        const char* what;
        int boss, kind;
        TOLM_MODE mode;
        std::function<void(MonsterBase&)> set;
        Hit hit;
    } cases[] = {
        {"twice the largest dark attack", 5004, 1, kEndless, [](MonsterBase& boss) { boss.atkDark = kLargest; },
         magic(kLargest - 100)},
        {"twice the lowest dark attack", 5004, 1, kEndless, [](MonsterBase& boss) { boss.atkDark = kLowest; },
         magic(0)},
        {"two and a half times the largest", 5101, 3, kEndless, [](MonsterBase& boss) { boss.atkDark = kLargest; },
         magic(kLargest - 100)},
        // A tenth stronger for each tenth lost: the middle loses half and strikes half as hard again.
        {"vengeance for half its hit points",
         5105,
         9,
         kNormal,
         [](MonsterBase& boss) { boss.hp = 1000, boss.currentHp = 500; },
         {18000, 0, ATTACK_TYPE::Skill}},
        {"vengeance for all there is",
         5105,
         9,
         kNormal,
         [](MonsterBase& boss) { boss.hp = 1, boss.currentHp = kLowest; },
         {kLargest, 0, ATTACK_TYPE::Skill}},
        {"a finishing blow on the largest health",
         5105,
         5,
         kNormal,
         [](MonsterBase&) { attributes().hp = kLargest; },
         {kLargest, kNoDamage, ATTACK_TYPE::Pure}},
    };
    for (const auto& [what, boss, kind, mode, set, hit] : cases) {
        play(mode, mode == kNormal ? 3 : 1);
        engage(boss).attackKind = kind;
        // These come before set, because the finishing blow's case puts its own value into hp.
        attributes().def_dark = 100, attributes().hp = 100;
        set(*enemy);
        strikeAsBoss(*enemy);
        EXPECT_THAT(hero->hits, ElementsAre(hit)) << what;
    }

    // Ten times the largest attack heals it no further than its ceiling.
    play(kEndless, 1);
    engage(5004).attackKind = 3;
    enemy->atkMin = kLargest;
    // 550 hit points are missing, so a heal without a ceiling would show as more than 1000, and a
    // wrapped sum as something else again.
    enemy->hp = 1000, enemy->currentHp = 450;
    strikeAsBoss(*enemy);
    EXPECT_EQ(enemy->currentHp, 1000);

    // The curse of the lesser twilight takes the weakened roll, which stops at the range's end.
    play(kNormal, 1);
    engage(5005).attackKind = 6;
    enemy->currentAtkMin = enemy->currentAtkMax = kLargest;
    strikeAsBoss(*enemy);
    // Effects without suit data are in the same list, hence the test of the pointer before its
    // suitId is read.
    const auto curse = std::ranges::find_if(
        hero->runningSkills, [](const auto& effect) { return effect->suitData && effect->suitData->suitId == 30002; });
    // Stops the test here when nothing was found, since the next line dereferences the iterator.
    ASSERT_NE(curse, hero->runningSkills.end());
    EXPECT_EQ((*curse)->atkNum, kLargest);
}

TEST_F(Boss, TheKrakenGoesWildAfterNineAttacksAndCalmsDownWhenLeftAlone) {
    engage(5003);
    strike(0);
    ASSERT_TRUE(driver.until([&] { return enemy->secondPhase; }));
    EXPECT_EQ(enemy->skeleton->getSkin(), "b");
    // A lower bound, because the wait ends on the phase and not on a hit count.
    EXPECT_GE(hero->hits.size(), 9u);
    ASSERT_TRUE(driver.until([&] { return enemy->skeleton->getTimeScale() == 3; }));

    // Giving up the fight must undo both signs of the wild phase, the skin and the threefold
    // speed.
    enemy->cancelAttack();
    EXPECT_EQ(enemy->skeleton->getSkin(), "a");
    EXPECT_EQ(enemy->skeleton->getTimeScale(), 1);
}

TEST_F(Boss, SatanCursesOnlyOnceAndHealsWhenNearlyDead) {
    // Fourteen attacks are long enough to show a second curse if the skill came round again.
    const std::vector<std::string> clips = firstAttacks(5004, 14);
    EXPECT_EQ(std::ranges::count(clips, "skill2"), 1);
    EXPECT_FALSE(enemy->lowHpHealed);

    hurtTo(0.04f);
    // Read between the blow and the wait, as the heal arrives during the wait. It adds 3200 but
    // stops at hp.
    const int nearlyDead = enemy->currentHp;
    driver.wait(2.5f);
    EXPECT_TRUE(enemy->lowHpHealed);
    EXPECT_EQ(enemy->currentHp, std::min(enemy->hp, nearlyDead + 3200));
}

TEST_F(Boss, TheElementMasterJumpsToThePhaseOfItsHitPoints) {
    const std::array<int, 5> skins = engage(5102).elementSkins;
    // Five entries that form the set of 1 to 5 can hold no duplicate, so the skins are a shuffled
    // order.
    EXPECT_EQ(std::set(skins.begin(), skins.end()), (std::set{1, 2, 3, 4, 5}));
    // The shares leave out phases 2 and 4, so the boss has to go straight to the phase that fits.
    // Phases count from 1 and the array from 0, hence phase - 1 below.
    for (const auto [share, phase] : {std::pair{0.85f, 1}, {0.59f, 3}, {0.1f, 5}}) {
        hurtTo(share);
        driver.wait(3);
        EXPECT_EQ(enemy->skeleton->getSkin(), std::to_string(skins[phase - 1]));
        EXPECT_EQ(enemy->attackKind, skins[phase - 1]);
    }
}

TEST_F(Boss, AwarGoesWildBelowAQuarter) {
    engage(5103);
    hurtTo(0.26f);
    EXPECT_FALSE(enemy->wildShown);
    hurtTo(0.24f);
    driver.wait(4);
    EXPECT_EQ(enemy->attackKind, 3);
    EXPECT_FLOAT_EQ(enemy->skeleton->getTimeScale(), 1.4f);
    // The protection that goes with the change must have ended by now, or the boss could no longer
    // be hurt.
    EXPECT_FALSE(enemy->skillNeverHurt);
}

TEST_F(Boss, AzathothPassesItsStagesAndItsSoulSoaksUpTwentyHits) {
    engage(5105).maxHp = 1000000;
    strike(enemy->currentHp);
    // Against the maxHp of 1000000 these ceilings are 25, 30 and 35 hundredths. Each round sees
    // the new stage filled, then empties it, so the last blow of the loop ends the third of them.
    for (const int ceiling : {250000, 300000, 350000}) {
        driver.wait(3);
        EXPECT_EQ(enemy->hp, ceiling);
        strike(enemy->currentHp);
    }
    ASSERT_TRUE(driver.until([&] { return hero->judgeHaveSuit(40015); }));

    hurtTo(0.6f);
    driver.wait(3);
    // Twenty blows of 1000 would cost 20000 hit points, yet it stays at the 600000 that hurtTo
    // left. They use up the soul instead, which becomes ready again with time.
    for (int i = 0; i < 20; ++i) strike(1000);
    EXPECT_EQ(enemy->currentHp, 600000);
    EXPECT_FALSE(enemy->soulReady);
    ASSERT_TRUE(driver.until([&] { return enemy->soulReady; }));
    hurtTo(0.05f);
    EXPECT_EQ(enemy->attackKind, 5);
}

}  // namespace

// Every boss in its own hall, against the hero whom the sample expects there. No debug switch is on.

#include "Layer/dungeon/CameraLayer.h"
#include "data/EquipmentData.h"
#include "data/HeroData.h"
#include "foundation/DBUtil.h"
#include "roles/HeroSkills.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/FightTest.h"

using namespace engine;

namespace {

// One test case. The text that PrintTo writes becomes part of the test's name, so mode, difficulty
// and boss together must differ from case to case and may hold only letters, digits and
// underscores.
struct Duel {
    TOLM_MODE mode;
    int difficulty;
    int boss;
    int heroLevel;

    // The place of the boss in his row is the last two digits of his id, so an id that ends in 03
    // gives 3. The hall's floor and the floor of the hero's gear are both worked out from it.
    int number() const { return boss % 100; }
    bool isLast() const { return number() == 5; }
    friend void PrintTo(const Duel& duel, std::ostream* out) {
        *out << "mode" << duel.mode << "_difficulty" << duel.difficulty << "_boss" << duel.boss;
    }
};

std::vector<Duel> duels() {
    struct Descent {
        TOLM_MODE mode;
        int difficulty;
        int firstBoss;
        int heroLevels[5];  ///< What the monsters on the way have brought him to.
    };
    constexpr Descent kDescents[] = {
        {TOLM_MODE_NORMAL, 1, kBossIdolum, {11, 21, 31, 40, 50}},
        {TOLM_MODE_NORMAL, 2, kBossIdolum, {56, 62, 68, 74, 80}},
        {TOLM_MODE_NORMAL, 3, kBossChimera, {86, 91, 97, 102, 108}},
        {TOLM_MODE_NORMAL, 4, kBossChimera, {113, 119, 124, 130, 135}},
        {TOLM_MODE_DREAM, 1, kBossIdolum, {15, 29, 42, 56, 70}},
        {TOLM_MODE_DREAM, 2, kBossChimera, {16, 36, 68, 108, 145}},
    };
    std::vector<Duel> all;
    for (const auto& [mode, difficulty, firstBoss, levels] : kDescents) {
        // The ids of a row must follow each other without a gap, as each level is paired with
        // firstBoss + i: the third duel of the first row is kBossIdolum + 2 at level 31.
        for (int i = 0; i < std::ssize(levels); ++i) all.push_back({mode, difficulty, firstBoss + i, levels[i]});
    }
    return all;
}

class BossJourney : public FightTest, public testing::WithParamInterface<Duel> {
protected:
    /// Golden equipment from ten floors up, and his skill points spread evenly.
    void prepareHero() {
        const Duel& duel = GetParam();
        constexpr int kGoldenWeapon = 210005, kSlots = 8, kIdsPerSlot = 10000;
        const int hall = game().getCurrentFloor();
        // The game stands on another floor only while the gear is made: for the third boss on 20 *
        // 3 - 10 = 50. The hall's own floor is put back below, before the hero walks on.
        EXPECT_TRUE(game().setCurrentFloor(20 * duel.number() - 10));
        for (int slot = 0; slot < kSlots; ++slot) {
            // The ids of neighbouring slots lie 10000 apart, so slot 2 asks for 210005 + 20000 =
            // 230005.
            GoodsData* piece = bag().createEquipmentOrItem(duel.mode, kGoldenWeapon + kIdsPerSlot * slot);
            ASSERT_TRUE(bag().addEquipmenOrItem(duel.mode, piece, false));
            ASSERT_TRUE(bag().wearEquipment(piece->asEquipment(), kChosenWearer));
        }
        EXPECT_TRUE(game().setCurrentFloor(hall));

        EXPECT_TRUE(HeroManager::getInstance()->addNowExp(HeroManager::create(duel.mode, duel.heroLevel - 1)->exp + 1));
        SkillManager& skills = *SkillManager::getInstance();
        // One try for each skill in each round spreads the points; ten tries in a row would let
        // the first skills use them up.
        for (int round = 0; round < 10; ++round) {
            // Each is tried; those that cannot rise further stay as they are.
            for (SkillData* skill : skills.getAttrSkillVec())
                notActedOn(skills.upgradeSkill(duel.mode, skill), "judged");
        }
        // The maxima are read only now, with gear, experience and skill points in place, so that
        // he starts full by his final values.
        hero().addHp(static_cast<float>(hero().getMaxHp()), false);
        hero().addMp(hero().getMaxMp(), false);
    }

    static bool isFree() { return hero().getHeroStatus() == HERO_STATUS::Free && screen().getUiLayer()->isOpen(); }

    /// Down the hall, past its guards and through what is told there.
    [[nodiscard]] bool approach(const MonsterBase* boss) {
        // Getting there means that the boss has become the monster he attacks. A second spent
        // waiting uses up a try just as a step does, so a blocked way ends in false instead of an
        // endless loop.
        for (int tries = 0; tries < 300 && hero().getAttackMonster() != boss; ++tries) {
            if (!isFree()) {
                // Outside a battle a tap moves on whatever is being told; during one the loop only
                // lets time pass.
                if (!hero().judgeInBattle()) driver.tap(windowCentre());
                driver.wait(1);
                continue;
            }
            const auto isOpen = [](Direction way) {
                return map().getTileDataAtCoord(besideHero(way))->isReachableTile();
            };
            // Right is preferred, then up, and down is taken when neither is open.
            step(isOpen(Direction::Right) ? Direction::Right : isOpen(Direction::Up) ? Direction::Up : Direction::Down);
        }
        return hero().getAttackMonster() == boss;
    }

    /// He strikes with one skill when he can afford it, and mends himself below half of his hit points.
    void fight(MonsterBase* boss, const SkillData* blow, const SkillData* mend) {
        constexpr int kHealingHurts = 40015;
        // A turn lasts a second, so a fight that nobody wins is given up after 300 of them, and
        // the caller finds the boss alive.
        for (int turn = 0; turn < 300 && boss->judgeAlive() && hero().judgeAlive(); ++turn) {
            driver.wait(1);
            // At most one thing is done in a turn: a story text goes first, then healing, and the
            // blow has its chance on turns 0, 3, 6 and so on. Taps on skills may fail without
            // harm, hence the ignored results.
            if (driver.sees("BlackTextLayer"))
                driver.tap(windowCentre());
            else if (hero().getHp() < hero().getMaxHp() / 2 && !hero().judgeHaveSuit(kHealingHurts))
                std::ignore = driver.tap(mend->getIconName());
            else if (turn % 3 == 0)
                std::ignore = driver.tap(blow->getIconName());
        }
    }

    /// Waits for the boss to fall, and reads the ending if there is one.
    [[nodiscard]] bool settle() {
        driver.wait(3);
        for (int taps = 0; taps < 30 && !isFree(); ++taps) {
            // Noted before the tap, which may close the text. Only what shows after the fight
            // counts here, not what was told on the way to the boss.
            toldStory |= driver.sees("BlackTextLayer");
            driver.tap(windowCentre());
            driver.wait(1);
        }
        // He must still be free three seconds later, so that something opening late is noticed as
        // well.
        driver.wait(3);
        return isFree();
    }

    bool toldStory = false;
};

TEST_P(BossJourney, IsWonInAFairFightAndEndsAsItShould) {
    const Duel& duel = GetParam();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(duel.mode, duel.difficulty));
    }
    enterDungeon(kBossFloorBase + duel.number(), duel.mode, duel.difficulty);
    // The counted reference keeps the boss readable after the run has let go of him; his life and
    // attack count are checked after the fight.
    const RefPtr<MonsterBase> boss = *std::ranges::find(run().getMonsters(), true, &MonsterBase::isBoss);
    ASSERT_EQ(boss->monsterId, duel.boss);
    prepareHero();
    const SkillData* blow = learn(kSkillCombo);
    const SkillData* mend = learn(kSkillHeal);
    ASSERT_TRUE(approach(boss));
    const Vec2 cameraAtRest = screen().getMapHolder()->getPosition();

    fight(boss, blow, mend);
    // In dream mode no second life is tried: a lost fight goes straight to the check below, where
    // the boss is still alive.
    if (!hero().judgeAlive() && duel.mode == TOLM_MODE_NORMAL) {
        // Bad luck may cost him one life: a run of heals, or the finishing blow.
        ASSERT_TRUE(driver.until("GameReviveLayer"));
        ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_revival.png"));
        ASSERT_TRUE(approach(boss));
        fight(boss, blow, mend);
    }
    ASSERT_FALSE(boss->judgeAlive());
    EXPECT_GE(boss->attackCount, 2) << "it was no match for him";
    ASSERT_TRUE(settle()) << driver.tree();

    EXPECT_TRUE(map().mapData->isBossDead);
    EXPECT_FALSE(driver.sees("BattleLayer"));
    EXPECT_TRUE(CameraLayer::getInstance()->getChildren().empty()) << "the black bars stay";
    EXPECT_EQ(screen().getMapHolder()->getPosition(), cameraAtRest);
    EXPECT_EQ(toldStory, duel.isLast() && duel.mode == TOLM_MODE_NORMAL);
    // Both sides are truth values: the fifth boss must mark this difficulty as finished, and the
    // four before him must not.
    EXPECT_EQ(game().getFinishDiffculty(duel.mode) == duel.difficulty, duel.isLast());
}

INSTANTIATE_TEST_SUITE_P(, BossJourney, testing::ValuesIn(duels()), testing::PrintToStringParamName());

}  // namespace

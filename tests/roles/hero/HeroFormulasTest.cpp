/*
 * Checks that a meteor called by a spell lands after it as a hit of its own.
 */
#include "tests/roles/hero/HeroFormulasTest.h"

TEST_F(HeroFormulas, AMeteorFollowsASpellWithItsShareOfMagic) {
    bless(BuffData::kMeteor, 100, 150);
    learn(kSkillEnergyBall, 0);
    attributes().mage = 100;
    opponent->defFire = 52;
    ASSERT_TRUE(hero->useSkill(kSkillEnergyBall, false, false));
    ASSERT_TRUE(driver.until("effect_suit_meteor"));
    EXPECT_EQ(100000 - opponent->currentHp, 125 - 10);
    // With the listener gone, the clip's later events deal no more damage, so what follows is the
    // meteor's alone.
    hero->getShownSkeleton()->setEventListener({});
    driver.wait(2);
    // The meteor's 150 loses the same 10 as the spell did, 255 in all.
    EXPECT_EQ(100000 - opponent->currentHp, 125 - 10 + 150 - 10);
}

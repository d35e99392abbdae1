#include "map/model/TriggerObjectData.h"
#include "tests/roles/HeroTest.h"

namespace {

/// In a fight that stands still, with an attack of exactly 100 and every chance failing.
class HeroFormulas : public HeroTest {
protected:
    HeroFormulas() {
        gear->atk_min = 92;
        gear->atk_max = 88;
        hero->refreshAttrData();
        fight(100000);
        alwaysRoll(99);
    }

    EquipmentData* gear = wear(nullptr, EquipSlot::Gloves);
};

}  // namespace

TEST_F(HeroFormulas, AMeteorFollowsASpellWithItsShareOfMagic) {
    bless(BuffData::kMeteor, 100, 150);
    learn(kSkillEnergyBall, 0);
    attributes().mage = 100;
    opponent->defFire = 52;
    ASSERT_TRUE(hero->useSkill(kSkillEnergyBall, false, false));
    ASSERT_TRUE(driver.until("effect_suit_meteor"));
    EXPECT_EQ(100000 - opponent->currentHp, 125 - 10);
    hero->getShownSkeleton()->setEventListener({});
    driver.wait(2);
    EXPECT_EQ(100000 - opponent->currentHp, 125 - 10 + 150 - 10);
}

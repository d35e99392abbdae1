/*
 * Buys a potion at the counter and checks the purse, the hero's buffs and the saved buffs against
 * the outcome. The fixture starts in town with 150 diamonds, and the tests move that balance or
 * block the save to bring about the outcome they want.
 */
#include "managers/shops/PotionCounter.h"

#include <algorithm>

#include "foundation/DBUtil.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/roles/HeroTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"

namespace {

// The first is the goods id of the potion, the second the id of the buff it gives.
constexpr int kExpBoost = 110010, kExpBuff = 5090001;

class PotionCounter : public HeroRecordTest {
protected:
    PotionCounter() {
        game().currentScene = GameScene::Town;
        // Adding the difference makes the balance 150 whatever the save began with.
        EXPECT_TRUE(GameController::addDiamond(150 - diamonds()));
        boost = bag().createEquipmentOrItem(kNormal, kExpBoost);
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static bool boosted(const std::vector<BuffPtr>& buffs) {
        return std::ranges::any_of(buffs, [](const BuffPtr& buff) { return buff->id == kExpBuff; });
    }
    static bool heroBoosted() { return boosted(TolmBuffManager::getInstance()->heroBuffs); }

    engine::RefPtr<GoodsData> boost;
};

TEST_F(PotionCounter, ABoostIsPaidForAndKeptOnceAndNotDrunkAgainWhileItLasts) {
    ASSERT_EQ(potion_counter::priceOf(kExpBoost), 100);
    const potion_counter::Drink drunk = potion_counter::drink(*boost);
    EXPECT_EQ(drunk.outcome, potion_counter::Outcome::Drunk);
    EXPECT_EQ(drunk.buffId, kExpBuff);
    EXPECT_EQ(diamonds(), 50);
    EXPECT_TRUE(heroBoosted());
    EXPECT_TRUE(boosted(BuffData::readSaved()));
    EXPECT_FALSE(potion_counter::canDrink(*boost));

    {
        const DBUtil::PreparingSave preparing;
        // 50 + 100 gives 150, enough for a second potion, so the refusal comes from the running
        // buff and not from the price.
        EXPECT_TRUE(GameController::addDiamond(100));
    }
    EXPECT_EQ(potion_counter::drink(*boost).outcome, potion_counter::Outcome::InEffect);
    EXPECT_EQ(diamonds(), 150);
}

TEST_F(PotionCounter, APotionThatCannotBePaidOrKeptChangesNothing) {
    {
        const DBUtil::PreparingSave preparing;
        // 150 - 51 leaves 99, one diamond short of the price of 100.
        EXPECT_TRUE(GameController::addDiamond(-51));
    }
    EXPECT_EQ(potion_counter::drink(*boost).outcome, potion_counter::Outcome::TooFewDiamonds);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(51));
    }
    {
        // The balance is back at 150, so only the save stands in the way here and below. A refused
        // write and a lock held by a reader give different outcomes.
        const RefusedWrites full;
        EXPECT_EQ(potion_counter::drink(*boost).outcome, potion_counter::Outcome::NotSaved);
    }
    {
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(potion_counter::drink(*boost).outcome, potion_counter::Outcome::Held);
    }
    EXPECT_EQ(diamonds(), 150);
    EXPECT_FALSE(heroBoosted());
    EXPECT_TRUE(potion_counter::canDrink(*boost));
}

}  // namespace

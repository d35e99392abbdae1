#include <random>

#include "engine/core/Random.h"
#include "foundation/Sql.h"
#include "managers/casino/OneArmBanditManager.h"
#include "tests/data/InventoryTest.h"

using namespace sample;

namespace {

/// Plays of the slot machine in town, its table read from the sample.
class SlotPlayTest : public InventoryTest {
protected:
    SlotPlayTest() {
        bandit().initTable();
        bandit().revertData();
    }

    static OneArmBanditManager& bandit() { return *OneArmBanditManager::getInstance(); }
    static int coins() { return GameController::DB_getSlotMachine(kNormal, false); }
    static int weekOrder() { return sql::firstRow("select weekOrder from one_arm_bandit")->getInt("weekOrder"); }

    /// The die of the next `plays` draws lands on the table's last entry; other draws stay at random.
    static void aimAtLastEntry(int plays) {
        int total = 0;
        for (const engine::Table entry : bandit().treasureList) total += entry["rate"].asInt();
        engine::random::setSource([total, plays, calls = 0, rest = std::mt19937(7)]() mutable {
            return calls++ < plays ? static_cast<std::uint32_t>(total - 1) : static_cast<std::uint32_t>(rest());
        });
    }
};

}  // namespace

TEST_F(SlotPlayTest, ACoinPlayTakesItsCoinsWithItsPrizesAndIsCountedForTheWeek) {
    game().addSlotMachine(kNormal, 6);
    aimAtLastEntry(5);
    const SlotPlay five = bandit().playWithCoins(5);
    ASSERT_EQ(five.outcome, SlotPlay::Played);
    EXPECT_EQ(five.drawn, std::vector<std::string>(5, "13"));
    EXPECT_EQ(coins(), 1);
    EXPECT_EQ(weekOrder(), 5);
    const engine::Table last = bandit().treasureList["13"];
    EXPECT_EQ(five.rewardText,
              fmt::format("{0},{1};{0},{1};{0},{1};{0},{1};{0},{1}", last["itemID"].asInt(), last["amount"].asInt()));

    EXPECT_EQ(bandit().playWithCoins(5).outcome, SlotPlay::TooFewCoins);
    EXPECT_EQ(coins(), 1) << "a refused play takes nothing";
    EXPECT_EQ(weekOrder(), 5);

    const SlotPlay paid = bandit().playPaid(1);
    EXPECT_EQ(paid.outcome, SlotPlay::Played);
    EXPECT_EQ(paid.drawn.size(), 1u);
    EXPECT_EQ(coins(), 1) << "coupons paid for it";
    EXPECT_EQ(weekOrder(), 6);
}

TEST_F(SlotPlayTest, APlayIntoABagWithoutRoomTakesNothing) {
    game().addSlotMachine(kNormal, 5);
    fillBag(kSword);
    EXPECT_FALSE(OneArmBanditManager::hasRoomFor(1));
    EXPECT_EQ(bandit().playWithCoins(1).outcome, SlotPlay::BagFull);
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(bandit().getCurrentOData()->weekOrder, 0);
}

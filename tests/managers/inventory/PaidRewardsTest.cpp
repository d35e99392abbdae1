#include "managers/inventory/PaidRewards.h"

#include "foundation/DBUtil.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/FullBagAnswers.h"

namespace {

class PaidRewardsOwed : public InventoryTest {
protected:
    static PaidRewards& paid() { return *PaidRewards::getInstance(); }

    /// Forgets all that the game holds in memory, a question left open included, and reads the save again.
    void reopen() {
        player.forget();
        GameController::destroyInstance();
        DBUtil::releaseFiles();
        game().updateData(kNormal, false);
        reloadInTown();
    }

    FullBagAnswers player;
};

TEST_F(PaidRewardsOwed, PaidGoodsStayOwedUntilTheyAreInTheBagOnceOrLetGo) {
    const std::string potions = std::to_string(sample::kPotion) + ",3";
    fillBag(sample::kSword);
    int done = 0;

    // Paid into a full bag, and the game ends while the player thinks it over.
    paid().oweAndOffer(potions, [&done] { ++done; });
    ASSERT_TRUE(player.makeRoom) << "the bag-full question was not asked";
    reopen();
    EXPECT_EQ(PaidRewards::owedCount(), 1);
    EXPECT_EQ(done, 0);

    // Offered again, he makes room, and they come in as the bag closes.
    paid().offerOwed();
    ASSERT_TRUE(player.makeRoom);
    paid().offerOwed();
    makeRoom(sample::kSword, 1);
    player.makeRoom();
    MultifunctionControlManager::getInstance()->closeBagCallback();
    reopen();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 3) << "in the bag once, though offered twice";
    EXPECT_EQ(PaidRewards::owedCount(), 0);
    paid().offerOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 3);

    // Paid again into a full bag and let go: owed no more, as the question warns.
    fillBag(sample::kSword);
    paid().oweAndOffer(std::to_string(sample::kPick) + ",2", [&done] { ++done; });
    ASSERT_TRUE(player.letGo);
    player.letGo();
    EXPECT_EQ(done, 1);
    reopen();
    EXPECT_EQ(PaidRewards::owedCount(), 0);
    EXPECT_EQ(bag().getUseItemNum(sample::kPick), 0);
}

}  // namespace

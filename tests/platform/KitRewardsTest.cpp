#include "foundation/DataController.h"
#include "platform/DravestSDKUtil.h"
#include "platform/UPManager.h"
#include "tests/state/StateTest.h"

namespace {

using KitRewards = StateTest;

TEST_F(KitRewards, AVideoWatchedForDiamondsGivesFifteenEachTimeAndABoundPhoneAThousand) {
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    const int before = diamonds();
    EXPECT_EQ(UPManager::giveVideoDiamonds(), 15);
    EXPECT_EQ(diamonds(), before + 15);
    EXPECT_EQ(UPManager::giveVideoDiamonds(), 15);
    EXPECT_EQ(diamonds(), before + 30);
    EXPECT_EQ(DravestSDKUtil::givePhoneBindingReward(), 1000);
    EXPECT_EQ(diamonds(), before + 1030);
}

}  // namespace

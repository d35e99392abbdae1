/*
 * Checks that diamonds from videos, a bound phone and the offer wall reach the balance, and that a
 * refused write leaves it as it was. The tests read the balance first and compare differences, so
 * they do not depend on what a new save holds.
 */
#include "foundation/DataController.h"
#include "platform/DravestSDKUtil.h"
#include "platform/UPManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/driver/DiskTap.h"

namespace {

using KitRewards = StateTest;

TEST_F(KitRewards, AVideoWatchedForDiamondsGivesFifteenEachTimeAndABoundPhoneAThousand) {
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    const int before = diamonds();
    EXPECT_EQ(UPManager::giveVideoDiamonds(), UPManager::VideoReward::Given);
    EXPECT_EQ(diamonds(), before + 15);
    EXPECT_EQ(UPManager::giveVideoDiamonds(), UPManager::VideoReward::Given);
    EXPECT_EQ(diamonds(), before + 30);
    EXPECT_EQ(DravestSDKUtil::givePhoneBindingReward(), DravestSDKUtil::Reward::Given);
    // Two videos and one binding: 15 + 15 + 1000 = 1030.
    EXPECT_EQ(diamonds(), before + 1030);
}

TEST_F(KitRewards, AVideosOrABoundPhonesDiamondsThatTheSaveRefusesAreNotGiven) {
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    const int before = diamonds();
    {
        const RefusedWrites full;
        EXPECT_EQ(UPManager::giveVideoDiamonds(), UPManager::VideoReward::NotSaved);
        EXPECT_EQ(DravestSDKUtil::givePhoneBindingReward(), DravestSDKUtil::Reward::NotSaved);
    }
    EXPECT_EQ(diamonds(), before);
    // Both ways of reading the balance must agree, so a refused reward cannot linger in one of
    // them.
    EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), before);
}

TEST_F(KitRewards, TheOfferWallsDiamondsAreGivenOnlyWhenTheSaveKeepsThem) {
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    const int before = diamonds();
    EXPECT_TRUE(UPManager::giveOfferWallDiamonds(40));
    EXPECT_EQ(diamonds(), before + 40);
    EXPECT_FALSE(UPManager::giveOfferWallDiamonds(0));
    // A negative amount would otherwise take diamonds away.
    EXPECT_FALSE(UPManager::giveOfferWallDiamonds(-5));
    {
        DiskTap fullDisk;
        fullDisk.allowWrite = [] { return false; };
        EXPECT_FALSE(UPManager::giveOfferWallDiamonds(40)) << "a full disk";
    }
    // Of the four calls one counted: the first 40.
    EXPECT_EQ(diamonds(), before + 40);
}

}  // namespace

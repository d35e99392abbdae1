/*
 * Takes the video reward twice in a row and checks that the diamond balance rises by fifteen each
 * time, measured from the balance at the start.
 */
#include "platform/UPManager.h"

#include "foundation/DataController.h"
#include "tests/state/StateTest.h"

namespace {

using VideoRewards = StateTest;

TEST_F(VideoRewards, AVideoWatchedForDiamondsGivesFifteenEachTime) {
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    const int before = diamonds();
    EXPECT_EQ(UPManager::giveVideoDiamonds(), 15);
    EXPECT_EQ(diamonds(), before + 15);
    EXPECT_EQ(UPManager::giveVideoDiamonds(), 15);
    EXPECT_EQ(diamonds(), before + 30);
}

}  // namespace

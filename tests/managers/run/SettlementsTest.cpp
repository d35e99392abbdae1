/*
 * Checks what the end of a dream run and of an endless run pays out and writes to the save. The
 * fixture leaves both modes unsettled, each test settles through settleDream or settleEndless, and
 * the results are read back through the game's own getters. The last test makes both calls while
 * the save refuses writes.
 */
#include "managers/run/Settlements.h"

#include "state/CurrentGame.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

class Settlements : public InventoryTest {
protected:
    Settlements() {
        EXPECT_TRUE(game().setChooseDifficulty(kDream, 1));
        EXPECT_TRUE(GameController::setNeedShowDreamModeGameOver(true));
        EXPECT_TRUE(GameController::setNeedShowEndlessModeGameOver(true));
        EXPECT_TRUE(DataController::setEndlessDifficulty(3));
        EXPECT_TRUE(game().setChooseTolmMode(kEndless));
        // The tests compare with this figure rather than with zero, so it has to be read before
        // anything is settled.
        scoreBefore = GameController::getDreamScore();
    }

    static int goodsCarried() { return static_cast<int>(bag().getGoodsVec(GOODS_TYPE::Bag).size()); }

    int scoreBefore = 0;
};

TEST_F(Settlements, ADreamRunPaysItsScoreAndBestFloorOnceAndMarksItselfSettled) {
    const DreamSettlement settled = settleDream(30, false);
    ASSERT_TRUE(settled.saved);
    EXPECT_EQ(settled.score, dreamScore(30, 1, false));
    EXPECT_EQ(GameController::getDreamScore(), scoreBefore + settled.score + settled.bonus);
    EXPECT_EQ(game().getMaxFloor(kDream, TOLM_DIFFICULTY_NORMAL), 30);
    EXPECT_FALSE(GameController::getNeedShowDreamModeGameOver());
    EXPECT_TRUE(settled.granted);
}

TEST_F(Settlements, AnEndlessRunGoesBackToTheNormalModeAndSettlesOnce) {
    // The fixture left the mode at endless and the difficulty at 3, so the normal mode and the 1
    // below can only come from the settlement.
    const EndlessSettlement settled = settleEndless();
    ASSERT_TRUE(settled.saved);
    EXPECT_TRUE(settled.granted);
    EXPECT_EQ(chosenMode(), kNormal);
    EXPECT_EQ(DataController::getEndlessDifficulty(), 1);
    EXPECT_FALSE(GameController::getNeedShowEndlessModeGameOver());
}

TEST_F(Settlements, ASettlementThatTheSaveCannotKeepComesAgainWithNothingPaid) {
    const int carried = goodsCarried();
    {
        const RefusedWrites full;
        EXPECT_FALSE(settleDream(100, true).saved);
        EXPECT_FALSE(settleEndless().saved);
    }
    EXPECT_EQ(GameController::getDreamScore(), scoreBefore);
    // The flags have to stay raised together with the unpaid score, as they are what makes the
    // settlement come again.
    EXPECT_TRUE(GameController::getNeedShowDreamModeGameOver());
    EXPECT_TRUE(GameController::getNeedShowEndlessModeGameOver());
    EXPECT_EQ(DataController::getEndlessDifficulty(), 3);
    EXPECT_EQ(chosenMode(), kEndless);
    EXPECT_EQ(goodsCarried(), carried);
}

}  // namespace

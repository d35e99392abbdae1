/*
 * Checks what the player is paid on the boards that close a dream or an endless run in town. The
 * fixture takes the game from the title to the town, and its helpers write the result of a
 * finished run into the save before they put the board up, because the board reads that result. A
 * test then taps through the board and compares score, golden goods, rune score and pet books with
 * the state before. Where the bag is full, the goods wait, and tidyUp decides when they arrive.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/settlement/DreamGameOverLayerM.h"
#include "Layer/settlement/EndlessGameOverLayer.h"
#include "Layer/settlement/RewardBox.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/DBUtil.h"
#include "tests/support/FightTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kDreamBoard = "DreamGameOverLayerM";
constexpr const char* kEndlessBoard = "EndlessGameOverLayer";

class Settlement : public FightTest {
protected:
    Settlement() {
        LoadingLayer::start(LOADING_TYPE::TitleToTown);
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(driver.until("TownsRootLayer"));
        driver.wait(1);
    }

    void endDream(int floor, int difficulty, bool alive) {
        {
            // The guard covers the writes alone and ends with this block, before the board is
            // created and starts to pay.
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseDifficulty(TOLM_MODE_DREAM, difficulty));
            EXPECT_TRUE(GameController::setReachDreamLandFloor(floor));
            EXPECT_TRUE(GameController::setCompleteDreamLand(floor == 100));
            EXPECT_TRUE(GameController::setDreamModeIsSuccessToTown(alive));
            EXPECT_TRUE(GameController::setNeedShowDreamModeGameOver(true));
        }
        TownsRootLayer::shareTownsRootLayer()->addChild(DreamGameOverLayerM::create(), zorder::kScreen);
        driver.wait(1);
    }

    void endEndlessRun(bool bossKilled) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_ENDLESS));
            // A fatal failure here leaves this helper but not the test that called it, which goes
            // on without a board.
            ASSERT_TRUE(DataController::setEndlessDifficulty(4));
            ASSERT_TRUE(DataController::setIsKillBoss(bossKilled));
            EXPECT_TRUE(GameController::setNeedShowEndlessModeGameOver(true));
        }
        present(EndlessGameOverLayer::create());
        driver.wait(1);
    }

    /// Answers how many there were.
    int openBoxes() {
        // Found first: each tap lets frames pass, in which other nodes may go.
        std::vector<Vec2> boxes;
        for (Node* node : driver.shownNodes()) {
            if (dynamic_cast<RewardBox*>(node)) boxes.push_back(worldPositionOf(node) + Vec2(0, 50));
        }
        for (const Vec2 box : boxes) driver.tap(box);
        driver.wait(1.6f);
        return static_cast<int>(boxes.size());
    }

    void tapBeside() { driver.tap(Vec2(320, 150)); }

    // Counts pieces rather than bag entries. An entry whose have_num is 0 still counts as one, so
    // golden entries with 0 and 3 make 4.
    static int goldenGoods() {
        int count = 0;
        for (const GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (goods->gold_point && goods->rare >= kRarityGolden) count += std::max(goods->have_num, 1);
        return count;
    }

    // Initialised before the constructor's body runs, so it holds what the base fixture left in
    // the bag before the town was loaded.
    const int goldenAtFirst = goldenGoods();
};

TEST_F(Settlement, DeeperDreamsGiveMoreGoods) {
    // The floors lie on both sides of each step: nothing at 20, one from 21 to 60, two from 61 to
    // 100, and nothing again at 101.
    const std::pair<int, std::size_t> cases[] = {{20, 0}, {21, 1}, {60, 1}, {61, 2}, {100, 2}, {101, 0}};
    for (const auto [floor, count] : cases) EXPECT_EQ(drawDreamRewards(floor, false).size(), count) << floor;
    // With the flag set even floor 5 yields two, while without it floor 20 yields none.
    EXPECT_EQ(drawDreamRewards(5, true).size(), 2u);
}

TEST_F(Settlement, ASurvivorIsPaidAtOnceAndSeesHisBonusBeforeTheBoardCloses) {
    endDream(50, 2, true);
    // 660 is the 600 that the board shows first plus the bonus of 60 that it shows later. Both are
    // in the save before the first tap.
    EXPECT_EQ(GameController::getDreamScore(), 660);
    EXPECT_EQ(GameController::getMaxDreamScore(), 660);
    EXPECT_EQ(game().getMaxFloor(TOLM_MODE_DREAM, 2), 50);
    EXPECT_EQ(goldenGoods(), goldenAtFirst + 1);
    EXPECT_FALSE(GameController::getNeedShowDreamModeGameOver());

    tapBeside();
    EXPECT_EQ(openBoxes(), 2);
    EXPECT_TRUE(driver.sees("600"));
    tapBeside();
    ASSERT_TRUE(driver.until(" + 60"));
    // This tap must not close the board: it is still there 1.5 seconds later, and the next tap
    // takes it away.
    tapBeside();
    driver.wait(1.5f);
    ASSERT_TRUE(driver.sees(kDreamBoard));
    tapBeside();
    EXPECT_TRUE(untilGone(kDreamBoard, 0.6f));
}

TEST_F(Settlement, TheTownsWealthBarShowsTheScoreOfASettlementMetOnArrival) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_DREAM));
        EXPECT_TRUE(GameController::setReachDreamLandFloor(50));
        EXPECT_TRUE(GameController::setDreamModeIsSuccessToTown(false));
        EXPECT_TRUE(GameController::setNeedShowDreamModeGameOver(true));
    }
    // Noted so that the assertion below can prove that a payment took place. Otherwise the bar
    // could match a score that never changed.
    const int before = GameController::getDreamScore();
    driver.show(TownsRootLayer::createScene());
    driver.wait(1);
    ASSERT_GT(GameController::getDreamScore(), before);
    const Node* row = driver.find("symbol_gaming_dreamcrystal.png")->getParent();
    const auto* number = dynamic_cast<const Label*>(row->getChildren().back().get());
    ASSERT_TRUE(number);
    EXPECT_EQ(number->getText(), std::to_string(GameController::getDreamScore()));
}

TEST_F(Settlement, DreamGoodsThatHadToWaitForRoomAreGrantedOnce) {
    // The bag has to be full before the board goes up, as the board pays while it is being set up.
    // The score needs no room and arrives regardless.
    fillBag();
    endDream(100, 1, false);
    EXPECT_EQ(GameController::getDreamScore(), 2300);
    EXPECT_EQ(openBoxes(), 3);
    tapBeside();
    tidyUp(0);
    EXPECT_EQ(goldenGoods(), goldenAtFirst);

    tidyUp(6);
    // One more tap after the goods have arrived must not pay again: the count stays at the two
    // that floor 100 gives.
    tapBeside();
    EXPECT_FALSE(driver.sees("TipsLayer"));
    EXPECT_EQ(goldenGoods(), goldenAtFirst + 2);
}

TEST_F(Settlement, TheEndlessBoxPaysByTheBossesFateAndReturnsToTheNormalMode) {
    const struct {
        bool bossKilled;
        // These are running totals over both rounds. The killed boss alone brings 52 - 12 = 40
        // rune score, 10 - 2 = 8 pet books and 3 - 1 = 2 goods.
        int runeScore, petBooks, goods;
    } totals[] = {{false, 12, 2, 1}, {true, 52, 10, 3}};
    for (const auto [bossKilled, runeScore, petBooks, goods] : totals) {
        endEndlessRun(bossKilled);
        EXPECT_TRUE(driver.sees("Stage 4"));
        openBoxes();
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        EXPECT_FALSE(driver.sees(kEndlessBoard));
        EXPECT_EQ(game().getRunesScore(TOLM_MODE_NORMAL), runeScore);
        EXPECT_EQ(game().getPetBook(TOLM_MODE_NORMAL), petBooks);
        EXPECT_EQ(goldenGoods(), goldenAtFirst + goods);
        EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_NORMAL);
    }
}

TEST_F(Settlement, AFullBagHoldsBackTheWholeEndlessRewardButNotTheReset) {
    fillBag();
    endEndlessRun(true);
    openBoxes();
    // Difficulty and flag are reset although nothing has been paid yet, so the waiting reward
    // cannot depend on them.
    EXPECT_EQ(DataController::getEndlessDifficulty(), 1);
    EXPECT_FALSE(GameController::getNeedShowEndlessModeGameOver());
    tidyUp(1);
    // Rune score takes no part in the golden count, yet it stays at 0 as well: the reward comes
    // whole or not at all. After tidyUp(2) the 40 and both goods arrive together.
    EXPECT_EQ(game().getRunesScore(TOLM_MODE_NORMAL), 0);
    tidyUp(2);
    EXPECT_EQ(game().getRunesScore(TOLM_MODE_NORMAL), 40);
    EXPECT_EQ(goldenGoods(), goldenAtFirst + 2);
}

}  // namespace

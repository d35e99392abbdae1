#include <set>

#include "Layer/casino/LampLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/TipsLayer.h"
#include "data/GoodsData.h"
#include "engine/core/Random.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/casino/SignDataManage.h"
#include "managers/inventory/EquipmentManager.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TownTest.h"
#include "tests/support/VideoCounts.h"
#include "tests/support/WriteKills.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;

namespace {

SignDataManage& lamps() { return *SignDataManage::getInstance(); }

/// The daily wheel of the mission building, by real touches.
class SpinWheel : public TownTest {
protected:
    void prepare() override { enterTown(); }

    SpinnerLayer* openWheel() {
        turnTo(TOWNS_BUILDING::Mission);
        tapBox("bound_05");
        driver.wait(1);
        return driver.find<SpinnerLayer>();
    }

    /// A quick quarter turn of a finger on the wheel; true when it set the wheel turning.
    bool swipe(SpinnerLayer& wheel) {
        const Vec2 centre = windowCentre() + Vec2{0, 60};
        driver.drag(centre + Vec2{150, 0}, centre + Vec2{0, -150}, 0.1f);
        return wheel.isRotating();
    }

    /// Lets the wheel stop and puts its result away with a tap on it.
    void finishSpin(SpinnerLayer& wheel) {
        ASSERT_TRUE(driver.until([&wheel] { return !wheel.isRotating(); }, 8));
        driver.wait(1);
        if (driver.sees("ui_tips_btn")) ASSERT_TRUE(driver.tap("ui_tips_btn"));  // a full bag's question
        driver.tap(windowCentre() + Vec2{0, 60});
        driver.wait(0.5f);
    }

    /// Finishes a spin, and the spins that an "again" area gives after it; the number of spins made.
    int spinOut(SpinnerLayer& wheel) {
        int spins = 1;
        finishSpin(wheel);
        while (spins < 6 && SpinnerLayer::getCanRotate()) {
            EXPECT_TRUE(swipe(wheel)) << "an again area gives one more turn";
            finishSpin(wheel);
            ++spins;
        }
        return spins;
    }

    /// The wheel with today's free spin, and the spins that it gave, used up; null when it would not turn.
    SpinnerLayer* spentWheel() {
        SpinnerLayer* wheel = openWheel();
        if (!wheel || !swipe(*wheel)) return nullptr;
        spinOut(*wheel);
        return wheel;
    }

    static Vec2 windowCentre() { return {320, 568}; }

    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }
    /// Pieces of equipment never stack, so a bag full of them takes no more goods.
    static void fillBag() {
        while (
            bag().addEquipmenOrItem(TOLM_MODE_NORMAL, bag().createEquipmentOrItem(TOLM_MODE_NORMAL, kFiller), false)) {
        }
    }
    static void makeRoom() {
        const DBUtil::PreparingSave preparing;
        for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (goods->goods_id == kFiller && !goods->isWear && bag().destoryEqupmentOrItem(goods)) return;
    }
    /// The bag makes records of its own, so goods are known there by their id.
    static int held(int goodsId) {
        return static_cast<int>(std::ranges::count_if(
            bag().getGoodsVec(GOODS_TYPE::Bag), [goodsId](const auto& goods) { return goods->goods_id == goodsId; }));
    }

    /// The game ends without a word, and starts again from its save.
    void killAndStartAgain() {
        DBUtil::releaseFiles();
        driver.launch();
        ASSERT_TRUE(driver.until("MainScene"));
        enterTown();
    }

    static constexpr int kFiller = 10000;
};

}  // namespace

TEST_F(SpinWheel, TheFreeSpinComesOnceADayAndLightsALamp) {
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->areaKinds().size(), 10u);
    EXPECT_EQ(std::set<int>(wheel->areaKinds().begin(), wheel->areaKinds().end()).size(), 10u)
        << "every kind stands in one area";
    ASSERT_TRUE(wheel->rewardGoods(REWARD_GOLDEN_GOODS) && wheel->rewardGoods(REWARD_SECOND_GOLDEN_GOODS));
    EXPECT_NE(wheel->rewardGoods(REWARD_GOLDEN_GOODS)->goods_id,
              wheel->rewardGoods(REWARD_SECOND_GOLDEN_GOODS)->goods_id);
    EXPECT_GE(wheel->rewardGoods(REWARD_GOLDEN_GOODS)->rare, 3);
    const std::vector<int> kinds = wheel->areaKinds();
    const int keptGoods = wheel->rewardGoods(REWARD_ZONE2_GOODS)->have_id;

    ASSERT_TRUE(swipe(*wheel));
    EXPECT_FALSE(SpinnerLayer::getCanRotate()) << "taken as the wheel starts";
    driver.back();
    EXPECT_TRUE(driver.sees("SpinnerLayer")) << "Back waits for the wheel";
    const int spins = spinOut(*wheel);
    EXPECT_EQ(lamps().getSignLampNumber(), spins) << "each turn lights a lamp";
    EXPECT_FALSE(swipe(*wheel)) << "the cover lies over the wheel";

    driver.back();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("SpinnerLayer"));
    wheel = openWheel();
    ASSERT_TRUE(wheel);
    driver.wait(1);
    EXPECT_EQ(wheel->areaKinds(), kinds) << "the same day shows the same wheel";
    ASSERT_TRUE(wheel->rewardGoods(REWARD_ZONE2_GOODS));
    EXPECT_EQ(wheel->rewardGoods(REWARD_ZONE2_GOODS)->have_id, keptGoods);
    EXPECT_FALSE(swipe(*wheel)) << "today's free spin is used";
    driver.back();
    driver.wait(0.5f);

    driver.passTime(24 * 3600);
    driver.enterBackground();
    driver.enterForeground();
    driver.wait(1);
    wheel = openWheel();
    ASSERT_TRUE(wheel);
    driver.wait(1);
    EXPECT_TRUE(swipe(*wheel)) << "a new day brings a new free spin";
}

TEST_F(SpinWheel, ASpinThatTheSaveNoLongerHoldsTurnsNothingAndCoversTheWheel) {
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerLayer::setCanRotate(false));  // the free spin used elsewhere while the wheel was shown
    }
    EXPECT_FALSE(swipe(*wheel));
    EXPECT_EQ(SpinnerRecord::owedKind(), 0);
    EXPECT_EQ(lamps().getSignLampNumber(), 0);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerLayer::setCanRotate(true));
    }
    EXPECT_FALSE(swipe(*wheel)) << "the cover lies over the wheel until a spin is bought";
}

TEST_F(SpinWheel, ABoughtSpinIsPaidOnceAndSevenLampsGiveTheRewardToATap) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 30000));
        EXPECT_TRUE(GameController::addDiamond(100));
    }
    SpinnerLayer* wheel = spentWheel();
    ASSERT_TRUE(wheel) << driver.tree();

    for (int bought = 0; bought < 6; ++bought) {
        const int gold = game().getGold(TOLM_MODE_NORMAL);
        const int diamonds = GameController::getDiamond(DataController::DB_NAME);
        ASSERT_TRUE(driver.tap("ui_spin_btn_again.png")) << bought;
        ASSERT_TRUE(driver.tap("ui_spin_btn_again")) << "a second press while the spin waits";
        const SpinPrice price = DailyWheel::spinPrice(bought, 0);
        if (price.currency == SpinPrice::Gold)
            EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold - price.amount) << bought;
        else
            EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds - price.amount) << bought;
        EXPECT_EQ(SpinnerLayer::getSpinnerTimes(), bought + 1);
        ASSERT_TRUE(swipe(*wheel)) << bought;
        finishSpin(*wheel);
        if (wheel->resultArea() > 0 && !SpinnerLayer::getCanRotate()) continue;
        // A spin won on the wheel comes before the next purchase.
        ASSERT_TRUE(swipe(*wheel));
        finishSpin(*wheel);
    }
    ASSERT_EQ(lamps().getSignLampNumber(), 7);
    const LampLayer* ring = driver.find<LampLayer>();
    ASSERT_TRUE(ring && ring->canCollect());

    const auto rewards = lamps().getRewardData();
    const int kind = std::atoi(rewards[0].at(COL_NAME_LAMP_TYPE).c_str());
    const int count = std::atoi(rewards[0].at(COL_NAME_LAMP_NUMBER).c_str());
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    ASSERT_TRUE(driver.tap("item"));
    EXPECT_EQ(lamps().getSignLampNumber(), 0) << "the ring starts again";
    if (kind == SignDataManage::kGold) EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + count);
    EXPECT_TRUE(driver.sees("TipsLayer"));
}

TEST_F(SpinWheel, AVideoGivesASpinAndLeavesTheCountOfBoughtSpins) {
    SpinnerLayer* wheel = spentWheel();
    ASSERT_TRUE(wheel) << driver.tree();
    ASSERT_FALSE(SpinnerLayer::getCanRotate());
    ASSERT_TRUE(driver.tap("ui_spin_btn_free.png"));
    driver.wait(0.5f);
    EXPECT_TRUE(SpinnerLayer::getCanRotate());
    EXPECT_EQ(SpinnerLayer::getSpinnerTimes(), 0);
    EXPECT_FALSE(driver.sees("ui_spin_btn_free.png")) << "one video a day";
    EXPECT_TRUE(swipe(*wheel));
}

TEST_F(SpinWheel, AVideoSpinThatTheSaveRefusesIsToldAndLeavesTheWheelCoveredAndTheVideoToWatchAgain) {
    SpinnerLayer* wheel = spentWheel();
    ASSERT_TRUE(wheel) << driver.tree();
    {
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap("ui_spin_btn_free.png"));
        driver.wait(0.5f);
        EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    }
    EXPECT_FALSE(SpinnerLayer::getCanRotate());
    ASSERT_TRUE(driver.tap("ui_tips_btn"));
    driver.wait(0.5f);
    EXPECT_FALSE(swipe(*wheel)) << "the cover stays over the wheel";

    // Nothing has changed, as the player is told: the day's video is still his, and this time the spin is kept.
    ASSERT_TRUE(driver.sees("ui_spin_btn_free.png"));
    ASSERT_TRUE(driver.tap("ui_spin_btn_free.png"));
    driver.wait(0.5f);
    EXPECT_TRUE(SpinnerLayer::getCanRotate());
    EXPECT_FALSE(driver.sees("ui_spin_btn_free.png")) << "one video a day";
    EXPECT_TRUE(swipe(*wheel));
}

TEST_F(SpinWheel, AKillAtAnyChangeOfTheSaveOrTheSettingsCountsTheVideoExactlyWhenItsSpinIsKept) {
    ASSERT_TRUE(spentWheel()) << driver.tree();
    const int seen = DataController::getADTurntableNum();
    const int kills = killAtEveryFileChange(
        [this] {
            ASSERT_TRUE(driver.tap("ui_spin_btn_free.png"));
            driver.wait(0.5f);
        },
        [seen] { return countedExactlyWhenGiven(seen, DataController::getADTurntableNum, SpinnerRecord::canRotate); });
    EXPECT_GE(kills, 3);
}

TEST_F(SpinWheel, ANewDaysAnswerWaitsUntilTheTurningWheelHasStopped) {
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(swipe(*wheel));
    const int turning = static_cast<int>(wheel->areaKinds().size());
    DataController::setNetWorkTime(DataController::getNetworkTime() + 24 * 3600);
    wheel->httpRequestTimeServerCallback(true);
    EXPECT_TRUE(wheel->isRotating());
    EXPECT_FALSE(SpinnerLayer::getCanRotate()) << "the new day is not built under the turning wheel";
    EXPECT_EQ(static_cast<int>(wheel->areaKinds().size()), turning);

    ASSERT_TRUE(driver.until([wheel] { return !wheel->isRotating(); }, 8));
    driver.wait(0.5f);
    EXPECT_TRUE(SpinnerLayer::getCanRotate()) << "once it stopped, the new day gives a spin";
    EXPECT_EQ(SpinnerLayer::getSpinnerDate(), DataController::getNetworkTime());
}

TEST_F(SpinWheel, AKillAtAnyWriteOfASpinLeavesItUnusedOrItsPrizeOwedOrGivenWithItsLampAndCounts) {
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(SpinnerLayer::getCanRotate());
    const int diamonds = GameController::getDiamond(DataController::DB_NAME);
    const int lamps = SignDataManage::getInstance()->getSignLampNumber();
    const int kills = killAtEveryWrite(
        [this, wheel] {
            random::setSource([] { return 11u; });  // the diamonds
            ASSERT_TRUE(swipe(*wheel));
            ASSERT_TRUE(driver.until([wheel] { return !wheel->isRotating(); }, 8));
            driver.wait(1);
        },
        [diamonds, lamps] {
            const bool used = !SpinnerRecord::canRotate();
            const bool owed = SpinnerRecord::owedKind() == REWARD_DIAMONDS;
            const bool given = GameController::getDiamond(DataController::DB_NAME) == diamonds + 300;
            const bool lit = SignDataManage::getInstance()->getSignLampNumber() == lamps + 1;
            // Its counts are made with the prize, or wait for it.
            const int toCount = SpinnerRecord::uncounted();
            if (!used) return !owed && !given && !lit && toCount == 0;
            return lit && ((owed && !given && toCount == 1) || (given && !owed && toCount == 0));
        });
    EXPECT_GE(kills, 1);
}

TEST_F(SpinWheel, AGameEndedWhileTheWheelTurnsHandsThePrizeOverOnTheNextVisitOnce) {
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    const int diamonds = GameController::getDiamond(DataController::DB_NAME);
    random::setSource([] { return 11u; });
    ASSERT_TRUE(swipe(*wheel));
    driver.wait(1);
    random::setSource({});
    killAndStartAgain();
    EXPECT_EQ(SpinnerRecord::owedKind(), REWARD_DIAMONDS);
    driver.wait(3);
    ASSERT_TRUE(openWheel()) << driver.tree();
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + 300);
    EXPECT_EQ(SpinnerRecord::owedKind(), 0);
    killAndStartAgain();
    ASSERT_TRUE(openWheel());
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + 300);
}

// While another program holds the save, a swipe does not set the wheel turning: the player is told once that the save
// cannot be read, and the free spin stays in the save and on the screen, to be spun once the save is free.
TEST_F(SpinWheel, ASwipeWhileTheSaveIsLockedIsToldOnceAndKeepsTheFreeSpin) {
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const LockedSave locked;
        EXPECT_FALSE(swipe(*wheel));
        driver.wait(1);
    }
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_TRUE(SpinnerLayer::getCanRotate());
    EXPECT_EQ(SpinnerRecord::owedKind(), 0);
    EXPECT_EQ(lamps().getSignLampNumber(), 0);
    EXPECT_TRUE(swipe(*wheel)) << "the wheel is not covered";
    finishSpin(*wheel);
    serveNotices(nullptr);
    EXPECT_EQ(player.told.size(), 1U);
    EXPECT_EQ(lamps().getSignLampNumber(), 1);
}

// The wheel opened while another program holds the save draws nothing from guesses and builds no new day: the player is
// told once that the save cannot be read, the wheel closes, and the town keeps what it holds in memory. It opens on
// today's wheel, with its free spin, once the save is free.
TEST_F(SpinWheel, TheWheelOpenedWhileTheSaveIsLockedIsToldOnceAndClosesWithoutANewDay) {
    ASSERT_TRUE(openWheel());
    const std::vector<int> kinds = driver.find<SpinnerLayer>()->areaKinds();
    driver.back();
    driver.wait(0.5f);
    const std::size_t goods = bag().getGoodsVec(GOODS_TYPE::Bag).size();
    ASSERT_GT(goods, 0U);
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const LockedSave locked;
        openWheel();
        driver.wait(1);
        EXPECT_FALSE(driver.sees("SpinnerLayer")) << driver.tree();
    }
    serveNotices(nullptr);
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_EQ(bag().getGoodsVec(GOODS_TYPE::Bag).size(), goods) << "memory keeps the bag";
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    driver.wait(1);
    EXPECT_EQ(wheel->areaKinds(), kinds) << "the same day's wheel";
    EXPECT_TRUE(swipe(*wheel)) << "with its free spin";
}

// Another program takes the save while the wheel turns: the prize shown won stays owed, with no word that would say
// that nothing happened, and is handed over once, by itself, as soon as the save is free.
TEST_F(SpinWheel, APrizeThatTheSaveCannotHandOverJustNowIsHandedOverOnceItIsFree) {
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    const int diamonds = GameController::getDiamond(DataController::DB_NAME);
    random::setSource([] { return 11u; });
    ASSERT_TRUE(swipe(*wheel));
    random::setSource({});
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const LockedSave locked;
        ASSERT_TRUE(driver.until([wheel] { return !wheel->isRotating(); }, 8));
        driver.wait(1);
        driver.tap(windowCentre() + Vec2{0, 60});
        driver.wait(1.5f);
    }
    EXPECT_EQ(player.told, std::vector<std::string>{});
    EXPECT_EQ(SpinnerRecord::owedKind(), REWARD_DIAMONDS);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds);

    driver.wait(1.5f);
    serveNotices(nullptr);
    EXPECT_EQ(player.told, std::vector<std::string>{});
    EXPECT_EQ(SpinnerRecord::owedKind(), 0);
    EXPECT_EQ(SpinnerRecord::uncounted(), 0);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + 300);
    driver.back();
    driver.wait(0.5f);
    ASSERT_TRUE(openWheel());
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + 300) << "handed over once";
}

TEST_F(SpinWheel, TodaysWheelOpenedAgainWritesNothingToTheSave) {
    ASSERT_TRUE(openWheel());  // the day's wheel is built and stored
    driver.back();
    driver.wait(0.5f);

    int commits = 0;
    DiskTap disk;
    disk.afterCommit = [&commits] { ++commits; };
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    driver.wait(1);
    ASSERT_TRUE(wheel->rewardGoods(REWARD_GOLDEN_GOODS));
    EXPECT_EQ(commits, 0);
}

TEST_F(SpinWheel, ASpinsStartIsOneCommitWithItsLamp) {
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    int commits = 0;
    DiskTap disk;
    disk.afterCommit = [&commits] { ++commits; };
    ASSERT_TRUE(swipe(*wheel));
    EXPECT_EQ(commits, 1) << "the spin used, its lamp and its prize owed";
    EXPECT_FALSE(SpinnerLayer::getCanRotate());
    EXPECT_EQ(lamps().getSignLampNumber(), 1);
    driver.wait(0.2f);
    EXPECT_EQ(commits, 1) << "the ring only shows the lamp";
    EXPECT_EQ(lamps().getSignLampNumber(), 1);
}

TEST_F(SpinWheel, BackInTheBagOfAFullBagsQuestionClosesTheBagAlone) {
    fillBag();
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    random::setSource([] { return 0u; });  // the first kind's goods
    ASSERT_TRUE(swipe(*wheel));
    ASSERT_TRUE(driver.until([wheel] { return !wheel->isRotating(); }, 8));
    random::setSource({});
    driver.wait(1);
    ASSERT_TRUE(driver.tap(TipsLayer::kCleanPicture)) << driver.tree();
    driver.wait(1);
    ASSERT_TRUE(driver.sees("BagRootLayer"));

    driver.back();
    driver.wait(1);
    EXPECT_FALSE(driver.sees("BagRootLayer"));
    EXPECT_TRUE(driver.sees("SpinnerLayer")) << "the wheel stays under the bag";
    ASSERT_TRUE(driver.tap(TipsLayer::kCleanPicture)) << "the question comes again\n" << driver.tree();
    driver.wait(1);
    EXPECT_TRUE(driver.sees("BagRootLayer")) << "and its button opens the bag again";
}

TEST_F(SpinWheel, AGoodsPrizeWonIntoAFullBagIsOwedUntilAVisitWithRoomPutsItInTheBagOnce) {
    fillBag();
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(wheel->rewardGoods(REWARD_ZONE3_GOODS));
    const int prize = wheel->rewardGoods(REWARD_ZONE3_GOODS)->goods_id;
    ASSERT_NE(prize, kFiller);
    const int before = held(prize);
    random::setSource([] { return 0u; });  // the first kind's goods
    ASSERT_TRUE(swipe(*wheel));
    ASSERT_TRUE(driver.until([wheel] { return !wheel->isRotating(); }, 8));
    random::setSource({});
    driver.wait(1);
    ASSERT_TRUE(driver.sees(TipsLayer::kCleanPicture)) << "the bag-full question";

    // The game ends while the player thinks it over; the wheel asks again on its next opening.
    killAndStartAgain();
    ASSERT_TRUE(openWheel());
    EXPECT_TRUE(driver.sees(TipsLayer::kCleanPicture)) << "the prize is still owed";
    EXPECT_EQ(held(prize), before);
    EXPECT_FALSE(SpinnerLayer::getCanRotate()) << "and the spin still used";

    // Once there is room, the next opening puts it in the bag, and no later one gives it again.
    killAndStartAgain();
    makeRoom();
    ASSERT_TRUE(openWheel());
    EXPECT_FALSE(driver.sees(TipsLayer::kCleanPicture));
    EXPECT_EQ(held(prize), before + 1);
    killAndStartAgain();
    ASSERT_TRUE(openWheel());
    EXPECT_EQ(held(prize), before + 1) << "in the bag once";
}

TEST_F(SpinWheel, AnOwedPrizeLetGoIsNotAskedForAgain) {
    fillBag();
    SpinnerLayer* wheel = openWheel();
    ASSERT_TRUE(wheel);
    random::setSource([] { return 0u; });
    ASSERT_TRUE(swipe(*wheel));
    ASSERT_TRUE(driver.until([wheel] { return !wheel->isRotating(); }, 8));
    random::setSource({});
    driver.wait(1);
    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    driver.wait(1);

    killAndStartAgain();
    makeRoom();
    const std::size_t goods = bag().getGoodsVec(GOODS_TYPE::Bag).size();
    ASSERT_TRUE(openWheel());
    EXPECT_FALSE(driver.sees(TipsLayer::kCleanPicture));
    EXPECT_EQ(bag().getGoodsVec(GOODS_TYPE::Bag).size(), goods);
}

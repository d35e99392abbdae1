#include "Layer/common/TipsLayer.h"
#include "Layer/relic/RelicLayer.h"

#include "Layer/goods/UnknownItemPanelLayer.h"
#include "Layer/relic/RelicCell.h"
#include "data/GoodsData.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/run/CouponSpending.h"
#include "tests/support/CouponAnswersLost.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/driver/DiskTap.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

class Relic : public DungeonTest {
protected:
    void bumpRelic(const std::string& text = "1;1001;1") {
        enterRoom();
        map().makeRelicTreasureObject(besideHero(), text);
        step(Direction::Right);
        ASSERT_TRUE(driver.find<RelicLayer>());
    }

    /// Taps the goods in that place of the list, and then a button of its description.
    void press(int index, const char* button) {
        const Node* panel = driver.find("ui_relic_bg_01.png");
        driver.tap(panel->convertToWorldSpace({132 + 94 * (index % 2), 671 - 94 * (index / 2)}));
        ASSERT_TRUE(driver.tap(button));
    }

    /// Ticks the goods in those places of the list and pays for them, saying yes to the picks left.
    void buyPicks(std::initializer_list<int> indices) {
        for (const int index : indices) press(index, "ui_btn_relic_select.png");
        ASSERT_TRUE(driver.tap("ui_btn_relic_buy.png"));
        if (indices.size() < RelicOffer::kPicks) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    }

    /// The service holds this many coupons before a relic is bought.
    static constexpr int kCoupons = 1000;

    /// Bumps a relic that the run's save holds too, as a continued run finds it again.
    void bumpSavedRelic() {
        enterRoom();
        map().makeRelicTreasureObject(besideHero(), "1;1001;1");
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor)) << "the relic stands in the run's save";
        step(Direction::Right);
        ASSERT_TRUE(driver.find<RelicLayer>());
        engine::files::write(engine::files::getWritablePath() + "coupons.txt", std::to_string(kCoupons));
    }

    static bool isUsedUp() { return map().getTileDataAtCoord(besideHero())->isTriggered; }
    /// What the coupon service holds.
    static int serverCoupons() {
        return toInt(engine::files::read(engine::files::getWritablePath() + "coupons.txt").value_or(""));
    }
    static int relicSpends() {
        return static_cast<int>(
            sql::query(
                sql::select(CouponSpending::kTable, sql::equals("purchase", static_cast<int>(CouponPurchase::Relic))))
                .size());
    }
    static int goodsInBag() {
        return static_cast<int>(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag).size());
    }
};

TEST_F(Relic, SellsThreePicksAtMostAndIsThenUsedUp) {
    bumpRelic();
    const int before = goodsInBag();
    for (const int index : {0, 1, 3}) press(index, "ui_btn_relic_select.png");
    press(2, "ui_btn_relic_select_gray.png");
    EXPECT_TRUE(driver.sees("Picked 3/3"));
    press(3, "ui_btn_relic_cancel.png");
    press(2, "ui_btn_relic_select.png");

    ASSERT_TRUE(driver.tap("ui_btn_relic_buy.png"));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.until([] { return isUsedUp(); }));
    EXPECT_EQ(goodsInBag(), before + 3);
    EXPECT_FALSE(driver.find<RelicLayer>());

    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    step(Direction::Right);
    EXPECT_FALSE(driver.find<RelicLayer>());
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Free);
}

TEST_F(Relic, AsksBeforeSellingFewerPicksAndCanBeLeftAndOpenedAgain) {
    bumpRelic();
    press(0, "ui_btn_relic_select.png");
    ASSERT_TRUE(driver.tap("ui_btn_relic_buy.png"));
    EXPECT_TRUE(driver.sees("still pick 2 more"));
    ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));

    driver.drag({20, 20}, {60, 20});
    ASSERT_TRUE(driver.find<RelicLayer>());
    driver.tap(Vec2{20, 20});
    EXPECT_FALSE(driver.find<RelicLayer>() || isUsedUp());
    step(Direction::Right);
    EXPECT_TRUE(driver.sees("Picked 0/3"));
    driver.back();
    EXPECT_FALSE(driver.find<RelicLayer>() || driver.sees("TipsLayer"));
}

TEST_F(Relic, ATouchThatCameDownOutsideTheWindowLeavesItReadyToClose) {
    bumpRelic();
    const float left = windowSize().width / 2 - 275, middle = windowSize().height / 2;
    driver.drag({left - 5, middle}, {left + 3, middle});
    ASSERT_TRUE(driver.find<RelicLayer>()) << "lifted inside";
    driver.drag({left + 5, middle}, {left - 2, middle});
    EXPECT_FALSE(driver.find<RelicLayer>() || isUsedUp()) << "the mark still stood";

    step(Direction::Right);
    ASSERT_TRUE(driver.find<RelicLayer>());
    driver.drag({left + 5, middle}, {left - 2, middle});
    EXPECT_TRUE(driver.find<RelicLayer>()) << "a new screen starts without the mark";
}

TEST_F(Relic, GoodsAreTappedOnlyWhereTheListFrameLeavesThemOpen) {
    bumpRelic();
    const Node* panel = driver.find("ui_relic_bg_01.png");
    // The first goods reaches left under the frame's edge, which takes no taps.
    driver.tap(panel->convertToWorldSpace({91, 671}));
    EXPECT_FALSE(driver.find<UnknownItemPanelLayer>());
    driver.tap(panel->convertToWorldSpace({95, 671}));
    EXPECT_TRUE(driver.find<UnknownItemPanelLayer>());
}

TEST_F(Relic, GoodsPaidForIntoAFullBagAreOwedUntilTheyAreLetGo) {
    bumpRelic();
    EquipmentManager& bag = *EquipmentManager::getInstance();
    while (bag.addEquipmenOrItem(TOLM_MODE_NORMAL, bag.createEquipmentOrItem(TOLM_MODE_NORMAL, 10000), false)) {
    }
    const int before = goodsInBag();
    for (const int index : {0, 1, 2}) press(index, "ui_btn_relic_select.png");
    ASSERT_TRUE(driver.tap("ui_btn_relic_buy.png"));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.until([this] { return driver.sees(TipsLayer::kDiscardPicture); }));
    EXPECT_EQ(OwedGoods::owedCount(), 1) << "the coupons are gone, the goods owed";

    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    EXPECT_TRUE(isUsedUp());
    EXPECT_EQ(goodsInBag(), before);
}

// The service takes the coupons and the disk refuses the goods: the relic is sold all the same, once, and its goods
// come at the next start.
TEST_F(Relic, GoodsWhoseSpendWaitsUseTheRelicUpAndAreNotPaidForAgain) {
    ASSERT_NO_FATAL_FAILURE(bumpSavedRelic());
    const int goodsBefore = goodsInBag(), price = RelicOffer::of("1;1001;1").price;
    {
        DiskTap disk;
        bool owedWritten = false;
        disk.afterCommit = [&] { owedWritten = true; };
        disk.allowWrite = [&] { return !owedWritten; };
        buyPicks({0, 1, 2});
        ASSERT_TRUE(driver.until(localText(kSpendCouponsQuestion, price), 3)) << driver.tree();
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.until(localText(700191))) << driver.tree();
    }
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find<RelicLayer>()) << "the screen closes as after a purchase";
    EXPECT_TRUE(isUsedUp());
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Free);
    EXPECT_EQ(serverCoupons(), kCoupons - price);
    step(Direction::Right);
    EXPECT_FALSE(driver.find<RelicLayer>());

    // The game ends before the run's save holds the relic used up: the continued run shows it, and its goods are not
    // paid for again.
    killAndResume();
    step(Direction::Right);
    ASSERT_TRUE(driver.find<RelicLayer>());
    buyPicks({3});
    ASSERT_TRUE(driver.until(localText(700198), 3)) << driver.tree();
    EXPECT_FALSE(driver.sees(localText(kSpendCouponsQuestion, price))) << "no coupons are asked for";
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find<RelicLayer>());
    EXPECT_TRUE(isUsedUp());
    EXPECT_EQ(relicSpends(), 1);
    EXPECT_EQ(serverCoupons(), kCoupons - price);

    // The next start asks the service again with room on the disk: the goods come once.
    couponSpending().settleOwed();
    driver.wait(1);
    while (driver.sees(TipsLayer::kOkPicture)) {
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        driver.wait(0.5f);
    }
    EXPECT_EQ(OwedGoods::owedCount() + (goodsInBag() - goodsBefore) / 3, 1) << "the three picks, once";
    EXPECT_EQ(serverCoupons(), kCoupons - price);
}

// The service takes the coupons and its answer is lost, with no save failing: the relic is sold all the same, the
// player hears that its goods come with the next town, and the relic that a run continued after a kill shows again is
// told as bought already, and is not paid for again.
TEST_F(Relic, GoodsWhoseAnswerIsLostAreToldToComeWithTheNextTownAndTheRelicMetAgainIsBoughtAlready) {
    ASSERT_NO_FATAL_FAILURE(bumpSavedRelic());
    const int price = RelicOffer::of("1;1001;1").price;
    {
        const CouponAnswersLost lost;
        buyPicks({0, 1, 2});
        ASSERT_TRUE(driver.until(localText(kSpendCouponsQuestion, price), 3)) << driver.tree();
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.until(localText(700196), 3)) << driver.tree();
    }
    EXPECT_FALSE(driver.sees(localText(700191))) << "no save failed";
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find<RelicLayer>()) << "the screen closes as after a purchase";
    EXPECT_TRUE(isUsedUp());
    EXPECT_EQ(serverCoupons(), kCoupons - price);

    killAndResume();
    step(Direction::Right);
    ASSERT_TRUE(driver.find<RelicLayer>());
    buyPicks({3});
    ASSERT_TRUE(driver.until(localText(700198), 3)) << driver.tree();
    EXPECT_FALSE(driver.sees(localText(700191))) << "no save failed";
    EXPECT_FALSE(driver.sees(localText(kSpendCouponsQuestion, price))) << "no coupons are asked for";
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find<RelicLayer>());
    EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
    EXPECT_TRUE(isUsedUp());
    EXPECT_EQ(relicSpends(), 1);
    EXPECT_EQ(serverCoupons(), kCoupons - price);
}

TEST_F(Relic, AnUnknownRelicOffersNothing) {
    bumpRelic("1;1001");
    EXPECT_FALSE(driver.find<RelicCell>());
    EXPECT_TRUE(driver.sees("ui_btn_relic_buy_gray.png"));
}

}  // namespace

#include "Layer/common/TipsLayer.h"
#include "Layer/relic/RelicLayer.h"

#include "Layer/goods/UnknownItemPanelLayer.h"
#include "Layer/relic/RelicCell.h"
#include "data/GoodsData.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "tests/support/DungeonTest.h"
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

    static bool isUsedUp() { return map().getTileDataAtCoord(besideHero())->isTriggered; }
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

TEST_F(Relic, AnUnknownRelicOffersNothing) {
    bumpRelic("1;1001");
    EXPECT_FALSE(driver.find<RelicCell>());
    EXPECT_TRUE(driver.sees("ui_btn_relic_buy_gray.png"));
}

}  // namespace

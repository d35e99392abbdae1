#pragma once

#include "Layer/shops/ShopLayer.h"
#include "foundation/DBUtil.h"
#include "managers/shops/TolmShopManager.h"
#include "tests/Layer/workshops/WorkshopTest.h"

/// What a player does in a shop, which handles the bag as a workshop does.
template <class Place>
class ShopTest : public WorkshopTest<Place> {
protected:
    using Vec2 = engine::Vec2;
    using Place::driver;

    static constexpr Vec2 kOnCounter{40, 1000};
    static constexpr Vec2 kBesidePanels{150, 560};

    static TolmShopManager& shops() { return *TolmShopManager::getInstance(); }
    static int gold(TOLM_MODE mode = TOLM_MODE_NORMAL) { return Place::game().getGold(mode); }
    static void setGold(int amount, TOLM_MODE mode = TOLM_MODE_NORMAL) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(Place::game().addGold(mode, amount - gold(mode)));
    }

    ShopLayer* shop() { return driver.template find<ShopLayer>(); }
    ShopScrollLayer& row() { return *driver.template find<ShopScrollLayer>(); }
    void awaitShop() {
        ASSERT_TRUE(driver.until([this] { return shop() && shop()->isShown; }));
    }
    void closeShop() {
        driver.tap(kBesidePanels);
        driver.wait(1);
        ASSERT_FALSE(shop());
    }

    /// Null when the row has no such goods.
    GoodsView* offered(int goodsId) {
        for (GoodsView* cell : row().getCells()) {
            if (cell->getGoodsData()->goods_id == goodsId) return cell;
        }
        return nullptr;
    }
    bool isOnShelf(int goodsId) {
        const GoodsView* cell = offered(goodsId);
        return cell && cell->getParent() == &row() && cell->getPosition() == row().placeOf(cell);
    }

    /// Drags a ware straight down, by default into the bag.
    void buy(int goodsId, float dropY = 150) {
        ASSERT_TRUE(offered(goodsId)) << goodsId;
        const Vec2 from = worldPositionOf(offered(goodsId));
        driver.drag(from, {from.x, dropY});
        driver.step(2);
    }

    /// Sets the quantity dialog's slider to a share of its length, and confirms.
    void chooseQuantity(float share) {
        const engine::Node* line = driver.find("ui_tips_slide_line.png");
        ASSERT_TRUE(line);
        driver.drag(line->getWorldBoundingBox().centre(), line->convertToWorldSpace(pointOn(line, share, 0.5f)));
        this->confirmBox();
    }
};

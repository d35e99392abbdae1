/*
 * Gives the bag tests a full game with shortcuts for reaching the town, opening the bag, obtaining
 * goods and locating their cells on the screen. A goods_id names a kind of goods and a have_id one
 * record of it; the helpers get from a record to its cell through the have_id. Records come from
 * the equipment manager's lists, so after a reload with enterTown they should be looked up again
 * with held.
 */
#pragma once

#include "Layer/bag/BagRootLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/DestroySelection.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/shell/LoadingLayer.h"
#include "data/EquipmentData.h"
#include "data/HeroData.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/GuideSteps.h"
#include "widgets/Builders.h"

/// The whole game, for the screens that are opened both in town and in the dungeon.
class BagTest : public DungeonTest {
protected:
    static constexpr int kSword = 10000, kBetterSword = 10004, kArmor = 30000, kHelm = 20003, kRing = 80007;
    static constexpr int kWings = 90010, kPotion = 90030, kMap = 90050, kTooth = 90130, kSkillBook = 110040;
    static constexpr Vec2 kOnHero{170, 672}, kOnGrid{480, 170};
    // The first picture starts the picking of goods to destroy, the third confirms it.
    static constexpr const char* kDestroyButton = DestroySelection::kDestroyPictures[0];
    static constexpr const char* kConfirmDestroyButton = DestroySelection::kDestroyPictures[2];

    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }

    /// As after a restart: everything is read from the save.
    void enterTown() {
        run().destroyHero();
        LoadingLayer::start(LOADING_TYPE::TitleToTown);
        // Two frames let the change begin. When called from the town, the wait below could
        // otherwise be met by the town that is being left.
        driver.step(2);
        ASSERT_TRUE(driver.until("TownsRootLayer"));
        driver.wait(1);
    }

    static void skipIntroductions() {
        finishEveryGuideStep();
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::setIsCreatedCharacter(true));
        }
        DataController::setNeedShowBlackText(false);
    }

    void press(std::string_view name) { ASSERT_TRUE(driver.tap(name)) << name << " is not shown"; }
    void confirm() { press(TipsLayer::kOkPicture); }
    bool says(int textId) const { return driver.sees(localText(textId)); }

    void openBag(std::string_view tab = "equipment") {
        press("ui_icon_package.png");
        ASSERT_TRUE(driver.until("BagEquipLayer", 2));
        // The bag opens on its equipment tab, so only another one needs a press: "skill" gives
        // ui_packagetab_skill_0.png.
        if (tab != "equipment") press(fmt::format("ui_packagetab_{}_0.png", tab));
    }
    void closeBag() { press("ui_icon_package_back.png"); }

    /// The newest record of that id in a list.
    static GoodsData* held(int goodsId, GOODS_TYPE list = GOODS_TYPE::Bag) {
        GoodsData* newest = nullptr;
        for (GoodsData* goods : bag().getGoodsVec(list)) {
            if (goods->goods_id == goodsId && (!newest || goods->have_id > newest->have_id)) newest = goods;
        }
        return newest;
    }
    // Returns the record found in the bag after adding, not the one just created, so that callers
    // watch what the list holds.
    static GoodsData* gain(int goodsId, int count = 1) {
        GoodsData* goods = bag().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
        goods->setHaveNum(count);
        EXPECT_TRUE(bag().addEquipmenOrItem(TOLM_MODE_NORMAL, goods, false));
        return held(goodsId);
    }
    // Ends when judgeBagFull turns true, so kArmor has to be a kind whose pieces do not share a
    // slot.
    static void fillBag() {
        while (!bag().judgeBagFull()) gain(kArmor);
    }

    // Compares have_id, not pointers, and looks at shown nodes only, so goods on another page give
    // null.
    GoodsView* cellOf(const GoodsData* goods) const {
        for (engine::Node* node : driver.shownNodes()) {
            auto* cell = dynamic_cast<GoodsView*>(node);
            if (cell && cell->getGoodsData()->have_id == goods->have_id) return cell;
        }
        return nullptr;
    }
    Vec2 placeOf(const GoodsData* goods) const {
        const GoodsView* cell = cellOf(goods);
        EXPECT_TRUE(cell) << goods->getGoodsName() << " is not shown";
        // A missing cell has been reported by now; the zero point lets the test run on without
        // dereferencing null.
        return cell ? worldPositionOf(cell) : Vec2{};
    }
    void doubleTap(const GoodsData* goods) {
        // Located once, because the first tap may change the cell and both taps must hit the same
        // point.
        const Vec2 point = placeOf(goods);
        driver.tap(point);
        driver.tap(point);
    }

    /// The shown nodes of a class, or of a picture or text, front to back.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (engine::Node* node : driver.shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    int count(std::string_view description) const {
        return static_cast<int>(std::ranges::count(driver.shownNodes(), description, &engine::Node::describe));
    }
};

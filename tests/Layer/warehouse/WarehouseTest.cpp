/*
 * Drags goods between the bag's grid and the warehouse's shelves and checks both where they are
 * drawn and which side holds them afterwards. The main fixture presents the screen directly and
 * counts how often it is closed. Entering the town again between steps shows that a move outlives
 * the screen that made it. A last test takes the player's way, through the building and the Back
 * key.
 */
#include "Layer/warehouse/WareHouseLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "tests/Layer/bag/BagTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

class Warehouse : public BagTest {
protected:
    static constexpr Vec2 kOnShelves{320, 800};

    Warehouse() { enterTown(); }

    // The cancel handler counts in closings, which lets a test tell a closed screen from a Back
    // press that something else took.
    void open() {
        WareHouseLayer* screen = present(WareHouseLayer::create());
        screen->setRemoveAfterHide(true);
        screen->setCancelHandler([this] { ++closings; });
        driver.wait(0.5f);
    }
    // Moves the piece through the manager alone, so shelves can be filled before any screen is
    // open.
    static void stow(int goodsId) { EXPECT_TRUE(bag().moveEquipmentOrItem(TOLM_MODE_NORMAL, gain(goodsId))); }

    int closings = 0;
};

TEST_F(Warehouse, GoodsGoThereAndBackAndEachMoveIsStored) {
    const GoodsData* helm = gain(kHelm);
    open();
    const Vec2 home = placeOf(helm);
    // Dropped on the side it came from, a piece has to return to its own place.
    driver.drag(home, kOnGrid);
    EXPECT_EQ(placeOf(helm), home);

    driver.drag(home, kOnShelves);
    enterTown();
    // Looked up by id and not through helm, as the town has been entered again since that pointer
    // was taken.
    ASSERT_TRUE(held(kHelm, GOODS_TYPE::Warehouse));
    EXPECT_FALSE(held(kHelm));

    open();
    const Vec2 shelf = placeOf(held(kHelm, GOODS_TYPE::Warehouse));
    driver.drag(shelf, kOnShelves);
    EXPECT_EQ(placeOf(held(kHelm, GOODS_TYPE::Warehouse)), shelf);
    driver.drag(shelf, kOnGrid);
    // Any view beyond those of the bag's page would be a leftover of the piece on the shelf or
    // under the finger.
    EXPECT_EQ(all<GoodsView>().size(), driver.find<BagBox>()->pageGoodsViews.size());
    enterTown();
    EXPECT_TRUE(held(kHelm));
    EXPECT_FALSE(held(kHelm, GOODS_TYPE::Warehouse));
}

// The sword is worn at the start, and the trip to the shelves and back must clear that mark.
TEST_F(Warehouse, AWornPieceIsTakenOffForGood) {
    open();
    press("ui_btn_equipment_pageequipped_0.png");
    driver.drag(placeOf(held(kSword)), kOnShelves);
    driver.drag(placeOf(held(kSword, GOODS_TYPE::Warehouse)), kOnGrid);
    enterTown();
    EXPECT_FALSE(held(kSword)->isWear);
}

TEST_F(Warehouse, AFullSideTakesOnlyWhatJoinsAStack) {
    stow(kTooth);
    // Starts at 1 because the tooth already takes one slot, so the page ends up exactly full.
    for (int piece = 1; piece < EquipmentManager::kSlotsPerWarehousePage; ++piece) stow(kRing);
    const GoodsData* helm = gain(kHelm);
    gain(kTooth, 2);
    open();

    driver.drag(placeOf(helm), kOnShelves);
    ASSERT_TRUE(says(700051));
    confirm();
    // The two teeth need no free slot, as they join the one on the shelf: 1 + 2 = 3.
    driver.drag(placeOf(held(kTooth)), kOnShelves);
    EXPECT_EQ(held(kTooth, GOODS_TYPE::Warehouse)->have_num, 3);

    fillBag();
    const GoodsData* ring = held(kRing, GOODS_TYPE::Warehouse);
    const Vec2 shelf = placeOf(ring);
    // Now the bag is the full side, and the ring has to go back to its old place on the shelf.
    driver.drag(shelf, kOnGrid);
    EXPECT_TRUE(says(kBagFullText));
    EXPECT_EQ(placeOf(ring), shelf);
}

TEST_F(Warehouse, SectionsCostDiamondsAndTheThirdOpensAPage) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDiamond(4500));
    }
    open();
    for (const char* price : {"x1000", "x3000"}) {
        // Checked before each purchase: two open sections are not yet enough for a second page.
        EXPECT_EQ(count("ui_btn_equipment_page2_0.png"), 0);
        press(price);
        confirm();
    }
    EXPECT_FALSE(driver.sees("ui_warehouse_occlude.png"));

    press("ui_btn_equipment_page2_0.png");
    EXPECT_EQ(count("ui_warehouse_occlude.png"), 3);
    // 4500 - 1000 - 3000 leaves 500, too little for another 3000, so neither the balance nor the
    // count may change.
    press("x3000");
    confirm();
    EXPECT_TRUE(says(kTooFewDiamondsText));
    // Counts sections, not pages: the one open from the start and two bought.
    EXPECT_EQ(GameController::getWarehouseBagPageCount(), 3);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 500);
}

// While another program holds the save locked, the grid's sections stand as the save last told them, the next one
// offered at its price; a warehouse whose sections the save has not told since the game started offers none and keeps
// all but the first covered, and is drawn right once the save can be read.
TEST_F(Warehouse, SectionsDrawnWhileTheSaveCannotBeReadStandAsItLastToldThem) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setWarehouseBagPageCount(2));
    }
    // Lets the manager learn the count before the lock. With two of three sections open, one stays
    // covered and the next is offered at x3000.
    EXPECT_TRUE(bag().updateData(TOLM_MODE_NORMAL, false));
    {
        const LockedSave locked;
        open();
        EXPECT_EQ(count("ui_warehouse_occlude.png"), 1);
        EXPECT_TRUE(driver.sees("x3000"));
        EXPECT_FALSE(says(kUnreadableText));
        driver.back();
        driver.wait(0.5f);

        // As a game that has not read its bag since it started.
        sole::makeAnew<EquipmentManager>();
        open();
        // The new manager knows no count, so only the first section is open, and no price may be
        // offered on a guess.
        EXPECT_EQ(count("ui_warehouse_occlude.png"), 2);
        EXPECT_FALSE(driver.sees("x1000"));
        EXPECT_TRUE(says(kUnreadableText));
        confirm();
        driver.back();
        driver.wait(0.5f);
    }
    open();
    EXPECT_EQ(count("ui_warehouse_occlude.png"), 1);
    EXPECT_TRUE(driver.sees("x3000"));
}

TEST_F(Warehouse, ATapDescribesGoodsAndPickedOnesAreDestroyed) {
    const GoodsData* helm = gain(kHelm);
    open();
    driver.tap(placeOf(helm));
    EXPECT_TRUE(driver.sees("UnknownItemPanelLayer"));

    press(kDestroyButton);
    driver.tap(placeOf(helm));
    driver.back();
    ASSERT_TRUE(driver.sees(kConfirmDestroyButton)) << "the goods' panel in front takes the press";
    driver.find("UnknownItemPanelLayer")->removeFromParent();
    // With the panel gone, this press only ends the choosing: nothing is destroyed, the warehouse
    // stays open and the town does not ask.
    driver.back();
    EXPECT_FALSE(driver.sees("TipsLayer")) << "the town offers to be left as well";
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(held(kHelm));

    press(kDestroyButton);
    driver.tap(placeOf(helm));
    press(kConfirmDestroyButton);
    EXPECT_FALSE(held(kHelm));

    press("ui_warehouse_btn_close.png");
    driver.wait(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(driver.sees("WareHouseLayer"));
}

using WarehouseBuilding = TownTest;

// Unlike open(), this goes through the building's own box, so it also covers how the town presents
// the screen and passes Back on to it.
TEST_F(WarehouseBuilding, OpensTheScreenAndTheBackKeyClosesIt) {
    turnTo(TOWNS_BUILDING::Warehouse);
    tapBox("bound_1");
    ASSERT_TRUE(driver.until("WareHouseLayer", 3));
    driver.wait(1);
    driver.back();
    driver.wait(1);
    EXPECT_FALSE(driver.sees("WareHouseLayer"));
}

}  // namespace

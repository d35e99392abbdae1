/*
 * Exercises the town's two benches that take goods away: analysis, which trades an unidentified
 * relic and two materials for a golden find, and smelting, which destroys a list of equipment for
 * materials and stones. The terms of an analysis are asked of the rules beforehand, so that a
 * purse can be filled to the exact price, above it or below it. Other tests cover the handling:
 * which drops a slot accepts, what lifts a cell, what scrolls the list and what closes the bench.
 */
#include "Layer/common/TipsLayer.h"
#include "foundation/DBUtil.h"
#include "managers/inventory/RepairRules.h"
#include "tests/Layer/workshops/WorkshopTest.h"

using namespace engine;

namespace {

class Analysis : public TownWorkshopTest {
protected:
    static constexpr const char* kSlot = "ui_smithy_banner_target.png";
    static constexpr const char* kButton = "ui_smithy_btn_repair.png";
};

TEST_F(Analysis, TradesTheRelicAndItsPriceForOneGoldenFindWhateverGateIsChosen) {
    const AnalysisTerms terms = AnalysisTerms::of(*gain(kSealedRelic));
    ASSERT_GT(terms.specialMaterial, 0);
    {
        const DBUtil::PreparingSave preparing;
        // The extra 7 here and 2 below must be left over, which proves the exact price and that
        // the normal purse pays although the dream is chosen.
        EXPECT_TRUE(game().addErmn(kNormal, terms.normalMaterial + 7));
        EXPECT_TRUE(game().addErms(kNormal, terms.specialMaterial + 2));
    }
    const auto goodsBefore = bag().getGoodsVec(GOODS_TYPE::Bag).size();
    open(kAnalyze, TOLM_MODE_DREAM);

    dragFromBag(kSealedRelic);
    EXPECT_FALSE(inGrid(kSealedRelic));
    EXPECT_TRUE(says(513070));
    press(kButton);
    EXPECT_TRUE(driver.sees("TipsLayer"));
    EXPECT_EQ(inSlot(kSlot), 0);

    reload();
    EXPECT_FALSE(held(kSealedRelic));
    const GoodsList goods = bag().getGoodsVec(GOODS_TYPE::Bag);
    // The relic leaves and the find arrives, so the number of goods stays the same.
    EXPECT_EQ(goods.size(), goodsBefore);
    EXPECT_EQ(std::ranges::count_if(goods, [](GoodsData* one) { return one->new_goods && one->gold_point; }), 1);
    EXPECT_EQ(GameController::getErmn(kNormal, false), 7);
    EXPECT_EQ(GameController::getErms(kNormal, false), 2);
}

TEST_F(Analysis, InAFullBagTheFindTakesTheCellThatThePieceFrees) {
    const AnalysisTerms terms = AnalysisTerms::of(*gain(kSealedRelic));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addErmn(kNormal, terms.normalMaterial));
        EXPECT_TRUE(game().addErms(kNormal, terms.specialMaterial));
    }
    while (!bag().judgeBagFull()) gain(kPlainHelm);
    // The relic fills one of the cells counted here, and the trade has to give it up before the
    // find can be stored.
    const auto goodsBefore = bag().getGoodsVec(GOODS_TYPE::Bag).size();
    open(kAnalyze);

    dragFromBag(kSealedRelic);
    press(kButton);
    EXPECT_FALSE(driver.sees(TipsLayer::kDiscardPicture)) << "the find is said to be lost";
    reload();
    EXPECT_FALSE(held(kSealedRelic));
    const GoodsList goods = bag().getGoodsVec(GOODS_TYPE::Bag);
    EXPECT_EQ(goods.size(), goodsBefore);
    EXPECT_EQ(std::ranges::count_if(goods, [](GoodsData* one) { return one->new_goods && one->gold_point; }), 1);
}

TEST_F(Analysis, LackingOneMaterialCostsNothingAndEmptiesTheSlot) {
    const int normal = AnalysisTerms::of(*gain(kSealedRelic)).normalMaterial;
    {
        const DBUtil::PreparingSave preparing;
        // Gives the first material in full and none of the second, which is the one lacking.
        EXPECT_TRUE(game().addErmn(kNormal, normal));
    }
    open(kAnalyze);
    dragFromBag(kSealedRelic);
    press(kButton);
    EXPECT_TRUE(says(700048));
    EXPECT_TRUE(inGrid(kSealedRelic));
    EXPECT_EQ(game().getErmn(kNormal), normal);
}

TEST_F(Analysis, TheSlotHoldsOneUnlockedUnidentifiedPiece) {
    for (const int id : {kRelic, kCaptainsHelm, kPlainHelm, kPotion}) gain(id);
    const auto sealed = gain(kSealedRelic);
    sealed->setLock(true);
    open(kAnalyze);
    // The sealed relic is refused for its lock alone: the same piece is taken further down once it
    // is unlocked.
    for (const int refused : {kCaptainsHelm, kPlainHelm, kPotion, kSealedRelic}) {
        const auto home = inGrid(refused);
        dragFromBag(refused);
        EXPECT_EQ(inSlot(kSlot), 0) << refused;
        EXPECT_EQ(inGrid(refused), home) << refused;
    }

    sealed->setLock(false);
    dragFromBag(kSealedRelic, kOnDetails);
    EXPECT_EQ(inSlot(kSlot), 0);
    dragFromBag(kSealedRelic, kOnNpc);
    // A second piece takes the place of the first, which goes back to the grid.
    dragFromBag(kRelic);
    EXPECT_EQ(inSlot(kSlot), kRelic);
    EXPECT_TRUE(inGrid(kSealedRelic));

    driver.drag(placeOf(kSlot), kOnDetails);
    EXPECT_EQ(inSlot(kSlot), kRelic);
    driver.drag(placeOf(kSlot), kOnBag);
    EXPECT_EQ(inSlot(kSlot), 0);
    EXPECT_TRUE(inGrid(kRelic));
}

TEST_F(Analysis, OnlyAPullOrAHoldLiftsACellAndOnlyATapOutsideCloses) {
    gain(kRelic);
    open(kAnalyze);
    const Vec2 home = *inGrid(kRelic);
    input::touchBegan(home);
    // A move of 200 sideways and 12 upwards does not count as a pull. Holding on for 0.25 seconds
    // then lifts the cell by 15, and letting go at home puts it back.
    input::touchMoved(home + Vec2{200, 12});
    EXPECT_EQ(inGrid(kRelic), home);
    driver.wait(0.25f);
    EXPECT_NEAR(inGrid(kRelic)->y, home.y + 15, 0.01f);
    input::touchEnded(home);
    EXPECT_EQ(inGrid(kRelic), home);

    // This drag ends on the very spot whose tap closes the bench below, so where the finger leaves
    // the screen is not enough to close it.
    driver.drag(kOnBench, kOnNpc);
    EXPECT_TRUE(workshop()->isShown);
    driver.tap(kOnNpc);
    driver.wait(1);
    EXPECT_FALSE(workshop());
}

class Smelting : public TownWorkshopTest {
protected:
    static constexpr const char* kButton = "ui_smithy_btn_decompose.png";

    ScrollView& list() { return *dynamic_cast<ScrollView*>(driver.find("ShopScrollView")); }
    // Cells lie 80 apart, starting at 44: index 1 is at 124. They are measured from the container,
    // whose place is asked anew, so the result follows the list as it scrolls.
    Vec2 listed(int index) { return worldPositionOf(list().getContainer()) + Vec2{44 + 80 * index, 128}; }
    int listedCount() { return static_cast<int>(list().getContainer()->getChildren().size()); }
};

TEST_F(Smelting, DestroysWhatIsListedWornOrNotAndPaysOnce) {
    gain(kCaptainsHelm)->setStrengthenLevel(2);
    bag().wearEquipment(gain(kKingsRing)->asEquipment(), kChosenWearer);
    gain(kBaronsHelm);
    gain(kCaptainsBoots)->setLock(true);
    // Has to be worked out now, while both pieces still exist.
    const int ore = bag().returnEnhancedIronOre(held(kCaptainsHelm)) + bag().returnEnhancedIronOre(held(kKingsRing));
    open(kSmelt);
    for (const int id : {kCaptainsHelm, kBaronsHelm, kCaptainsBoots, kKingsRing}) dragFromBag(id);
    // Four pieces were dragged, but the locked boots are not listed.
    ASSERT_EQ(listedCount(), 3);
    // Index 1 is the baron's helm, the second piece listed. Pulled straight down to the bag, it
    // leaves the list and must survive.
    driver.drag(listed(1), {listed(1).x, kOnBag.y});
    ASSERT_EQ(listedCount(), 2);

    press(kButton);
    confirmBox();
    // Presses the button once more in its disabled look; the sums below then show a single
    // payment.
    press("ui_smithy_btn_decompose_disable.png");
    reload();
    EXPECT_FALSE(held(kCaptainsHelm) || held(kKingsRing));
    EXPECT_TRUE(held(kBaronsHelm) && held(kCaptainsBoots));
    EXPECT_EQ(game().getErmn(kNormal), 22 + 42);
    EXPECT_EQ(game().getErms(kNormal), 1);
    EXPECT_EQ(game().getStrengtheningStone(kNormal), ore);
}

TEST_F(Smelting, ASwipeScrollsALongListAndLiftsNothing) {
    for (int i = 0; i < 10; ++i) gain(kCaptainsHelm);
    open(kSmelt);
    for (int i = 0; i < 10; ++i) dragFromBag(kCaptainsHelm);
    // Ten cells of 80 and a margin of 8 make 808.
    EXPECT_EQ(list().getContentSize().width, 808);
    driver.drag(listed(5), listed(5) - Vec2{200, 0}, 0.5f);
    EXPECT_LT(list().getContentOffset().x, -150);
    EXPECT_EQ(listedCount(), 10);

    driver.back();
    driver.wait(1);
    EXPECT_FALSE(workshop());
    // Ten helms and two other pieces: leaving the bench with a full list destroys nothing.
    EXPECT_EQ(bag().getGoodsVec(GOODS_TYPE::Equipment).size(), 12u);
}

}  // namespace

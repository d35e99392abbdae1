#include "Layer/common/TipsLayer.h"
#include "foundation/CommonTexts.h"
#include "tests/Layer/workshops/WorkshopTest.h"

using namespace engine;

namespace {

class GoldenTouch : public DungeonWorkshopTest {
protected:
    static constexpr const char* kSlot = "ui_goldenfinger_banner_slot.png";
    static constexpr const char* kButton = "ui_goldenfinger_btn_goldenfinger.png";

    void open() {
        bumpInto(NpcId::kGoldenTouch);
        awaitInput();
    }
    bool npcIsUsedUp() { return map().getTileDataAtCoord(npcCell)->isTriggered; }
};

TEST_F(GoldenTouch, GildsOnePieceOfAStackAndNothingAfterIt) {
    gain(kTooth, 5);
    gain(kMoss, 1);
    open();
    dragFromBag(kMoss, kOnNpc);
    dragFromBag(kTooth);
    EXPECT_EQ(stackSize(kMoss), 1);
    EXPECT_EQ(stackSize(kTooth), 4);

    press(kButton);
    awaitInput();
    EXPECT_TRUE(npcIsUsedUp());
    dragFromBag(kMoss);
    EXPECT_EQ(inSlot(kSlot), kTooth);
    EXPECT_FALSE(driver.sees(kButton));

    close();
    EXPECT_FALSE(workshop());
    EXPECT_EQ(stackSize(kTooth), 4);
    EXPECT_EQ(stackSize(kTooth, true), 1);
}

TEST_F(GoldenTouch, TakesCommonEquipmentEvenWhenWornButNothingRareAndNoPotion) {
    gain(kCaptainsHelm);
    gain(kPotion);
    bag().wearEquipment(gain(kPlainHelm)->asEquipment(), kChosenWearer);
    open();
    for (const int refused : {kCaptainsHelm, kPotion}) dragFromBag(refused);
    EXPECT_EQ(inSlot(kSlot), 0);

    dragFromBag(kPlainHelm);
    driver.drag(placeOf(kSlot), kOnBag);
    EXPECT_FALSE(driver.sees(kButton));
    dragFromBag(kPlainHelm);
    press(kButton);
    awaitInput();
    EXPECT_TRUE(held(kPlainHelm)->gold_point);
    EXPECT_EQ(held(kPlainHelm)->rare, kRarityGolden);
}

TEST_F(GoldenTouch, ThePieceIsInTheBagForAsLongAsTheApplicationIsAway) {
    gain(kTooth, 2);
    open();
    dragFromBag(kTooth);
    driver.enterBackground();
    EXPECT_EQ(stackSize(kTooth), 2);
    driver.enterForeground();
    EXPECT_EQ(inSlot(kSlot), kTooth);
    EXPECT_EQ(stackSize(kTooth), 1);
    close();
    EXPECT_EQ(stackSize(kTooth), 2);
    EXPECT_FALSE(npcIsUsedUp());
}

TEST_F(GoldenTouch, LeavingInMidAnimationGildsAndReturnsThePieceOnce) {
    gain(kTooth, 2);
    open();
    dragFromBag(kTooth);
    press(kButton);
    visitBackground();
    awaitInput();
    close();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(1, 1));

    killAndResume();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(1, 1));
    EXPECT_TRUE(npcIsUsedUp());
}

TEST_F(GoldenTouch, AGildedPieceWithoutRoomWaitsForTheBagToBeTidied) {
    gain(kTooth, 2);
    while (!bag().judgeBagFull()) gain(kPlainHelm);
    open();
    dragFromBag(kTooth);
    press(kButton);
    awaitInput();
    driver.drag(placeOf(kSlot), kOnBag);
    EXPECT_TRUE(says(kBagFullText));
    confirmBox();
    EXPECT_EQ(inSlot(kSlot), kTooth);

    close();
    press(TipsLayer::kCleanPicture);
    driver.wait(1);
    bag().destoryEqupmentOrItem(held(kPlainHelm));
    driver.back();
    driver.wait(1);
    EXPECT_EQ(stackSize(kTooth, true), 1);
    EXPECT_FALSE(workshop());
}

}  // namespace

/*
 * Drives the dungeon's NPC that gilds one piece of goods, through the bench, the bag and the save.
 * A round puts the NPC beside the hero, bumps into it, drags a piece to the slot and presses the
 * button; the results are then read from the bag and compared with what the grid draws. While a
 * piece lies in the slot the bag still counts it, and the tests with kills, a trip to the
 * background or refused writes build on that rule.
 */
#include "Layer/common/TipsLayer.h"
#include "foundation/CommonTexts.h"
#include "state/StoredManager.h"
#include "tests/Layer/workshops/WorkshopTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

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
    // The mark is read from the map's cell, so it can still be asked once the bench is closed or
    // the run resumed. bumpInto() must have set npcCell before.
    bool npcIsUsedUp() { return map().getTileDataAtCoord(npcCell)->isTriggered; }
};

TEST_F(GoldenTouch, GildsOnePieceOfAStackAndNothingAfterIt) {
    gain(kTooth, 5);
    gain(kMoss, 1);
    open();
    dragFromBag(kMoss, kOnNpc);
    dragFromBag(kTooth);
    EXPECT_EQ(stackSize(kMoss), 1);
    // The grid shows 5 - 1 = 4 while the bag still counts 5: the slot merely borrows the piece.
    EXPECT_EQ(std::pair(stackSize(kTooth), shownInGrid(kTooth)), std::pair(5, 4)) << "the stack keeps the piece";

    press(kButton);
    awaitInput();
    EXPECT_TRUE(npcIsUsedUp());
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(4, 1));
    // shownInGrid() adds up plain and gilded pieces alike, so 5 here would mean that the gilded
    // one is drawn in the grid and in the slot at once.
    EXPECT_EQ(shownInGrid(kTooth), 4) << "the gilded piece lies in the slot";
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
    // Worn goods lie on a page of their own, to which dragFromBag() turns by itself.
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
    EXPECT_EQ(std::pair(stackSize(kTooth), shownInGrid(kTooth)), std::pair(2, 1));
    close();
    EXPECT_EQ(stackSize(kTooth), 2);
    EXPECT_FALSE(npcIsUsedUp());
}

TEST_F(GoldenTouch, LeavingInMidAnimationGildsAndReturnsThePieceOnce) {
    gain(kTooth, 2);
    open();
    dragFromBag(kTooth);
    press(kButton);
    // There is no awaitInput() before this, so the application goes away while the touch is still
    // under way. One plain and one gilded tooth afterwards rule out a second gilding as well as a
    // second return.
    visitBackground();
    awaitInput();
    close();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(1, 1));

    killAndResume();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(1, 1));
    EXPECT_TRUE(npcIsUsedUp());
}

TEST_F(GoldenTouch, APieceInTheSlotStaysInTheBagThatTheRunSaves) {
    gain(kTooth, 2);
    open();
    dragFromBag(kTooth);
    // As any commit of the run while it lies there, the play-time limit's among them.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    killAndResume();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(2, 0));
}

TEST_F(GoldenTouch, ATouchWithoutRoomForTheGildedPieceIsRefusedAndCostsNothing) {
    gain(kTooth, 2);
    while (!bag().judgeBagFull()) gain(kPlainHelm);
    // Gilding one tooth of two splits the stack into a plain and a gilded one. That takes a free
    // cell, and the helms have used them up.
    open();
    dragFromBag(kTooth);
    press(kButton);
    EXPECT_TRUE(says(kBagFullText));
    confirmBox();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(2, 0));
    EXPECT_EQ(inSlot(kSlot), kTooth);
    EXPECT_FALSE(npcIsUsedUp());

    // One helm less frees the cell, and the tooth still in the slot can be gilded without being
    // dragged again.
    EXPECT_TRUE(bag().destoryEqupmentOrItem(held(kPlainHelm)));
    press(kButton);
    awaitInput();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(1, 1));
    close();
    EXPECT_FALSE(workshop());
}

TEST_F(GoldenTouch, ATouchThatTheSaveCannotKeepIsToldAndLeavesTheBagAndTheNpcAsTheyWere) {
    gain(kTooth, 2);
    gain(kPlainHelm);
    // Tries both a piece split from a stack and a whole piece of equipment.
    for (const int id : {kTooth, kPlainHelm}) {
        open();
        dragFromBag(id);
        {
            // Lives for the press alone, so that the next round starts with a save that takes
            // writes again.
            const RefusedWrites full;
            press(kButton);
        }
        EXPECT_TRUE(says(kNotSavedText));
        confirmBox();
        EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kTooth, true)), std::pair(2, 0));
        EXPECT_FALSE(held(kPlainHelm)->gold_point);
        EXPECT_FALSE(npcIsUsedUp());
        EXPECT_EQ(inSlot(kSlot), id);
        close();
    }
}

TEST_F(GoldenTouch, AKillAtAnyWriteLeavesThePieceEitherPlainOrGildedOnce) {
    gain(kTooth, 2);
    // The two plain teeth have to be in the save first, so that a kill at the earliest write has
    // them to fall back on.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    open();
    dragFromBag(kTooth);
    const int kills = killAtEveryWrite(
        [this] {
            press(kButton);
            awaitInput();
        },
        [] {
            saveCycle::loadForRun(kNormal, true);
            const std::pair found(stackSize(kTooth), stackSize(kTooth, true));
            // A pair of (1, 0) would be a lost piece, and (2, 1) a doubled one.
            const bool whole = found == std::pair(2, 0) || found == std::pair(1, 1);
            EXPECT_TRUE(whole) << "plain " << found.first << ", gilded " << found.second;
            return whole;
        });
    // Without a single kill the check above would have proved nothing.
    EXPECT_GE(kills, 1);
}

}  // namespace

// The mosaic tab and its card picker, by touches.

#include "Layer/cards/CardWidgets.h"
#include "Layer/cards/MonsterCardMosaicLayer.h"
#include "Layer/cards/MonsterCardMosaicSelectLayer.h"
#include "tests/Layer/cards/CardScreensTest.h"

using namespace engine;
using namespace sample;
using testing::ElementsAre;

namespace {

// Five cards are owned and none is set into a slot. Three are ordinary (mouse, bat, thief) and two
// are special (idol, worm), which is what the order and filter of the picker are checked against.
class MosaicScreen : public CardScreens {
protected:
    MosaicScreen() {
        for (const int card : {kMouseCard, kBatCard, kThiefCard, kIdolCard, kWormCard})
            EXPECT_TRUE(cards().addCardDataByCardId(card));
        cards().cardBookLevel = 2;  // slots 1 to 4 of the first page are open
        cards().updateCardDatas();
    }
    // Keeps the order of the picker's rows, since that order is itself under test.
    static std::vector<int> pickerOrder(const MonsterCardMosaicSelectLayer& picker) {
        std::vector<int> ids;
        for (const MonsterCardDetailsCell* row : picker.getRows()) ids.push_back(row->getCard()->cardId);
        return ids;
    }
    // Gives false when no picker is open or the card is not listed. It returns right after the tap
    // because a pick closes the picker, whose rows the loop would otherwise go on reading.
    bool pick(int card) {
        const auto* picker = driver.find<MonsterCardMosaicSelectLayer>();
        if (!picker) return false;
        for (MonsterCardDetailsCell* row : picker->getRows()) {
            if (row->getCard()->cardId != card) continue;
            driver.tap(row);
            driver.step(2);
            return true;
        }
        return false;
    }
};

TEST_F(MosaicScreen, ACardSetIntoAnOpenSlotGivesItsBonusAndACompleteDeckIsNamed) {
    open(MonsterCardMosaicLayer::create(1));
    EXPECT_EQ(driver.shownNodes().empty(), false);
    EXPECT_TRUE(driver.sees(localText(560007, "3"))) << "slot 5 opens at level 3";
    EXPECT_TRUE(driver.sees("ui_btn_equipment_pagelock_0.png")) << "no slot of page 2 is open";

    ASSERT_TRUE(driver.tap("slot1"));
    auto* picker = driver.find<MonsterCardMosaicSelectLayer>();
    ASSERT_TRUE(picker);
    EXPECT_THAT(pickerOrder(*picker), ElementsAre(kThiefCard, kBatCard, kMouseCard)) << "ordinary cards only";
    ASSERT_TRUE(pick(kMouseCard));
    EXPECT_FALSE(driver.sees("MonsterCardMosaicSelectLayer"));
    EXPECT_EQ(cards().getHaveCardDataById(kMouseCard)->slotNumber, 1);
    EXPECT_TRUE(driver.sees("+2%")) << "the attack bonus shows at once";

    ASSERT_TRUE(driver.tap("slot2"));
    // The pick before closed its picker, so the old pointer is of no use and the new one has to be
    // looked up.
    picker = driver.find<MonsterCardMosaicSelectLayer>();
    ASSERT_TRUE(picker);
    // With the mouse card alone in place, no single further card completes the deck, so the first
    // row has no tag.
    EXPECT_TRUE(picker->getRows().front()->showsActivationTag() == false);
    ASSERT_TRUE(pick(kBatCard));
    ASSERT_TRUE(driver.tap("slot4"));
    picker = driver.find<MonsterCardMosaicSelectLayer>();
    ASSERT_TRUE(picker);
    // Mouse and bat are set and drop out of the list. The thief card is the third of their deck
    // and leads, and slot 4 also offers the special cards that slot 1 left out.
    EXPECT_THAT(pickerOrder(*picker), ElementsAre(kThiefCard, kWormCard, kIdolCard))
        << "the card that completes a deck first, then the special ones";
    EXPECT_TRUE(picker->getRows().front()->showsActivationTag());
    ASSERT_TRUE(pick(kThiefCard));
    EXPECT_TRUE(driver.sees(localText(5630002))) << "the deck's name";
    EXPECT_EQ(TolmBuffManager::getInstance()->getBuffDataByBuffId(kVerminBuff)->targetValues.front(), 5);
}

TEST_F(MosaicScreen, ThePickerClosesOnATapOutsideButNotOnADragOrALockedSlot) {
    open(MonsterCardMosaicLayer::create(1));
    ASSERT_TRUE(driver.tap("slot5"));
    EXPECT_FALSE(driver.sees("MonsterCardMosaicSelectLayer")) << "a locked slot takes no taps";

    ASSERT_TRUE(driver.tap("slot4"));
    ASSERT_TRUE(driver.sees("MonsterCardMosaicSelectLayer"));
    // The drag starts and ends outside the picker. The plain tap on its starting point further
    // down does close it, so the movement makes the difference.
    driver.drag({20, 20}, {20, 60});
    EXPECT_TRUE(driver.sees("MonsterCardMosaicSelectLayer"));
    const Node* row = driver.find("MonsterCardDetailsCell");
    ASSERT_TRUE(row);
    // The middle is taken before the drag, while the row is still at its first place.
    const Vec2 middle = row->getWorldBoundingBox().centre();
    driver.drag(middle, middle + Vec2{0, 40});
    EXPECT_TRUE(driver.sees("MonsterCardMosaicSelectLayer")) << "a scroll picks nothing";
    driver.tap(Vec2{20, 20});
    driver.step(2);
    EXPECT_FALSE(driver.sees("MonsterCardMosaicSelectLayer"));
    // Neither the drag over a row nor the closing tap has set a card.
    EXPECT_TRUE(cards().getAllSlotCardDatas().empty());
}

}  // namespace

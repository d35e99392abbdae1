// The mosaic slots, the decks, the pickers' cards and the bonuses that reach the buff store.

#include <gmock/gmock.h>

#include <limits>

#include "engine/text/Label.h"
#include "tests/managers/cards/CardsTest.h"
#include "tests/support/Values.h"

using namespace engine;
using namespace sample;
using testing::ElementsAre;

namespace {

// Gives the tests short ways to set a card and to read back its place, the cards offered by a
// picker and the value of a buff.
class Mosaic : public CardsTest {
protected:
    // Goes through getCardDataById, which also finds cards that are not owned; setting such a card
    // stores nothing.
    static void set(int card, int page, int slot) {
        cards().mosaicCardForSlot(cards().getCardDataById(card).get(), page, slot);
    }
    // Page 0 and slot 0 mean that the card is not set. The card must be owned.
    static std::pair<int, int> placeOf(int card) {
        const CardPtr owned = cards().getHaveCardDataById(card);
        return {owned->mosaicPage, owned->slotNumber};
    }
    static std::vector<int> offered(MONSTER_CARD_MOSAIC_SELECT_TYPE type) {
        std::vector<int> ids;
        for (const CardPtr& card : cards().getSelectViewCardDatas(type)) ids.push_back(card->cardId);
        return ids;
    }
    // A buff that is not held reads as 0, so a bonus that is absent and one that is 0 look the
    // same here.
    static int bonus(int buff) {
        const BuffData* held = buffs().getBuffDataByBuffId(buff);
        return held ? held->targetValues.front() : 0;
    }
};

TEST_F(Mosaic, APageIsOpenFromItsFirstSlotsLevel) {
    EXPECT_TRUE(cards().checkPasgeSlotAnyoneOpen(1));
    EXPECT_FALSE(cards().checkPasgeSlotAnyoneOpen(2));
    cards().cardBookLevel = 4;
    EXPECT_TRUE(cards().checkPasgeSlotAnyoneOpen(2));
    EXPECT_FALSE(cards().checkPasgeSlotAnyoneOpen(6));
}

TEST_F(Mosaic, ACardTakesItsSlotFromAnotherAndLeavesItsOldOne) {
    set(kMouseCard, 1, 1);
    EXPECT_EQ(cards().cardDataText, "") << "nothing owned, nothing stored";
    own({kMouseCard, kBatCard});
    set(kMouseCard, 1, 1);
    set(kBatCard, 1, 1);
    // A slot holds one card and a card one slot: the bat pushes the mouse out to 0;0, and then
    // gives up its own first slot when it moves to page 2.
    EXPECT_EQ(placeOf(kMouseCard), std::pair(0, 0));
    set(kBatCard, 2, 3);
    EXPECT_EQ(placeOf(kBatCard), std::pair(2, 3));
    EXPECT_EQ(storedColumn("cardData"), "11;1;1;0;0,12;1;1;2;3");
}

TEST_F(Mosaic, ADeckCountsOnceAllItsCardsAreSetAndTagsTheOneItLacks) {
    // These three cards make up deck 1. The tag appears on the thief only once it is the single
    // card lacking, and goes again when the deck is complete.
    own({kMouseCard, kBatCard, kThiefCard});
    set(kMouseCard, 1, 1);
    EXPECT_FALSE(cards().checkCardIsActivationTag(kThiefCard)) << "two are still missing";
    set(kBatCard, 1, 2);
    EXPECT_TRUE(cards().checkCardIsActivationTag(kThiefCard));
    EXPECT_FALSE(cards().cardDeckIsActivation("1"));
    EXPECT_THAT(cards().getAllCardDeckActivation(), testing::IsEmpty());
    set(kThiefCard, 1, 3);
    EXPECT_THAT(cards().getAllCardDeckActivation(), ElementsAre("1"));
    EXPECT_FALSE(cards().checkCardIsActivationTag(kThiefCard));
}

TEST_F(Mosaic, EachPickerOffersItsOwnCards) {
    own({kMouseCard, kBatCard, kIdolCard, kWormCard});
    set(kBatCard, 1, 1);
    cards().intoTheCardSlot(1, cards().getCardDataById(kIdolCard).get());
    EXPECT_THAT(offered(MONSTER_CARD_MOSAIC_SELECT_TYPE::OrdinarySlot), ElementsAre(kMouseCard));
    EXPECT_THAT(offered(MONSTER_CARD_MOSAIC_SELECT_TYPE::SpecialSlot), ElementsAre(kMouseCard, kIdolCard, kWormCard));
    EXPECT_THAT(offered(MONSTER_CARD_MOSAIC_SELECT_TYPE::Casting), ElementsAre(kMouseCard, kBatCard, kWormCard));
    EXPECT_THAT(offered(static_cast<MONSTER_CARD_MOSAIC_SELECT_TYPE>(0)), testing::IsEmpty());
}

TEST_F(Mosaic, SlottedCardsAndCompleteDecksGiveTheirBonusesThroughTheBuffStore) {
    own({kMouseCard, kBatCard, kThiefCard, kDemonCard});
    set(kMouseCard, 1, 1);
    set(kDemonCard, 1, 2);
    // The mouse and the demon both feed this buff, so the store must hold their sum, 5, and not
    // the value set last. The deck's own buff waits for the bat and the thief.
    EXPECT_EQ(bonus(kAttackBonus), 2 + 3) << "equal bonuses add up";
    EXPECT_EQ(bonus(kVerminBuff), 0);
    set(kBatCard, 1, 3);
    set(kThiefCard, 1, 4);
    EXPECT_EQ(bonus(kDodgeBonus), 1);
    EXPECT_EQ(bonus(kVerminBuff), 5);

    std::vector<Node*> lines;
    cards().allCardAttrNodes(lines);
    std::vector<std::string> values;
    for (Node* line : lines) values.push_back(static_cast<Label*>(line->getChildByName("attrLabel"))->getText());
    EXPECT_THAT(values, ElementsAre("+5%", "+5%", "+1", "+5%", "+1%", "+1%")) << "by buff id, without the deck's";

    set(kMouseCard, 2, 1);
    EXPECT_EQ(bonus(kAttackBonus), 5) << "the slot of another page counts as well";
    cards().castingText = "1;11;0";
    // Page 0 and slot 0 take the card out again. Without the bat the deck is incomplete, so its
    // bonus of 5 goes together with the dodge bonus.
    cards().mosaicCardForSlot(cards().getCardDataById(kBatCard).get(), 0, 0);
    EXPECT_EQ(bonus(kVerminBuff), 0);
    EXPECT_EQ(bonus(kDodgeBonus), 0);
}

TEST_F(Mosaic, EqualBonusesAtTheEndsOfTheRangeAddUpToTheirEnd) {
    own({kMouseCard, kDemonCard});
    // The mouse's attack, and the demon's attack, critical and experience.
    for (const int end : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        const std::string value = std::to_string(end);
        // Both cards give the same extreme value to the attack buff, so a plain sum would leave
        // the range of int. The cards are set again in each round so that the bonuses are worked
        // out from the new table.
        cards().attributeConfig = Table::of(
            mapOf({{"11", mapOf({{"value", listOf({value})}})}, {"17", mapOf({{"value", listOf({value + ";1;5"})}})}}));
        set(kMouseCard, 1, 1);
        set(kDemonCard, 1, 2);
        EXPECT_EQ(bonus(kAttackBonus), end);
    }
}

}  // namespace

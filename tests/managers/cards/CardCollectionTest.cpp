// The card records, the stored row, the collection and the card book.

#include <gmock/gmock.h>

#include <limits>
#include <tuple>

#include "engine/input/Events.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/managers/cards/CardsTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Values.h"

using namespace engine;
using namespace sample;
using testing::ElementsAre;

namespace {

std::vector<int> idsOf(const CardList& list) {
    std::vector<int> ids;
    // Keeps the list's order, so comparisons with ElementsAre check the order of the cards as well
    // as which ones are there.
    for (const CardPtr& card : list) ids.push_back(card->cardId);
    return ids;
}

TEST_F(CardsTest, ANewGameOwnsNoCardAndOpensOneCastingSlot) {
    EXPECT_EQ(cards().cardBookLevel, 1);
    EXPECT_EQ(cards().cardBookExp, 0);
    EXPECT_TRUE(cards().getHaveCardDatas().empty());
    ASSERT_EQ(cards().allCardDatas.size(), 12u);
    // The full list also holds cards that are not owned, as records of level 1, so finding a card
    // there does not mean that the hero has it.
    for (const CardPtr& card : cards().allCardDatas) EXPECT_TRUE(!card->isOwned && card->level == 1) << card->cardId;
    std::vector<std::pair<int, bool>> slots;
    for (const CastingPtr& slot : cards().castingDatas) slots.emplace_back(slot->slot, slot->isOpen);
    EXPECT_THAT(slots, ElementsAre(std::pair{1, true}, std::pair{2, false}, std::pair{3, false}, std::pair{4, false},
                                   std::pair{5, false}));
}

TEST_F(CardsTest, TheOwnedTextGivesRecordsWithTheValuesOfTheirLevel) {
    // The fields of an entry are id, level, new mark, mosaic page and slot: 12;3;1;2;4 is a new
    // card 12 of level 3 on page 2 in slot 4. Card 99 is not in the configuration.
    cards().cardDataText = "12;3;1;2;4,99;1;0;0;0,13;2;0;0;0";
    {
        const DBUtil::PreparingSave preparing;
        cards().updateCardDatas();
    }

    EXPECT_THAT(idsOf(cards().getHaveCardDatas()), ElementsAre(kBatCard, kThiefCard)) << "an unknown card is left out";
    EXPECT_THAT(idsOf(cards().allCardDatas), testing::BeginEndDistanceIs(12));
    EXPECT_EQ(cards().allCardDatas[0]->cardId, kBatCard) << "owned cards come first";
    const CardPtr bat = cards().getHaveCardDataById(kBatCard);
    EXPECT_TRUE(bat->isOwned && bat->isNew && !bat->isSpecial);
    EXPECT_EQ(std::tuple(bat->level, bat->mosaicPage, bat->slotNumber), std::tuple(3, 2, 4));
    EXPECT_THAT(bat->levelValues, ElementsAre("3"));
    EXPECT_THAT(bat->valueTexts, ElementsAre("+3%")) << "dodge is shown as a share";
    EXPECT_THAT(cards().getHaveCardDataById(kThiefCard)->valueTexts, ElementsAre("+7%", "+2")) << "luck is not";

    // The two lookups differ for a card that is not owned: this one gives its record, while
    // getHaveCardDataById gives nothing. An unknown id gives nothing here either.
    EXPECT_EQ(cards().getCardDataById(kMouseCard)->isOwned, false);
    EXPECT_FALSE(cards().getHaveCardDataById(kMouseCard));
    EXPECT_FALSE(cards().getCardDataById(99));
    EXPECT_TRUE(cards().getCardDataById(kIdolCard)->isSpecial);
}

TEST_F(CardsTest, TheRowComesBackWholeAndRecordsHeldOutliveAReload) {
    own({kMouseCard});
    // A reload builds new records instead of changing the old ones. A holder can go on reading
    // this one, but must look the card up again to get the current record.
    const CardPtr held = cards().getHaveCardDataById(kMouseCard);
    cards().cardBookLevel = 4;
    cards().cardBookExp = 17;
    cards().ordinaryNumber = 3;
    cards().specialNumber = 2;
    cards().castingText = "1;11;0,2;0;0";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(cards().commitDataToDB());
    }

    reload();
    EXPECT_EQ(std::tuple(cards().cardBookLevel, cards().cardBookExp, cards().ordinaryNumber, cards().specialNumber),
              std::tuple(4, 17, 3, 2));
    EXPECT_EQ(cards().castingText, "1;11;0,2;0;0");
    EXPECT_EQ(cards().cardDataText, "11;1;1;0;0");
    EXPECT_EQ(storedColumn("ordinaryNumber"), "3");
    EXPECT_EQ(held->cardId, kMouseCard) << "the record from before still reads";
    EXPECT_NE(held, cards().getHaveCardDataById(kMouseCard));
}

TEST_F(CardsTest, RefinesResetOnTheFirstRebuildOfALaterServerDay) {
    EXPECT_EQ(cards().refineTime, std::to_string(kMonday)) << "the first rebuild with a server time";

    cards().ordinaryNumber = 2;
    // Eleven hours after kMonday it is still the same UTC day, while twelve hours reach the next
    // one. Both counts then return to 0 together.
    DataController::setNetWorkTime(kMonday + 11 * 3600);
    cards().updateCardDatas();
    EXPECT_EQ(cards().ordinaryNumber, 2) << "the same UTC day";
    cards().specialNumber = 3;
    DataController::setNetWorkTime(kMonday + 12 * 3600);
    cards().updateCardDatas();
    EXPECT_EQ(std::pair(cards().ordinaryNumber, cards().specialNumber), std::pair(0, 0));
    EXPECT_EQ(cards().refineTime, std::to_string(kMonday + 12 * 3600));

    cards().ordinaryNumber = 4;
    // The two times lie more than three years apart, yet nothing is reset, because a clock of
    // 1400000000 counts as no server time received.
    cards().refineTime = "1300000000";
    DataController::setNetWorkTime(1400000000);
    cards().updateCardDatas();
    EXPECT_EQ(cards().ordinaryNumber, 4) << "nothing resets while no server time was ever received";
}

TEST_F(CardsTest, ALaterDayAtTheCardsWritesNothingAndIsKeptWithTheirFirstChange) {
    cards().ordinaryNumber = 2;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(cards().commitDataToDB());
    }
    DataController::setNetWorkTime(kMonday + 12 * 3600);
    {
        // Reloading on the new day has to work while the save takes no writes, so the reset
        // happens in memory only and the full ten refines are offered.
        const RefusedWrites full;
        reload();
        EXPECT_EQ(cards().refinesLeftToday(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 10)
            << "a look on a new day, which the save need not keep";
    }
    // The row still holds the two refines and the time of the day before.
    EXPECT_EQ(std::pair(storedColumn("ordinaryNumber"), storedColumn("refineTime")),
              std::pair(std::string("2"), std::to_string(kMonday)));
    reload();
    EXPECT_EQ(cards().ordinaryNumber, 0) << "read again on the same new day";
    // The first real change writes the whole row and so stores the reset along with the new card.
    own({kMouseCard});
    EXPECT_EQ(std::pair(storedColumn("ordinaryNumber"), storedColumn("refineTime")),
              std::pair(std::string("0"), std::to_string(kMonday + 12 * 3600)));
}

TEST_F(CardsTest, CardsAreAddedOnceAndSurviveADeathInARun) {
    enterRun(kNormal);
    own({kMouseCard});
    EXPECT_EQ(cards().cardDataText, "11;1;1;0;0");
    own({kIdolCard});
    EXPECT_EQ(cards().cardDataText, "11;1;1;0;0,18;1;1;0;0");
    // No card, an unknown card and one already owned are all refused, and none of them may change
    // the owned text.
    for (const int refused : {0, 99, kMouseCard}) {
        EXPECT_FALSE(cards().cardIdIsMeetsTheRule(refused));
        EXPECT_FALSE(cards().addCardDataByCardId(refused)) << refused;
    }
    die();

    reload();
    EXPECT_THAT(idsOf(cards().getHaveCardDatas()), ElementsAre(kMouseCard, kIdolCard));
    EXPECT_EQ(cards().getCardIdByMonsterId(kIdol), kIdolCard);
    // A monster without a card gives 0, an id that addCardDataByCardId refuses.
    EXPECT_EQ(cards().getCardIdByMonsterId(1010), 0);
}

TEST_F(CardsTest, RefinesArePaidCountedAndLimitedToTenADay) {
    setGold(100);
    // The answers are 0 for a refine made, 1 for too little gold, 2 for too few diamonds and 4
    // when no further refine exists. The first costs 100, so holding exactly the price is enough.
    EXPECT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 0);
    EXPECT_EQ(game().getGold(kNormal), 0);
    EXPECT_EQ(cards().cardBookExp, 10);
    EXPECT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 1) << "the second costs 200";
    // The refused refine is not counted, so nine are left today.
    EXPECT_EQ(cards().ordinaryNumber, 1);
    EXPECT_EQ(cards().refinesLeftToday(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 9);
    EXPECT_EQ(cards().refinesLeftToday(MONSTER_CARD_UPGRADE_TYPE::Special), 10);

    setDiamonds(4);
    EXPECT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Special), 2);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 4);
    setGold(100'000);
    setDiamonds(1'000);
    // One refine has already been made, so these nine bring the count to ten.
    for (int refine = 2; refine <= 10; ++refine)
        ASSERT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 0);
    EXPECT_EQ(cards().refinesLeftToday(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 0);
    EXPECT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 4) << "the table has ten refines";
    EXPECT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Special), 0) << "counted apart";
    EXPECT_EQ(cards().refinesLeftToday(MONSTER_CARD_UPGRADE_TYPE::Special), 9);
    // A kind outside the enumeration gets the same answer as a kind whose refines are used up.
    EXPECT_EQ(cards().addCardBookExp(static_cast<MONSTER_CARD_UPGRADE_TYPE>(3)), 4);
    EXPECT_EQ(storedColumn("ordinaryNumber"), "10");
    EXPECT_EQ(storedColumn("specialNumber"), "1");
}

TEST_F(CardsTest, AGainRaisesTheBookOneLevelAtMostAndNothingPastTwenty) {
    int raised = 0;
    const RefPtr<Listener> listener = events::listen(MONSTER_CASTING_CARD_LAYER, [&] { ++raised; });
    cards().cardBookExp = 20;
    cards().updateCardBookExp(5);
    EXPECT_EQ(std::pair(cards().cardBookLevel, cards().cardBookExp), std::pair(1, 25));
    // 25 + 20 = 45 covers the 30 that level 1 needs, and the remaining 15 carry over to level 2.
    cards().updateCardBookExp(20);
    EXPECT_EQ(std::pair(cards().cardBookLevel, cards().cardBookExp), std::pair(2, 15)) << "level 1 needs 30";
    // 15 + 250 - 50 leaves 215. A single gain raises only one level, however much is left over.
    cards().updateCardBookExp(250);
    EXPECT_EQ(std::pair(cards().cardBookLevel, cards().cardBookExp), std::pair(3, 215)) << "level 2 needs 50";
    // The first gain raised no level and so sent no event; the other two sent one each.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(storedColumn("level"), "3");

    // At level 20 further gains are dropped, so the 215 must stay both in memory and in the row.
    cards().cardBookLevel = 20;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(cards().commitDataToDB());
    }
    cards().updateCardBookExp(500);
    EXPECT_EQ(cards().cardBookExp, 215);
    EXPECT_EQ(storedColumn("exp"), "215");
    // The callback refers to a local variable, so the listener must be gone before the test
    // returns.
    listener->remove();
}

TEST_F(CardsTest, RefinesAndTheBookAtTheEndsOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    // The number of the next refine would be one past the largest int, so it must be refused
    // without being computed by overflow.
    cards().ordinaryNumber = kLargest;
    EXPECT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 4) << "no refine follows the last";
    cards().ordinaryNumber = 0;

    // A price below nothing passes the check of what is held; what it takes leaves no less than nothing.
    cards().refineConfig = Table::of(mapOf(
        {{"1", mapOf({{"goldconsume", kLowest}, {"goldexp", 0}, {"diamondconsume", kLowest}, {"diamondexp", 0}})}}));
    // Taking -2147483648 from 0 would give 2147483648, one more than an int can hold. The gains of
    // 0 keep the book out of this check.
    setGold(0);
    setDiamonds(0);
    EXPECT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Ordinary), 0);
    EXPECT_EQ(cards().addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Special), 0);
    EXPECT_EQ(game().getGold(kNormal), 0);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 0);

    // Level 1 needs 30.
    const struct {
        int exp, gain;
        int level, left;
    } gains[] = {{20, 15, 2, 5}, {kLargest, kLargest, 2, kLargest}, {kLowest, kLowest, 1, kLowest}};
    // In the first case 20 + 15 - 30 leaves 5. In the second the limit applies after the 30 are
    // taken: 4294967294 - 30 is still too large and becomes 2147483647, whereas limiting the sum
    // first would leave 2147483617. The last sum stops at the lowest int and raises no level.
    for (const auto [exp, gain, level, left] : gains) {
        cards().cardBookLevel = 1;
        cards().cardBookExp = exp;
        cards().updateCardBookExp(gain);
        EXPECT_EQ(std::pair(cards().cardBookLevel, cards().cardBookExp), std::pair(level, left))
            << exp << " + " << gain;
    }
}

}  // namespace

TEST_F(CardsTest, ARefineWhoseRowCannotBeWrittenSpendsNothingAndGainsNothing) {
    setGold(100);
    setDiamonds(100);
    {
        const DBUtil::PreparingSave preparing;
        // With its table gone the cards' row cannot be written, while gold and diamonds are at
        // hand. The refusal therefore comes from saving and not from the price.
        ASSERT_TRUE(sql::run(sql::dropTable("card_table")));
    }
    for (const auto kind : {MONSTER_CARD_UPGRADE_TYPE::Ordinary, MONSTER_CARD_UPGRADE_TYPE::Special}) {
        EXPECT_EQ(cards().addCardBookExp(kind), MonsterCardManager::kNotSaved);
        // The book and both counts must be back at their old values, or a later commit would store
        // a refine that was never paid for.
        EXPECT_EQ(std::tuple(cards().cardBookExp, cards().ordinaryNumber, cards().specialNumber), std::tuple(0, 0, 0));
    }
    EXPECT_EQ(game().getGold(kNormal), 100);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 100);
}

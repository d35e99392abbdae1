// The casting slots, in which a card gains a level on the server clock.

#include <limits>

#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/managers/cards/CardsTest.h"
#include "tests/support/Values.h"

using namespace sample;

namespace {

// Starts each test with the mouse and demon cards owned and the card book at level 3. The records
// are rebuilt with updateCardDatas after the level is changed by hand. Tests then go through one
// order of calls: put a card into a slot, start its upgrade, move the server time or pay to skip
// it, and finish it.
class CastingSlots : public CardsTest {
protected:
    CastingSlots() {
        own({kMouseCard, kDemonCard});
        cards().cardBookLevel = 3;
        cards().updateCardDatas();
    }

    static CastingPtr slot(int number) { return cards().getCastingData(number); }
    // The card must be owned, since the record found is dereferenced unchecked.
    static int levelOf(int card) { return cards().getHaveCardDataById(card)->level; }
};

TEST_F(CastingSlots, ACardGoesIntoASlotInPlaceOfTheOneThere) {
    cards().intoTheCardSlot(1, cards().getCardDataById(kMouseCard).get());
    cards().intoTheCardSlot(1, cards().getCardDataById(kDemonCard).get());
    // An entry reads slot;card;end time. A slot number past the five listed is stored as given, at
    // the end of the text, and stays there until fixCastingDatas drops it.
    cards().intoTheCardSlot(7, cards().getCardDataById(kMouseCard).get());
    EXPECT_EQ(cards().castingText, "1;17;0,2;0;0,3;0;0,4;0;0,5;0;0,7;11;0");
    EXPECT_EQ(storedColumn("casting"), cards().castingText);

    cards().fixCastingDatas();
    EXPECT_EQ(cards().castingText, "1;17;0,2;0;0,3;0;0,4;0;0,5;0;0");
    // Slots 0 and 6 lie outside the range 1 to 5 and are dropped. The repair does not add entries
    // for empty slots, so only slot 2 is left. The text was set by hand, so the records are
    // rebuilt from it first.
    cards().castingText = "0;11;0,2;17;0,6;0;0";
    cards().updateCardDatas();
    cards().fixCastingDatas();
    EXPECT_EQ(cards().castingText, "2;17;0");
}

TEST_F(CastingSlots, AnUpgradeIsPaidInGoldAndFinishedOnlyOnceItsServerTimeHasCome) {
    cards().intoTheCardSlot(1, cards().getCardDataById(kMouseCard).get());
    const int price = cards().calculateCardUpgradeCost(cards().getCardDataById(kMouseCard).get());
    EXPECT_EQ(price, 200);
    EXPECT_EQ(cards().calculateCardUpgradeTime(cards().getCardDataById(kMouseCard).get()), 5) << "quality 2";
    // One gold short gives result 1, and the end time stays 0, which marks a slot with no upgrade
    // running.
    setGold(price - 1);
    EXPECT_EQ(cards().intoTheCardSlotUpgrade(slot(1).get()), 1);
    EXPECT_EQ(slot(1)->endTime, 0);
    setGold(price);
    EXPECT_EQ(cards().intoTheCardSlotUpgrade(slot(1).get()), 0);
    EXPECT_EQ(game().getGold(kNormal), 0);
    EXPECT_EQ(slot(1)->endTime, kMonday + 5 * 60);

    // Keeps the record as it was during the upgrade, to present it again once the upgrade is
    // finished.
    const CastingPtr seen = slot(1);
    // One second early the answer is 4 and the level stays; at the very second of the end time the
    // upgrade can be finished.
    DataController::setNetWorkTime(kMonday + 5 * 60 - 1);
    EXPECT_EQ(cards().castingCardCompleteUpgrade(seen.get()), 4);
    EXPECT_EQ(levelOf(kMouseCard), 1);
    DataController::setNetWorkTime(kMonday + 5 * 60);
    EXPECT_EQ(cards().castingCardCompleteUpgrade(seen.get()), 0);
    EXPECT_EQ(levelOf(kMouseCard), 2);
    EXPECT_EQ(slot(1)->endTime, 0);
    EXPECT_EQ(slot(1)->cardId, kMouseCard) << "the card stays for its next level";
    EXPECT_EQ(cards().castingCardCompleteUpgrade(seen.get()), 4) << "a stale record finishes nothing twice";
    EXPECT_EQ(levelOf(kMouseCard), 2);
    EXPECT_EQ(cards().cardDataText, "11;2;1;0;0,17;1;1;0;0") << "the new marks are kept";
}

TEST_F(CastingSlots, ASpeedUpCostsTheMinutesLeftAndOneMore) {
    // Pairs of seconds left and units charged. Nothing left, or less, is free; otherwise it is the
    // whole minutes plus one: 59 / 60 + 1 = 1, but 60 / 60 + 1 = 2, and 3600 seconds make 61.
    const std::pair<int, int> cases[] = {{0, 0}, {-5, 0}, {1, 1}, {59, 1}, {60, 2}, {3599, 60}, {3600, 61}};
    for (const auto [left, units] : cases) {
        // This record is in no slot, so the price has to follow from the end time passed in and
        // the server time.
        const CastingData upgrading{.slot = 1, .cardId = kMouseCard, .endTime = kMonday + left};
        EXPECT_EQ(cards().calculateEraseCDCose(&upgrading), units * kMinutePrice) << left << " s left";
    }

    cards().intoTheCardSlot(2, cards().getCardDataById(kDemonCard).get());
    setGold(100'000);
    ASSERT_EQ(cards().intoTheCardSlotUpgrade(slot(2).get()), 0);
    EXPECT_EQ(slot(2)->endTime, kMonday + 20 * 60) << "quality 5 waits the fourth column";
    // Twenty minutes are 1200 seconds, so 1200 / 60 + 1 = 21 units at two diamonds each come to
    // 42. With 40 the answer is 2 and the end time does not move.
    setDiamonds(40);
    EXPECT_EQ(cards().accelerationCastingTime(slot(2).get()), 2) << "21 minutes cost 42";
    EXPECT_EQ(slot(2)->endTime, kMonday + 20 * 60);
    setDiamonds(42);
    EXPECT_EQ(cards().accelerationCastingTime(slot(2).get()), 0);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 0);
    // A speed-up only moves the end time to the present second. The level rises in the separate
    // finishing call below, for which nothing more is charged.
    EXPECT_EQ(slot(2)->endTime, kMonday) << "ended, not yet finished";
    EXPECT_EQ(cards().calculateEraseCDCose(slot(2).get()), 0);
    EXPECT_EQ(cards().castingCardCompleteUpgrade(slot(2).get()), 0);
    EXPECT_EQ(levelOf(kDemonCard), 2);
}

TEST_F(CastingSlots, PricesAndLevelsAtTheEndsOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    // The speed-up price is read from this table, so the sample one is kept and put back after
    // each use of a replacement.
    const engine::Table config = game().generalConfig;
    // Sixty seconds left make two units, so the largest or lowest unit price doubled would leave
    // the range of int; the result must stop at that end instead of wrapping round. An end time
    // far in the past costs nothing.
    const struct {
        int unit;
        std::int64_t endTime;
        int price;
    } speedUps[] = {
        {kMinutePrice, kMonday + 60, 2 * kMinutePrice},
        {kLargest, kMonday + 60, kLargest},
        {kLowest, kMonday + 60, kLowest},
        {kLargest, kLargest, kLargest},
        {kMinutePrice, kLowest, 0},
    };
    for (const auto [unit, endTime, price] : speedUps) {
        game().generalConfig = engine::Table::of(mapOf({{"monstercardEraseCD", unit}}));
        const CastingData upgrading{.slot = 1, .cardId = kMouseCard, .endTime = endTime};
        EXPECT_EQ(cards().calculateEraseCDCose(&upgrading), price) << unit << " until " << endTime;
    }
    game().generalConfig = config;
    // A server time at the lowest end leaves as many seconds as there are.
    DataController::setNetWorkTime(kLowest);
    // From the lowest to the largest int there are 4294967295 seconds, more than an int holds, so
    // the count stops at 2147483647. The price is then (35791394 + 1) * 2 = 71582790, which still
    // fits.
    const CastingData farOff{.slot = 1, .cardId = kMouseCard, .endTime = kLargest};
    EXPECT_EQ(cards().secondsLeft(&farOff), kLargest);
    EXPECT_EQ(cards().calculateEraseCDCose(&farOff), (kLargest / 60 + 1) * kMinutePrice);
    // The end time written by hand further down is due only if the server time is back at kMonday.
    DataController::setNetWorkTime(kMonday);

    // A price below nothing passes the check of the gold held; what it takes leaves no less than nothing.
    cards().consumeConfig =
        engine::Table::of(mapOf({{"1", mapOf({{"consume", listOf({kLowest, kLowest, kLowest, kLowest})},
                                              {"time", listOf({kLargest, kLargest, kLargest, kLargest})}})}}));
    cards().intoTheCardSlot(1, cards().getCardDataById(kMouseCard).get());
    setGold(0);
    ASSERT_EQ(cards().intoTheCardSlotUpgrade(slot(1).get()), 0);
    EXPECT_EQ(game().getGold(kNormal), 0);
    EXPECT_EQ(slot(1)->endTime, kLargest) << "as the text keeps it";
    game().generalConfig = engine::Table::of(mapOf({{"monstercardEraseCD", kLowest}}));
    setDiamonds(0);
    ASSERT_EQ(cards().accelerationCastingTime(slot(1).get()), 0);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 0);
    game().generalConfig = config;

    // A card of the last level there is stays at it.
    cards().cardDataText = "11;2147483647;0;0;0";
    // The end time equals the server time, so the upgrade can be finished at once, and only the
    // level is at its limit.
    cards().castingText = "1;11;" + std::to_string(kMonday);
    cards().updateCardDatas();
    EXPECT_EQ(cards().castingCardCompleteUpgrade(slot(1).get()), 0);
    EXPECT_EQ(levelOf(kMouseCard), kLargest);
}

TEST_F(CastingSlots, OnlyTheLastCardsNewMarkDecidesWhetherTheMarksAreCleared) {
    // The third field is the new mark. The mouse has it and the demon, last in the text, does not,
    // so clearing must leave the row alone. The row is saved first so that there is something to
    // compare with.
    cards().cardDataText = "11;1;1;0;0,17;1;0;0;0";
    cards().updateCardDatas();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(cards().commitDataToDB());
    }
    cards().clearNewCardSlot();
    EXPECT_EQ(storedColumn("cardData"), "11;1;1;0;0,17;1;0;0;0");

    // Now the last card is marked, so both marks go while levels, pages and slots stay. The level
    // 4 given here must also reach the stored row.
    cards().cardDataText = "11;1;1;2;3,17;4;1;0;0";
    cards().clearNewCardSlot();
    EXPECT_EQ(storedColumn("cardData"), "11;1;0;2;3,17;4;0;0;0");
    EXPECT_FALSE(cards().getHaveCardDataById(kDemonCard)->isNew);
}

}  // namespace

// Both actions need their slots ready before the table goes: slot 1 has an upgrade running for the
// speed-up, and slot 2 holds a card whose upgrade has not begun.
TEST_F(CastingSlots, AnUpgradeOrASpeedUpWhoseRowCannotBeWrittenIsNeitherPaidNorStarted) {
    cards().intoTheCardSlot(1, cards().getCardDataById(kMouseCard).get());
    setGold(1000);
    ASSERT_EQ(cards().intoTheCardSlotUpgrade(slot(1).get()), 0);
    cards().intoTheCardSlot(2, cards().getCardDataById(kDemonCard).get());
    setDiamonds(1000);
    {
        const DBUtil::PreparingSave preparing;
        // With the table gone the card row cannot be written, while gold and diamonds can still be
        // read and compared.
        ASSERT_TRUE(sql::run(sql::dropTable("card_table")));
    }

    // The 800 gold is the 1000 less the 200 already paid for slot 1, so the refused upgrade took
    // nothing. The refused speed-up likewise leaves all 1000 diamonds and the old end time.
    EXPECT_EQ(cards().intoTheCardSlotUpgrade(slot(2).get()), MonsterCardManager::kNotSaved);
    EXPECT_EQ(game().getGold(kNormal), 800);
    EXPECT_EQ(slot(2)->endTime, 0);
    EXPECT_EQ(cards().accelerationCastingTime(slot(1).get()), MonsterCardManager::kNotSaved);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 1000);
    EXPECT_EQ(slot(1)->endTime, kMonday + 5 * 60);
}

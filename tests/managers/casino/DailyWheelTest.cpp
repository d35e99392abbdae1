/*
 * Exercises the daily wheel, first its plain calculations (roll to kind, kind to area, stopping
 * angle, price) and then the life of a spin. Buying raises the flag that allows a spin, spinning
 * lowers it and records an owed prize, and handing over or letting go clears that debt. The spin
 * flag, the owed kind and the number of bought spins live in SpinnerRecord, so most cases set that
 * record up inside a short PreparingSave scope before calling DailyWheel. The fixture gives area a
 * the kind a, which is why areas and kinds can be compared with the same constants. Draws are
 * fixed through willDraw, so a case knows its prize in advance.
 */
#include "tests/managers/casino/DailyWheelTest.h"

#include "data/GoodsData.h"
#include "foundation/DBUtil.h"
#include "managers/casino/SignDataManage.h"
#include "tests/support/RefusedWrites.h"

using namespace sample;

TEST_F(DailyWheelTest, EachKindHasItsShareOfAHundredRolls) {
    // Both ends of each kind's range are listed, so a border moved by one roll fails. The widths
    // are 2, 8, 3, 8, 8, 7, 10, 18, 18 and 18, which add up to 100 and leave no roll without a
    // kind.
    const std::pair<int, int> cases[] = {{0, 1},  {1, 1},  {2, 2},  {9, 2},  {10, 3},  {12, 3}, {13, 4},
                                         {20, 4}, {21, 5}, {28, 5}, {29, 6}, {35, 6},  {36, 7}, {45, 7},
                                         {46, 8}, {63, 8}, {64, 9}, {81, 9}, {82, 10}, {99, 10}};
    for (const auto [roll, kind] : cases) EXPECT_EQ(DailyWheel::kindForRoll(roll), kind) << roll;
    // Areas count from 1: kind 3 stands third in the list, so its area is 3.
    EXPECT_EQ(DailyWheel::areaOf({4, 7, 3}, 3), 3);
    EXPECT_EQ(DailyWheel::areaOf({4, 7, 3}, 9), 1) << "a kind that no area carries draws the first";
}

TEST_F(DailyWheelTest, TheWheelStopsWithinItsArea) {
    // The expected angles fit areas of 36 degrees: 36 * (area - 1) + 16 - offset, negated, plus a
    // full turn when the direction is 1. Area 4 with offset 10 gives 108 + 6, hence -114; area 10
    // with offset 32 gives 324 - 16, hence -308; area 1 with offset 0 gives 360 - 16 = 344.
    EXPECT_FLOAT_EQ(DailyWheel::targetAngle(1, 1, 0), 344);
    EXPECT_FLOAT_EQ(DailyWheel::targetAngle(-1, 10, 32), -308);
    EXPECT_FLOAT_EQ(DailyWheel::targetAngle(-1, 4, 10), -114);
}

TEST_F(DailyWheelTest, BoughtSpinsCostGoldThenTicketsOrDiamonds) {
    struct Case {
        int bought, tickets;
        SpinPrice::Currency currency;
        int amount;
    };
    // The first five bought spins cost gold, even with nine tickets in the bag. After that the
    // price is bought - 4 tickets, capped at 5, or 50 diamonds for each ticket asked. Payment is
    // never mixed: after seven spins the price is 3 tickets, and a player with 2 pays the full 150
    // diamonds.
    const Case cases[] = {{0, 9, SpinPrice::Gold, 2000},    {4, 9, SpinPrice::Gold, 4000},
                          {5, 0, SpinPrice::Diamonds, 50},  {5, 1, SpinPrice::Tickets, 1},
                          {7, 3, SpinPrice::Tickets, 3},    {7, 2, SpinPrice::Diamonds, 150},
                          {9, 4, SpinPrice::Diamonds, 250}, {12, 5, SpinPrice::Tickets, 5}};
    for (const Case& row : cases) {
        const SpinPrice price = DailyWheel::spinPrice(row.bought, row.tickets);
        EXPECT_EQ(price.currency, row.currency) << row.bought << " with " << row.tickets;
        EXPECT_EQ(price.amount, row.amount) << row.bought << " with " << row.tickets;
    }
}

TEST_F(DailyWheelTest, ASpinIsUsedWithItsPrizeOwedAndTheStopHandsThePrizeOverOnce) {
    const int startDiamonds = diamonds();
    const int startStones = GameController::DB_getStrengtheningStone(kNormal, false);

    willDraw({rollFor(REWARD_DIAMONDS)});
    const SpinDraw draw = DailyWheel::spin();
    EXPECT_EQ(draw.area, REWARD_DIAMONDS);
    EXPECT_EQ(draw.kind, REWARD_DIAMONDS);
    EXPECT_FALSE(SpinnerRecord::canRotate());
    EXPECT_EQ(SpinnerRecord::owedKind(), REWARD_DIAMONDS);
    EXPECT_EQ(diamonds(), startDiamonds) << "nothing is given while the wheel turns";
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::Granted);
    EXPECT_EQ(diamonds(), startDiamonds + 300);
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::None);
    EXPECT_EQ(diamonds(), startDiamonds + 300);

    {
        // The first spin used up the flag, so it has to be raised by hand before the next draw.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerRecord::setCanRotate(true));
    }
    willDraw({rollFor(REWARD_STONES)});
    EXPECT_EQ(DailyWheel::spin().outcome, SpinDraw::Drawn);
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::Granted);
    EXPECT_EQ(GameController::DB_getStrengtheningStone(kNormal, false), startStones + 30);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerRecord::setCanRotate(true));
    }
    willDraw({rollFor(REWARD_AGAIN)});
    EXPECT_EQ(DailyWheel::spin().outcome, SpinDraw::Drawn);
    EXPECT_FALSE(SpinnerRecord::canRotate());
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::Granted);
    EXPECT_TRUE(SpinnerRecord::canRotate()) << "the again area gives the spin back";

    // The flag needs no raising here, because handing over the "again" prize has already done it.
    willDraw({rollFor(REWARD_ZONE4_GOODS)});
    EXPECT_EQ(DailyWheel::spin().outcome, SpinDraw::Drawn);
    const SpinPrize potion = DailyWheel::handOver();
    EXPECT_EQ(potion.outcome, SpinPrize::Granted);
    EXPECT_EQ(bag().getUseItemNum(kPotion), 1);
}

TEST_F(DailyWheelTest, ASpinThatIsNotThereIsRefusedAndLeavesTheWheelAsItWas) {
    // With the pass loaded, spinsCounted() finds its task and returns a real count; without the
    // task it would return -1.
    loadPassThatCountsSpins();
    {
        const DBUtil::PreparingSave preparing;
        // Starting from an unlit ring makes the lamp count of 0 below proof that the refused spin
        // lit none.
        EXPECT_TRUE(SignDataManage::getInstance()->initTable());
        EXPECT_TRUE(SpinnerRecord::setCanRotate(false));
    }
    const int before = diamonds();
    // The lined-up roll would owe stones if the refused spin drew after all.
    willDraw({rollFor(REWARD_STONES)});
    EXPECT_EQ(DailyWheel::spin().outcome, SpinDraw::NoSpin);
    EXPECT_EQ(SpinnerRecord::owedKind(), 0) << "no prize is owed for it";
    EXPECT_EQ(SpinnerRecord::uncounted(), 0);
    EXPECT_EQ(SignDataManage::getInstance()->getSignLampNumber(), 0) << "nor a lamp lit";
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::None);
    EXPECT_EQ(spinsCounted(), 0);
    EXPECT_EQ(diamonds(), before);
}

TEST_F(DailyWheelTest, GoodsThatTheBagHasNoRoomForStayOwedUntilThereIsRoomOrTheyAreLetGo) {
    fillBag(kSword);
    willDraw({rollFor(REWARD_ZONE4_GOODS)});
    EXPECT_EQ(DailyWheel::spin().outcome, SpinDraw::Drawn);
    // A prize that does not fit is returned with its goods, and the debt stays in the record so
    // that a later call can try again.
    const SpinPrize waiting = DailyWheel::handOver();
    EXPECT_EQ(waiting.outcome, SpinPrize::NeedsRoom);
    ASSERT_TRUE(waiting.goods);
    EXPECT_EQ(waiting.goods->goods_id, kPotion);
    EXPECT_EQ(SpinnerRecord::owedKind(), REWARD_ZONE4_GOODS);

    makeRoom(kSword, 1);
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::Granted);
    EXPECT_EQ(bag().getUseItemNum(kPotion), 1);

    fillBag(kSword);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerRecord::setCanRotate(true));
    }
    willDraw({rollFor(REWARD_ZONE4_GOODS)});
    EXPECT_EQ(DailyWheel::spin().outcome, SpinDraw::Drawn);
    EXPECT_TRUE(DailyWheel::letGo());
    EXPECT_EQ(SpinnerRecord::owedKind(), 0);
    // Room is made before asking again, so that None can come only from the cleared debt and not
    // from a full bag.
    makeRoom(kSword, 1);
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::None);
    // The one potion is the prize granted earlier; the one let go added nothing.
    EXPECT_EQ(bag().getUseItemNum(kPotion), 1);
}

TEST_F(DailyWheelTest, ABoughtSpinIsPaidWithTheSpinOrNotAtAll) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerRecord::setCanRotate(false));
    }
    const int gold = game().getGold(kNormal);
    {
        const DBUtil::PreparingSave preparing;
        // Brings the gold to 1999 whatever the new game started with, one short of the first
        // price.
        EXPECT_TRUE(game().addGold(kNormal, 2000 - gold - 1));
    }
    EXPECT_EQ(DailyWheel::buySpin().outcome, SpinPurchase::TooLittleGold);
    EXPECT_FALSE(SpinnerRecord::canRotate());
    EXPECT_EQ(SpinnerRecord::spins(), 0);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 1));
    }
    const SpinPurchase bought = DailyWheel::buySpin();
    EXPECT_EQ(bought.outcome, SpinPurchase::Bought);
    EXPECT_EQ(bought.price.amount, 2000);
    // The purchase takes exactly its price: 2000 held less 2000 leaves nothing.
    EXPECT_EQ(GameController::DB_getGold(kNormal, false), 0);
    EXPECT_TRUE(SpinnerRecord::canRotate());
    EXPECT_EQ(SpinnerRecord::spins(), 1);

    {
        const DBUtil::PreparingSave preparing;
        // Five bought spins end the gold prices. With no ticket in the bag the sixth costs 50
        // diamonds, so 49 is one too few.
        EXPECT_TRUE(SpinnerRecord::setSpins(5));
        EXPECT_TRUE(GameController::DB_setDiamond(49));
    }
    EXPECT_EQ(DailyWheel::buySpin().outcome, SpinPurchase::TooFewDiamonds);
    EXPECT_EQ(SpinnerRecord::spins(), 5);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDiamond(50));
    }
    // The flag is still up from the first purchase, and buying again is accepted all the same.
    EXPECT_EQ(DailyWheel::buySpin().outcome, SpinPurchase::Bought);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(SpinnerRecord::spins(), 6);
}

// A spin bought with tickets that the save refuses is not bought, and the bag in memory holds what the save holds.
TEST_F(DailyWheelTest, ABoughtSpinThatTheSaveRefusesLeavesTheTicketsInTheBag) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerRecord::setCanRotate(false));
        ASSERT_TRUE(SpinnerRecord::setSpins(5));
    }
    // After five bought spins the price is one ticket, so three are enough and a refusal can come
    // only from the save.
    gain(DailyWheel::kTicketId, 3);
    {
        const RefusedWrites full;
        const SpinPurchase refused = DailyWheel::buySpin();
        EXPECT_EQ(refused.outcome, SpinPurchase::NotSaved);
        EXPECT_EQ(refused.price.currency, SpinPrice::Tickets);
    }
    // Checked before the reload, since reloading would hide tickets that were taken from memory
    // and not put back.
    EXPECT_EQ(bag().getUseItemNum(DailyWheel::kTicketId), 3) << "in memory";
    EXPECT_FALSE(SpinnerRecord::canRotate());
    EXPECT_EQ(SpinnerRecord::spins(), 5);
    reloadInTown();
    EXPECT_EQ(bag().getUseItemNum(DailyWheel::kTicketId), 3) << "in the save";
}

TEST_F(DailyWheelTest, ASpinIsCountedOnceWhenTheWheelStopsWhateverBecomesOfItsPrize) {
    loadPassThatCountsSpins();
    ASSERT_EQ(spinsCounted(), 0);
    willDraw({rollFor(REWARD_DIAMONDS)});
    EXPECT_EQ(DailyWheel::spin().outcome, SpinDraw::Drawn);
    EXPECT_EQ(spinsCounted(), 0) << "not while the wheel turns";
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::Granted);
    EXPECT_EQ(spinsCounted(), 1) << "with the prize";
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::None);
    EXPECT_EQ(spinsCounted(), 1) << "once";

    fillBag(kSword);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerRecord::setCanRotate(true));
    }
    willDraw({rollFor(REWARD_ZONE4_GOODS)});
    EXPECT_EQ(DailyWheel::spin().outcome, SpinDraw::Drawn);
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::NeedsRoom);
    EXPECT_EQ(spinsCounted(), 2) << "with the prize shown, though it waits for room";
    // Asking again while the bag is full repeats NeedsRoom, and the count below stays at 2: the
    // stop was counted at the first call, not at the grant.
    EXPECT_EQ(DailyWheel::handOver().outcome, SpinPrize::NeedsRoom);
    EXPECT_TRUE(DailyWheel::letGo());
    EXPECT_EQ(spinsCounted(), 2) << "once, and also when the prize is let go";
}

/*
 * Exercises the slot machine and its coin shop, with the emphasis on what happens when the save
 * refuses a write. A play draws entries by weight, takes coins or coupons, grants the prizes and
 * counts towards the week; a shop purchase takes huge gold coins for goods and may have to wait
 * for the player's answer about a full bag. Many cases compare the save with what the game holds
 * in memory, since a refused commit must leave both unchanged. Draws are fixed through aimAt, and
 * Told collects the messages and keeps the player's possible answers for a test to call.
 */
#include <limits>
#include <random>

#include "engine/core/Random.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/FullBagAnswers.h"
#include "tests/support/RefusedWrites.h"

using namespace sample;

namespace {

/// The texts that the player was told, and his answer to a full bag's question.
struct Told final : FullBagAnswers {
    // Confirms at once, so whatever the caller attached to the OK answer runs before tell returns.
    Notice tell(std::string text, Answer onOk) override {
        texts.push_back(std::move(text));
        if (onOk) onOk();
        return {};
    }
    std::vector<std::string> texts;
};

/// Plays of the slot machine in town, its table read from the sample.
class SlotPlayTest : public InventoryTest {
protected:
    SlotPlayTest() {
        EXPECT_TRUE(bandit().initTable());
        bandit().revertData();
    }

    static OneArmBanditManager& bandit() { return *OneArmBanditManager::getInstance(); }
    static int coins() { return GameController::DB_getSlotMachine(kNormal, false); }
    // Reads the table itself and relies on its having a row, which the fixture's initTable
    // provides.
    static int weekOrder() { return sql::firstRow("select weekOrder from one_arm_bandit")->getInt("weekOrder"); }

    /// The die of the next `plays` draws lands on the table's last entry; other draws stay at random.
    static void aimAtLastEntry(int plays) {
        // The sum of all rates is the highest face of the die, and that face belongs to the entry
        // listed last.
        int total = 0;
        for (const engine::Table entry : bandit().treasureList) total += entry["rate"].asInt();
        aimAt(total, plays);
    }
    /// The die of the next `plays` draws lands on `roll`, 1 to the sum of the rates.
    static void aimAt(int roll, int plays = 1) {
        // The source counts its own calls. The first `plays` of them return roll - 1, because the
        // die starts at 1 and the source at 0; later calls use a generator with a fixed seed, so
        // runs repeat.
        engine::random::setSource([roll, plays, calls = 0, rest = std::mt19937(7)]() mutable {
            return calls++ < plays ? static_cast<std::uint32_t>(roll - 1) : static_cast<std::uint32_t>(rest());
        });
    }
    static int rateOf(const char* entry) { return bandit().treasureList[entry]["rate"].asInt(); }
    static int gold() { return game().getGold(kNormal); }
    /// As the bag holds them in memory.
    static int potions() {
        // Adds up every stack, as the same goods may lie in more than one place of the bag.
        int held = 0;
        for (const GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (goods->goods_id == kPotion) held += goods->have_num;
        return held;
    }
    static sql::Row savedRow() { return *sql::firstRow("select * from one_arm_bandit where id = 1"); }

    Told told;
};

}  // namespace

TEST_F(SlotPlayTest, ACoinPlayTakesItsCoinsWithItsPrizesAndIsCountedForTheWeek) {
    {
        // Six coins pay for one play of five and leave one, too few for a second.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addSlotMachine(kNormal, 6));
    }
    aimAtLastEntry(5);
    const SlotPlay five = bandit().playWithCoins(5);
    ASSERT_EQ(five.outcome, SlotPlay::Played);
    EXPECT_EQ(five.drawn, std::vector<std::string>(5, "13"));
    EXPECT_EQ(coins(), 1);
    EXPECT_EQ(weekOrder(), 5);
    const engine::Table last = bandit().treasureList["13"];
    // The text lists one "item,amount" pair for each play, joined by semicolons, and does not
    // merge equal prizes.
    EXPECT_EQ(five.rewardText,
              fmt::format("{0},{1};{0},{1};{0},{1};{0},{1};{0},{1}", last["itemID"].asInt(), last["amount"].asInt()));

    EXPECT_EQ(bandit().playWithCoins(5).outcome, SlotPlay::TooFewCoins);
    EXPECT_EQ(coins(), 1) << "a refused play takes nothing";
    EXPECT_EQ(weekOrder(), 5);

    // A paid play leaves the remaining coin alone although it would have covered the price, and it
    // still counts for the week, from 5 to 6.
    const SlotPlay paid = bandit().playPaid(1);
    EXPECT_EQ(paid.outcome, SlotPlay::Played);
    EXPECT_EQ(paid.drawn.size(), 1u);
    EXPECT_EQ(coins(), 1) << "coupons paid for it";
    EXPECT_EQ(weekOrder(), 6);
}

TEST_F(SlotPlayTest, TheCoinShopTakesItsPriceWithTheGoodsOrNothingAtAll) {
    constexpr int kPrice = 40;
    const auto hugeCoins = [] { return GameController::DB_getHugeGoldCoin(kNormal, false); };
    int done = 0;
    // The callback stands for the shop window closing; `done` shows whether and how often that
    // happened.
    const auto buy = [&done] { return OneArmBanditManager::buyFromShop(kPotion, 3, kPrice, [&done] { ++done; }); };
    {
        const DBUtil::PreparingSave preparing;
        // One coin below the price, so the single coin added later reaches it exactly.
        EXPECT_TRUE(game().addHugeGoldCoin(kNormal, kPrice - 1));
    }
    const int potionsBefore = potions();
    EXPECT_FALSE(OneArmBanditManager::coinsPay(kPrice));
    EXPECT_EQ(buy(), CoinShopPurchase::TooFewCoins);
    EXPECT_EQ(hugeCoins(), kPrice - 1);
    EXPECT_EQ(potions(), potionsBefore);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addHugeGoldCoin(kNormal, 1));
    }
    EXPECT_TRUE(OneArmBanditManager::coinsPay(kPrice)) << "exactly the price";
    {
        const RefusedWrites full;
        EXPECT_EQ(buy(), CoinShopPurchase::NotSaved);
    }
    EXPECT_EQ(told.texts, std::vector<std::string>{localText(kNotSavedText)});
    EXPECT_EQ(hugeCoins(), kPrice);
    // The line above reads the save and this one the game's own value; a purchase that failed to
    // commit must not leave the coins deducted in memory.
    EXPECT_EQ(game().getHugeGoldCoin(kNormal), kPrice) << "what the game holds is read again";
    EXPECT_EQ(potions(), potionsBefore);
    EXPECT_EQ(done, 0) << "the window stays for another try";

    EXPECT_EQ(buy(), CoinShopPurchase::Bought);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hugeCoins(), 0);
    EXPECT_EQ(potions(), potionsBefore + 3);
    EXPECT_EQ(buy(), CoinShopPurchase::TooFewCoins);
}

TEST_F(SlotPlayTest, GoodsLetGoForAFullBagTakeTheCoinsInACommitOfTheirOwnOrAreToldAndTakeNothing) {
    constexpr int kPrice = 40;
    const auto hugeCoins = [] { return GameController::DB_getHugeGoldCoin(kNormal, false); };
    int done = 0;
    const auto buy = [&done] { return OneArmBanditManager::buyFromShop(kPlainHelm, 1, kPrice, [&done] { ++done; }); };
    fillBag(kSword);
    {
        const DBUtil::PreparingSave preparing;
        // Enough for both purchases, so the second cannot fail for want of coins: 80 held, 40 left
        // after the one that succeeds.
        EXPECT_TRUE(game().addHugeGoldCoin(kNormal, 2 * kPrice));
    }
    const int helms = static_cast<int>(std::ranges::count(ids(GOODS_TYPE::Bag), kPlainHelm));

    ASSERT_EQ(buy(), CoinShopPurchase::WaitsForRoom) << "nothing is bought yet";
    ASSERT_TRUE(told.letGo) << "the bag has no room: the player is asked";
    EXPECT_EQ(hugeCoins(), 2 * kPrice) << "nothing is taken while he is asked";
    {
        const RefusedWrites full;
        // The answer is moved out of `told` before it is called, so the next purchase has to
        // supply a new one and an old answer cannot run twice.
        std::exchange(told.letGo, {})();
    }
    EXPECT_EQ(told.texts, std::vector<std::string>{localText(kNotSavedText)});
    EXPECT_EQ(done, 0) << "the window stays for another try";
    EXPECT_EQ(hugeCoins(), 2 * kPrice);
    EXPECT_EQ(game().getHugeGoldCoin(kNormal), 2 * kPrice) << "what the game holds is read again";

    ASSERT_EQ(buy(), CoinShopPurchase::WaitsForRoom) << "nothing is bought yet";
    std::exchange(told.letGo, {})();
    EXPECT_EQ(done, 1);
    // Letting the goods go still costs the price: 80 less 40 leaves 40, while the number of helms
    // stays the same.
    EXPECT_EQ(hugeCoins(), kPrice) << "the coins go with the goods given up";
    EXPECT_EQ(static_cast<int>(std::ranges::count(ids(GOODS_TYPE::Bag), kPlainHelm)), helms);
}

TEST_F(SlotPlayTest, GoodsGrantedOnceThePlayerMadeRoomCloseTheWindowOnlyOnceTheSaveKeptThem) {
    constexpr int kPrice = 40;
    const auto hugeCoins = [] { return GameController::DB_getHugeGoldCoin(kNormal, false); };
    const auto helms = [] { return static_cast<int>(std::ranges::count(ids(GOODS_TYPE::Bag), kPlainHelm)); };
    int done = 0;
    const auto buy = [&done] { return OneArmBanditManager::buyFromShop(kPlainHelm, 1, kPrice, [&done] { ++done; }); };
    fillBag(kSword);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addHugeGoldCoin(kNormal, 2 * kPrice));
    }
    const int helmsBefore = helms();

    ASSERT_EQ(buy(), CoinShopPurchase::WaitsForRoom) << "nothing is bought yet";
    ASSERT_TRUE(told.makeRoom);
    makeRoom(kSword, 1);
    // Choosing to make room does not finish the purchase. The goods are granted and paid for when
    // the bag is closed, which closeBagCallback stands for, so the refused write is placed around
    // that call.
    std::exchange(told.makeRoom, {})();
    {
        const RefusedWrites full;
        MultifunctionControlManager::getInstance()->closeBagCallback();
    }
    EXPECT_EQ(told.texts, std::vector<std::string>{localText(kNotSavedText)});
    EXPECT_EQ(done, 0) << "the window stays for another try";
    EXPECT_EQ(hugeCoins(), 2 * kPrice);
    EXPECT_EQ(game().getHugeGoldCoin(kNormal), 2 * kPrice) << "what the game holds is read again";
    EXPECT_EQ(helms(), helmsBefore);

    // The failed attempt granted no helm and left the freed place empty, so the bag is filled
    // again to bring the question back.
    fillBag(kSword);
    ASSERT_EQ(buy(), CoinShopPurchase::WaitsForRoom) << "nothing is bought yet";
    makeRoom(kSword, 1);
    std::exchange(told.makeRoom, {})();
    MultifunctionControlManager::getInstance()->closeBagCallback();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hugeCoins(), kPrice);
    // Unlike goods that are let go, the helm arrives here, and the coins, the goods and the
    // closing of the window come together.
    EXPECT_EQ(helms(), helmsBefore + 1);
}

TEST_F(SlotPlayTest, WeightsAtTheEndOfTheRangeStillDrawAPrizeForEveryPlay) {
    engine::Value weighted = engine::Value::map();
    for (const engine::Table entry : bandit().treasureList) {
        engine::Value heavy = *entry.value();
        // Two such rates already add up to 4,294,967,294, beyond the range of int, so the total
        // and the running sum of a draw need a wider type. The other fields of each entry are kept
        // so that its prize stays valid.
        heavy.set("rate", std::numeric_limits<int>::max());
        weighted.set(entry.key(), heavy);
    }
    bandit().treasureList = engine::Table::of(weighted);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addSlotMachine(kNormal, 5));
    }
    const SlotPlay five = bandit().playWithCoins(5);
    ASSERT_EQ(five.outcome, SlotPlay::Played);
    // A draw that ran past the last entry would show up here as a missing prize.
    EXPECT_EQ(five.drawn.size(), 5u);
}

TEST_F(SlotPlayTest, APlayIntoABagWithoutRoomTakesNothing) {
    {
        const DBUtil::PreparingSave preparing;
        // There are coins enough for the play, so the full bag is the one reason to refuse it.
        EXPECT_TRUE(game().addSlotMachine(kNormal, 5));
    }
    fillBag(kSword);
    EXPECT_EQ(OneArmBanditManager::hasRoomFor(1), false);
    EXPECT_EQ(bandit().playWithCoins(1).outcome, SlotPlay::BagFull);
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(bandit().getCurrentOData()->weekOrder, 0);
}

TEST_F(SlotPlayTest, APlayThatTheSaveCannotKeepIsToldAsNotSavedAndLeavesTheGameAsItWas) {
    // Entry 2 pays 500 gold, entry 3 two healing potions.
    const std::pair<const char*, int> prizes[] = {{"2", rateOf("1") + 1}, {"3", rateOf("1") + rateOf("2") + 1}};
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addSlotMachine(kNormal, 3));
    }
    // A value other than zero is saved first, so that a record wrongly reset to its defaults would
    // be noticed.
    bandit().getCurrentOData()->lucky = 7;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(OneArmBanditManager::commitDataToDB());
    }
    // A marker text that a failed play must not overwrite.
    bandit().lastRewardText = "93001,500";
    for (const auto& [entry, roll] : prizes) {
        SCOPED_TRACE(entry);
        // Cleared for each prize, so that exactly one message is expected every time.
        told.texts.clear();
        const int goldBefore = gold(), potionsBefore = potions();
        aimAt(roll);
        {
            const RefusedWrites full;
            EXPECT_EQ(bandit().playWithCoins(1).outcome, SlotPlay::NotSaved);
        }
        EXPECT_EQ(told.texts, std::vector<std::string>{localText(kNotSavedText)});
        EXPECT_EQ(coins(), 3);
        // Memory and save are both checked: a coin taken from one alone would let them drift
        // apart.
        EXPECT_EQ(game().getSlotMachine(kNormal), 3);
        EXPECT_EQ(gold(), goldBefore);
        EXPECT_EQ(potions(), potionsBefore);
        EXPECT_EQ(bandit().getCurrentOData()->lucky, 7);
        EXPECT_EQ(bandit().getCurrentOData()->weekOrder, 0);
        EXPECT_EQ(bandit().lastRewardText, "93001,500") << "the screen shows the last play's prizes, not these";
        EXPECT_EQ(savedRow().getInt("lucky"), 7);
        EXPECT_EQ(savedRow().getInt("weekOrder"), 0);
    }

    // The roll that failed before now succeeds, which rules out the draw as the cause. One coin
    // goes, 3 to 2, and the lucky count rises from the restored 7 to 8.
    aimAt(rateOf("1") + 1);
    const SlotPlay played = bandit().playWithCoins(1);
    EXPECT_EQ(played.outcome, SlotPlay::Played) << "once the disk has room again";
    EXPECT_EQ(played.drawn, std::vector<std::string>{"2"});
    EXPECT_EQ(coins(), 2);
    EXPECT_EQ(savedRow().getInt("lucky"), 8);
}

TEST_F(SlotPlayTest, AClaimThatTheSaveCannotKeepLeavesTheWeekAndANewWeekStartsWithoutAWrite) {
    DataController::setNetWorkTime(1'714'996'800);
    bandit().checkResetData();
    const std::string weekStart = bandit().getCurrentOData()->resetTime;
    ASSERT_FALSE(weekStart.empty()) << "a new record starts its week at the first check";
    // Ten plays are enough to claim box 1. They are committed so that the save and memory agree
    // before writes are refused.
    bandit().getCurrentOData()->weekOrder = 10;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(OneArmBanditManager::commitDataToDB());
    }
    EXPECT_EQ(savedRow().getString("resetTime"), weekStart);

    const int goldBefore = gold();
    int claimedCalls = 0;
    {
        const RefusedWrites full;
        bandit().rewardWeekBox("1", [&claimedCalls] { ++claimedCalls; });
        EXPECT_EQ(told.texts, std::vector<std::string>{localText(kNotSavedText)}) << "the claim is told once";
        EXPECT_EQ(gold(), goldBefore);
        EXPECT_TRUE(bandit().canRewardWeekBoxOfId("1")) << "the box can be claimed again";
        EXPECT_EQ(bandit().getCurrentOData()->weekOrder, 10);

        // Moves the clock on by 604800 seconds, one full week, while the save still refuses
        // writes.
        DataController::setNetWorkTime(1'714'996'800 + 7 * 24 * 3600);
        bandit().checkResetData();
        EXPECT_EQ(bandit().getCurrentOData()->weekOrder, 0) << "a look in a new week, which the save need not keep";
        EXPECT_EQ(bandit().getCurrentOData()->resetTime, std::to_string(1'714'996'800 + 7 * 24 * 3600));
    }
    // Still the one message from the claim: starting the new week neither failed nor told the
    // player anything.
    EXPECT_EQ(told.texts.size(), 1u);
    // The new week exists in memory alone so far. The save keeps the old count of 10 until the
    // next commit writes the count and the start time together.
    EXPECT_EQ(savedRow().getInt("weekOrder"), 10);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(OneArmBanditManager::commitDataToDB()) << "as the week's first play";
    }
    EXPECT_EQ(savedRow().getInt("weekOrder"), 0);
    EXPECT_EQ(savedRow().getString("resetTime"), std::to_string(1'714'996'800 + 7 * 24 * 3600));
}

TEST_F(SlotPlayTest, AQuoteNamesThePriceAndCurrencyAndTakesNothing) {
    struct Case {
        int coins, plays;
        SlotQuote::Currency currency;
        int price;
    };
    // The sample's coupon prices are -10 and -45: a play costs their size.
    const Case cases[] = {{0, 1, SlotQuote::Coupons, 10},
                          {1, 1, SlotQuote::Coins, 1},
                          {4, 5, SlotQuote::Coupons, 45},
                          {5, 5, SlotQuote::Coins, 5},
                          {9, 5, SlotQuote::Coins, 5}};
    for (const Case& c : cases) {
        {
            const DBUtil::PreparingSave preparing;
            // Adds the difference to the coins already held, as the cases share one save: going
            // from 1 coin to 4 adds 3.
            EXPECT_TRUE(game().addSlotMachine(kNormal, c.coins - coins()));
        }
        const SlotQuote quote = bandit().quote(c.plays);
        EXPECT_EQ(quote.currency, c.currency) << c.coins << " coins, " << c.plays << " plays";
        EXPECT_EQ(quote.price, c.price) << c.coins << " coins, " << c.plays << " plays";
        EXPECT_TRUE(quote.payable);
        EXPECT_EQ(coins(), c.coins);
    }
    fillBag(kSword);
    EXPECT_FALSE(bandit().quote(1).payable) << "a full bag";
    EXPECT_EQ(bandit().getCurrentOData()->weekOrder, 0);
}

TEST(SlotLuckyDisplay, CountsUpToTheJackpotsShareThenStartsAgainFromOne) {
    struct Case {
        int shown, next;
        bool filled, wrapped;
    };
    // The share is 230, and the next count is shown % 230 + 1: 229 gives 230, 230 gives 1, and 459
    // gives 230 again. `wrapped` is set once the shown count has reached 230, and `filled` just
    // for the step from 229 to 230, so 459 wraps without filling.
    const Case cases[] = {{0, 1, false, false},  {228, 229, false, false}, {229, 230, true, false},
                          {230, 1, false, true}, {231, 2, false, true},    {459, 230, false, true}};
    for (const Case& c : cases) {
        const LuckyShown next = OneArmBanditManager::nextLuckyShown(c.shown);
        EXPECT_EQ(next.count, c.next) << "after " << c.shown;
        EXPECT_EQ(next.filled, c.filled) << "after " << c.shown;
        EXPECT_EQ(next.wrapped, c.wrapped) << "after " << c.shown;
    }
    // Half of 230 is 115, so the bar stands at 50 percent.
    EXPECT_FLOAT_EQ(OneArmBanditManager::luckyPercent(115), 50);
}

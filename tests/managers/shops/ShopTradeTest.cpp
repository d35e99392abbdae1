/*
 * Trades goods through shop_trade and checks the outcome, the purse, the bag and the shop's stock.
 * The fixture sets 1000 gold and 500 diamonds, so the expected balances are plain sums. Successful
 * trades are read after restart, which shows what the save kept. Refused ones are checked in
 * memory as well, since a failed commit must put back purse, bag and shelves together.
 */
#include "managers/shops/ShopTrade.h"

#include <limits>
#include <utility>

#include "foundation/DBUtil.h"
#include "managers/shops/TolmShopManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;
using namespace sample;

namespace {

class ShopTrade : public InventoryTest {
protected:
    ShopTrade() {
        EXPECT_TRUE(TolmShopManager::getInstance()->initCampTable());
        EXPECT_TRUE(TolmShopManager::getInstance()->initDlPointShopTable());
        EXPECT_TRUE(game().addGold(kNormal, 1000 - gold()));
        EXPECT_TRUE(GameController::addDiamond(500 - diamonds()));
    }

    static int gold() { return game().getGold(kNormal); }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    // Counts the pieces in the stack, 0 when the bag has no such item.
    static int carried(int goodsId) {
        const GoodsData* goods = bag().getGoldPointItem(goodsId, false);
        return goods ? goods->have_num : 0;
    }
    /// What the save holds, as the next start reads it.
    static void restart() { reloadInTown(); }
};

TEST_F(ShopTrade, ABuyPaysInTheShopsCurrencyAndTakesFromTheStock) {
    const RefPtr<GoodsData> potions = make(kPotion, 5);
    // 3 * 100 = 300 gold leaves 700, and 5 - 3 leaves 2 in the stock.
    EXPECT_EQ(shop_trade::buy(ShopCounter::Camp, potions, 3, {ShopCurrency::Gold, 100}), TradeOutcome::Done);
    EXPECT_EQ(potions->have_num, 2);
    restart();
    EXPECT_EQ(carried(kPotion), 3);
    EXPECT_EQ(gold(), 700);

    const RefPtr<GoodsData> ring = make(kKingsRing);
    EXPECT_EQ(shop_trade::buy(ShopCounter::Camp, ring, 1, {ShopCurrency::Diamonds, 200}), TradeOutcome::Done);
    restart();
    EXPECT_NE(held(kKingsRing), nullptr);
    EXPECT_EQ(diamonds(), 300);
    EXPECT_EQ(gold(), 700);
}

TEST_F(ShopTrade, WhatCannotBePaidOrCarriedIsNotBought) {
    struct Case {
        ShopPrice price;
        int count;
        TradeOutcome outcome;
    };
    // 3 * 400 = 1200 is more than the 1000 gold. A total outside the range of int is no trade at
    // all: 4 * 2^30 = 2^32 would be 0 when cut to 32 bits, making the goods free, and so would
    // twice the smallest int. The largest int for one piece still fits and is simply too dear.
    const Case cases[] = {{{ShopCurrency::Gold, 400}, 3, TradeOutcome::TooLittleGold},
                          {{ShopCurrency::Diamonds, 501}, 1, TradeOutcome::TooFewDiamonds},
                          {{ShopCurrency::DreamCrystals, 1}, 1, TradeOutcome::TooFewCrystals},
                          {{ShopCurrency::Gold, 1 << 30}, 4, TradeOutcome::Nothing},
                          {{ShopCurrency::Gold, std::numeric_limits<int>::max()}, 1, TradeOutcome::TooLittleGold},
                          {{ShopCurrency::Gold, std::numeric_limits<int>::min()}, 2, TradeOutcome::Nothing},
                          {{ShopCurrency::Gold, 10}, 0, TradeOutcome::Nothing}};
    for (const auto& [price, count, outcome] : cases) {
        const RefPtr<GoodsData> potions = make(kPotion, 5);
        EXPECT_EQ(shop_trade::buy(ShopCounter::Camp, potions, count, price), outcome) << price.amount;
        EXPECT_EQ(potions->have_num, 5);
    }
    // One gold is affordable, so only the full bag can refuse the ring.
    fillBag(kArmor);
    EXPECT_EQ(shop_trade::buy(ShopCounter::Camp, make(kKingsRing), 1, {ShopCurrency::Gold, 1}), TradeOutcome::BagFull);
    restart();
    EXPECT_EQ(carried(kPotion), 0);
    EXPECT_EQ(held(kKingsRing), nullptr);
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(diamonds(), 500);
}

TEST_F(ShopTrade, ASaleBringsTheGoldOfAllButTheLockedGoods) {
    GoodsData* ring = gain(kKingsRing);
    GoodsData* potions = gain(kPotion, 4);
    const int goldBefore = gold();
    const Sale one = shop_trade::sell(ShopCounter::Camp, potions, 1);
    EXPECT_EQ(one.outcome, TradeOutcome::Done);
    EXPECT_EQ(gold(), goldBefore + one.gold);

    // A locked piece in the list is passed over without failing the sale, so the total is the gold
    // of the three remaining potions.
    ring->lock = true;
    const Sale whole =
        shop_trade::sellWhole(ShopCounter::Camp, GoodsList{ring, bag().getGoldPointItem(kPotion, false)});
    EXPECT_EQ(whole.outcome, TradeOutcome::Done);
    restart();
    EXPECT_EQ(carried(kPotion), 0);
    EXPECT_NE(held(kKingsRing), nullptr);
    EXPECT_EQ(gold(), goldBefore + one.gold + whole.gold);
    EXPECT_EQ(whole.gold, 3 * one.gold);
}

TEST_F(ShopTrade, TheGoldOfASaleStopsAtTheEndOfTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // 4 * 1073741823 = 4294967292 exceeds the largest int and is capped there instead of wrapping
    // to -4. Adding it to the 1000 in the purse is capped again. In the last row 4 * 250 = 1000
    // and the purse reaches 2000.
    const struct {
        int price, sale, purse;
    } cases[] = {{1073741823, kLargest, kLargest}, {kLargest, kLargest, kLargest}, {250, 1000, 2000}};
    for (const auto [price, sale, purse] : cases) {
        {
            const DBUtil::PreparingSave preparing;
            // The case before may have filled the purse to its limit, so it is brought back to
            // 1000.
            EXPECT_TRUE(game().addGold(kNormal, 1000 - gold()));
        }
        GoodsData* potions = gain(kPotion, 4);
        potions->sell_price = price;
        const Sale four = shop_trade::sell(ShopCounter::Camp, potions, 4);
        EXPECT_EQ(four.outcome, TradeOutcome::Done) << price;
        EXPECT_EQ(four.gold, sale) << price;
        EXPECT_EQ(carried(kPotion), 0) << price;
        restart();
        EXPECT_EQ(gold(), purse) << price;
    }
}

TEST_F(ShopTrade, ARenewalIsFreeOrCostsItsDiamondsAndIsStampedWithItsTime) {
    EXPECT_EQ(shop_trade::renew(ShopCounter::Camp, true, kStartTime), TradeOutcome::Done);
    EXPECT_EQ(shop_trade::lastRenewal(ShopCounter::Camp), kStartTime);
    EXPECT_EQ(diamonds(), 500);
    // Each counter keeps its own time, so this renewal does not move the camp's.
    EXPECT_EQ(shop_trade::renew(ShopCounter::Dream, false, kStartTime + 60), TradeOutcome::Done);
    EXPECT_EQ(shop_trade::lastRenewal(ShopCounter::Dream), kStartTime + 60);
    EXPECT_EQ(diamonds(), 500 - shop_trade::kRenewalPrice);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(-diamonds()));
    }
    // Without diamonds the renewal is refused, and the camp keeps the time of its first, free one.
    EXPECT_EQ(shop_trade::renew(ShopCounter::Camp, false, kStartTime + 120), TradeOutcome::TooFewDiamonds);
    EXPECT_EQ(shop_trade::lastRenewal(ShopCounter::Camp), kStartTime);
}

TEST_F(ShopTrade, ATradeThatTheSaveCannotKeepLeavesTheBagAndThePurseAsTheyWere) {
    ASSERT_NE(gain(kKingsRing), nullptr);
    const RefPtr<GoodsData> potions = make(kPotion, 5);
    // The device refuses the commit, or another program's read holds it off.
    const auto refused = [&potions](TradeOutcome why) {
        // Buying, selling and renewing must each report the same reason, as the block on the save
        // is the only thing in their way.
        EXPECT_EQ(shop_trade::buy(ShopCounter::Camp, potions, 2, {ShopCurrency::Gold, 100}), why);
        EXPECT_EQ(shop_trade::sell(ShopCounter::Camp, held(kKingsRing), 1).outcome, why);
        EXPECT_EQ(shop_trade::renew(ShopCounter::Camp, false, kStartTime), why);
    };
    {
        const LockedSave reading(LockedSave::Reading);
        refused(TradeOutcome::Held);
    }
    {
        const RefusedWrites full;
        refused(TradeOutcome::NotSaved);
    }
    // Memory is checked before the restart and the save after it, as a failed trade could have
    // left its mark in just one of them.
    EXPECT_EQ(carried(kPotion), 0);
    EXPECT_NE(held(kKingsRing), nullptr);
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(diamonds(), 500);
    restart();
    EXPECT_EQ(carried(kPotion), 0);
    EXPECT_NE(held(kKingsRing), nullptr);
}

TEST_F(ShopTrade, ATownShopWhoseCommitTheDiskRefusesStillOffersWhatItOffered) {
    // Every statement holds and the commit is refused as it writes the database: what the purchase took from the
    // shelves in memory has to come back, as the save never lost it.
    for (const ShopCounter counter : {ShopCounter::Camp, ShopCounter::Dream}) {
        const RefPtr<GoodsData> ring = make(kKingsRing);
        const RefPtr<GoodsData> potions = make(kPotion, 5);
        GoodsList& wares = counter == ShopCounter::Camp ? TolmShopManager::getInstance()->campShopGoods
                                                        : TolmShopManager::getInstance()->dlPointShopGoods;
        wares = {ring, potions};
        // The single ring would sell out and leave the list, while one potion of five only lowers
        // a count. Both kinds of change have to be undone.
        for (const RefPtr<GoodsData>& wanted : {ring, potions}) {
            // The disk has room again afterwards, for the journal to undo the commit.
            DiskTap disk;
            // std::exchange returns the old value, so the first write is refused and the later
            // ones are allowed.
            disk.allowWriteToDatabase = [refused = false]() mutable { return std::exchange(refused, true); };
            EXPECT_EQ(shop_trade::buy(counter, wanted, 1, {ShopCurrency::Gold, 100}), TradeOutcome::NotSaved);
        }
        // Compares the order too, so a ring put back behind the potions would fail.
        EXPECT_EQ(wares, (GoodsList{ring, potions})) << "the shop still offers the piece";
        EXPECT_EQ(ring->have_num, 1);
        EXPECT_EQ(potions->have_num, 5);
        EXPECT_EQ(gold(), 1000);
        EXPECT_EQ(held(kKingsRing), nullptr);
        EXPECT_EQ(carried(kPotion), 0);
        // The list belongs to the singleton, so it is emptied for whatever runs next.
        wares.clear();
    }
}

TEST_F(ShopTrade, TheMerchantsWaresForDiamondsAreKeptOnlyWithTheRunsCommit) {
    const RefPtr<GoodsData> ring = make(kKingsRing);
    const RefPtr<GoodsData> potions = make(kPotion, 2);
    GoodsList& wares = TolmShopManager::getInstance()->tolmShopGoods;
    wares = {ring, potions};
    // The refusal below is aimed at the run's commit, so the trade takes place in the dungeon
    // scene.
    game().currentScene = GameScene::Dungeon;
    {
        const RefusedRunCommits refused;
        // Sold out, an equipment and an item stack both leave the list when the sale holds.
        EXPECT_EQ(shop_trade::buy(ShopCounter::Merchant, ring, 1, {ShopCurrency::Diamonds, 200}),
                  TradeOutcome::NotSaved);
        EXPECT_EQ(shop_trade::buy(ShopCounter::Merchant, potions, 2, {ShopCurrency::Diamonds, 10}),
                  TradeOutcome::NotSaved);
        // Two requests for two purchases show that the trades got as far as the run's commit and
        // were not turned away earlier.
        EXPECT_EQ(refused.asked, 2);
    }
    // The diamonds must not be spent when the run's commit fails, or the hero would have paid for
    // wares he does not hold.
    EXPECT_EQ(diamonds(), 500);
    EXPECT_EQ(held(kKingsRing), nullptr) << "the run's bag holds what its save holds";
    EXPECT_EQ(carried(kPotion), 0);
    EXPECT_EQ(wares, (GoodsList{ring, potions})) << "the merchant still offers what the save holds";
    EXPECT_EQ(ring->have_num, 1);
    EXPECT_EQ(potions->have_num, 2);
    // The shared list and the scene are put back for the tests that follow.
    wares.clear();
    game().currentScene = GameScene::Town;
}

}  // namespace

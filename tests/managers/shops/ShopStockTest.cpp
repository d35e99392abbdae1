/*
 * Follows the stock of the merchant, the camp shop and the two point shops from configuration
 * tables through memory to the save and back. A test usually supplies a table, lets an init or
 * refresh call fill a list of the TolmShopManager, changes the goods, commits, and then calls
 * restart to see what the save kept. Saved merchant stock takes precedence over the table until
 * the floor is left, while the camp's stock follows the best floor reached.
 */
#include <set>

#include "foundation/DBUtil.h"
#include "managers/shops/TolmShopManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;
using namespace sample;

namespace {

constexpr int kMerchant = 6001, kOtherMerchant = 6002;

// A row of a merchant's table. Its gems become the diamondPrice of the goods.
Value ware(int goodsId, int count, int gems = 0) {
    return mapOf({{"itemId", goodsId}, {"num", count}, {"gems", gems}});
}

// Carries no goods id, since a camp table uses the id as the key of the row.
Value campWare(int zone, int coins, int gems) { return mapOf({{"zone", zone}, {"coins", coins}, {"gems", gems}}); }

class ShopStocks : public InventoryTest {
protected:
    static TolmShopManager& shops() { return *TolmShopManager::getInstance(); }

    static void reach(int difficulty, int floor) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(kNormal, difficulty));
        EXPECT_TRUE(game().setMaxFloor(kNormal, floor, difficulty));
    }

    // The lists belong to a singleton and would survive the reload, so they are emptied first.
    // What a shop offers afterwards has to come from the save or a table.
    static void restart() {
        for (GoodsList* list :
             {&shops().tolmShopGoods, &shops().campShopGoods, &shops().dlPointShopGoods, &shops().elPointShopGoods})
            list->clear();
        reloadInTown();
    }

    // Keeps the order of the list, so one field can be compared over the whole stock by position.
    static std::vector<int> each(const GoodsList& list, int GoodsData::*field) {
        std::vector<int> values;
        for (const GoodsData* goods : list) values.push_back(goods->*field);
        return values;
    }
};

TEST_F(ShopStocks, TheMerchantsSavedStockWinsUntilTheHeroLeavesTheFloor) {
    // Six wares are configured but three reach the stock, in the order ring, pick, potion. The
    // indices below rely on it: 0 is the ring, 1 the pick and 2 the potion.
    const Value wares = mapOf({{"1", ware(kPotion, 5)},
                               {"2", ware(90230, 1)},
                               {"3", ware(kKingsRing, 1, 40)},
                               {"007", ware(kMap, 1)},
                               {"4", ware(990001, 1)},
                               {"5", ware(kPick, 1)}});
    Table::provide("shopintolm.plist", mapOf({{"6001", wares}, {"6002", mapOf({{"1", ware(kElixir, 2)}})}}));
    shops().initData(kMerchant);
    const GoodsList& stock = shops().tolmShopGoods;
    ASSERT_EQ(ids(stock), (std::vector{kKingsRing, kPick, kPotion}));

    stock[2]->setHaveNum(4);
    shops().refreshData(stock[2]);
    stock[1]->setHaveNum(0);
    shops().refreshData(stock[1]);
    EXPECT_TRUE(shops().commitDataToDB());
    // No commit follows this removal, so the restart brings the ring back, while the sold-out pick
    // stays away.
    shops().removeData(stock[0]);
    restart();
    // A different merchant is asked for, yet the saved stock of the first one wins over his table.
    shops().initData(kOtherMerchant);
    EXPECT_EQ(ids(stock), (std::vector{kKingsRing, kPotion}));
    EXPECT_EQ(each(stock, &GoodsData::have_num), (std::vector{1, 4}));
    EXPECT_EQ(each(stock, &GoodsData::diamondPrice), (std::vector{40, 0}));

    // Leaving the merchant empties the list and what the bag reports as saved for him, so the next
    // init reads the table again.
    shops().initData(TolmShopManager::kNoMerchant);
    EXPECT_TRUE(stock.empty());
    EXPECT_TRUE(bag().getGoodsDataSave(SAVE_TYPE::Merchant).empty());
    shops().initData(kOtherMerchant);
    EXPECT_EQ(ids(stock), std::vector{kElixir});
}

TEST_F(ShopStocks, ACommitSavesTheMerchantsStockOnlyWhenItChanged) {
    Table::provide("shopintolm.plist",
                   mapOf({{"6001", mapOf({{"1", ware(kPotion, 5)}, {"2", ware(kKingsRing, 1, 40)}})}}));
    shops().initData(kMerchant);
    const GoodsList& stock = shops().tolmShopGoods;
    ASSERT_EQ(ids(stock), (std::vector{kKingsRing, kPotion}));
    ASSERT_TRUE(shops().commitDataToDB());
    {
        const sql::Access access;
        // Equal counters prove that the second commit wrote nothing at all, not merely the same
        // values.
        const DBUtil::WriteCounts before = DBUtil::writeCounts();
        ASSERT_TRUE(shops().commitDataToDB());
        EXPECT_EQ(DBUtil::writeCounts(), before) << "nothing changed";
    }

    // There is no refreshData call here: the commit itself has to notice the new count.
    stock[1]->setHaveNum(3);
    ASSERT_TRUE(shops().commitDataToDB());
    restart();
    shops().initData(kMerchant);
    EXPECT_EQ(each(stock, &GoodsData::have_num), (std::vector{1, 3}));
}

TEST_F(ShopStocks, ChangedWaresAreWrittenIntoTheirTableAsItStands) {
    Table::provide("shopintolm.plist",
                   mapOf({{"6001", mapOf({{"1", ware(kPotion, 5)}, {"2", ware(kKingsRing, 1, 40)}})}}));
    shops().initData(kMerchant);
    GoodsList& stock = shops().tolmShopGoods;
    ASSERT_TRUE(shops().commitDataToDB());
    const auto schemaVersion = [] { return sql::query("pragma schema_version").at(0).getInt("schema_version"); };
    // SQLite raises schema_version when the schema changes. It is read after the first commit, as
    // that one may still have to make the table.
    const int before = schemaVersion();

    stock[1]->setHaveNum(2);
    ASSERT_TRUE(shops().commitDataToDB());
    // One commit changes the potion's row and the next removes the ring's, and neither may touch
    // the schema.
    shops().removeData(stock[0]);
    ASSERT_TRUE(shops().commitDataToDB());
    // Making or dropping a table would have every statement of the connection compiled again.
    EXPECT_EQ(schemaVersion(), before);
    restart();
    shops().initData(kMerchant);
    EXPECT_EQ(ids(stock), std::vector{kPotion});
    EXPECT_EQ(each(stock, &GoodsData::have_num), std::vector{2});
}

TEST_F(ShopStocks, ACommitBetweenMerchantsLeavesTheNextOneHisOwnWares) {
    Table::provide("shopintolm.plist",
                   mapOf({{"6001", mapOf({{"1", ware(kPotion, 5)}})}, {"6002", mapOf({{"1", ware(kElixir, 2)}})}}));
    shops().initData(kMerchant);
    ASSERT_TRUE(shops().commitDataToDB());
    // The commit that follows finds an empty list and drops the table instead of keeping an empty
    // stock, so the next merchant is filled from his own wares.
    shops().initData(TolmShopManager::kNoMerchant);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(shops().commitDataToDB());
    }
    EXPECT_FALSE(DataController::tableIsExist("tolm_shop"));

    restart();
    shops().initData(kOtherMerchant);
    EXPECT_EQ(ids(shops().tolmShopGoods), std::vector{kElixir});
}

TEST_F(ShopStocks, TheStairsLeaveTheMerchantHisWaresUntilACommitOfTheNextFloorHolds) {
    Table::provide("shopintolm.plist", mapOf({{"6001", mapOf({{"1", ware(kPotion, 5)}})}}));
    shops().initData(kMerchant);
    shops().tolmShopGoods[0]->setHaveNum(2);
    ASSERT_TRUE(shops().commitDataToDB());
    // Leaving does not drop the saved table. It stays until a later commit succeeds, so a run cut
    // short here still finds its 2 potions.
    shops().initData(TolmShopManager::kNoMerchant);
    EXPECT_TRUE(DataController::tableIsExist("tolm_shop"));

    // A run continued after a kill before the next floor's commit goes on from the floor left behind.
    restart();
    shops().loadForRun(kNormal, true);
    shops().initData(kMerchant);
    EXPECT_EQ(each(shops().tolmShopGoods, &GoodsData::have_num), std::vector{2});

    // Adds up the merchant's records under both values of the run flag, so it does not matter
    // which table holds the stock.
    const auto records = [] {
        int count = 0;
        for (const bool run : {false, true})
            count += DataController::getCount(ItemData::tableOf(SAVE_TYPE::Merchant, run));
        return count;
    };
    EXPECT_EQ(records(), 1);
    shops().initData(TolmShopManager::kNoMerchant);
    {
        // Locals are destroyed in reverse order, so the preparation ends while writes are still
        // refused.
        const RefusedWrites full;
        const DBUtil::PreparingSave preparing;
        EXPECT_FALSE(shops().commitDataToDB());
    }
    EXPECT_TRUE(DataController::tableIsExist("tolm_shop"));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(shops().commitDataToDB());
    }
    EXPECT_FALSE(DataController::tableIsExist("tolm_shop"));
    EXPECT_EQ(records(), 0);
}

TEST_F(ShopStocks, TheDreamHasAMerchantOfItsOwnAndAResetDropsEveryShop) {
    shops().initData(kMerchant);
    const std::vector<int> normal = ids(shops().tolmShopGoods);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kDream));
    }
    shops().initData(kMerchant);
    // The same merchant id gives other wares in the dream, and they are saved apart from the
    // normal stock.
    EXPECT_NE(ids(shops().tolmShopGoods), normal);
    EXPECT_EQ(bag().getGoodsDataSave(SAVE_TYPE::DreamMerchant).size(), shops().tolmShopGoods.size());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_ENDLESS));
    }
    // Endless mode shares the normal mode's stock: another merchant is asked for, but the saved
    // wares come back.
    shops().initData(kOtherMerchant);
    EXPECT_EQ(ids(shops().tolmShopGoods), normal);

    shops().initCampData();
    shops().initDlData();
    shops().initElData();
    const char* tables[] = {"tolm_shop", "tolm_shop_dl", "camp_shop", "dl_shop", "el_shop"};
    for (const char* table : tables) EXPECT_TRUE(DataController::tableIsExist(table)) << table;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(shops().dropTable());
    }
    for (const char* table : tables) EXPECT_FALSE(DataController::tableIsExist(table)) << table;
}

TEST_F(ShopStocks, TheCampDrawsEachZoneFromTheBracketOfTheBestFloor) {
    // Zone 1 gives three of its four wares, zones 2 and 3 give two each, and the ware of zone 4 is
    // not offered: 3 + 2 + 2 = 7.
    const Value full = mapOf({{"90030", campWare(1, 5, 0)},
                              {"90031", campWare(1, 5, 0)},
                              {"90032", campWare(1, 5, 0)},
                              {"90040", campWare(1, 5, 0)},
                              {"10001", campWare(2, 9, 0)},
                              {"10002", campWare(2, 9, 0)},
                              {"80001", campWare(3, 0, 7)},
                              {"80002", campWare(3, 0, 7)},
                              {"80003", campWare(4, 0, 7)}});
    // Zone 1 has two wares here, one fewer than it must give, so it gives none and is logged,
    // while zone 2 still gives its two.
    const Value thin = mapOf({{"90030", campWare(1, 5, 0)},
                              {"90031", campWare(1, 5, 0)},
                              {"20001", campWare(2, 9, 0)},
                              {"20002", campWare(2, 9, 0)}});
    Table::provide("secretshop_1.plist", mapOf({{"0", full}, {"1", thin}}));
    const std::vector<int> ofFull{80001, 80002, 10001, 10002, 90030, 90031, 90032};
    // A bracket spans ten floors: 0 and 10 use table 0 and 11 uses table 1. Floor 21 is past both,
    // which leaves the shop empty but still counts as a successful refresh.
    const std::pair<int, std::vector<int>> cases[] = {{0, ofFull}, {10, ofFull}, {11, {20001, 20002}}, {21, {}}};
    const LogCapture log;
    for (const auto& [floor, expected] : cases) {
        reach(1, floor);
        willDraw({});
        EXPECT_TRUE(shops().refreshCampShop());
        EXPECT_EQ(ids(shops().campShopGoods), expected) << floor;
    }
    EXPECT_EQ(log.count("camp shop config is err  for one"), 1);
    EXPECT_EQ(log.count("camp shop config is err  for two"), 0);
}

TEST_F(ShopStocks, EverySampleBracketFillsTheCampShop) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
        for (const int floor : {0, 45, 100}) {
            reach(difficulty, floor);
            EXPECT_TRUE(shops().refreshCampShop());
            // Seven is the full draw, with no zone falling short in the sample tables.
            EXPECT_EQ(shops().campShopGoods.size(), 7u) << difficulty << " " << floor;
        }
    }
}

TEST_F(ShopStocks, DiscountsStartFromTheFullPriceAndSurviveARestart) {
    Table::provide("secretshop_1.plist",
                   mapOf({{"0", mapOf({{"10001", campWare(2, 100, 0)}, {"10002", campWare(2, 15, 30)}})}}));
    const GoodsList& stock = shops().campShopGoods;
    // With no stock loaded the discount succeeds and makes no table.
    EXPECT_TRUE(shops().discountCampData(5));
    EXPECT_FALSE(DataController::tableIsExist("camp_shop"));
    shops().initCampData();
    // The argument is in tenths and the result is rounded down: 100 * 7 / 10 = 70 and 15 * 7 / 10
    // = 10. The discount is saved without a separate commit.
    EXPECT_TRUE(shops().discountCampData(7));
    restart();
    shops().initCampData();
    EXPECT_EQ(each(stock, &GoodsData::price), (std::vector{70, 10}));
    // Five tenths of the full 100 is 50; taken from the reduced 70 it would be 35.
    EXPECT_TRUE(shops().discountCampData(5));
    EXPECT_EQ(each(stock, &GoodsData::price), (std::vector{50, 7}));
    EXPECT_EQ(each(stock, &GoodsData::diamondPrice), (std::vector{0, 15}));
    EXPECT_TRUE(shops().refreshCampShop());
    EXPECT_EQ(each(stock, &GoodsData::price), (std::vector{100, 15}));
}

TEST_F(ShopStocks, AWatchedVideoPricesTheCampAtFiveToNineTenths) {
    Table::provide("secretshop_1.plist",
                   mapOf({{"0", mapOf({{"10001", campWare(2, 100, 0)}, {"10002", campWare(2, 15, 30)}})}}));
    shops().initCampData();
    std::set<int> prices;
    // Two hundred rounds give each of the five discounts ample chance to come up.
    for (int video = 0; video < 200; ++video) {
        EXPECT_TRUE(shops().discountCampByVideo());
        ASSERT_FALSE(shops().campShopGoods.empty());
        // The price changes from round to round, so the ware is recognized by perDPrice, which
        // keeps the full 100.
        for (const GoodsData* goods : shops().campShopGoods)
            if (goods->perDPrice == 100) prices.insert(goods->price);
    }
    EXPECT_EQ(prices, (std::set{50, 60, 70, 80, 90}));
}

TEST_F(ShopStocks, PointStagesOpenWithTheNormalModesProgress) {
    // Each row holds difficulty, best floor and stages opened. Difficulty counts as well as floor:
    // floor 19 at difficulty 1 opens none, while floor 0 at difficulty 2 opens one.
    const std::tuple<int, int, int> cases[] = {{1, 19, 0}, {1, 40, 2}, {2, 0, 1}, {3, 100, 11}, {4, 100, 16}};
    for (const auto& [difficulty, floor, stages] : cases) {
        reach(difficulty, floor);
        EXPECT_TRUE(shops().refreshDlPointShop());
        const std::vector<int> offered = each(shops().dlPointShopGoods, &GoodsData::shopStage);
        // A stage offers two goods, so 11 stages make 22.
        EXPECT_EQ(std::ssize(offered), 2 * stages) << difficulty << " " << floor;
        EXPECT_TRUE(std::ranges::is_sorted(offered));
    }
}

TEST_F(ShopStocks, PointShopsKeepTheirItemsOverAReloadAndLoseWhatWasSold) {
    reach(1, 40);
    shops().initDlData();
    shops().initElData();
    const std::vector<int> endless = ids(shops().elPointShopGoods);
    // Floor 40 opens two stages with four goods, and selling the last leaves three.
    ASSERT_TRUE(shops().removeDlPointData(shops().dlPointShopGoods.back()));
    // A copy, because restart empties the shop's own list.
    const GoodsList before = shops().dlPointShopGoods;
    ASSERT_EQ(before.size(), 3u);

    restart();
    shops().initDlData();
    shops().initElData();
    EXPECT_EQ(ids(shops().dlPointShopGoods), ids(before));
    EXPECT_EQ(each(shops().dlPointShopGoods, &GoodsData::pointPrice), each(before, &GoodsData::pointPrice));
    EXPECT_EQ(ids(shops().elPointShopGoods), endless);
}

}  // namespace

/*
 * Checks the shop manager's pack lookups, draws and refreshes against small tables, chosen floors
 * and fixed clocks. The saved list is two strings joined by "_", one of pack ids and one of
 * purchase counts, and the count at a position belongs to the id at that position. A test writes
 * both strings or lets the manager draw them, calls the manager, then reads them back. A table has
 * to be in place before the manager is made anew, and floors and clocks before the draw that
 * depends on them.
 */
#include <gmock/gmock.h>

#include "engine/input/Events.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "managers/store/IapShopDataManage.h"
#include "tests/net/web/WebTest.h"
#include "tests/support/Values.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr long long kMonday = 1'714'996'800;  // 6 May 2024, 12:00 UTC
constexpr long long kDay = 86'400;

// The defaults give a pack that a draw can take: visible, open on floors 1 to 400 and with a limit
// of one purchase.
Value pack(int kind, int weight, int priceType = 2, int limit = 1, int min = 1, int max = 400, int hide = 0,
           int tag = 1) {
    return mapOf({{"pack_type", kind},
                  {"price_type", priceType},
                  {"price", 1},
                  {"limit_num", limit},
                  {"min", min},
                  {"max", max},
                  {"hide", hide},
                  {"weight", weight},
                  {"tag_type", tag}});
}

/// A new game with the store's own tables, or with ones that the test provides.
class StoreData : public WebTest {
protected:
    // The manager is renewed before and after a test, so a table from provide() or a price from
    // setIapNum() is not carried to the next test by the manager.
    StoreData() { sole::makeAnew<IapShopDataManage>(); }
    ~StoreData() override { sole::makeAnew<IapShopDataManage>(); }

    // Looks the instance up at each call, because provide() puts a new one in its place.
    static IapShopDataManage& store() { return *IapShopDataManage::getInstance(); }

    static void provide(Value packs) {
        // The table goes in first, since a manager made earlier could still answer from the old
        // one.
        Table::provide("giftPackList.plist", std::move(packs));
        sole::makeAnew<IapShopDataManage>();
    }
    // A failed ASSERT here leaves this helper but not the test that called it, so the test runs on
    // with the strings half written.
    static void drawn(const std::string& ids, const std::string& counts) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setAllPackagesId(ids));
        }
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setPurchasedNumber(counts));
    }
    // The floor is counted within the difficulty: reach(3, 37) stands for reference floor 237.
    static void reach(int difficulty, int floor) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setUnlockDifficulty(kNormal, difficulty));
        }
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, floor, difficulty));
    }
    static std::vector<std::string> drawnIds() {
        return GameController::split(DataController::getAllPackagesId(), "_");
    }
};

TEST_F(StoreData, PurchaseCountsFollowEveryPlaceOfAPack) {
    // The pack stands at positions 0 and 2, so one purchase raises both counts: "1_0_1" becomes
    // "2_0_2".
    drawn("102003_104006_102003", "1_0_1");
    EXPECT_EQ(store().getPackagePurchasedNumberById("102003"), 1);
    EXPECT_EQ(store().getPackagePurchasedNumberById("999"), 0);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(store().updatePackagePurchasedNumberById("102003"));
    }
    EXPECT_EQ(DataController::getPurchasedNumber(), "2_0_2");
    // An id that is not in the list counts as success and changes nothing, and so does an update
    // of an empty list.
    EXPECT_TRUE(store().updatePackagePurchasedNumberById("999"));
    EXPECT_EQ(DataController::getPurchasedNumber(), "2_0_2");

    drawn("", "");
    EXPECT_TRUE(store().updatePackagePurchasedNumberById("102003"));
    EXPECT_EQ(DataController::getPurchasedNumber(), "");
}

TEST_F(StoreData, AFreePackIsOpenWhileItsLimitIsNotReached) {
    // Price types 3 and 4 are free, and the count must be below the limit: 1 of 2 is open, 2 of 2
    // is not, and a limit of 0 is closed from the start.
    const struct {
        int priceType, limit;
        const char* count;
        bool open;
    } cases[] = {{4, 2, "1", true}, {3, 2, "1", true}, {4, 2, "2", false}, {4, 0, "0", false}, {1, 2, "0", false}};
    for (const auto& c : cases) {
        provide(mapOf({{"7", pack(1, 1, c.priceType, c.limit)}}));
        drawn("7", c.count);
        EXPECT_EQ(store().isFreePacks(), c.open) << c.priceType << " " << c.limit << " " << c.count;
    }
    drawn("8", "0");  // not in the table
    EXPECT_FALSE(store().isFreePacks());
}

TEST_F(StoreData, TheRefillGiftOpensAtEntryThreeOfThePlayersCurrency) {
    EXPECT_EQ(store().getReceiveAmount(), 5);  // 4.99
    EXPECT_FALSE(store().canReceiveRefillGiftPack());
    {
        // A total of exactly 5 is enough. Taking the gift then closes it, although the total still
        // stands at 5.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setRechargeCumulativeAmount(5));
    }
    EXPECT_TRUE(store().canReceiveRefillGiftPack());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setIsRefillGiftPack(true));
    }
    EXPECT_FALSE(store().canReceiveRefillGiftPack());

    // Prices arrive as text and are read up to the first character that does not belong to a whole
    // number: "1980.000000" gives 1980 and "-7x" gives -7. The other six entries stay as they
    // were.
    store().setIapNum(0, "1980.000000");
    store().setIapNum(1, "-7x");
    EXPECT_THAT(store().getIapNum(), ElementsAre(1980, -7, 300, 680, 1280, 1980, 3280, 6480));
}

TEST_F(StoreData, PacksOfAKindComeWithTheirId) {
    EXPECT_EQ(store().getPayDataByType(IapShopDataManage::FirstPurchase).find("id")->asString(), "6001");
    EXPECT_EQ(store().getPayDataByType(IapShopDataManage::CumulativeRecharge).find("id")->asString(), "11001");
    // With no pack of the wanted kind the answer is an empty map, not null, so callers can test
    // its keys.
    provide(mapOf({{"7", pack(1, 1)}}));
    EXPECT_TRUE(store().getPayDataByType(IapShopDataManage::FirstPurchase).keys().empty());
    EXPECT_TRUE(store().getPackageConfByID("8").keys().empty());
    // The lookup by id hands out the row without an "id" entry; the lookup by kind above does
    // supply one.
    EXPECT_EQ(store().getPackageConfByID("7").find("id"), nullptr);
}

TEST_F(StoreData, TheReferenceFloorAddsAHundredForEachDifficultyAboveTheFirst) {
    // The result is (difficulty - 1) * 100 + floor, but at least 1: difficulty 3 with floor 37
    // gives 200 + 37 = 237, and difficulty 1 with floor 0 gives 1.
    const struct { int difficulty, floor, reference; } cases[] = {{1, 0, 1}, {3, 37, 237}, {2, 0, 100}, {4, 5, 305}};
    for (const auto& c : cases) {
        reach(c.difficulty, c.floor);
        EXPECT_EQ(IapShopDataManage::referenceFloor(), c.reference) << c.difficulty << " " << c.floor;
    }
}

TEST_F(StoreData, DrawsKeepToTheFloorRangeAndSkipHiddenPacks) {
    // Each draw below has one pack left to choose from, which makes its result certain despite the
    // weights.
    provide(mapOf({{"1", pack(5, 1, 3, 1, 1, 100)},
                   {"2", pack(5, 1, 3, 1, 101, 200)},
                   {"3", pack(5, 1, 3, 1, 1, 400, 1)},
                   {"4", pack(4, 1, 3, 1, 300, 400)},
                   {"5", pack(4, 1, 3, 1, 1, 400, 1)}}));
    reach(2, 0);  // reference floor 100
    EXPECT_EQ(store().createAdvertisingGiftPacks(), "1");
    // One floor more moves the reference from 100 to 101, past pack 1's inclusive maximum and onto
    // pack 2's minimum.
    reach(2, 1);
    EXPECT_EQ(store().createAdvertisingGiftPacks(), "2");
    // Pack 4 comes at reference floor 101 although its range begins at 300, so this draw does not
    // go by the floor; hidden pack 5 still stays out.
    EXPECT_THAT(store().createPreferentialGiftPacks(), ElementsAre("4"));
}

TEST_F(StoreData, TheDailyDrawRefillsItsPoolAndFailsWithoutWeight) {
    provide(mapOf({{"1", pack(1, 1)}, {"2", pack(1, 1)}, {"3", pack(1, 1)}, {"9", pack(5, 1, 3)}}));
    // Four places are filled from three packs: the first three differ, and the fourth can only
    // repeat one of them. Twenty rounds make a chance pass unlikely.
    for (int round = 0; round < 20; ++round) {
        const std::vector<std::string> ids = GameController::split(store().createDailyGiftPacks(), "_");
        ASSERT_EQ(ids.size(), 4u);
        EXPECT_NE(ids[0], ids[1]);
        EXPECT_NE(ids[1], ids[2]);
        EXPECT_NE(ids[0], ids[2]);
    }
    // Weights that add up to 0 leave nothing to draw, so the daily part is empty. The refresh
    // still succeeds, with pack 9 alone.
    provide(mapOf({{"1", pack(1, 0)}, {"2", pack(1, 0)}, {"9", pack(5, 1, 3)}}));
    EXPECT_EQ(store().createDailyGiftPacks(), "");
    EXPECT_EQ(store().createWeeklyPackage(), "");
    EXPECT_TRUE(store().refreshOrCreateIapPackage(false));
    EXPECT_EQ(DataController::getAllPackagesId(), "9");
}

TEST_F(StoreData, TheListIsCarriedOverUntilTheDayTurns) {
    provide(mapOf({{"1", pack(1, 1, 2, 1, 1, 400, 0, 1)},
                   {"5", pack(5, 1, 3, 2, 1, 400, 0, 3)},
                   {"2", pack(2, 1, 2, 1, 1, 400, 0, 2)}}));
    // The two clocks are set far apart to show which one the refresh stores: both saved times come
    // out as kMonday.
    DataController::setNetWorkTime(1'400'000'000);
    DataController::setNetworkLocalTime(kMonday);
    EXPECT_TRUE(store().refreshOrCreateIapPackage(false));
    // Pack 1 alone fills the four daily places, and pack 5 follows them.
    EXPECT_EQ(DataController::getAllPackagesId(), "1_1_1_1_5");
    EXPECT_EQ(DataController::getPurchasedNumber(), "0_0_0_0_0");
    EXPECT_EQ(DataController::getRefreshEveryWeekTime(), kMonday);
    EXPECT_EQ(DataController::getLimitedTime(), kMonday);

    // An hour later on the same day the purchases are kept. Pack 2 leaves the list together with
    // its count, so the two strings still match by position.
    drawn("1_5_2", "2_1_0");
    DataController::setNetWorkTime(kMonday + 3600);
    EXPECT_TRUE(store().refreshOrCreateIapPackage(false));
    EXPECT_EQ(DataController::getAllPackagesId(), "1_5");
    EXPECT_EQ(DataController::getPurchasedNumber(), "2_1");
    EXPECT_THAT(store().tagPackages(1), ElementsAre("1"));
    EXPECT_THAT(store().tagPackages(3), ElementsAre("5"));

    // The next day brings a new list with its counts at 0. The weekly time stays at Monday,
    // because Tuesday lies in the same week.
    DataController::setNetWorkTime(kMonday + kDay);
    EXPECT_TRUE(store().refreshOrCreateIapPackage(false));
    EXPECT_EQ(DataController::getAllPackagesId(), "1_1_1_1_5");
    EXPECT_EQ(DataController::getPurchasedNumber(), "0_0_0_0_0");
    EXPECT_EQ(DataController::getRefreshCrossDaysTime(), kMonday + kDay);
    EXPECT_EQ(DataController::getRefreshEveryWeekTime(), kMonday);
}

}  // namespace

// The town's count of the day, kept in the save with the fish it counts.

#include <limits>
#include <utility>

#include "data/GoodsData.h"
#include "data/HeroData.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/fishing/FishManager.h"
#include "managers/owed/OwedGoods.h"
#include "map/model/TileData.h"
#include "roles/hero/HeroManager.h"
#include "state/StoredManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Values.h"

namespace {

constexpr long long kNoon = 1'714'996'800;  // Monday 12:00 UTC

// Gives each test a pond at a fixed noon with its tables in place and no owed goods remembered
// from another test.
class FishCatches : public InventoryTest {
protected:
    FishCatches() {
        DataController::setNetWorkTime(kNoon);
        EXPECT_TRUE(owed::ensureTable());
        fishing().createTables();
        // The managers are shared instances that outlive a test, so owed goods are forgotten both
        // before and after.
        OwedGoods::getInstance()->forget();
    }
    ~FishCatches() override { OwedGoods::getInstance()->forget(); }

    static FishManager& fishing() { return *FishManager::getInstance(); }

    /// A town catch of `gold` gold, with `count` of the day's fish caught before it.
    static void hooked(int gold, int count) {
        {
            // The prepared save ends with this block, before the manager reads the count back.
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(FishManager::storeCatches(count, kNoon));
        }
        // This must follow the store, as it takes the remaining attempts from the stored count.
        fishing().updateFishingNumber();
        fishing().awardType = 0;
        fishing().awardGold = gold;
    }
};

}  // namespace

TEST_F(FishCatches, AGoldAwardStopsAtTheEndOfTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    HeroManager::getInstance()->refreshAttrData(false);
    HeroData* hero = HeroManager::getInstance()->getAttrData();
    ASSERT_NE(hero, nullptr);
    // The hero's extra 5 is added to the prize: 40 becomes 45, while the largest int stays where
    // it is instead of overflowing.
    const std::pair<int, int> prizesAndGold[] = {{kLargest, kLargest}, {40, 45}};
    for (const auto [prize, gold] : prizesAndGold) {
        hero->coin_extra = 5;
        // Equal lower and upper amounts leave the draw no room, so the award is exactly known.
        fishing().goldPrizeTable =
            engine::Table::of(mapOf({{"7101", mapOf({{"coin_main", prize}, {"coin_max", prize}})}}));
        fishing().awardType = 0;
        fishing().awardId = 7101;
        fishing().createAwardData();
        EXPECT_EQ(fishing().awardGold, gold) << prize;
    }
}

TEST_F(FishCatches, TheDaysCatchesComeBackOnALaterServerDay) {
    {
        const DBUtil::PreparingSave preparing;
        // Eleven hours before noon is 01:00 of the same UTC day, so 24 - 20 = 4 attempts are left.
        EXPECT_TRUE(FishManager::storeCatches(20, kNoon - 11 * 3600));
    }
    fishing().updateFishingNumber();
    EXPECT_EQ(fishing().fishingRemain, 4) << "the same UTC day";

    // Twelve hours after noon is exactly midnight, the first second of the next UTC day.
    DataController::setNetWorkTime(kNoon + 12 * 3600);
    fishing().updateFishingNumber();
    EXPECT_EQ(fishing().fishingRemain, 24);
    EXPECT_EQ(FishManager::catchesToday(), 0);
}

TEST_F(FishCatches, TheCountThatTheSettingsHeldCarriesOverOnceIntoTheSave) {
    {
        const DBUtil::PreparingSave preparing;
        // Without its table the save looks like one that has no count yet, which is what makes
        // createTables() turn to the settings.
        ASSERT_TRUE(sql::run(sql::dropTable("fish_catches")));
    }
    DataController::setFishingNum(17);
    // An hour before noon is still the same day, so the 17 count for today and leave 24 - 17 = 7.
    DataController::setLastFishingUpdate(kNoon - 3600);
    fishing().createTables();
    fishing().updateFishingNumber();
    EXPECT_EQ(FishManager::catchesToday(), 17);
    EXPECT_EQ(fishing().fishingRemain, 7);
    EXPECT_EQ(DataController::getFishingNum(), 0) << "the settings no longer hold it";

    // A new number in the settings must not overwrite the count once the save has one.
    DataController::setFishingNum(3);
    fishing().createTables();
    EXPECT_EQ(FishManager::catchesToday(), 17) << "only a save without the count takes the settings'";
}

TEST_F(FishCatches, ATownCatchIsCountedWithItsFishOrNotAtAll) {
    const int gold = game().getGold(kNormal);
    // A count of 22 leaves room for two catches: this one makes 23 and the next 24.
    hooked(40, 22);
    EXPECT_TRUE(fishing().landCatch());
    EXPECT_EQ(game().getGold(kNormal), gold + 40);
    EXPECT_EQ(FishManager::catchesToday(), 23);
    hooked(40, 23);
    EXPECT_TRUE(fishing().landCatch());
    EXPECT_EQ(FishManager::catchesToday(), 24) << "the last of the day";

    // A count that cannot be written takes the fish with it.
    hooked(40, 5);
    {
        const DBUtil::PreparingSave preparing;
        // Dropping the table makes the count's write fail while gold could still be written.
        ASSERT_TRUE(sql::run(sql::dropTable("fish_catches")));
    }
    EXPECT_FALSE(fishing().landCatch());
    // The 80 come from the two catches that were kept; the third adds nothing, and its fish is not
    // put down as owed.
    EXPECT_EQ(game().getGold(kNormal), gold + 80);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
}

TEST_F(FishCatches, RestockingTheTownPondPaysForTheCountInOneCommitAndRaisesTheNextPrice) {
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    {
        const DBUtil::PreparingSave preparing;
        // Adding the difference sets the diamonds to exactly 250, whatever the new game started
        // with.
        EXPECT_TRUE(GameController::addDiamond(250 - diamonds()));
        EXPECT_TRUE(FishManager::storeCatches(24, kNoon));
    }
    // One paid restock today makes the next cost 300, more than the 250 held; with none it costs
    // 200 and leaves 50.
    DataController::setFishingRefreshNum(1);
    EXPECT_EQ(FishManager::restockTownPond(), FishManager::Restock::TooFewDiamonds) << "300 for the second of the day";
    EXPECT_EQ(FishManager::catchesToday(), 24);
    DataController::setFishingRefreshNum(0);
    EXPECT_EQ(FishManager::restockTownPond(), FishManager::Restock::Restocked);
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(FishManager::catchesToday(), 0);
    EXPECT_EQ(FishManager::restockPrice(false), 300);

    {
        const DBUtil::PreparingSave preparing;
        // With 1050 diamonds the price of 300 can be paid, so the refusal below comes from the
        // missing table and not from the purse.
        EXPECT_TRUE(GameController::addDiamond(1000));
        ASSERT_TRUE(sql::run(sql::dropTable("fish_catches")));
    }
    EXPECT_EQ(FishManager::restockTownPond(), FishManager::Restock::NotSaved);
    // The diamonds are back at 50 + 1000, so the price was not taken for a count that could not be
    // written.
    EXPECT_EQ(diamonds(), 1050);
    EXPECT_EQ(DataController::getFishingRefreshNum(), 1) << "a restock that was not kept is not counted";
}

TEST_F(FishCatches, ThePaidRestocksOfTheDayStartAgainOnALaterDayOfTheDeviceClock) {
    DataController::setLastFishingRefreshUpdate(kNoon);
    DataController::setFishingRefreshNum(3);
    // 23:00 still belongs to the day of the last restock, so the three stay counted; an hour later
    // it is midnight and they are dropped.
    FishManager::countPaidRestocksFrom(kNoon + 11 * 3600);
    // The town price was 200 with no restock and 300 after one, and three make it 500.
    EXPECT_EQ(FishManager::restockPrice(false), 500) << "the same UTC day";
    FishManager::countPaidRestocksFrom(kNoon + 12 * 3600);
    EXPECT_EQ(FishManager::restockPrice(false), 200);
    EXPECT_EQ(DataController::getLastFishingRefreshUpdate(), kNoon + 12 * 3600);
    EXPECT_EQ(FishManager::restockPrice(true), 50) << "a dungeon pond's price stays";
}

TEST_F(FishCatches, AWatchedVideoGivesFiveCatchesBackInTownOrAtADungeonPond) {
    saveCycle::createTables();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(FishManager::storeCatches(24, kNoon));
    }
    // A null pond means the town's pond: 24 - 5 = 19.
    EXPECT_TRUE(FishManager::refreshByVideo(nullptr));
    EXPECT_EQ(FishManager::catchesToday(), 19);

    // Five catches are given back but the count stops at zero: 5 and 3 both become 0, and 7
    // becomes 2.
    for (const auto [caught, left] : {std::pair(5, 0), std::pair(3, 0), std::pair(7, 2)}) {
        TileData pond(3, 4);
        pond.fishingNumber = caught;
        EXPECT_TRUE(FishManager::refreshByVideo(&pond));
        EXPECT_EQ(std::pair(pond.fishingNumber, pond.fishPondRefreshNumber), std::pair(left, 1)) << caught;
    }
}

TEST_F(FishCatches, AVideoThatTheSaveDoesNotKeepGivesNothingBack) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(FishManager::storeCatches(24, kNoon));
    }
    {
        // The refusal is confined to this block, so that the count is read back from a save that
        // works again.
        const RefusedWrites refused;
        EXPECT_FALSE(FishManager::refreshByVideo(nullptr));
    }
    EXPECT_EQ(FishManager::catchesToday(), 24);

    TileData pond(3, 4);
    pond.fishingNumber = 5;
    // A dungeon pond lives in memory and is stored with the run, so here it is the run's commit
    // that fails, and the pond must be put back as it was.
    const RefusedRunCommits refused;
    EXPECT_FALSE(FishManager::refreshByVideo(&pond));
    EXPECT_EQ(refused.asked, 1) << "the pond is kept by the run's save";
    EXPECT_EQ(std::pair(pond.fishingNumber, pond.fishPondRefreshNumber), std::pair(5, 0));
}

TEST_F(FishCatches, ANewDayAtThePondIsKeptOnlyWithItsFirstCatch) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(FishManager::storeCatches(20, kNoon));
    }
    // Exactly a day later the 20 stored catches no longer count.
    DataController::setNetWorkTime(kNoon + 24 * 3600);
    {
        // With writes refused, a full 24 can only have been worked out from the clock and the
        // stored count.
        const RefusedWrites refused;
        fishing().updateFishingNumber();
        EXPECT_EQ(fishing().fishingRemain, 24) << "looking at the pond writes nothing";
    }
    fishing().awardType = 0;
    fishing().awardGold = 40;
    EXPECT_TRUE(fishing().landCatch());
    // The new day starts from zero: 1, not 21.
    EXPECT_EQ(FishManager::catchesToday(), 1) << "the first catch of the new day";
    fishing().updateFishingNumber();
    EXPECT_EQ(fishing().fishingRemain, 23);
}

TEST_F(FishCatches, ADungeonPondGivesFiveFishAndTheFifthSpendsIt) {
    TileData pond(3, 4);
    // The return value tells whether this catch spent the pond, so it is false four times and true
    // on the fifth.
    for (int catchNumber = 1; catchNumber <= 4; ++catchNumber) {
        EXPECT_FALSE(FishManager::countPondCatch(pond)) << catchNumber;
        EXPECT_FALSE(FishManager::pondSpent(pond));
    }
    EXPECT_TRUE(FishManager::countPondCatch(pond));
    EXPECT_TRUE(FishManager::pondSpent(pond));
    EXPECT_EQ(pond.fishingNumber, 5);
}

TEST_F(FishCatches, RestockingADungeonPondPaysForItWithTheRunsSaveOrLeavesItSpent) {
    saveCycle::createTables();
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    {
        const DBUtil::PreparingSave preparing;
        // The diamonds are set to exactly 100, enough for two restocks at 50.
        EXPECT_TRUE(GameController::addDiamond(100 - diamonds()));
    }
    TileData pond(3, 4);
    pond.fishingNumber = 5;
    {
        // Two failures are tried: here writes are refused, and below only the run's commit. After
        // either the pond is still spent and the 100 diamonds are there.
        const RefusedWrites full;
        EXPECT_EQ(FishManager::restockDungeonPond(pond), FishManager::Restock::NotSaved);
    }
    EXPECT_EQ(std::pair(pond.fishingNumber, pond.fishPondRefreshNumber), std::pair(5, 0));
    EXPECT_EQ(diamonds(), 100);
    {
        const RefusedRunCommits refused;
        EXPECT_EQ(FishManager::restockDungeonPond(pond), FishManager::Restock::NotSaved);
    }
    EXPECT_EQ(std::pair(pond.fishingNumber, pond.fishPondRefreshNumber), std::pair(5, 0));
    EXPECT_EQ(diamonds(), 100);
    EXPECT_EQ(FishManager::restockDungeonPond(pond), FishManager::Restock::Restocked);
    EXPECT_EQ(std::pair(pond.fishingNumber, pond.fishPondRefreshNumber), std::pair(0, 1));
    EXPECT_EQ(diamonds(), 50);
    pond.fishingNumber = 5;
    {
        const DBUtil::PreparingSave preparing;
        // One diamond less leaves 49, just short of the price of 50.
        EXPECT_TRUE(GameController::addDiamond(-1));
    }
    EXPECT_EQ(FishManager::restockDungeonPond(pond), FishManager::Restock::TooFewDiamonds);
    EXPECT_EQ(std::pair(pond.fishingNumber, diamonds()), std::pair(5, 49));
}

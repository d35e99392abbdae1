/*
 * Kills the program at the writes of a town catch and checks that the day's count and the award
 * agree afterwards. `tenCaughtToday()` stores ten catches, so a count of 11 means that the catch
 * was kept. One test pairs the count with gold, the other with a piece of equipment and the
 * achievement that counts it.
 */
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/owed/OwedGoods.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/WriteKills.h"

namespace {

/// The town's pond at noon, with ten of the day's fish caught before the next.
FishManager& tenCaughtToday() {
    constexpr long long kNoon = 1'714'996'800;
    DataController::setNetWorkTime(kNoon);
    EXPECT_TRUE(owed::ensureTable());
    FishManager& fishing = *FishManager::getInstance();
    fishing.createTables();
    {
        const DBUtil::PreparingSave preparing;
        // The stored count carries its time, and both that and the clock are set to the same noon,
        // so the ten belong to today.
        EXPECT_TRUE(FishManager::storeCatches(10, kNoon));
    }
    // The manager is brought up to date after the save has been written.
    fishing.updateFishingNumber();
    return fishing;
}

}  // namespace

TEST_F(InventoryTest, AKillAtAnyWriteOfATownCatchLeavesItCountedExactlyWhenItsGoldIsThere) {
    FishManager& fishing = tenCaughtToday();
    fishing.awardType = 0;
    fishing.awardGold = 40;
    const int gold = GameController::DB_getGold(kNormal, false);
    // With 11 counted the gold must be 40 higher, and with 10 it must be unchanged.
    const int kills = killAtEveryWrite([] { return FishManager::getInstance()->landCatch(); },
                                       [gold] {
                                           const bool counted = FishManager::catchesToday() == 11;
                                           const int goldNow = GameController::DB_getGold(TOLM_MODE_NORMAL, false);
                                           return goldNow == gold + (counted ? 40 : 0);
                                       });
    EXPECT_GE(kills, 1);
}

TEST_F(InventoryTest, AKillAtAnyWriteOfATownCatchOfAPieceLeavesItsGoldenFindCountedOnceItIsInTheBag) {
    constexpr int kGoldenFinds = 209001;
    FishManager& fishing = tenCaughtToday();
    ASSERT_TRUE(AchievementManager::getInstance()->initTable());
    AchievementManager::getInstance()->updateData(false);
    fishing.awardType = FishManager::kAwardGoods;
    fishing.awardGoods = {sample::kPlainHelm};
    fishing.awardGoodsNum = 1;
    const auto progress = [] {
        const auto row = sql::firstRow(sql::select("table_Achievement", sql::equals("_achieveId", kGoldenFinds)));
        // -1 marks a missing row, which the assertion on `before` rules out ahead of the kills.
        return row ? row->getInt("_achieveCurValue") : -1;
    };
    const int before = progress();
    ASSERT_GE(before, 0);
    const int kills = killAtEveryWrite([] { return FishManager::getInstance()->landCatch(); },
                                       [&] {
                                           // The next start's town hands over what is still owed.
                                           EXPECT_TRUE(bag().updateData(kNormal, false));
                                           AchievementManager::getInstance()->updateData(false);
                                           // The bag and the achievements are read from the save
                                           // first, so that what is owed is added to the stored
                                           // state.
                                           OwedGoods::getInstance()->offerOwed();
                                           const bool counted = FishManager::catchesToday() == 11;
                                           const GoodsData* helm = held(sample::kPlainHelm);
                                           // A helm below golden rarity counts as not found, so a
                                           // kept catch must bring a golden one.
                                           const bool golden = helm && helm->rare >= kRarityGolden;
                                           // The three values are compared as one tuple so that a
                                           // failure shows them together.
                                           EXPECT_EQ(std::tuple(counted, golden, progress()),
                                                     std::tuple(counted, counted, before + (counted ? 1 : 0)));
                                           return golden == counted && progress() == before + (counted ? 1 : 0);
                                       });
    EXPECT_GE(kills, 1);
}

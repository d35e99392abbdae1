#include "foundation/DataController.h"
#include "managers/fishing/FishManager.h"
#include "managers/owed/OwedGoods.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/WriteKills.h"

TEST_F(InventoryTest, AKillAtAnyWriteOfATownCatchLeavesItCountedExactlyWhenItsGoldIsThere) {
    constexpr long long kNoon = 1'714'996'800;
    DataController::setNetWorkTime(kNoon);
    owed::ensureTable();
    FishManager& fishing = *FishManager::getInstance();
    fishing.createTables();
    FishManager::storeCatches(10, kNoon);
    fishing.updateFishingNumber();
    fishing.awardType = 0;
    fishing.awardGold = 40;
    const int gold = GameController::DB_getGold(kNormal, false);
    const int kills = killAtEveryWrite([] { FishManager::getInstance()->landCatch(); },
                                       [gold] {
                                           const bool counted = FishManager::catchesToday() == 11;
                                           const int goldNow = GameController::DB_getGold(TOLM_MODE_NORMAL, false);
                                           return goldNow == gold + (counted ? 40 : 0);
                                       });
    EXPECT_GE(kills, 1);
}

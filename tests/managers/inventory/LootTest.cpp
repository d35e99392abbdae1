/*
 * Rolls on pools that cannot give anything and checks the returned 0 and the message box.
 */
#include "tests/managers/inventory/LootTest.h"

#include "Layer/common/TipsLayer.h"

using namespace engine;

namespace {

TEST_F(LootTest, ABrokenPoolSaysSoAndGivesNothing) {
    provideWeightedTables();
    for (const auto& [poolId, message] :
         {std::pair{8000001, "no find poolID"}, {8000002, "weight2 equals 0"}, {8999999, ""}}) {
        // A fresh layer, so that a box from the case before is not found.
        driver.show(engine::make<Layer>());
        EXPECT_EQ(loot().createEquipItemID(kNormal, poolId, false), 0);
        driver.wait(0.5f);
        const TipsLayer* box = driver.find<TipsLayer>();
        EXPECT_EQ(box ? box->content : "", message);
    }
}

}  // namespace

#include "Layer/common/TipsLayer.h"
#include "managers/inventory/TreasureItemManager.h"
#include "tests/data/InventoryTest.h"

using namespace engine;

namespace {

class LootTest : public InventoryTest {
protected:
    static TreasureItemManager& loot() { return *TreasureItemManager::getInstance(); }

    static Value pool(std::initializer_list<int> lists, std::initializer_list<int> weights) {
        return mapOf({{"award_pool", listOf(lists)}, {"weight", listOf(weights)}, {"extra_luck", 50}});
    }

    static Value awards(std::initializer_list<int> goods, std::initializer_list<int> weights) {
        return mapOf({{"award_id", listOf(goods)}, {"weight", listOf(weights)}});
    }

    static void provideWeightedTables() {
        Table::provide("newAwardPoolList.plist", mapOf({{"8000000", pool({1, 9, 2, 3}, {3, 50, 1, 0})},
                                                        {"8000001", pool({1}, {0})},
                                                        {"8000002", pool({4}, {1})}}));
        Table::provide("newAwardList.plist", mapOf({{"1", awards({11}, {1})},
                                                    {"2", awards({21, 22}, {2, 1})},
                                                    {"3", awards({31}, {1})},
                                                    {"4", awards({41}, {0})}}));
    }
};

TEST_F(LootTest, ABrokenPoolSaysSoAndGivesNothing) {
    provideWeightedTables();
    for (const auto& [poolId, message] :
         {std::pair{8000001, "no find poolID"}, {8000002, "weight2 equals 0"}, {8999999, ""}}) {
        driver.show(engine::make<Layer>());
        EXPECT_EQ(loot().createEquipItemID(kNormal, poolId, false), 0);
        driver.wait(0.5f);
        const TipsLayer* box = driver.find<TipsLayer>();
        EXPECT_EQ(box ? box->content : "", message);
    }
}

}  // namespace

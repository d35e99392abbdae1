#include "engine/scene/Layer.h"
#include "tests/data/InventoryTest.h"

using namespace engine;
using namespace sample;

namespace {

using BagTest = InventoryTest;

TEST_F(BagTest, DelayedGoodsArriveOneByOneAndGildedInTown) {
    driver.show(engine::make<Layer>());
    bag().addDelayEquipmentOrItemVec(kNormal, {make(kPotion, 2), make(kMap), make(kPlainHelm)}, true);
    driver.wait(0.05f);
    for (const std::size_t count : {2u, 3u, 4u, 5u}) {
        EXPECT_EQ(ids(GOODS_TYPE::Bag).size(), count);
        driver.wait(0.1f);
    }
    EXPECT_EQ(bag().getGoldPointItem(kPotion, true)->have_num, 2);
}

}  // namespace

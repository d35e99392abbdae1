/*
 * Checks how the bag strengthens, remodels and gilds goods, and what ore and pet upgrades cost.
 * The fixture puts tiny strengthening tables in place before the bag builds its strengthening
 * data, so the expected numbers can be worked out by hand. The upgrade tests then change a helm
 * with one known attribute, while the price tests compare rows of input and result.
 */
#include "foundation/DBUtil.h"
#include "tests/data/InventoryTest.h"

using namespace engine;
using namespace sample;

namespace {

class UpgradesTest : public InventoryTest {
protected:
    UpgradesTest() {
        Table::provide("upGrade.plist", mapOf({{"1", mapOf({{"hp", 2}, {"atk", 3}, {"crit", 5}})}}));
        Table::provide("upGrade_base.plist", mapOf({{"1", mapOf({{"hp", 10}, {"defence", 1}})}}));
        bag().createAllStrengthen();
    }

    /// A level 1 helm whose one extra attribute is a critical value of 1.
    static EquipmentData* critHelm() {
        EquipmentData* helm = gain(20001)->asEquipment();
        helm->addAttrVec[0]->resetData();
        helm->addAttrVec[0]->crit = 1;
        helm->refreshEndData();
        return helm;
    }
};

TEST_F(UpgradesTest, EachStepRaisesWhatThePieceHasAndCritByTenths) {
    EquipmentData* helm = critHelm();
    const int hp = helm->hp;
    // Crit starts at 1 and gains 5 tenths a level: 1.5 shows as 2, 2.0 as 2 and 2.5 as 3. Hp gains
    // the base table's 10 a level, but defence stays 0 because the helm has none to raise.
    for (const auto [level, crit] : {std::pair{1, 2}, {2, 2}, {3, 3}}) {
        EXPECT_TRUE(bag().doStrengthen(helm, gain(kPlainHelm), true));
        EXPECT_EQ(std::tuple(helm->strengthen_level, helm->hp, helm->crit, helm->defence),
                  std::tuple(level, hp + 10 * level, crit, 0));
    }
    // Four levels of 3 atk make 12. The table has row 1 alone, so rows 0 and 2 give null.
    const BaseData* bonus = bag().getStrengthenData(4, 1, false);
    EXPECT_EQ(std::pair(bonus->atk, bonus->atk_min), std::pair(12, 0));
    EXPECT_FALSE(bag().getStrengthenData(1, 0, false) || bag().getStrengthenData(1, 2, false));
}

TEST_F(UpgradesTest, AFailedStepCostsTheMaterialButOneBeyondTheTopDoesNot) {
    EquipmentData* helm = critHelm();
    EXPECT_TRUE(bag().doStrengthen(helm, gain(kPlainHelm), false));
    EXPECT_EQ(helm->strengthen_level, 0);
    EXPECT_FALSE(held(kPlainHelm));

    // One step is left from 14 to the top level of 15; the step after it is refused and its
    // material stays in the bag.
    helm->setStrengthenLevel(14);
    EXPECT_TRUE(bag().doStrengthen(helm, gain(kPlainHelm), true));
    EXPECT_FALSE(bag().doStrengthen(helm, gain(kPlainHelm), true));
    EXPECT_EQ(helm->strengthen_level, 15);
    EXPECT_TRUE(held(kPlainHelm));
}

TEST_F(UpgradesTest, ARemodelDrawsAnAttributeThatIsStrengthenedAlready) {
    EquipmentData* helm = critHelm();
    helm->setStrengthenLevel(4);
    EXPECT_TRUE(bag().doReform(helm, 1, false));
    EXPECT_EQ(helm->crit, 1);

    willDraw({});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().doReform(helm, 0, true));
    }
    // The draw gives the least hp of zone 1, and the helm's four levels add 2 each, hence 8.
    const int hp = bag().getZoneDict()[1]["hp"]["min"].asInt() + 8;
    EXPECT_EQ(helm->getDesAttr(), (std::vector<AttributeLine>{{fmt::format("HP +{}", hp), true}}));
    EXPECT_EQ(helm->reform_num, 0);
    {
        // With false as the last argument the remodel counts in reform_num; with true, above, it
        // did not.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().doReform(helm, 0, false));
    }
    EXPECT_EQ(helm->reform_num, 1);
}

TEST_F(UpgradesTest, MaterialsAreGildedOnlyOneAtATime) {
    for (const auto& [goodsId, count, gilded] : {std::tuple{kTooth, 3, false}, {kTooth, 1, true}, {kPotion, 3, true}}) {
        GoodsData* goods = make(goodsId, count);
        bag().doGoldPoint(goods);
        EXPECT_EQ(std::pair(goods->gold_point, goods->rare), std::pair(gilded, gilded ? 3 : 1));
    }
}

TEST_F(UpgradesTest, OrePricesAndRefunds) {
    // The prices fit (2 * level + 3) * (strengthened + 2), so level 10 at +2 costs 23 * 4 = 92. By
    // that rule five steps at level 1 cost 10 + 15 + 20 + 25 + 30 = 100, and the refund of 74 is
    // seven tenths of it plus the 4 of a plain piece.
    for (const auto& [level, strengthened, price, refund] :
         {std::tuple{1, 0, 10, 4}, {1, 5, 35, 74}, {10, 2, 92, 97}, {10, 15, 391, 2190}}) {
        GoodsData* goods = make(kSword);
        goods->level = level;
        goods->strengthen_level = strengthened;
        EXPECT_EQ(EquipmentManager::enhancedConsumptionOfIronOre(goods, -1), price);
        EXPECT_EQ(EquipmentManager::returnEnhancedIronOre(goods), refund);
    }
}

TEST_F(UpgradesTest, PetPricesTurnFromGoldToDiamonds) {
    for (const auto& [level, next, price, gold] :
         {std::tuple{2, 5, 1000, true}, {2, 6, 32, false}, {2, 16, 1410065408, false}, {99, 1, 1410065408, true}}) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails the test.
        bool inGold = !gold;
        EXPECT_EQ(EquipmentManager::getPetStrengthenPrice(level, next, inGold), price);
        EXPECT_EQ(inGold, gold);
    }
}

}  // namespace

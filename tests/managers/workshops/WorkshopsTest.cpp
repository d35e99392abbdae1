/*
 * Checks the two trades of the workshops: analysis, which turns a sealed relic and materials into
 * one gilded find, and smelting, which turns pieces into materials and stones. The price or yield
 * is worked out from the pieces beforehand and compared with the balances afterwards. Successful
 * trades are read back after a reload, failed ones directly from memory.
 */
#include "managers/workshops/Workshops.h"

#include <algorithm>

#include "foundation/DBUtil.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"

using namespace sample;

namespace {

constexpr int kSealedRelic = 220004;

class Workshops : public InventoryTest {
protected:
    // Counts goods in the bag that are both new and gold-pointed, which is how a find is
    // recognised.
    static long gilded() {
        return std::ranges::count_if(bag().getGoodsVec(GOODS_TYPE::Bag),
                                     [](const GoodsData* goods) { return goods->new_goods && goods->gold_point; });
    }
    static int normalMaterial() { return GameController::getErmn(kNormal, false); }
    static int specialMaterial() { return GameController::getErms(kNormal, false); }
};

TEST_F(Workshops, AnAnalysisTradesThePieceAndItsMaterialsForOneGildedFind) {
    GoodsData* relic = gain(kSealedRelic);
    const AnalysisTerms terms = AnalysisTerms::of(*relic);
    ASSERT_GT(terms.specialMaterial, 0);
    {
        const DBUtil::PreparingSave preparing;
        // One special material short of the price; the assertion above keeps this amount from
        // being negative.
        EXPECT_TRUE(game().addErms(kNormal, terms.specialMaterial - 1));
    }
    EXPECT_EQ(workshops::analyze(*relic, kNormal), workshops::Analysis::TooFewMaterials);
    {
        const DBUtil::PreparingSave preparing;
        // The normal material covers the price with 7 to spare. The special one was 1 short and
        // gains 3, which leaves 2, provided the refused attempt took nothing.
        EXPECT_TRUE(game().addErmn(kNormal, terms.normalMaterial + 7));
        EXPECT_TRUE(game().addErms(kNormal, 3));
    }

    EXPECT_EQ(workshops::analyze(*relic, kNormal), workshops::Analysis::Found);
    reloadInTown();
    EXPECT_EQ(held(kSealedRelic), nullptr);
    EXPECT_EQ(gilded(), 1);
    EXPECT_EQ(normalMaterial(), 7);
    EXPECT_EQ(specialMaterial(), 2);
}

TEST_F(Workshops, SmeltingTradesThePiecesForTheirYield) {
    const GoodsList pieces{gain(kPlainHelm), gain(kGoldenHelm)};
    const SmeltingYield yield = SmeltingYield::of(pieces);
    // With an empty yield the balances below would match even if nothing had been paid out.
    ASSERT_GT(yield.normalMaterial + yield.ore, 0);
    // Noted beforehand because the ore is added to the strengthening stones already held.
    const int stones = game().getStrengtheningStone(kNormal);
    EXPECT_EQ(workshops::smelt(pieces, yield, kNormal), workshops::Smelting::Smelted);
    reloadInTown();
    EXPECT_EQ(held(kPlainHelm), nullptr);
    EXPECT_EQ(normalMaterial(), yield.normalMaterial);
    EXPECT_EQ(game().getStrengtheningStone(kNormal), stones + yield.ore);
}

TEST_F(Workshops, WorkThatTheSaveCannotKeepLeavesThePiecesAndMaterials) {
    GoodsData* relic = gain(kSealedRelic);
    const AnalysisTerms terms = AnalysisTerms::of(*relic);
    {
        const DBUtil::PreparingSave preparing;
        // Exactly the price is supplied, so the refusal can't be put down to missing materials.
        EXPECT_TRUE(game().addErmn(kNormal, terms.normalMaterial));
        EXPECT_TRUE(game().addErms(kNormal, terms.specialMaterial));
    }
    const GoodsList helm{gain(kPlainHelm)};
    // Counted once the relic and the helm are in the bag; the same count afterwards means that no
    // piece was lost and no find added.
    const int carried = static_cast<int>(bag().getGoodsVec(GOODS_TYPE::Bag).size());
    {
        const RefusedWrites full;
        EXPECT_EQ(workshops::analyze(*relic, kNormal), workshops::Analysis::NotSaved);
        EXPECT_EQ(workshops::smelt(helm, SmeltingYield::of(helm), kNormal), workshops::Smelting::NotSaved);
    }
    EXPECT_EQ(static_cast<int>(bag().getGoodsVec(GOODS_TYPE::Bag).size()), carried);
    EXPECT_NE(held(kSealedRelic), nullptr);
    EXPECT_EQ(specialMaterial(), terms.specialMaterial);
    EXPECT_EQ(gilded(), 0);
}

}  // namespace

/*
 * Pins down the workshop's arithmetic: strengthening chances, smithy prices, smelting yields, and
 * the enchantments that materials offer. The fixture makes helms of a chosen level, strengthening
 * and rarity, and turns material ids into an offer using the bag's zone table. Most rules are
 * called directly on such pieces, with expected values written as plain numbers or read from the
 * same tables. Separate tests push levels and amounts to the ends of int, where results must stop
 * instead of wrapping round.
 */
#include <limits>
#include <tuple>

#include "foundation/DBUtil.h"
#include "managers/inventory/EnchantmentRules.h"
#include "managers/inventory/RepairRules.h"
#include "managers/inventory/SmithyRules.h"
#include "tests/data/InventoryTest.h"

using namespace engine;

namespace {

class WorkshopRules : public InventoryTest {
protected:
    // Gives back a reference to a piece made for this call, so one expression can hold a target
    // and a material helm side by side.
    static EquipmentData& helm(int level, int strengthened = 0, int rarity = kRarityGolden) {
        EquipmentData* made = piece(sample::kGoldenHelm);
        made->level = level;
        made->strengthen_level = strengthened;
        made->rare = rarity;
        return *made;
    }

    static EnchantmentOffer offer(int equipLevel, std::initializer_list<int> materialIds) {
        std::vector<const ItemData*> materials;
        for (const int id : materialIds) materials.push_back(make(id)->asItem());
        return EnchantmentOffer::of(equipLevel, materials, bag().getZoneDict());
    }
};

TEST_F(WorkshopRules, TheChanceOfStrengtheningFollowsLevelsAndRarity) {
    // Each row holds the target's level and strengthening, the material's level and rarity, and
    // the expected chance in percent.
    const std::array<int, 5> cases[] = {
        {10, 0, 10, 3, 100}, {10, 10, 7, 4, 10}, {10, 14, 12, 5, 70}, {20, 12, 10, 3, 5}, {1, 0, 9, 5, 100}};
    for (const auto [level, strengthened, materialLevel, rarity, rate] : cases)
        EXPECT_EQ(smithy::strengthenRate(helm(level, strengthened), helm(materialLevel, 0, rarity)), rate);

    // The results fit 5 points a blessing: 35 points are missing from 65, so 7 are useful. From 80
    // four would be, but only 2 are held, and from 97 the missing 3 points still take a whole one.
    EXPECT_EQ(smithy::mostBlessings(65, 20), 7);
    EXPECT_EQ(smithy::mostBlessings(80, 2), 2);
    EXPECT_EQ(smithy::mostBlessings(97, 9), 1);
}

TEST_F(WorkshopRules, SmithyPrices) {
    using smithy::Price;
    // The second field of Price is true for gold and false for diamonds. At level 10 gold rises by
    // 225 a step, 1725 + 4 * 225 = 2625, and from +5 the normal mode asks diamonds, while the
    // endless mode still takes gold at +7.
    EXPECT_EQ(smithy::dungeonStrengthenPrice(helm(10, 0), kNormal), (Price{1725, true}));
    EXPECT_EQ(smithy::dungeonStrengthenPrice(helm(10, 4), kNormal), (Price{2625, true}));
    EXPECT_EQ(smithy::dungeonStrengthenPrice(helm(10, 5), kNormal), (Price{90, false}));
    EXPECT_EQ(smithy::dungeonStrengthenPrice(helm(10, 7), kEndless), (Price{2200, true}));

    EquipmentData& claws = *piece(sample::kPetClaws);
    claws.strengthen_level = 5;
    // Pet gear is priced from its own table, by level and then by current strengthening, and costs
    // diamonds even in the endless mode.
    const int listed = Table::load("petUpGradePrice.plist")[claws.level]["upgrade_price"][5].asInt();
    EXPECT_EQ(smithy::dungeonStrengthenPrice(claws, kEndless), (Price{listed, false}));

    EquipmentData& target = helm(10);
    // Each earlier remodel adds 15 diamonds to the first 50, up to six of them: 50 + 6 * 15 = 140,
    // and nine cost the same.
    for (const auto [remodels, diamonds] : {std::pair{0, 50}, {3, 95}, {6, 140}, {9, 140}}) {
        target.reform_num = remodels;
        EXPECT_EQ(smithy::remodelPrice(target, kNormal), (Price{diamonds, false}));
    }
    target.reform_num = 2;
    EXPECT_EQ(smithy::remodelPrice(target, kDream), (Price{290, true}));

    // Every pass adds one more remodelled attribute to the same helm, so the order of the prices
    // matters: the second costs more than the third.
    for (const int hammers : {40, 120, 80}) {
        target.addAttrVec.emplace_back(BaseData::create())->reform = true;
        EXPECT_EQ(smithy::unlockPrice(target), hammers);
    }
}

TEST_F(WorkshopRules, PricesAndChancesOfAPieceOfTheLastLevelStopAtTheEndsOfTheRange) {
    using smithy::Price;
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    EquipmentData& last = helm(kLargest, 2);
    EXPECT_EQ(smithy::dungeonStrengthenPrice(last, kNormal), (Price{kLargest, true}));
    EXPECT_EQ(smithy::dungeonStrengthenPrice(last, kEndless), (Price{kLargest, true}));
    EXPECT_EQ(smithy::remodelPrice(last, kDream), (Price{kLargest, true}));
    for (int reformed = 1; reformed <= 3; ++reformed) {
        last.addAttrVec.emplace_back(BaseData::create())->reform = true;
        EXPECT_EQ(smithy::unlockPrice(last), kLargest) << reformed;
    }
    // The gap between the two levels is wider than an int can hold, so the chance has to settle at
    // an end: certain for a far better material, 5 for a far worse one.
    EXPECT_EQ(smithy::strengthenRate(helm(kLowest), last), smithy::kCertain);
    EXPECT_EQ(smithy::strengthenRate(last, helm(kLowest)), 5);
}

TEST_F(WorkshopRules, SmeltingDropsFractionsPieceByPiece) {
    Table::provide("decompose.plist", mapOf({{"3", mapOf({{"1", listOf({10, 1})}, {"2", listOf({3, 0})}})}}));
    // Each level 2 helm gives 4 after its own fraction is dropped, so the fractions of two helms
    // never add up to another unit. The special material stays at the table's 1 although that helm
    // is strengthened twice.
    const SmeltingYield yield = SmeltingYield::of({&helm(1, 2), &helm(2, 1), &helm(2, 1)});
    EXPECT_EQ(yield.normalMaterial, 22 + 4 + 4);
    EXPECT_EQ(yield.specialMaterial, 1);
    EXPECT_GT(SmeltingYield::of({&helm(1)}).ore, 0);
}

TEST_F(WorkshopRules, SmeltingYieldsStopAtTheEndOfTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Two helms that each reach the largest amount must still total the largest int. The row for
    // level 2147483647 serves the ore check below, where 7LL makes the product 64 bits wide and
    // the 9 rounds the tenth up, to 1503238553.
    Table::provide("decompose.plist",
                   mapOf({{"3", mapOf({{"1", listOf({kLargest, kLargest})}, {"2147483647", listOf({1, 0})}})}}));
    const SmeltingYield yield = SmeltingYield::of({&helm(1, 2), &helm(1, 2)});
    EXPECT_EQ(std::tuple(yield.normalMaterial, yield.specialMaterial), std::tuple(kLargest, kLargest));
    // The ore of a piece of the last level, strengthened three times, is seven tenths of the most there is.
    EXPECT_EQ(SmeltingYield::of({&helm(kLargest, 3)}).ore, static_cast<int>((kLargest * 7LL + 9) / 10));
}

TEST_F(WorkshopRules, MaterialsMergeByAttributeWithinTheirBandOfLevels) {
    constexpr int kMoss = 90131, kFlint = 90132, kBone = 90136;  // levels 1, 1 and 4
    const Table zones = bag().getZoneDict();
    EXPECT_EQ(offer(7, {kMoss}).entries[0].maxValue, zones[3]["hp"]["max"].asInt());

    // Moss alone took its hp range from zone 3; with the level 4 bone added, hp is drawn from zone
    // 10 instead, though the equipment level is still 7. Each material also adds its own mana
    // cost: 7 for each level 1 material and 16 for the bone.
    const EnchantmentOffer mixed = offer(7, {kFlint, kMoss, kBone});
    std::vector<std::pair<std::string, int>> chances;
    for (const auto& entry : mixed.entries) chances.emplace_back(entry.attrKey, entry.rate);
    EXPECT_EQ(chances, (decltype(chances){{"hp", 60}, {"defence", 55}, {"reply_hp", 15}}));
    EXPECT_EQ(mixed.entries[0].minValue, zones[10]["hp"]["min"].asInt());
    EXPECT_EQ(mixed.mpCost, 7 + 7 + 16);
}

TEST_F(WorkshopRules, AnImbueOfALevelAtTheEndsOfTheRangeFindsNoBandOfLevels) {
    constexpr int kMoss = 90131;
    ItemData* withoutFirst = make(kMoss)->asItem();
    withoutFirst->imbue1 = nullptr;
    // The number of entries the moss gives without its first imbue. An imbue whose level fits no
    // band must add nothing, so the loop expects the same number.
    const std::size_t others = EnchantmentOffer::of(7, {withoutFirst}, bag().getZoneDict()).entries.size();
    for (const int level : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        ItemData* moss = make(kMoss)->asItem();
        moss->imbue1->level = level;
        EXPECT_EQ(EnchantmentOffer::of(7, {moss}, bag().getZoneDict()).entries.size(), others) << level;
    }
}

TEST_F(WorkshopRules, TheFirstEnchantmentWinsOneRollMoreThanItsRate) {
    EnchantmentOffer tooth = offer(1, {sample::kTooth});
    // Rolls 0 to 30 are 31 winning rolls for a rate of 30. Crit takes the next ten, 31 to 40, and
    // from 41 on draw() gives null.
    for (const auto& [roll, won] : {std::pair{0u, "atk"}, {30u, "atk"}, {31u, "crit"}, {40u, "crit"}, {41u, ""}}) {
        willDraw({roll});
        const EnchantmentResultEntryData* hit = tooth.draw();
        EXPECT_EQ(hit ? hit->attrKey : "", won) << roll;
    }
}

TEST_F(WorkshopRules, AHitReplacesTheEnchantmentAndAMissKeepsIt) {
    EquipmentData& sword = *held(sample::kSword)->asEquipment();
    EnchantmentOffer tooth = offer(1, {sample::kTooth});
    // Roll 0 puts atk on the sword, 35 replaces it with crit, and 99 misses. The miss gives an
    // empty text and leaves crit in place, which is why atk ends at 0 and crit at its least value.
    for (const std::uint32_t roll : {0, 35, 99}) {
        willDraw({roll});
        const DBUtil::PreparingSave preparing;
        EXPECT_EQ(tooth.applyTo(sword).empty(), roll == 99);
    }
    EXPECT_EQ(sword.plusData->atk, 0);
    EXPECT_EQ(sword.plusData->crit, tooth.entries[1].minValue);
}

}  // namespace

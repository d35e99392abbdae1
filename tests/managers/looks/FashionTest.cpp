/*
 * Follows costumes from being owned to being worn, listed and stored. FashionManager keeps worn
 * costumes and collected ids as texts joined by semicolons; picks change the first in memory, and
 * updateFashionData stores them. Tests therefore switch between picking, storing and reading back
 * to tell what lives in memory from what is in the row. The costumes in use come from the sample
 * tables and cover coupons, vouchers and held equipment as ways to own one.
 */
#include "foundation/DBUtil.h"
#include "managers/looks/FashionManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/data/InventoryTest.h"

using namespace engine;
using namespace sample;

namespace {

// Costumes of the sample table, by part: arms, helmet and armour.
constexpr int kCleaver = 1101, kShadowBlade = 1102, kJadeSword = 1105, kSabre = 1199;
constexpr int kCrest = 2101, kPartyHat = 2199;
constexpr int kScaleCoat = 3101, kFestivalCoat = 3102, kBeachShirt = 3198, kRobe = 3199;
constexpr int kFestivalVoucher = 90280, kSabreBuff = 5930001;

class Fashion : public InventoryTest {
protected:
    Fashion() { wardrobe().updateTable(); }

    static FashionManager& wardrobe() { return *FashionManager::getInstance(); }

    // Throws for an unknown id, so a wrong constant ends the test with a message instead of a null
    // access. The reference points into the manager's own list.
    static FashionData& costume(int id) {
        for (const auto& each : wardrobe().fashionDatas)
            if (each->id == id) return *each;
        throw std::out_of_range("no costume " + std::to_string(id));
    }

    // Keeps the order of the list, so a comparison checks sorting as well as content.
    static std::vector<int> idsOf(const std::vector<FashionData*>& list) {
        std::vector<int> ids;
        for (const FashionData* each : list) ids.push_back(each->id);
        return ids;
    }

    /// Forgets the manager and reads the row back, as a new process would.
    static void reload() {
        // Memory is cleared before the table is read again, so whatever the manager holds
        // afterwards came from the save.
        wardrobe().revertTempEventData();
        wardrobe().updateTable();
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(wardrobe().updateFashionData());
    }
};

TEST_F(Fashion, PuttingOnKeepsOneCostumeAPartAndTheOthersInOrder) {
    FashionManager& w = wardrobe();
    // This id belongs to no costume. It is taken because nothing is worn yet, whereas the same id
    // in the steps below is ignored once the list has entries.
    w.pickFashion(FashionManager::PICK_WEAR, 987654);
    EXPECT_EQ(w.fashionWears, "987654") << "the first pick is taken whatever it is";
    w.pickFashion(FashionManager::PICK_TAKE_OFF_ALL, 0);

    // The party hat takes the place of the crest because both are helmets, while the sabre and the
    // robe keep their positions.
    const std::pair<int, const char*> steps[] = {
        {kSabre, "1199"},           {kRobe, "1199;3199"},  {kCrest, "1199;3199;2101"}, {kPartyHat, "1199;3199;2199"},
        {987654, "1199;3199;2199"}, {0, "1199;3199;2199"},
    };
    for (const auto& [id, worn] : steps) {
        w.pickFashion(FashionManager::PICK_WEAR, id);
        EXPECT_EQ(w.fashionWears, worn) << "after putting on " << id;
    }
    w.pickFashion(FashionManager::PICK_TAKE_OFF, kCrest);
    EXPECT_EQ(w.fashionWears, "1199;3199;2199") << "taking off what is not worn rewrites the list unchanged";
    w.pickFashion(FashionManager::PICK_TAKE_OFF, kRobe);
    EXPECT_EQ(w.fashionWears, "1199;2199");

    w.readSqlData(kNormal);
    EXPECT_EQ(w.fashionWears, "1199;2199") << "picks live in memory until stored, and an empty row changes nothing";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(w.updateFashionData());
    }
    // This pick is not stored, so reading the row brings back the two costumes saved just before.
    w.pickFashion(FashionManager::PICK_TAKE_OFF_ALL, 0);
    w.readSqlData(kNormal);
    EXPECT_EQ(w.fashionWears, "1199;2199") << "reading the row undoes the unsaved picks";
}

TEST_F(Fashion, OwnershipComesFromCouponsVouchersOrHeldEquipmentAndStays) {
    FashionManager& w = wardrobe();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(w.updateFashionData());
    }
    // Nothing is owned at the start, so each ownership seen later comes from a step of this test.
    for (const auto& each : w.fashionDatas) EXPECT_FALSE(each->isOwned) << each->id;

    // A goods id that some costume lists does not make a coupon costume owned.
    {
        const DBUtil::PreparingSave preparing;
        // Stores the sabre's own costume id and the goods id of a voucher. The festival coat
        // becomes owned through the voucher, while the robe, which needs its own id, does not.
        EXPECT_TRUE(w.unlockBuyFahion(std::to_string(kSabre) + ";" + std::to_string(kFestivalVoucher)));
    }
    EXPECT_TRUE(costume(kSabre).isOwned);
    EXPECT_TRUE(costume(kFestivalCoat).isOwned) << "the voucher lists its goods id";
    EXPECT_FALSE(costume(kRobe).isOwned);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(w.unlockBuyFahion(std::to_string(kSabre)));
    }
    EXPECT_EQ(w.fashionIds, "1199;90280") << "ids owned already are skipped";

    EXPECT_FALSE(costume(kCleaver).isOwned);
    GoodsData* sword = gain(kScaledSword);
    EXPECT_TRUE(costume(kCleaver).isOwned) << "gaining the equipment in town collects the costume";
    EXPECT_FALSE(costume(kScaleCoat).isOwned);
    {
        const DBUtil::PreparingSave preparing;
        // The sword is sold before the reload, so the cleaver can only stay owned through the
        // goods id 210001 that was added to fashionIds when the sword was gained.
        EXPECT_TRUE(bag().sellEquipmentOrItem(sword, 1));
    }
    reload();
    EXPECT_TRUE(costume(kCleaver).isOwned) << "a costume once owned stays owned";
    EXPECT_EQ(w.fashionIds, "1199;90280;210001");
    // Collecting again succeeds but must not add a second 210001 to the list.
    EXPECT_TRUE(w.updateFashionIds());
    EXPECT_EQ(w.fashionIds, "1199;90280;210001") << "a goods id is collected once";
}

TEST_F(Fashion, TheListShowsOnlyWhatTheFiltersAcceptWornFirstThenRarerThenNewer) {
    FashionManager& w = wardrobe();
    using F = FashionData;
    const std::vector<F::FashionRareType> all{F::RARE_3, F::RARE_4, F::RARE_5, F::RARE_TRANSMOGRIFY};
    // A costume has to match a listed rarity, a listed filter and the part. An empty list of
    // rarities or filters accepts nothing, rather than standing for no restriction.
    EXPECT_EQ(idsOf(w.filterFashionDatas(all, {FashionManager::FILTER_FOR_SALE}, F::PART_ARMOUR)),
              (std::vector{kRobe, kBeachShirt}));
    EXPECT_TRUE(w.filterFashionDatas(all, {FashionManager::FILTER_OWNED}, F::PART_ARMOUR).empty());
    EXPECT_TRUE(w.filterFashionDatas({}, {FashionManager::FILTER_FOR_SALE}, F::PART_ARMOUR).empty());
    EXPECT_TRUE(w.filterFashionDatas(all, {}, F::PART_ARMOUR).empty());

    {
        const DBUtil::PreparingSave preparing;
        // Mixes a costume id, the voucher and goods ids of equipment; the goods themselves need
        // not be in the bag for their costumes to count as owned.
        EXPECT_TRUE(w.unlockBuyFahion("3198;90280;230001;210015;210016"));
    }
    w.pickFashion(FashionManager::PICK_WEAR, kBeachShirt);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(w.updateFashionData());
    }
    const std::vector both{FashionManager::FILTER_OWNED, FashionManager::FILTER_FOR_SALE};
    // The beach shirt stood behind the robe above and now leads because it is worn. The other
    // three follow by rarity and then by age, whether owned or for sale.
    EXPECT_EQ(idsOf(w.filterFashionDatas(all, both, F::PART_ARMOUR)),
              (std::vector{kBeachShirt, kRobe, kScaleCoat, kFestivalCoat}));
    EXPECT_EQ(idsOf(w.filterFashionDatas(all, {FashionManager::FILTER_FOR_SALE}, F::PART_ARMOUR)), (std::vector{kRobe}))
        << "an owned costume is not for sale";
    EXPECT_EQ(idsOf(w.filterFashionDatas({F::RARE_4, F::RARE_5}, both, F::PART_ARMS)),
              (std::vector{kJadeSword, kShadowBlade}));
}

TEST_F(Fashion, AWornCostumeGrantsItsBuffAndItsLooksAreStoredAtOnce) {
    FashionManager& w = wardrobe();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(w.unlockBuyFahion(std::to_string(kSabre)));
    }
    w.pickFashion(FashionManager::PICK_WEAR, kSabre);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(w.updateFashionData());
    }
    EXPECT_TRUE(costume(kSabre).isWorn);
    // Looks the buff up afresh at each call, so the same check serves before and after the costume
    // comes off.
    const auto hasSabreBuff = [] {
        return std::ranges::any_of(TolmBuffManager::getInstance()->heroBuffs,
                                   [](const auto& buff) { return buff->id == kSabreBuff; });
    };
    EXPECT_TRUE(hasSabreBuff());

    w.pickFashion(FashionManager::PICK_TAKE_OFF_ALL, 0);
    {
        const DBUtil::PreparingSave preparing;
        // No updateFashionData comes before the reload. Had this call not stored the empty list
        // itself, reading the row would bring the sabre and its buff back.
        EXPECT_TRUE(w.updateFashionWearAndHeroExterior());
    }
    reload();
    EXPECT_EQ(w.fashionWears, "");
    EXPECT_FALSE(costume(kSabre).isWorn);
    EXPECT_FALSE(hasSabreBuff());
}

TEST_F(Fashion, DroppingTheTableForgetsEverything) {
    FashionManager& w = wardrobe();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(w.unlockBuyFahion(std::to_string(kSabre)));
    }
    // The dream mode has no table to drop here; the endless mode asked with true names the
    // temporary one. This call only builds the statements, and dropTable below does the work.
    EXPECT_EQ(w.makeDropTableSql(TOLM_MODE_DREAM, false).size(), 0u);
    EXPECT_EQ(w.makeDropTableSql(TOLM_MODE_ENDLESS, true),
              (std::vector<std::string>{"drop table if exists table_fashion_temp;"}));
    {
        const DBUtil::PreparingSave preparing;
        w.dropTable();
    }
    EXPECT_TRUE(w.fashionDatas.empty());
    EXPECT_EQ(w.fashionIds, "");
    // Creates the table again. An unlock that had survived in the save would show up in fashionIds
    // now.
    EXPECT_TRUE(w.initTable());
    EXPECT_EQ(w.fashionIds, "") << "the row went with the table";
}

}  // namespace

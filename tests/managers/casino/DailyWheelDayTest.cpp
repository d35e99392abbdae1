/*
 * Follows a day's wheel from the moment it is built until its goods are handed over.
 * DailyWheel::today builds and stores a wheel when the day is new and otherwise reads the stored
 * one back; spin then draws a prize and handOver gives it. SpinnerRecord holds the state these
 * calls share: the day, the areas, the count of spins and whether a spin may be made. The tests
 * read the bag again with updateData between the steps, to show that prizes come from what is
 * stored, and they also refuse or cut short the writes of a new day.
 */
#include <algorithm>

#include "data/GoodsData.h"
#include "foundation/DBUtil.h"
#include "tests/managers/casino/DailyWheelTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

namespace {

constexpr long long kMonday = 1714996800;  // 2024-05-06 12:00 UTC
constexpr long long kTuesday = kMonday + 24 * 3600;

// Areas count from 1, so area n ends up at index n - 1 of the list.
std::vector<int> storedKinds() {
    std::vector<int> kinds;
    for (int area = 1; area <= SpinnerRecord::kAreas; ++area) kinds.push_back(SpinnerRecord::areaKind(area));
    return kinds;
}

// Takes a copy because it sorts; the order on the wheel does not matter here. Equality with 1 to
// 10 rules out both a missing kind and a repeated one.
bool dealsEveryKindOnce(std::vector<int> kinds) {
    std::ranges::sort(kinds);
    return kinds == std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

/// What the wheel drew of a prize: which goods, their mark, rarity and level, and their rolled attributes.
auto drawnValues(const GoodsData& goods) {
    // The serial, have_id, is not among these values; the tests compare it separately where it has
    // to stay the same.
    return std::make_tuple(goods.goods_id, goods.gold_point, goods.rare, goods.level, goods.makeImage(false).blocks);
}

// A missing kind reads as 0, so two wheels that both lack it would compare equal. The check that
// the goods are there has to come from elsewhere.
int serialOf(const WheelDay& day, int kind) { return day.goods.contains(kind) ? day.goods.at(kind)->have_id : 0; }

}  // namespace

TEST_F(DailyWheelTest, ProgressChoosesTheFileAndTheBandOfPrizes) {
    // Ten floors make a band, counted from floor 1: floor 10 is still in band 0, floor 11 begins
    // band 1 and floor 100 is in band 9. Floor 0 shares the first band.
    const std::pair<int, int> bands[] = {{0, 0}, {1, 0}, {10, 0}, {11, 1}, {20, 1}, {100, 9}};
    for (const auto [floor, band] : bands) EXPECT_EQ(DailyWheel::floorBand(floor), band) << floor;
    EXPECT_EQ(DailyWheel::attributeFile(1), "turntableAttribute_1.plist");
    EXPECT_EQ(DailyWheel::attributeFile(3), "turntableAttribute_3.plist");
    // A number without a file of its own falls back to the first file.
    EXPECT_EQ(DailyWheel::attributeFile(7), "turntableAttribute_1.plist");
}

TEST_F(DailyWheelTest, ANewDayBuildsTheWheelWithItsFreeSpinAndTheSameDayReadsItBack) {
    {
        const DBUtil::PreparingSave preparing;
        // Leaves the record as a used day would, with three spins and no turn left, so that the
        // reset made by the new day can be seen.
        EXPECT_TRUE(SpinnerRecord::setSpins(3));
        EXPECT_TRUE(SpinnerRecord::setCanRotate(false));
    }
    const WheelDay built = DailyWheel::today(kMonday);
    EXPECT_TRUE(built.built);
    EXPECT_TRUE(built.saved);
    EXPECT_TRUE(dealsEveryKindOnce(built.areaKinds));
    EXPECT_EQ(storedKinds(), built.areaKinds);
    EXPECT_EQ(SpinnerRecord::spins(), 0);
    EXPECT_TRUE(SpinnerRecord::canRotate());
    EXPECT_EQ(SpinnerRecord::day(), kMonday);
    for (const int kind :
         {REWARD_ZONE3_GOODS, REWARD_ZONE2_GOODS, REWARD_ZONE4_GOODS, REWARD_GOLDEN_GOODS, REWARD_SECOND_GOLDEN_GOODS})
        ASSERT_TRUE(built.goods.contains(kind)) << kind;
    const GoodsData& golden = *built.goods.at(REWARD_GOLDEN_GOODS);
    EXPECT_NE(golden.goods_id, built.goods.at(REWARD_SECOND_GOLDEN_GOODS)->goods_id);
    EXPECT_GE(golden.rare, 3);
    // Areas whose prize is not goods must store 0 as their reward. The area number is lowered by
    // one to index the list.
    for (int area = 1; area <= SpinnerRecord::kAreas; ++area)
        if (!DailyWheel::isGoods(built.areaKinds[area - 1])) EXPECT_EQ(SpinnerRecord::areaReward(area), 0) << area;

    // Eleven hours after noon is 23:00 of the same UTC day, so the wheel must be read back and not
    // built again.
    const WheelDay later = DailyWheel::today(kMonday + 11 * 3600);
    EXPECT_FALSE(later.built);
    EXPECT_EQ(later.areaKinds, built.areaKinds);
    for (const int kind : {REWARD_ZONE3_GOODS, REWARD_ZONE2_GOODS})
        EXPECT_EQ(serialOf(later, kind), serialOf(built, kind)) << "kept with the wheel: " << kind;
    EXPECT_TRUE(DailyWheel::today(kTuesday).built) << "midnight UTC begins a new day";
}

TEST_F(DailyWheelTest, ANewDaysWheelThatCannotBeSavedLeavesTheWheelAsItWas) {
    const WheelDay monday = DailyWheel::today(kMonday);
    {
        const DBUtil::PreparingSave preparing;
        // Uses up Monday's free spin, so that a spin granted in spite of the failed save would
        // show.
        EXPECT_TRUE(SpinnerRecord::setCanRotate(false));
    }
    WheelDay refused;
    {
        // Writes are refused only within this block, so the checks below read the record under
        // normal conditions.
        const RefusedWrites full;
        refused = DailyWheel::today(kTuesday);
    }
    EXPECT_FALSE(refused.saved);
    // A failed save hands back the old wheel: Monday's areas and goods, with neither flag set.
    EXPECT_FALSE(refused.built);
    EXPECT_EQ(refused.areaKinds, monday.areaKinds);
    EXPECT_EQ(serialOf(refused, REWARD_ZONE2_GOODS), serialOf(monday, REWARD_ZONE2_GOODS));
    EXPECT_EQ(SpinnerRecord::day(), kMonday);
    EXPECT_FALSE(SpinnerRecord::canRotate()) << "no free spin without its day's wheel";
}

TEST_F(DailyWheelTest, AKillAtAnyWriteOfANewDaysWheelLeavesTheDayBeforesOrTheNewOneWhole) {
    DailyWheel::today(kMonday);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerRecord::setCanRotate(false));
    }
    const std::vector<int> monday = storedKinds();
    const int kills = killAtEveryWrite([] { DailyWheel::today(kTuesday); },
                                       [&monday] {
                                           // If the stored day is still Monday, nothing of the new
                                           // day may show: the same areas and no free spin. If it
                                           // is not, the day must be Tuesday with its spin, all
                                           // ten kinds and its goods.
                                           if (SpinnerRecord::day() == kMonday)
                                               return storedKinds() == monday && !SpinnerRecord::canRotate();
                                           EXPECT_TRUE(bag().updateData(kNormal, false));
                                           // With Tuesday already stored, this reads the wheel
                                           // back, which is why the bag is read again first: the
                                           // goods have to come from the store.
                                           const WheelDay tuesday = DailyWheel::today(kTuesday);
                                           return SpinnerRecord::day() == kTuesday && SpinnerRecord::canRotate() &&
                                                  dealsEveryKindOnce(tuesday.areaKinds) &&
                                                  tuesday.goods.contains(REWARD_ZONE3_GOODS) &&
                                                  tuesday.goods.contains(REWARD_ZONE2_GOODS);
                                       });
    EXPECT_GE(kills, 2);
}

TEST_F(DailyWheelTest, TheGoodsHandedOverAreTheGoodsDrawnAndShownAlsoAfterTheGameStartsAgain) {
    const WheelDay drawn = DailyWheel::today(kMonday);
    for (const int kind : {REWARD_GOLDEN_GOODS, REWARD_SECOND_GOLDEN_GOODS, REWARD_ZONE4_GOODS, REWARD_ZONE3_GOODS}) {
        const GoodsData& prize = *drawn.goods.at(kind);
        EXPECT_TRUE(bag().updateData(kNormal, false));  // as a game started again reads the wheel's goods
        const WheelDay shown = DailyWheel::today(kMonday + 3600);
        ASSERT_TRUE(shown.goods.contains(kind)) << kind;
        EXPECT_EQ(shown.goods.at(kind)->have_id, prize.have_id) << kind;
        EXPECT_TRUE(drawnValues(*shown.goods.at(kind)) == drawnValues(prize)) << kind;

        {
            const DBUtil::PreparingSave preparing;
            // A spin uses up the right to turn, so each round of the loop has to grant it again.
            EXPECT_TRUE(SpinnerRecord::setCanRotate(true));
        }
        // Fixes the next roll so that the spin lands on the kind under test.
        willDraw({rollFor(kind)});
        const SpinDraw draw = DailyWheel::spin();
        EXPECT_EQ(draw.kind, kind);
        EXPECT_EQ(draw.area, DailyWheel::areaOf(shown.areaKinds, kind)) << kind;
        // Reads the bag again between the draw and the handing over, so the prize owed must be
        // found from stored data.
        EXPECT_TRUE(bag().updateData(kNormal, false));
        const SpinPrize handed = DailyWheel::handOver();
        ASSERT_EQ(handed.outcome, SpinPrize::Granted) << kind;
        ASSERT_TRUE(handed.goods) << kind;
        EXPECT_EQ(handed.goods->have_id, prize.have_id) << kind;
        EXPECT_TRUE(drawnValues(*handed.goods) == drawnValues(prize)) << kind;
        const GoodsData* inBag = held(prize.goods_id);
        ASSERT_TRUE(inBag) << kind;
        // Only equipment is compared by its values in the bag; for other goods it is enough that
        // the bag holds some.
        if (prize.wasEquipment()) EXPECT_TRUE(drawnValues(*inBag) == drawnValues(prize)) << "in the bag: " << kind;
    }
}

TEST_F(DailyWheelTest, GoldenGoodsOwedToAFullBagStayKeptWithTheWheelThroughANewDay) {
    const WheelDay monday = DailyWheel::today(kMonday);
    const GoodsData& golden = *monday.goods.at(REWARD_GOLDEN_GOODS);
    // With the bag full of swords the prize cannot be handed over, so it stays owed while the day
    // changes.
    fillBag(sample::kSword);
    willDraw({rollFor(REWARD_GOLDEN_GOODS)});
    ASSERT_EQ(DailyWheel::spin().outcome, SpinDraw::Drawn);
    ASSERT_EQ(DailyWheel::handOver().outcome, SpinPrize::NeedsRoom);

    engine::random::setSource({});  // a new day draws two golden prizes that differ
    ASSERT_TRUE(DailyWheel::today(kTuesday).built);
    EXPECT_TRUE(bag().updateData(kNormal, false));
    // Frees the room only after the new wheel is built. The serial must then be that of Monday's
    // golden goods, not of Tuesday's, which were drawn in the meantime.
    makeRoom(sample::kSword, 1);
    const SpinPrize handed = DailyWheel::handOver();
    ASSERT_EQ(handed.outcome, SpinPrize::Granted);
    ASSERT_TRUE(handed.goods);
    EXPECT_EQ(handed.goods->have_id, golden.have_id);
    EXPECT_TRUE(drawnValues(*handed.goods) == drawnValues(golden));
}

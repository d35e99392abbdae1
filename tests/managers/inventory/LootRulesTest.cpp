/*
 * Checks which goods, chests and pools the loot rules pick when the random numbers are known.
 * `willDraw` fixes the numbers that the rolls take, `setLuck` fixes the luck, and small tables
 * given through `Table::provide` make the results countable by hand. The wings tests also follow
 * what the manager holds between calls, the first-wings flag and the drawn floors, which a reload
 * forgets unless they were committed.
 */
#include <limits>

#include "foundation/DBUtil.h"
#include "tests/managers/inventory/LootTest.h"

using namespace engine;

namespace {

TEST_F(LootTest, AThresholdRollWinsTheLastThresholdThatItReaches) {
    Table::provide(
        "prizePoolAttribute.plist",
        mapOf({{"7", mapOf({{KEY_TREASURE_ID, listOf({1, 2, 3})}, {KEY_PROBABILITY, listOf({300, 500, 1005})}})}}));
    setLuck(5);
    // A roll is the draw plus one, and where luck counts its 5 is added before the thresholds are
    // compared: 495 becomes 500 and wins goods 2, 1000 becomes 1005 and wins goods 3. Below 300
    // nothing is won.
    const std::tuple<std::uint32_t, bool, int> cases[] = {{299, false, 0}, {300, false, 1},  {499, false, 1},
                                                          {495, true, 2},  {1000, false, 2}, {1000, true, 3}};
    for (const auto& [roll, luck, goodsId] : cases) {
        willDraw({roll - 1});
        EXPECT_EQ(loot().createEquipItemID(kEndless, 7, luck), goodsId) << "roll " << roll;
    }
    willDraw({999});
    EXPECT_EQ(loot().createEquipItemID(kDream, 7, false), 0) << "the dream has its own table";
}

TEST_F(LootTest, WeightedRollsFollowTheirWeightsAndLuckFavoursAllButTheFirstList) {
    provideWeightedTables();
    // Each row holds the luck, whether it counts, and the total weight that must result. List 1
    // keeps its 3 and list 9, which has no awards, adds nothing, so only list 2 grows: 1 at luck
    // 49, 2 at 50, 3 at 200.
    for (const auto& [luck, counts, total] :
         {std::tuple{49, true, 4}, {50, true, 5}, {200, true, 6}, {200, false, 4}}) {
        setLuck(luck);
        std::map<int, int> won;
        for (int first = 0; first < total; ++first) {
            for (std::uint32_t second = 0; second < 3; ++second) {
                // Five whole totals on top leave the remainder as it was, so draws past the total
                // must wrap round. At total 5, list 1 wins 3 * 3 = 9 times and list 2 wins 2 * 3 =
                // 6 times, split 4 to 2 between goods 21 and 22.
                willDraw({static_cast<std::uint32_t>(first + 5 * total), second});
                ++won[loot().createEquipItemID(kNormal, 8000000, counts)];
            }
        }
        EXPECT_EQ(won, (std::map<int, int>{{11, 9}, {21, 2 * (total - 3)}, {22, total - 3}})) << "luck " << luck;
    }
}

TEST_F(LootTest, LuckAndStagesAtTheEndsOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    Table::provide(
        "prizePoolAttribute.plist",
        mapOf({{"7", mapOf({{KEY_TREASURE_ID, listOf({1, 2, 3})}, {KEY_PROBABILITY, listOf({300, 500, 1005})}})}}));
    // The largest luck added to a roll of 1 would overflow an int, so the sum has to stop at the
    // range's end, where it wins the last goods.
    for (const auto [luck, draw, goodsId] : {std::tuple{kLargest, 0u, 3}, {kLowest, 999u, 0}}) {
        setLuck(luck);
        willDraw({draw});
        EXPECT_EQ(loot().createEquipItemID(kEndless, 7, true), goodsId) << "luck " << luck;
    }

    // The largest luck multiplies the weight of every list but the first up to the range's end.
    provideWeightedTables();
    Table::provide("newAwardPoolList.plist", mapOf({{"8000000", pool({1, 2}, {3, 1000})}}));
    setLuck(kLargest);
    // Draws 0 to 2 fall to list 1 and the rest to list 2, up to the last draw below a total of the
    // largest int.
    for (const auto [first, goodsId] : {std::pair{2u, 11}, {3u, 21}, {kLargest - 1u, 21}}) {
        willDraw({first, 0});
        EXPECT_EQ(loot().createEquipItemID(kNormal, 8000000, true), goodsId) << first;
    }

    // An endless stage or a floor at the ends of the range finds no chests.
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kEndless));
    }
    for (const int stage : {kLargest, kLowest}) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setEndlessDifficulty(stage));
        }
        EXPECT_FALSE(loot().getFloorTreasure(kEndless, 1, 3)) << stage;
        EXPECT_FALSE(loot().getFloorTreasure(kEndless, 1, 1001)) << stage;
    }
    Table::provide("tolmEventAwardIndex.plist",
                   mapOf({{"5", mapOf({{"award1", listOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}})}}));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        EXPECT_TRUE(game().setCurrentFloor(kLowest));
    }
    EXPECT_EQ(loot().getEventPrizePoolId(5), 0);
}

TEST_F(LootTest, AWallBrokenOnAnOrdinaryFloorHidesAChestEightTimesInAHundred) {
    // Only the draw's remainder by 100 counts, and 0 to 7 hide a chest: 107 leaves 7 and does, 108
    // leaves 8 and does not. Floors 1001 and 2001 refuse even a draw of 0.
    const std::tuple<int, std::uint32_t, bool> cases[] = {{5, 0, true},    {5, 7, true},     {5, 8, false},
                                                          {5, 99, false},  {1001, 0, false}, {2001, 0, false},
                                                          {45, 107, true}, {45, 108, false}};
    for (const auto& [floor, draw, hides] : cases) {
        willDraw({draw});
        EXPECT_EQ(TreasureItemManager::wallHidesLoot(floor), hides) << "floor " << floor << ", draw " << draw;
    }
}

TEST_F(LootTest, AnUnidentifiedPieceKeepsItsFirstStage) {
    provideWeightedTables();
    willDraw({3});
    // A draw of 3 is past list 1, which takes 0 to 2, and falls to list 2. The later call is given
    // that 2 and picks within the same list, which holds 21. Pool 8000001 has no weight to draw
    // from and gives 0.
    EXPECT_EQ(loot().createUnidentifiedEquipPoolID(kNormal, 8000000), 2);
    EXPECT_EQ(loot().createNewEquipItemIDWithUnidentifiedEquip(kNormal, 8000000, 2, false), 21);
    EXPECT_EQ(loot().createUnidentifiedEquipPoolID(kNormal, 8000001), 0);
}

TEST_F(LootTest, FloorsAndEventsFindTheirPools) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setEndlessDifficulty(3));
    }
    EXPECT_EQ(loot().getFloorTreasure(kEndless, 1, 3).key(), "23");
    EXPECT_EQ(loot().getFloorTreasure(kEndless, 1, 1001).key(), "1003");
    EXPECT_FALSE(loot().getFloorTreasure(kDream, 3, 1));
    EXPECT_FALSE(loot().getMonsterPrizePoolID(kNormal, 1, 1001, 1).empty());
    EXPECT_TRUE(loot().getMonsterPrizePoolID(kNormal, 1, 5001, 1).empty());

    Table::provide("tolmEventAwardIndex.plist",
                   mapOf({{"5", mapOf({{"award1", listOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}})}}));
    // The normal mode has one entry for every ten floors: floor 10 gives (10 - 1) / 10 = 0, the
    // first entry, and floor 11 the second. Floor 1005 has no entry, and the endless mode takes
    // the first one even on floor 45.
    for (const auto& [mode, floor, poolId] :
         {std::tuple{kEndless, 45, 1}, {kNormal, 10, 1}, {kNormal, 11, 2}, {kNormal, 100, 10}, {kNormal, 1005, 0}}) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(mode));
            EXPECT_TRUE(game().setCurrentFloor(floor));
        }
        EXPECT_EQ(loot().getEventPrizePoolId(5), poolId) << "floor " << floor;
    }
    EXPECT_EQ(loot().createTownsEventPrizePoolId(5), 1);
    {
        const DBUtil::PreparingSave preparing;
        // In town the highest floor reached counts, not the current one: 31 falls in the fourth
        // ten.
        EXPECT_TRUE(game().setMaxFloor(kNormal, 31, 1));
    }
    EXPECT_EQ(loot().createTownsEventPrizePoolId(5), 4);
    EXPECT_EQ(loot().createTownsEventPrizePoolId(6), 0);
}

TEST_F(LootTest, EverySampleChestHoldsRealGoods) {
    for (const Table floor : loot().getTreasureItemDictionary(kNormal, 1)) {
        for (const Table chest : floor[KEY_BOXES]) {
            const int goodsId = loot().createEquipItemID(kNormal, chest[KEY_PROBABILITY_PLIST_ID].asInt(), true);
            ASSERT_TRUE(bag().createEquipmentOrItem(kNormal, goodsId, false, true))
                << floor.key() << " " << chest.key();
        }
    }
}

TEST_F(LootTest, TheFirstWingsBoxHoldsWingsAndLaterOnesOnlyOnTheDrawnFloors) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
    }
    // No floor has been drawn yet, so these wings come from the first-wings flag, which this box
    // uses up.
    EXPECT_EQ(openWingsBoxOn(3), kWingsGoodsId);
    EXPECT_EQ(openWingsBoxOn(2), kNoGoods);

    willDraw({1, 1, 2});
    loot().updateTreasureWings(kNormal);
    loot().updateTreasureWings(kDream);
    for (const int floor : {2, 16, 30, 1001, 2003}) EXPECT_EQ(openWingsBoxOn(floor), kWingsGoodsId) << floor;
    EXPECT_EQ(openWingsBoxOn(3), kNoGoods);
    // While another box is closed, a drawn floor is no longer certain: a roll of 49 fails and 50
    // wins.
    for (const auto [draw, goodsId] : {std::pair{49u, kNoGoods}, {50u, kWingsGoodsId}}) {
        willDraw({draw - 1});
        EXPECT_EQ(openWingsBoxOn(2, true), goodsId);
    }

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(loot().dropTable());
    }
    EXPECT_TRUE(loot().initTreasureWingsTable());
    EXPECT_TRUE(loot().getIsFirstPlayGetWings() && !loot().isWingsBox(2));
}

TEST_F(LootTest, TheFirstWingsAndTheDrawnFloorsAreKeptOnlyByTheRunsCommit) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
    }
    willDraw({1, 1, 2});
    loot().updateTreasureWings(kNormal);
    EXPECT_EQ(openWingsBoxOn(3), kWingsGoodsId);
    // A run continued after a kill reads the table.
    loot().updateWingsData(kNormal);
    // Neither the opened box nor the draw was committed, so reading the table brings the flag back
    // and forgets floor 2.
    EXPECT_TRUE(loot().getIsFirstPlayGetWings());
    EXPECT_FALSE(loot().isWingsBox(2));

    willDraw({1, 1, 2});
    loot().updateTreasureWings(kNormal);
    EXPECT_EQ(openWingsBoxOn(3), kWingsGoodsId);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(loot().commitDataToDB());
    }
    loot().updateWingsData(kNormal);
    EXPECT_FALSE(loot().getIsFirstPlayGetWings());
    EXPECT_TRUE(loot().isWingsBox(2));
}

TEST_F(LootTest, WingsComeWheneverTheEndlessBagLacksThemAndRarelyInADream) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kDream));
    }
    for (const auto [draw, goodsId] : {std::pair{5u, kWingsGoodsId}, {6u, kNoGoods}}) {
        willDraw({draw - 1});
        EXPECT_EQ(openWingsBoxOn(1), goodsId);
    }
    EXPECT_TRUE(loot().getIsFirstPlayGetWings());

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kEndless));
    }
    // Cleared so that the wings below can come only from the endless rule, not from the first box.
    loot().setIsFirstPlayGetWings(false);
    EXPECT_EQ(openWingsBoxOn(1), kWingsGoodsId);
    gain(kWingsGoodsId);
    EXPECT_EQ(openWingsBoxOn(1), kNoGoods);
}

}  // namespace

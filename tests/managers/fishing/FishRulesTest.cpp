/*
 * Checks the rules of fishing that need no save: who may fish, how a pond's id is built, how many
 * attempts a day leaves, how a prize is drawn and multiplied, and how a bite moves and escapes.
 * The pure functions are run against small tables of cases. Draws are made certain by `drawAt()`,
 * which fixes the random source for one draw. The last two tests set state on the shared
 * FishManager, so they set what they depend on before reading it.
 */
#include "engine/core/Random.h"
#include "foundation/DataController.h"
#include "managers/fishing/FishManager.h"
#include "net/web/ActivityManager.h"
#include "tests/support/TableTest.h"
#include "tests/support/Values.h"

using namespace engine;

namespace {

class FishRules : public TableTest {};

// Builds a prize row in which just the weight, the two event signs and the difficulty vary; a
// difficulty of 3 makes an easy fish and 5 a hard one.
Value fish(int weight, int weightSign, int festivalSign, int difficulty = 3) {
    return mapOf({{"weight", weight},
                  {"award_id", 7101},
                  {"wait_time", 2000},
                  {"green_bar", 1000},
                  {"offset", 1000},
                  {"interval", 300},
                  {"ingress_rate", 10},
                  {"need_ingress", 100},
                  {"movement_sequence", listOf({2})},
                  {"award_type", 0},
                  {"weight_sign", weightSign},
                  {"duplicate_sign", 1},
                  {"festival_sign", festivalSign},
                  {"difficulty", difficulty}});
}

/// Draws with the die aimed at `roll`, 1 to the pool's sum.
int drawAt(int roll, const Table& pond, const Table& prizes, const ActivityData* event) {
    // Rolls are counted from 1 and the source from 0, hence the subtraction.
    random::setSource([roll] { return static_cast<std::uint32_t>(roll - 1); });
    const int prize = drawFishPrize(pond, prizes, event);
    // The fixed source is taken off at once, or it would also decide later draws.
    random::setSource({});
    return prize;
}

}  // namespace

TEST_F(FishRules, TheTownsPondOpensToAHeroOfTheSecondLevel) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {60, true}};
    for (const auto [level, may] : cases) EXPECT_EQ(FishManager::mayFish(level), may) << level;
}

TEST_F(FishRules, APondIdCountsStepDifficultyAndATenthOfTheFloor) {
    struct Case {
        bool dungeon;
        int step, difficulty, floor, id;
    };
    // The parts are added as numbers: 20000 for a dungeon or 10000 for the town, 1000 a step, 100
    // a difficulty, and the floor divided by ten. So dungeon floor 2003 gives 20000 + 2000 + 300 +
    // 200 = 22500. Floor 0 adds 1, not 0.
    const Case cases[] = {{false, 3, 2, 47, 13204}, {false, 1, 1, 0, 11101},   {false, 4, 1, 19, 14101},
                          {false, 2, 1, 20, 12102}, {true, 1, 1, 1005, 21200}, {true, 2, 3, 2003, 22500}};
    for (const Case& row : cases)
        EXPECT_EQ(fishPondId(row.dungeon, row.step, row.difficulty, row.floor), row.id) << row.floor;
}

TEST_F(FishRules, TheDaysCountGivesTheAttemptsLeftAndNeverPassesTwentyFour) {
    // A negative count is treated as none, so the attempts never exceed 24.
    const std::pair<int, int> remain[] = {{24, 0}, {-3, 24}, {0, 24}, {10, 14}};
    for (const auto [count, left] : remain) EXPECT_EQ(fishingRemainFor(count), left) << count;
    const std::pair<int, int> after[] = {{0, 1}, {22, 23}, {23, 24}, {24, 24}};
    for (const auto [count, next] : after) EXPECT_EQ(countAfterCatch(count), next) << count;
}

TEST_F(FishRules, TheEventOpensFestivalFishAndWeighsBySign) {
    // 1 is a plain fish of weight 10, 2 one of weight 4 with weight sign 7, 3 a festival fish.
    const Table prizes = Table::of(mapOf({{"1", fish(10, 0, 0)}, {"2", fish(4, 7, 0)}, {"3", fish(6, 0, 5)}}));
    const Table pond = Table::of(mapOf({{"award_pool", listOf({1, 2, 2, 3, 99})}}));

    // Without the event: 1 and 2 only, 2 counted once, 99 unknown: a sum of 14.
    EXPECT_EQ(drawAt(10, pond, prizes, nullptr), 1);
    // Fish 1 takes rolls 1 to 10 and fish 2 rolls 11 to 14, so 14 is the last roll of the pool.
    EXPECT_EQ(drawAt(14, pond, prizes, nullptr), 2);
    EXPECT_EQ(drawAt(15, pond, prizes, nullptr), 1) << "beyond the sum the die wraps round";

    ActivityData event;
    event.weightSign = {{7, 250}};
    event.festivalSign = {5};
    // Weight 4 at 250 percent counts 10, and the festival fish adds 6: 1..10, 11..20, 21..26.
    EXPECT_EQ(drawAt(20, pond, prizes, &event), 2);
    EXPECT_EQ(drawAt(26, pond, prizes, &event), 3);

    event.weightSign = {{7, 0}};  // below 1 percent counts as 1
    // Fish 2 now weighs 4 * 1 / 100 = 0, so the sum is 10 + 0 + 6: fish 1 ends at 10 and fish 3 at
    // 16.
    EXPECT_EQ(drawAt(10, pond, prizes, &event), 1);
    EXPECT_EQ(drawAt(16, pond, prizes, &event), 3) << "weight 4 at 1 percent truncates to nothing";

    // The fallback prize is given when there is no pool, and also when the pool holds just a
    // festival fish and no event is on.
    EXPECT_EQ(drawFishPrize(Table(), prizes, nullptr), FishManager::kFallbackPrize);
    const Table festivalOnly = Table::of(mapOf({{"award_pool", listOf({3})}}));
    EXPECT_EQ(drawFishPrize(festivalOnly, prizes, nullptr), FishManager::kFallbackPrize);
}

TEST_F(FishRules, TheEventMultipliesAwardsByWholeHundreds) {
    ActivityData event;
    // The remainder is cut off and the result is at least 1: 150 gives 1, 320 gives 3 and 99 still
    // gives 1. A sign the event does not list, such as 5, gives 1 too.
    event.duplicateSign = {{1, 150}, {2, 200}, {3, 99}, {4, 320}};
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 1}, {4, 3}, {5, 1}};
    for (const auto [sign, times] : cases) EXPECT_EQ(awardMultiplier(sign, &event), times) << sign;
    EXPECT_EQ(awardMultiplier(2, nullptr), 1);
}

TEST_F(FishRules, ASingleMoveAlternatesWithTheFixedStepAndSlowMovesStopAtZero) {
    FishManager& fishing = *FishManager::getInstance();
    fishing.movementSequence = {4};
    fishing.interval = 250;
    // The manager is shared, so moves queued by an earlier test would come out first.
    fishing.pendingMoves.clear();
    fishing.slowMoves = 2;
    const float expected[] = {0.3f, 1.0f, 0.3f, 1.0f};
    // There are more calls than slow moves, so a counter without a floor could go below zero.
    for (const float seconds : expected) EXPECT_FLOAT_EQ(fishing.getTimeInterval(), seconds);
    EXPECT_EQ(fishing.slowMoves, 0);
}

TEST_F(FishRules, AnEscapedFishStaysOnTheLineUnlessItIsAHardOne) {
    // Every pond of a new game holds its own fish: steps 1 and 2 an easy one, 3 and 4 a hard one.
    Value ponds = Value::map(), prizes = Value::map();
    for (int step = 1; step <= 4; ++step) {
        // Each pool holds one fish with the number of its step, so `prizePoolId` tells which step
        // was drawn from.
        ponds.set(std::to_string(fishPondId(false, step, 1, 0)), mapOf({{"award_pool", listOf({step})}}));
        prizes.set(std::to_string(step), fish(10, 0, 0, step <= 2 ? 3 : 5));
    }
    Table::provide("fishpond.plist", ponds);
    Table::provide("fishpondPrizePool.plist", prizes);
    FishManager& fishing = *FishManager::getInstance();

    fishing.createFishData(1);
    EXPECT_EQ(fishing.prizePoolId, 1);
    fishing.createFishData(3);
    EXPECT_EQ(fishing.prizePoolId, 1) << "the same fish, whatever the step";
    // A wait time of 2000 with an offset of 1000 gives 1000 up to 2999.
    EXPECT_GE(fishing.waitTime, 1000);
    EXPECT_LT(fishing.waitTime, 3000);

    // The catch clears the easy fish from the line; without it step 3 would still show fish 1.
    fishing.updateFishTypeAndChangeView(FishManager::FISH_VICTORY);
    fishing.createFishData(3);
    EXPECT_EQ(fishing.prizePoolId, 3) << "after a catch a new fish bites";
    fishing.createFishData(4);
    EXPECT_EQ(fishing.prizePoolId, 4) << "a hard fish that got away is gone";
}

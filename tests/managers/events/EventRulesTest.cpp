/*
 * Checks the small rules behind the event games and the id ranges, each through a table of inputs
 * and expected answers. Only the order of places draws random numbers itself, so its test feeds
 * the generator a scripted list and counts how much of it was used. The wheel receives its draw as
 * an argument.
 */
#include "managers/events/EventRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(CardPairs, ThreePairsEarnTheFairResultAndAllSixTheBest) {
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}};
    for (const auto [found, result] : cases) EXPECT_EQ(cardPairsResult(found), result) << found << " pairs";
}

TEST(GameDeals, AnOrderDrawsEachPlaceAgainWhileItsValueIsTakenOrTheFirstWouldStayAtHome) {
    struct Case {
        int count;
        bool notFirstAtZero;
        std::vector<std::uint32_t> draws;
        std::vector<int> order;
    };
    // For four places the script runs: 2 is kept, the next 2 is refused, 0 is kept, 2 and 0 are
    // refused, then 3 and 1 fill the rest.
    const Case cases[] = {
        {4, false, {2, 2, 0, 2, 0, 3, 1}, {2, 0, 3, 1}},
        {3, true, {0, 3, 1, 1, 0, 2}, {1, 0, 2}},  // 0 and 3 (that is 0 again) are drawn again for the first place
        {3, false, {0, 1, 2}, {0, 1, 2}},
        {1, true, {0}, {0}},  // a single place may stay at home
        {0, true, {}, {}},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        // A script that has run out answers 0 instead of reading past its end. The lambda refers
        // to next and c, so it must be replaced once they are gone; the line after the loop does
        // that for the last case.
        engine::random::setSource([&] { return next < c.draws.size() ? c.draws[next++] : 0u; });
        EXPECT_EQ(createRundomNumber(c.count, c.notFirstAtZero), c.order) << c.count << " places";
        EXPECT_EQ(next, c.draws.size()) << c.count << " places";
    }
    engine::random::setSource({});
}

TEST(PrizeWheel, TheFirstThresholdAboveTheDrawChoosesTheSectorAndTheFirstIfNoneIs) {
    // A draw equal to a threshold belongs to the next sector: 10 is not below 10, so it falls to
    // sector 1. With 40 as the last threshold, 70 finds none and gives sector 0.
    const std::vector<int> wheel = {10, 30, 60, 100}, short_ = {10, 20, 40};
    const struct {
        const std::vector<int>& thresholds;
        int draw, sector;
    } cases[] = {{wheel, 0, 0},  {wheel, 9, 0},   {wheel, 10, 1}, {wheel, 59, 2},
                 {wheel, 99, 3}, {short_, 39, 2}, {short_, 70, 0}};
    for (const auto& [thresholds, draw, sector] : cases)
        EXPECT_EQ(prizeWheelSector(thresholds, draw), sector) << draw << " of " << thresholds.size();
}

TEST(EventIds, EachKindOfIdIsKnownByItsRange) {
    // The cases sit at the edges: 2000000 and 3000000 belong to no range, while task ids form a
    // band inside the wider ranges.
    const struct {
        int id;
        bool event, refreshes, showable, task;
    } cases[] = {
        {2000000, false, false, false, false}, {2000001, true, false, false, false},
        {2799999, true, false, false, false},  {2800000, true, false, false, true},
        {2899999, true, false, false, true},   {2900000, true, false, false, false},
        {2999999, true, false, false, false},  {3000000, false, false, false, false},
        {3000001, false, true, false, false},  {3800001, false, true, false, true},
        {3999999, false, true, false, false},  {4000000, false, true, true, false},
        {4800001, false, true, true, true},    {4900000, false, true, true, false},
    };
    for (const auto& [id, event, refreshes, showable, task] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(isEventId(id), event);
        EXPECT_EQ(canRefreshDialogue(id), refreshes);
        EXPECT_EQ(isShowableResult(id), showable);
        EXPECT_EQ(isTaskId(id), task);
    }
}

}  // namespace

/*
 * Checks the rules that the task manager is built on: the progress score, unlock windows, the text
 * form of the lists, their order, the weighted draw and the filters for kills and chests. Each
 * function is called directly with plain values, without a save or a manager, and the draw takes
 * its random source as an argument, so its results are fixed.
 */
#include "managers/tasks/TaskRules.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/GameModes.h"

using namespace task_rules;

TEST(TaskProgress, TheScoreSpansTheFourDifficulties) {
    // Each difficulty before the current one adds 100 and floor 0 counts as floor 1: difficulty 3
    // at floor 25 gives 200 + 25 = 225, and difficulty 2 at floor 0 gives 101. Difficulty 0 scores
    // like difficulty 1.
    const struct {
        int unlocked, floor, score;
    } cases[] = {{1, 0, 1}, {1, 30, 30}, {2, 0, 101}, {3, 25, 225}, {4, 100, 400}, {0, 7, 7}};
    for (const auto& c : cases) EXPECT_EQ(progressScore(c.unlocked, c.floor), c.score) << c.unlocked << "," << c.floor;
}

TEST(TaskProgress, AWindowIncludesBothEnds) {
    // A window is two pairs of difficulty and floor, turned into scores: "2,1;4,100" runs from 101
    // to 400. An empty window, or one with a single pair, covers no score.
    const struct {
        const char* window;
        int score;
        bool covered;
    } cases[] = {{"1,5;1,30", 4, false},    {"1,5;1,30", 5, true},    {"1,5;1,30", 30, true},   {"1,5;1,30", 31, false},
                 {"2,1;4,100", 100, false}, {"2,1;4,100", 101, true}, {"2,1;4,100", 400, true}, {"", 1, false},
                 {"1,1", 1, false}};
    for (const auto& c : cases) EXPECT_EQ(windowCovers(c.window, c.score), c.covered) << c.window << " " << c.score;
}

TEST(TaskTexts, EntriesOfTwoOrThreePartsAreRead) {
    // The empty entry between the two commas is skipped, and the entry without a third part counts
    // as not received.
    const std::vector<Entry> entries = readEntries("2001;3;1,2004;0,,2007;12;0");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, "2001");
    EXPECT_EQ(entries[0].progress, 3);
    EXPECT_TRUE(entries[0].received);
    EXPECT_EQ(entries[1].id, "2004");
    EXPECT_FALSE(entries[1].received);
    EXPECT_EQ(entries[2].progress, 12);
    EXPECT_TRUE(readEntries("").empty());
    // Lists of bare ids are parted by semicolons, unlike the entries above, and empty ids are
    // skipped as well.
    EXPECT_EQ(readIds("1001;;1002"), (std::vector<std::string>{"1001", "1002"}));
    std::string ids;
    // The first id goes into an empty string without a separator before it.
    appendId(ids, "1201");
    appendId(ids, "1205");
    EXPECT_EQ(ids, "1201;1205");
}

TEST(TaskTexts, AListIsWrittenRecordByRecordWithThreeParts) {
    NewTaskList list;
    for (const auto& [id, progress, received] : {std::tuple{"11", 2, false}, {"12", 5, false}, {"13", 0, true}}) {
        auto task = std::make_shared<NewTaskData>();
        task->taskID = id;
        task->progress = progress;
        task->received = received;
        list.push_back(task);
    }
    // The order of the list is kept, the flag is written as 0 or 1, and no comma follows the last
    // record.
    EXPECT_EQ(listText(list), "11;2;0,12;5;0,13;0;1");
}

TEST(TaskOrder, ClaimableThenCollectedThenOpenEachByQualityAndId) {
    const auto task = [](const char* id, int quality, int progress, bool received) {
        NewTaskData data;
        data.taskID = id;
        data.quality = quality;
        // Every task here needs 5, so a progress of 5 or 6 is finished; going past the quantity
        // does no harm.
        data.quantity = 5;
        data.progress = progress;
        data.received = received;
        return data;
    };
    const NewTaskData claimableLow = task("20", 2, 5, false), claimableHigh = task("30", 4, 6, false),
                      collected = task("10", 4, 5, true), open = task("5", 4, 1, false),
                      openSameQuality = task("7", 4, 0, false);
    // The state is compared before the quality, and the quality before the id: "30" comes before
    // "20" for its quality of 4 against 2, and the claimable task of quality 2 still comes before
    // a collected one of quality 4.
    EXPECT_TRUE(taskOrder(claimableHigh, claimableLow));
    EXPECT_TRUE(taskOrder(claimableLow, collected));
    EXPECT_TRUE(taskOrder(collected, open));
    EXPECT_TRUE(taskOrder(open, openSameQuality));
    // Equal quality is settled by the id. The reverse must be false, since a sort needs a strict
    // order.
    EXPECT_FALSE(taskOrder(openSameQuality, open));
}

TEST(TaskDraw, TheFirstRunningSumThatReachesTheRollWins) {
    const std::vector<int> rates{5, 3, 2};
    for (int roll = 1; roll <= 10; ++roll) {
        // The running sums are 5, 8 and 10: rolls 1 to 5 pick the first, 6 to 8 the second, 9 and
        // 10 the third.
        const int expected = roll <= 5 ? 0 : roll <= 8 ? 1 : 2;
        EXPECT_EQ(pickByRate(rates, [roll](int, int) { return roll; }), expected) << roll;
    }
    // With every weight 0 the roll is its lower bound, 1, and no running sum reaches it.
    EXPECT_EQ(pickByRate({0, 0}, [](int low, int) { return low; }), -1);
    // Weights at the end of the range sum to that end, which the first reaches.
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Adding these two as plain int would overflow, so the upper bound handed to the roll has to
    // stay at the largest int.
    EXPECT_EQ(pickByRate({kLargest, kLargest}, [](int, int high) { return high; }), 0);
}

TEST(TaskCounting, KillsPassTheModeFilter) {
    // Mode 0 counts normal and endless but not the dream; 2 counts the normal mode at difficulty 2
    // only; 101 counts the endless one. Mode 7 does not count at normal difficulty 1.
    const struct {
        int taskMode, mode, difficulty;
        bool counts;
    } cases[] = {{0, TOLM_MODE_NORMAL, 3, true},    {0, TOLM_MODE_ENDLESS, 1, true},   {0, TOLM_MODE_DREAM, 1, false},
                 {2, TOLM_MODE_NORMAL, 2, true},    {2, TOLM_MODE_NORMAL, 1, false},   {2, TOLM_MODE_ENDLESS, 2, false},
                 {101, TOLM_MODE_ENDLESS, 1, true}, {101, TOLM_MODE_NORMAL, 1, false}, {7, TOLM_MODE_NORMAL, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(killCounts(c.taskMode, c.mode, c.difficulty), c.counts)
            << c.taskMode << " " << c.mode << " " << c.difficulty;
}

TEST(TaskCounting, MonsterClassesAndChestKinds) {
    // The arguments are the wanted class, the elite level and the trigger flag. Class 0 takes any
    // monster, class 1 needs level 0 and no flag, class 2 is met by an elite even with the flag
    // set, class 3 by the flag, and class 4 matches nothing here.
    EXPECT_TRUE(monsterClassMatches(0, 2, true));
    EXPECT_TRUE(monsterClassMatches(1, 0, false));
    EXPECT_FALSE(monsterClassMatches(1, 1, false));
    EXPECT_FALSE(monsterClassMatches(1, 0, true));
    EXPECT_TRUE(monsterClassMatches(2, 1, true));
    EXPECT_TRUE(monsterClassMatches(3, 0, true));
    EXPECT_FALSE(monsterClassMatches(4, 0, true));

    // Target 0 accepts chests 2001 and 2007 but not 2008, target 2 accepts two kinds, 2004 and
    // 2005, and the unknown target 9 is refused.
    const struct {
        int targetID, chest;
        bool counts;
    } chests[] = {{0, 2001, true}, {0, 2007, true}, {0, 2008, false}, {1, 2003, true},
                  {2, 2004, true}, {2, 2005, true}, {2, 2003, false}, {3, 2007, true},
                  {4, 2002, true}, {5, 2001, true}, {6, 2006, true},  {9, 2001, false}};
    for (const auto& c : chests) EXPECT_EQ(chestMatches(c.targetID, c.chest), c.counts) << c.targetID << " " << c.chest;
}

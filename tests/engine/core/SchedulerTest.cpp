/*
 * Checks how often and in what order scheduled callbacks run, both on a bare `Timers` and on
 * nodes, including callbacks that change the schedule while it runs.
 */
#include "tests/engine/StageTest.h"

using namespace engine;
using SchedulerTest = StageTest;

TEST_F(SchedulerTest, CountsCallsWithinASecond) {
    // An interval of 0.01 s is shorter than a frame, so some frames must call twice to reach 100.
    // Two repeats come on top of the first call, giving 3; a delay of 0.5 s puts calls at 0.5,
    // 0.75 and 1 s.
    const std::pair<Timing, int> cases[] = {
        {{}, 60}, {{0.01f}, 100}, {{0.1f, 2}, 3}, {{0.25f, Timing::kForever, 0.5f}, 3}, {{1}, 1}};
    for (const auto& [timing, expected] : cases) {
        int calls = 0;
        Timers timers;
        timers.add("tick", timing, [&] { ++calls; });
        frames(60);
        EXPECT_EQ(calls, expected) << "interval " << timing.interval;
    }
}

TEST_F(SchedulerTest, APendingKeyIsNotAddedTwiceButIsFreeInItsOwnCallback) {
    scene->scheduleOnce("key", 0, [this] {
        trace += "first ";
        scene->scheduleOnce("key", 0, note("again "));
    });
    scene->scheduleOnce("key", 0, note("twin "));
    frames(1);
    EXPECT_EQ(trace, "first ");
    frames(2);
    EXPECT_EQ(trace, "first again ");
}

TEST_F(SchedulerTest, ACallbackMayEndItselfAndOthersWhileCatchingUp) {
    Node* node = addNode();
    node->schedule("a", 0.01f, [=, this] {
        node->removeFromParent();
        trace += "a";
    });
    node->schedule("b", 0.01f, note("b"));
    // Each frame owes a hundred calls, yet the first one removes the node and must cancel the
    // rest, those of "b" included.
    frames(2, 1);
    EXPECT_EQ(trace, "a");
}

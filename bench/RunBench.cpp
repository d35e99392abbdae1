#include "bench/Measure.h"
#include "engine/core/Clock.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

/// A whole run by touches, without drawing, so that no GL driver is loaded.
/// Aims: 50 times real time; under 100 MB, and on floor 100 within 10% of floor 10.
struct WholeRun : Stage<JourneyTest> {
    void descendTo(int floor) {
        while (game().getCurrentFloor() != floor) {
            if (GameLogic::isBossFloor(game().getCurrentFloor())) ASSERT_TRUE(slay(run().getMonsters().front()));
            ASSERT_TRUE(goDown());
        }
    }

    void measure(benchmark::State& state) {
        constexpr int kEarlyFloor = 10;
        makeHeroMighty();
        enterDungeon();
        const std::int64_t start = clock::nowMilliseconds();
        const Stopwatch watch;
        for ([[maybe_unused]] auto iteration : state) {
            descendTo(kEarlyFloor);
            state.counters["mb_floor_10"] = megabytesOf("VmRSS:");
            descendTo(kLastOrdinaryFloor);
            state.counters["mb_floor_100"] = megabytesOf("VmRSS:");
        }
        state.counters["mb_peak"] = megabytesOf("VmHWM:");
        state.counters["times_real_time"] = (clock::nowMilliseconds() - start) / watch.wall();
    }
};

/// Ten minutes of random play from the town. Aim: 50 times real time.
struct Monkey : Stage<TownTest> {
    void measure(benchmark::State& state) {
        constexpr float kSeconds = 600;
        reachFloor(kLastOrdinaryFloor);
        enterTown();
        const Stopwatch watch;
        for ([[maybe_unused]] auto iteration : state) driver.monkey(kSeconds);
        state.counters["times_real_time"] = kSeconds * 1000 / watch.wall();
        state.counters["mb_peak"] = megabytesOf("VmHWM:");
    }
};

BENCHMARK(play<WholeRun>)->Name("WholeRun")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(play<Monkey>)->Name("Monkey")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

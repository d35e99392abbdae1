#include <GLES2/gl2.h>

#include "bench/Measure.h"
#include "engine/core/Clock.h"
#include "engine/input/Dispatcher.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/TownTest.h"

// Aims: the 99th percentile of a frame's CPU time within 2 ms, and at most 60 draw calls.

using namespace engine;

namespace {

constexpr int kFrames = 3600;
/// A software renderer compiles its shaders in the first frames.
constexpr int kWarmUpFrames = 600;

/// Plays a minute, with `act` as the player. The viewport is one pixel, so that filling pixels is not counted.
void measureFrames(benchmark::State& state, Driver& driver, const std::function<void(int frame)>& act) {
    if (!gl::ensureContext()) return state.SkipWithError("no drawing context");

    int frame = 0;
    const auto playFrame = [&] {
        act(frame++);
        driver.step();
        return Renderer::renderFrame({0, 0, 1, 1}, {{}, windowSize()},
                                     [](Renderer& renderer) { Director::getInstance()->draw(renderer); });
    };
    while (frame < kWarmUpFrames) playFrame();

    Samples times, drawCalls;
    for ([[maybe_unused]] auto iteration : state) {
        glFinish();
        const Stopwatch watch;
        const Renderer::Statistics drawn = playFrame();
        times.add(watch.cpu());
        drawCalls.add(drawn.drawCalls);
    }
    state.counters["cpu_ms_median"] = times.median();
    state.counters["cpu_ms_p99"] = times.percentile(99);
    state.counters["cpu_ms_most"] = times.most();
    state.counters["draw_calls_most"] = drawCalls.most();
}

/// Every building is open, and the ring is dragged on to the next one every two seconds.
struct TownFrame : Stage<TownTest> {
    void measure(benchmark::State& state) {
        constexpr int kFramesPerTurn = 120, kFramesOfADrag = 20;
        reachFloor(kLastOrdinaryFloor);
        enterTown();
        std::set<TOWNS_BUILDING> seen;
        measureFrames(state, driver, [&](int frame) {
            const int moment = frame % kFramesPerTurn;
            const Vec2 finger{500 - 480 * moment / kFramesOfADrag, 1100};
            if (moment == 0)
                input::touchBegan(finger);
            else if (moment < kFramesOfADrag)
                input::touchMoved(finger);
            else if (moment == kFramesOfADrag)
                input::touchEnded(finger);
            seen.insert(town().getCurrentBuilding());
        });
        EXPECT_EQ(std::ssize(seen), TownsRootLayer::kBuildingCount);
    }
};

/// Blows are traded on a deep floor whose fog is gone.
struct FightFrame : Stage<JourneyTest> {
    void measure(benchmark::State& state) {
        constexpr int kDeepFloor = 99, kWholeFloor = 100, kEndlessHp = 10'000'000;
        enterDungeon(kDeepFloor);
        map().recalculateShadowRectForOpenningShadowAtCoord(hero().getVec(), kWholeFloor);
        const Vec2 cell = freeCellBesideHero();
        MonsterBase* monster = putMonster(cell);
        monster->maxHp = kEndlessHp;
        monster->atkMin = monster->atkMax = 1;
        monster->restoreFightValues();
        tapCell(cell);
        ASSERT_TRUE(driver.until("BattleLayer"));

        measureFrames(state, driver, [](int) {});
        EXPECT_TRUE(hero().judgeInBattle());
        EXPECT_LT(monster->currentHp, kEndlessHp);
    }
};

BENCHMARK(play<TownFrame>)->Name("TownFrame")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(play<FightFrame>)->Name("FightFrame")->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

#include <sqlcipher/sqlite3.h>

#include <fstream>

#include "bench/Measure.h"
#include "engine/core/Clock.h"
#include "foundation/DBUtil.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

/// The merchants' and bosses' floors lie between the ordinary ones.
constexpr int kStairsToLastFloor = 112;

/// Counts the transactions that change the save while it lives.
class CommitCounter {
public:
    CommitCounter() { sqlite3_commit_hook(DBUtil::pDB, &CommitCounter::onCommit, this); }
    ~CommitCounter() { sqlite3_commit_hook(DBUtil::pDB, nullptr, nullptr); }
    int take() { return std::exchange(commits_, 0); }

private:
    static int onCommit(void* counter) {
        ++static_cast<CommitCounter*>(counter)->commits_;
        return 0;
    }

    sql::Access access_;
    int commits_ = 0;
};

/// A line of the kernel's account of this process, in megabytes.
double megabytesOf(std::string_view entry) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == entry && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

/// A run with every bag page bought, and filled with rare equipment, which takes the most rows to save.
class LadenRun : public Stage<JourneyTest> {
protected:
    explicit LadenRun(int floor) {
        constexpr int kBagPages = 5, kRareSword = 210005;
        GameController::setBagPageCount(kBagPages);
        fillBag(kRareSword);
        enterDungeon(floor);
    }

    /// Times `work` once an iteration, each time after `prepare`.
    void timeSaving(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& work) {
        CommitCounter commits;
        Samples wall, cpu, transactions;
        for ([[maybe_unused]] auto iteration : state) {
            prepare();
            commits.take();
            const Stopwatch watch;
            work();
            state.SetIterationTime(watch.wall() / 1000);
            wall.add(watch.wall());
            cpu.add(watch.cpu());
            transactions.add(commits.take());
        }
        state.counters["wall_ms_median"] = wall.median();
        state.counters["wall_ms_most"] = wall.most();
        state.counters["cpu_ms_median"] = cpu.median();
        state.counters["transactions_most"] = transactions.most();
        state.counters["goods"] = static_cast<double>(bag().getGoodsVec(GOODS_TYPE::Bag).size());
    }
};

/// Generating a floor, building its view and committing, from the first floor to the last. Aim: a median within 16 ms.
struct Stairs : LadenRun {
    Stairs() : LadenRun(1) {}

    void measure(benchmark::State& state) {
        const auto takeStairs = [] {
            game().saveTolmArchivePoint();
            run().enterNextLevel();
            pool::drain();
        };
        timeSaving(
            state, [this] { driver.step(); }, takeStairs);
        EXPECT_EQ(game().getCurrentFloor(), kLastOrdinaryFloor);
    }
};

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

BENCHMARK(play<Stairs>)->Name("Stairs")->Iterations(kStairsToLastFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(play<WholeRun>)->Name("WholeRun")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(play<Monkey>)->Name("Monkey")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

#include "bench/Measure.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "map/model/MapManager.h"
#include "state/GameController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/driver/Driver.h"

// Aim: generating a floor grows linearly with its number of cells.

namespace {

constexpr double kMostExponent = 1.15;

/// The game state of floor 100, on which the generator reads its tables.
struct LastFloor {
    LastFloor() {
        options.dataFolder = dataFolder.path();
        driver.emplace(options);
        DBUtil::setUpDB(DataController::databasePath());
        if (!GameController::initRootTable() || !GameController::initTable())
            throw std::runtime_error("the game state cannot be made");
        GameController::getInstance()->updateData(TOLM_MODE_NORMAL, false);
        if (!GameController::getInstance()->setCurrentFloor(kLastOrdinaryFloor))
            throw std::runtime_error("the floor cannot be stored");
        map().getMapData(kLastOrdinaryFloor);
        config = map().getMapConfig();
        config.hasBackRoom = true;
    }

    TempFolder dataFolder;
    desktop::Options options;
    std::optional<Driver> driver;
    /// Looked up once the driver has set the data folder, since the first look reads the save.
    static MapManager& map() { return *MapManager::getInstance(); }
    MapConfig config;
};

/// Every pass of the generator on the largest sample floor, with a secret room to place.
void largestFloor(benchmark::State& state) {
    LastFloor floor;
    for ([[maybe_unused]] auto iteration : state) {
        floor.map().generateMap(floor.config);
        engine::pool::drain();
    }
    state.counters["cells"] = static_cast<double>(floor.map().mapData->usedTileDatas.size());
}

/// The largest floor with ever more corridor walks, on a grid grown to hold them. The generator fills the whole grid
/// before it cuts the floor down to what the corridors use, so the grid is the size that it works on.
void floorsOfGrowingSize(benchmark::State& state) {
    constexpr int kFloorsEach = 20;
    LastFloor floor;
    std::vector<std::pair<double, double>> gridCellsAndMilliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        for (const int times : {1, 2, 4, 8, 16}) {
            MapConfig config = floor.config;
            config.extendingTime *= times;
            const auto grown = [&](int side) { return static_cast<int>(std::lround(side * std::sqrt(times))); };
            config.setSize(grown(config.maxMapXSize), grown(config.maxMapYSize));
            Samples milliseconds;
            double usedCells = 0;
            for (int floors = 0; floors < kFloorsEach; ++floors) {
                const Stopwatch watch;
                floor.map().generateMap(config);
                milliseconds.add(watch.cpu());
                usedCells += static_cast<double>(floor.map().mapData->usedTileDatas.size()) / kFloorsEach;
                engine::pool::drain();
            }
            const double gridCells = static_cast<double>(config.maxMapXSize) * config.maxMapYSize;
            fmt::print("  a grid of {}x{} with {} walks: {:.0f} cells used\n", config.maxMapXSize, config.maxMapYSize,
                       config.extendingTime, usedCells);
            gridCellsAndMilliseconds.emplace_back(gridCells, milliseconds.median());
        }
    }
    reportGrowth("floor generation", "cells", gridCellsAndMilliseconds, kMostExponent);
}

BENCHMARK(largestFloor)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(floorsOfGrowingSize)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

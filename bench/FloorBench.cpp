#include <benchmark/benchmark.h>

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "map/model/MapManager.h"
#include "state/GameController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/driver/Driver.h"

namespace {

/// Every pass of the generator on the largest sample floor, with a secret room to place.
void largestFloor(benchmark::State& state) {
    const TempFolder dataFolder;
    desktop::Options options;
    options.dataFolder = dataFolder.path();
    const Driver driver(options);
    DBUtil::setUpDB(DataController::databasePath());
    GameController::initRootTable();
    GameController::initTable();
    GameController::getInstance()->updateData(TOLM_MODE_NORMAL, false);
    GameController::getInstance()->setCurrentFloor(kLastOrdinaryFloor);

    MapManager& map = *MapManager::getInstance();
    map.getMapData(kLastOrdinaryFloor);
    MapConfig config = map.getMapConfig();
    config.hasBackRoom = true;
    for ([[maybe_unused]] auto iteration : state) {
        map.generateMap(config);
        engine::pool::drain();
    }
    state.counters["cells"] = static_cast<double>(map.mapData->usedTileDatas.size());
}

BENCHMARK(largestFloor)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

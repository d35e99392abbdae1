#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "bench/Measure.h"
#include "engine/scene/Director.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/driver/Driver.h"

// From the launch to the title, on a copy of the saves in TOLM_BENCH_SAVES (bench/run makes a veteran's) with the
// stand-in cloud's accounts beside them, or else on a new save. It is set against the bare cost of opening the save:
// keying a connection, which derives the page key, and reading the first page.

namespace {

constexpr double kMostTimesTheBare = 1.5;

/// Where the stand-in cloud keeps the accounts of the saves in a folder: beside it.
std::string cloudBeside(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "-cloud";
}

constexpr int kBareOpenings = 5;

struct Cost {
    double wall = 0;
    double processor = 0;  ///< of the engine thread alone
};

/// To open the save with its key and read from it, on a connection of its own: the median of a few openings, which a
/// busy machine moves less than one.
Cost bareOpening(const std::string& path) {
    Samples walls, processors;
    for (int opening = 0; opening < kBareOpenings; ++opening) {
        const Stopwatch watch;
        sqlite3* connection = nullptr;
        sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
        const std::string key = DBUtil::pageKey();
        sqlite3_key(connection, key.data(), static_cast<int>(key.size()));
        sqlite3_exec(connection, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close(connection);
        walls.add(watch.wall());
        processors.add(watch.cpu());
    }
    return {walls.median(), processors.median()};
}

void Launch(benchmark::State& state) {
    const TempFolder dataFolder;
    const char* saves = std::getenv("TOLM_BENCH_SAVES");
    // A veteran has his cloud account already, as the game made it at his first start.
    const struct CloudCopy {
        std::string folder;
        ~CloudCopy() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } cloud{cloudBeside(dataFolder.path())};
    if (saves && *saves) {
        std::filesystem::copy(saves, dataFolder.path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(dataFolder.path() + "lock");
        if (std::filesystem::exists(cloudBeside(saves)))
            std::filesystem::copy(cloudBeside(saves), cloud.folder, std::filesystem::copy_options::recursive);
    }
    desktop::Options options;
    options.dataFolder = dataFolder.path();
    Driver driver(options);

    Cost launch;
    for ([[maybe_unused]] auto iteration : state) {
        const Stopwatch watch;
        driver.launch();
        const auto atTitle = [] {
            return engine::runningScene() && engine::runningScene()->getChildByName("MainScene");
        };
        if (!driver.until(atTitle)) return state.SkipWithError("the title did not come");
        launch = {watch.wall(), watch.cpu()};
    }
    const Cost bare = bareOpening(DataController::databasePath());
    fmt::print("  on {}; on the engine thread's processor {:.3g} ms, {:.2f} times the bare {:.3g} ms\n",
               saves && *saves ? "a veteran's save" : "a new save", launch.processor, launch.processor / bare.processor,
               bare.processor);
    reportAgainstBare("start-up to the title", launch.wall, "ms", bare.wall, kMostTimesTheBare);
}

BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

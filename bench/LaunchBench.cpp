#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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
// keying a connection, which derives the page key, and reading the first page. Each launch starts afresh in a process
// of its own, and the median of a few launches is set against that of as many bare openings, one after each, as a busy
// machine moves the median less than one.

namespace {

constexpr double kMostTimesTheBare = 1.5;
/// Launches and bare openings, taken in turns so that a busy moment of the machine falls on both alike.
constexpr int kTurns = 5;

/// Where the stand-in cloud keeps the accounts of the saves in a folder: beside it.
std::string cloudBeside(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "-cloud";
}

struct Cost {
    double wall = 0;
    double processor = 0;  ///< of the engine thread alone
};

/// One turn: a launch, and a bare opening of the save it opened.
struct Turn {
    Cost launch;
    Cost bare;
    bool atTitle = false;
};

/// The saves and the cloud's accounts as a new start finds them: a copy of those in `saves`, or none.
void putBack(const char* saves, const std::string& dataFolder, const std::string& cloudFolder) {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    std::filesystem::remove_all(cloudFolder, ignored);
    std::filesystem::create_directories(dataFolder);
    if (!saves || !*saves) return;
    std::filesystem::copy(saves, dataFolder, std::filesystem::copy_options::recursive);
    std::filesystem::remove(dataFolder + "lock", ignored);
    if (std::filesystem::exists(cloudBeside(saves)))
        std::filesystem::copy(cloudBeside(saves), cloudFolder, std::filesystem::copy_options::recursive);
}

/// To open the save with its key and read from it, on a connection of its own.
Cost bareOpening(const std::string& path) {
    const Stopwatch watch;
    sqlite3* connection = nullptr;
    sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    const std::string key = DBUtil::pageKey();
    sqlite3_key(connection, key.data(), static_cast<int>(key.size()));
    sqlite3_exec(connection, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
    return {watch.wall(), watch.cpu()};
}

/// From the launch to the title in a process of its own, as the game's singletons last as long as one, then the bare
/// opening beside the game at its title, which holds the page key; the game is closed before the process ends.
Turn launchOnce(const std::string& dataFolder) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        Turn turn;
        {
            desktop::Options options;
            options.dataFolder = dataFolder;
            Driver driver(options);
            const Stopwatch watch;
            driver.launch();
            turn.atTitle = driver.until(
                [] { return engine::runningScene() && engine::runningScene()->getChildByName("MainScene"); });
            turn.launch = {watch.wall(), watch.cpu()};
            if (turn.atTitle) turn.bare = bareOpening(DataController::databasePath());
        }
        const bool sent = ::write(pipe[1], &turn, sizeof turn) == sizeof turn;
        std::fflush(nullptr);
        std::_Exit(sent ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    ::close(pipe[1]);
    Turn turn;
    const bool received = child > 0 && ::read(pipe[0], &turn, sizeof turn) == sizeof turn;
    ::close(pipe[0]);
    int status = -1;
    if (child > 0) ::waitpid(child, &status, 0);
    if (!received || status != 0) turn.atTitle = false;
    return turn;
}

void Launch(benchmark::State& state) {
    const TempFolder folder;
    const std::string dataFolder = folder.path() + "data/";
    const char* saves = std::getenv("TOLM_BENCH_SAVES");
    // A veteran has his cloud account already, as the game made it at his first start.
    const std::string cloudFolder = cloudBeside(dataFolder);

    Samples launchWalls, launchProcessors, bareWalls, bareProcessors;
    for ([[maybe_unused]] auto iteration : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            putBack(saves, dataFolder, cloudFolder);
            const Turn measured = launchOnce(dataFolder);
            if (!measured.atTitle) return state.SkipWithError("the title did not come");
            launchWalls.add(measured.launch.wall);
            launchProcessors.add(measured.launch.processor);
            bareWalls.add(measured.bare.wall);
            bareProcessors.add(measured.bare.processor);
        }
    }
    fmt::print(
        "  on {}, the median of {} launches; on the engine thread's processor {:.3g} ms, {:.2f} times the bare "
        "{:.3g} ms\n",
        saves && *saves ? "a veteran's save" : "a new save", kTurns, launchProcessors.median(),
        launchProcessors.median() / bareProcessors.median(), bareProcessors.median());
    reportAgainstBare("start-up to the title", launchWalls.median(), "ms", bareWalls.median(), kMostTimesTheBare);
}

BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Turns the command line into a list of jobs, kill runs first and then two monkey games a seed,
 * and hands them to runJobs with a limit on how many go at a time. Both kinds count their seeds up
 * from the same first seed. The exit status is what runJobs returns, joined by a check over the
 * tallies when the run is a full one.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tools/soak/Jobs.h"
#include "tools/soak/Trials.h"
#include "tools/soak/Victim.h"

namespace {

/// As many as CMAKE_BUILD_PARALLEL_LEVEL holds the build to, or one a core.
int gamesAtATime() {
    const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
    // Unset, zero, negative or non-numeric text all fall through to the core count, which may
    // itself be reported as 0 and is then raised to 1.
    const int held = level ? std::atoi(level) : 0;
    return held > 0 ? held : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int main(int argc, char** argv) {
    int firstSeed = 1, seeds = 16, kills = kFullKills;
    float seconds = 600;
    int parallel = gamesAtATime();
    bool fillingBagToFetch = false;
    std::vector<std::string> errands;

    CLI::App commandLine("Tries to break Tolm: lets the monkey play, and kills the game as it plays.");
    // Applies only to options added after it, so it has to precede them for the help to show their
    // defaults.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--seeds", seeds, "Games of the monkey, on a new save and on a veteran's each");
    commandLine.add_option("--seconds", seconds, "Game time of each");
    commandLine.add_option(
        "--kills", kills,
        fmt::format("Processes to kill; from {} on, each errand of the list must have had a kill", kFullKills));
    commandLine.add_option("--first-seed", firstSeed);
    commandLine.add_flag("--fetch-into-full-bag", fillingBagToFetch,
                         "Kills only: every errand fetches an expedition, into a bag filled first; fails if none did");
    commandLine.add_option("--errand", errands,
                           "Kills only: an errand that takes the errands' turns, by its name in the closing tallies; "
                           "every errand of the list unless some are named");
    commandLine.add_option("--jobs", parallel, "Games at a time (default: CMAKE_BUILD_PARALLEL_LEVEL, or one a core)")
        ->check(CLI::PositiveNumber);
    // Returns from main on a bad argument, and also after printing the help.
    CLI11_PARSE(commandLine, argc, argv);
    if (!Victim::chooseErrands(errands)) {
        fmt::print("the list of errands lacks one of those named\n");
        return EXIT_FAILURE;
    }

    std::vector<Job> jobs;
    // Each job gets a seed of its own and at most kKillsPerSave kills, the last one the remainder;
    // zero kills make no job. The lambdas copy seed and left, which change before the jobs run.
    for (int seed = firstSeed, left = kills; left > 0; ++seed, left -= kKillsPerSave)
        jobs.push_back({fmt::format("kills, seed {}", seed),
                        [=] { return surviveKills(seed, std::min(left, kKillsPerSave), fillingBagToFetch); }});
    // The defaults give seeds 1 to 16, so 32 games.
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        jobs.push_back(
            {fmt::format("monkey, new save, seed {}", seed), [=] { return surviveMonkey(Save::New, seed, seconds); }});
        jobs.push_back({fmt::format("monkey, veteran, seed {}", seed),
                        [=] { return surviveMonkey(Save::Veteran, seed, seconds); }});
    }
    // A slice of the kills leaves errands out; a full-size trial must have killed in each.
    const bool judgesErrands = kills >= kFullKills && !fillingBagToFetch && errands.empty();
    // An empty function stands for no judgement of the tallies.
    return runJobs(jobs, parallel, judgesErrands ? killedInEveryErrand : std::function<bool(const Tallies&)>())
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}

#include <fmt/core.h>

#include <iostream>
#include <sstream>

#include "tests/support/TempFolder.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Monkey.h"
#include "tests/support/driver/Script.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Trials.h"

namespace {

/// Half of the veterans start where a monkey seldom gets by itself: before a boss, or in the daily dungeon.
std::string openingOf(Save save, std::uint32_t seed) {
    constexpr int kFirstBossFloor = 1001, kBossFloors = 5;
    if (save == Save::New) return "";
    switch (seed % 4) {
        case 2: return fmt::format("veteran\ndescend 1 {}\n", kFirstBossFloor + seed / 4 % kBossFloors);
        case 3: return "veteran\ndescend 3 1\n";
        default: return "veteran\n";
    }
}

}  // namespace

bool surviveMonkey(Save save, std::uint32_t seed, float seconds) {
    watchLog();
    const TempFolder folder;
    desktop::Options options;
    options.dataFolder = folder.path();
    // Kept within the trial's folder, so that it goes with it.
    options.cloudFolder = folder.path() + "cloud";
    Driver driver(options, seed);
    driver.launch();

    std::istringstream script(fmt::format("{}monkey {}\n", openingOf(save, seed), seconds));
    // A missing asset is logged as an error too.
    const bool passed = runScript(driver, script, std::cout) && !hasLoggedErrors();
    if (!passed) fmt::print("To see it again, give drive --seed {} this script:\n{}", seed, script.str());
    for (const auto& [what, count] : driver.getMonkey().getItinerary().getCounts()) tally(what, count);
    return passed;
}

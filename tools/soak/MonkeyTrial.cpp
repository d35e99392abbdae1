#include <fmt/core.h>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Monkey.h"
#include "tests/support/driver/Veteran.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Trials.h"

bool surviveMonkey(Save save, std::uint32_t seed, float seconds) {
    watchLog();
    const TempFolder folder;
    desktop::Options options;
    options.dataFolder = folder.path();
    Driver driver(options, seed);
    driver.launch();

    const bool gotOn = (save == Save::New || startAsVeteran(driver)) && driver.monkey(seconds);
    if (!gotOn) fmt::print("input stays locked before\n{}", driver.tree());
    for (const auto& [what, count] : driver.getMonkey().getItinerary().getCounts()) tally(what, count);
    return gotOn && engine::takeMissing().empty() && !hasLoggedErrors();
}

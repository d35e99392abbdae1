#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Log.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Moments.h"
#include "tests/support/driver/Script.h"

int main(int argc, char** argv) {
    desktop::Options options;
    std::uint32_t seed = 1;
    std::int64_t start = Driver::kStartTime;
    CLI::App commandLine("Plays Tolm without a window, on a virtual clock.");
    desktop::addOptions(commandLine, options);
    commandLine.get_option("--data")->required();
    commandLine.add_option("--seed", seed, "Seeds the game's and the monkey's randomness")->capture_default_str();
    commandLine
        .add_option_function<std::string>(
            "--start",
            [&start](const std::string& text) {
                const std::optional<std::int64_t> moment = moments::parseMoment(text);
                if (!moment)
                    throw CLI::ValidationError("--start", "expected YYYY-MM-DD [HH:MM[:SS]], not '" + text + "'");
                start = *moment;
            },
            "When the clock starts, in UTC (default: 2024-05-06 12:00)")
        ->type_name("DATE");
    commandLine.footer(kScriptHelp);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Driver driver(options, seed, start);
        driver.launch();
        const bool succeeded = runScript(driver, std::cin, std::cout);
        // The end of the script closes the game as closing its window would, which saves a run.
        if (!driver.getExitStatus()) driver.enterBackground();
        return succeeded ? driver.getExitStatus().value_or(EXIT_SUCCESS) : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        engine::logError("{}", error.what());
        return EXIT_FAILURE;
    }
}

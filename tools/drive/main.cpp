#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <iostream>

#include "desktop/Signals.h"
#include "engine/core/Log.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Moments.h"
#include "tests/support/driver/Script.h"

namespace {

/// Standard input, which ends where a signal asks the game to close: no frame runs while the next line is awaited.
class InputUntilClosing : public std::streambuf {
protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        while (!desktop::closingSignal()) {
            pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
            const int ready = ::poll(&input, 1, kLookEveryMilliseconds);
            if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
            if (ready < 0) break;
            const ssize_t read = ::read(STDIN_FILENO, buffer_, sizeof buffer_);
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) break;
            setg(buffer_, buffer_, buffer_ + read);
            return traits_type::to_int_type(*gptr());
        }
        return traits_type::eof();
    }

private:
    static constexpr int kLookEveryMilliseconds = 50;
    char buffer_[4096];
};

int play(const desktop::Options& options, std::uint32_t seed, std::int64_t start) {
    Driver driver(options, seed, start);
    bool succeeded = false;
    // A signal may come while the game is still starting: its first frame then closes it, as any later frame would.
    try {
        driver.launch();
        InputUntilClosing input;
        std::istream script(&input);
        succeeded = runScript(driver, script, std::cout) && !desktop::closingSignal();
    } catch (const Driver::Closing&) {
        engine::logInfo("closing on a signal: {}", strsignal(desktop::closingSignal()));
    }
    // The end of the script closes the game as closing its window would, which saves a run; so does a signal.
    if (!driver.getExitStatus()) driver.close();
    return succeeded ? driver.getExitStatus().value_or(EXIT_SUCCESS) : EXIT_FAILURE;
}

}  // namespace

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

    desktop::closeOnSignals();
    int status = EXIT_FAILURE;
    try {
        status = play(options, seed, start);
    } catch (const std::runtime_error& error) {
        engine::logError("{}", error.what());
    }
    desktop::endByClosingSignal();
    return status;
}

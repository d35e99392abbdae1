#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace desktop {

/// What a run of the game is started with.
struct Options {
    /// The sample assets and no data folder.
    Options();

    std::string assetFolder;
    std::string dataFolder;
    /// Where the stand-in cloud keeps its accounts and their saves. When empty, the setting "cloudFolder" says, or else
    /// a folder beside the data folder.
    std::string cloudFolder;
    /// Lines of `name = value`; none when empty.
    std::string settingsFile;
    /// The device's language code.
    int language = 0;
    /// Whether the log shows more than errors.
    bool verbose = false;
};

/// Adds --assets, --data, --language, --settings and --verbose to a command line.
void addOptions(CLI::App& commandLine, Options& options);

/// The folder for saves under XDG_DATA_HOME.
std::string defaultDataFolder();

/// The code of a language given by its tag ("en", "zh-hant") or by the code itself.
std::optional<int> parseLanguage(std::string_view text);

}  // namespace desktop

/*
 * Binds the command line to an Options object and works out the language code and the default data
 * folder. Parsing writes straight into the caller's Options, so that object must outlive the
 * parse; a language text goes through parseLanguage first, and an unknown one stops the parse with
 * an error.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "state/GameStateTypes.h"

namespace desktop {
namespace {

constexpr int kLastLanguageCode = 19;
// Tags match exactly, case included; "kr" and "jp" are second spellings of "ko" and "ja".
constexpr std::pair<std::string_view, LanguageType> kLanguageTags[] = {
    {"en", LANGUAGE_ENGLISH}, {"zh", LANGUAGE_CHINESE},  {"zh-hant", LANGUAGE_CHINESE_TRADITIONAL},
    {"de", LANGUAGE_GERMAN},  {"ru", LANGUAGE_RUSSIAN},  {"ko", LANGUAGE_KOREAN},
    {"kr", LANGUAGE_KOREAN},  {"ja", LANGUAGE_JAPANESE}, {"jp", LANGUAGE_JAPANESE},
};

}  // namespace

Options::Options() : assetFolder(TOLM_SAMPLE_ASSETS) {}

void addOptions(CLI::App& commandLine, Options& options) {
    const auto setLanguage = [&options](const std::string& text) {
        const std::optional<int> code = parseLanguage(text);
        if (!code) throw CLI::ValidationError("--language", "unknown language '" + text + "'");
        options.language = *code;
    };
    commandLine.add_option("--assets", options.assetFolder, "The game's assets (default: the sample set)")
        ->type_name("DIR");
    // The help shows the folder held at this call, so a default has to be set before it.
    commandLine.add_option("--data", options.dataFolder, "Where the saves are kept")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine
        .add_option_function<std::string>("--language", setLanguage,
                                          "en (default), zh, zh-hant, de, ru, ko, ja, or a device code from 0 to 19")
        ->type_name("CODE");
    commandLine
        .add_option("--settings", options.settingsFile, "Service addresses, keys and ids, as 'name = value' lines")
        ->type_name("FILE");
    commandLine.add_flag("--verbose", options.verbose, "Log what the game is doing, and not only its errors");
}

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value is passed over in favour of HOME.
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/tolm";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tolm";
}

std::optional<int> parseLanguage(std::string_view text) {
    for (const auto& [tag, code] : kLanguageTags) {
        if (text == tag) return code;
    }
    // The -1 stays when the text is empty or too large for an int, where the end pointer alone
    // would pass; the range check then refuses it. "7" gives 7, "7x" stops short of the end, and
    // "20" is out of range.
    int code = -1;
    const char* const end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, code).ptr == end;
    return isNumber && code >= 0 && code <= kLastLanguageCode ? std::optional(code) : std::nullopt;
}

}  // namespace desktop

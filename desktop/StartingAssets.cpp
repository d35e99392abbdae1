#include "desktop/StartingAssets.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Layer/shell/DataFileDigests.h"
#include "engine/io/Files.h"

using namespace engine;
using data_file_digests::kDigestList;

namespace desktop {
namespace {

/// How many missing files are named before the rest are only counted.
constexpr std::size_t kNamed = 8;

/// The folders of the languages' own files, as `assets/ResourcesEN` inside the asset folder.
std::vector<std::filesystem::path> languageFolders(const std::string& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder) / "assets", error)) {
        if (entry.is_directory(error) && entry.path().filename().string().starts_with("Resources"))
            found.push_back(entry.path());
    }
    return found;
}

/// Where the file lies: in the folder, or else in one of its language folders.
std::optional<std::string> locate(const std::string& name, const std::vector<std::filesystem::path>& languages) {
    if (files::exists(name)) return name;
    std::error_code error;
    for (const std::filesystem::path& language : languages) {
        if (std::filesystem::is_regular_file(language / name, error)) return (language / name).string();
    }
    return std::nullopt;
}

/// A data file that is there but could not serve the game: unreadable, empty, or a table that is no property list.
bool isReadable(const std::string& name, const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes || bytes->empty()) return false;
    return !name.ends_with(".plist") || files::tryParsePropertyList(*bytes).has_value();
}

/// "a, b, c and 4 more".
std::string named(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t at = 0; at < names.size() && at < kNamed; ++at) text += (at == 0 ? "" : ", ") + names[at];
    if (names.size() > kNamed) text += fmt::format(" and {} more", names.size() - kNamed);
    return text;
}

}  // namespace

void requireStartingAssets(const std::string& folder) {
    const std::optional<std::string> listBytes = files::read(kDigestList);
    const Value list = listBytes ? files::parsePropertyList(*listBytes, kDigestList) : Value();
    if (!list.isMap()) {
        throw std::runtime_error(
            fmt::format("the asset folder {} lacks what the game needs to start: {}, the list of its data files, is {}",
                        folder, kDigestList, listBytes ? "not a property list" : "not there"));
    }
    const std::vector<std::filesystem::path> languages = languageFolders(folder);
    std::vector<std::string> missing, unreadable;
    for (const std::string& name : list.keys()) {
        const std::optional<std::string> path = locate(name, languages);
        if (!path)
            missing.push_back(name);
        else if (!isReadable(name, *path))
            unreadable.push_back(name);
    }
    if (!missing.empty()) {
        throw std::runtime_error(
            fmt::format("the asset folder {} lacks {} of the {} data files that the game needs to start: {}", folder,
                        missing.size(), list.keys().size(), named(missing)));
    }
    if (!unreadable.empty()) {
        throw std::runtime_error(
            fmt::format("the asset folder {} has {} of the {} data files that the game needs to start that cannot be "
                        "read: {}",
                        folder, unreadable.size(), list.keys().size(), named(unreadable)));
    }
}

}  // namespace desktop

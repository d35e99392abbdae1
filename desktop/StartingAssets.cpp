#include "desktop/StartingAssets.h"

#include <fmt/core.h>

#include <filesystem>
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

bool isAnywhere(const std::string& name, const std::vector<std::filesystem::path>& languages) {
    if (files::exists(name)) return true;
    std::error_code error;
    for (const std::filesystem::path& language : languages) {
        if (std::filesystem::is_regular_file(language / name, error)) return true;
    }
    return false;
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
    std::vector<std::string> missing;
    for (const std::string& name : list.keys()) {
        if (!isAnywhere(name, languages)) missing.push_back(name);
    }
    if (missing.empty()) return;
    std::string named;
    for (std::size_t at = 0; at < missing.size() && at < kNamed; ++at) named += (at == 0 ? "" : ", ") + missing[at];
    if (missing.size() > kNamed) named += fmt::format(" and {} more", missing.size() - kNamed);
    throw std::runtime_error(
        fmt::format("the asset folder {} lacks {} of the {} data files that the game needs to start: {}", folder,
                    missing.size(), list.keys().size(), named));
}

}  // namespace desktop

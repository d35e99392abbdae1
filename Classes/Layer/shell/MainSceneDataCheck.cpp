#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Layer/common/TipsLayer.h"
#include "Layer/shell/DataFileDigests.h"
#include "Layer/shell/MainScene.h"
#include "engine/core/Table.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "foundation/MD5.h"
#include "foundation/Text.h"

using namespace engine;
using data_file_digests::kDigestList;

namespace {

constexpr int kTamperedText = 700113;

void showFailure() {
    TipsLayer::tell(localText(kTamperedText), [] { Director::getInstance()->end(0); });
}

/// A listed file as it is stored, and the digest that the list expects of it.
struct Listed {
    std::string name;
    std::string path;  ///< empty for one in the expansion file
    bool found = false;
    std::string bytes;
    std::string expected;
    data_file_digests::Digested stored;
    bool kept = false;  ///< `stored` is what the launch's workers found
};

/// Finds the listed files where `files::fullPath` would, reading the names in each search folder but the last once
/// rather than asking every folder for every file. A file that is in none of those is taken from the last folder only
/// as the launch's workers found it there; everything else is looked for again as `files::fullPath` does.
class Lookup {
public:
    Lookup() {
        for (const std::string& folder : files::lookupFolders(files::getSearchPaths()))
            folders_.push_back({std::filesystem::absolute(folder).string(), {}, false});
    }

    /// The full path and what the launch's workers found of the file, while it is unchanged since.
    std::optional<std::pair<std::string, data_file_digests::Digested>> unchanged(const std::string& name) {
        if (folders_.empty() || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
        for (std::size_t at = 0; at + 1 < folders_.size(); ++at) {
            const std::set<std::string, std::less<>>* names = namesIn(folders_[at]);
            if (!names) return std::nullopt;
            if (names->contains(name)) return unchangedAt(folders_[at].path + name);
        }
        return unchangedAt(folders_.back().path + name);
    }

private:
    struct Folder {
        std::string path;
        std::set<std::string, std::less<>> names;
        bool read;
    };

    /// Nothing when the folder is there but cannot be read; none for a folder that is not there.
    static const std::set<std::string, std::less<>>* namesIn(Folder& folder) {
        if (folder.read) return &folder.names;
        const std::unique_ptr<DIR, decltype(&closedir)> listing(opendir(folder.path.c_str()), closedir);
        if (!listing && errno != ENOENT && errno != ENOTDIR) return nullptr;
        while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) folder.names.emplace(entry->d_name);
        folder.read = true;
        return &folder.names;
    }

    static std::optional<std::pair<std::string, data_file_digests::Digested>> unchangedAt(std::string path) {
        std::optional<data_file_digests::Digested> kept = data_file_digests::unchanged(path);
        if (!kept) return std::nullopt;
        return std::pair{std::move(path), std::move(*kept)};
    }

    std::vector<Folder> folders_;
};

Listed lookUp(Lookup& lookup, const std::string& name, std::string expected) {
    Listed file{.name = name, .expected = std::move(expected)};
    if (auto kept = lookup.unchanged(name)) {
        file.path = std::move(kept->first);
        file.found = file.kept = true;
        file.stored = std::move(kept->second);
        return file;
    }
    file.path = files::fullPath(name);
    file.found = !file.path.empty() || files::exists(name);
    return file;
}

/// What the launch's workers found of a file that has not changed since is taken as it is; the other files are read
/// in the list's order on this thread, and their digests made by a few workers at once, each over every few files.
void digestAll(std::vector<Listed>& listed) {
    std::vector<Listed*> unread;
    for (Listed& file : listed) {
        if (!file.found || file.kept) continue;
        if (auto kept = file.path.empty() ? std::nullopt : data_file_digests::unchanged(file.path)) {
            file.stored = std::move(*kept);
            continue;
        }
        file.bytes = files::read(file.name).value_or("");
        file.stored = {.empty = file.bytes.empty(), .scrambled = files::isScrambled(file.bytes)};
        unread.push_back(&file);
    }
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> threads;
    for (std::size_t first = 0; first < workers && first < unread.size(); ++first) {
        threads.emplace_back([&unread, first, workers] {
            for (std::size_t at = first; at < unread.size(); at += workers) {
                Listed& file = *unread[at];
                if (!file.bytes.empty()) file.stored.digest = TOLM::MD5(file.bytes).toString();
                file.bytes = {};
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
}

/// The list as the launch read it, or else as it is now; nothing when it is not scrambled.
std::optional<Table> digestList() {
    const std::string path = files::fullPath(kDigestList);
    if (std::optional<Value> asRead = path.empty() ? std::nullopt : data_file_digests::listUnchanged(path))
        return Table::of(std::move(*asRead), kDigestList);
    if (!files::isScrambled(files::read(kDigestList).value_or(""))) return std::nullopt;
    return Table::loadOptional(kDigestList);
}

}  // namespace

void MainScene::checkPlistLegality() {
    const std::optional<Table> list = digestList();
    if (!list) return showFailure();

    Lookup lookup;
    std::vector<Listed> listed;
    for (const Table digest : *list) listed.push_back(lookUp(lookup, digest.key(), digest.asString()));
    digestAll(listed);
    for (const Listed& file : listed) {
        if (!file.found) continue;
        if (!file.stored.empty && file.stored.digest != file.expected) showFailure();
        if (!file.stored.scrambled) return showFailure();
    }
}

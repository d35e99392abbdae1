#include <algorithm>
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

namespace {

constexpr const char* kDigestList = "cabcAtrribute.plist";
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
};

/// What the launch's workers found of a file that has not changed since is taken as it is; the other files are read
/// in the list's order on this thread, and their digests made by a few workers at once, each over every few files.
void digestAll(std::vector<Listed>& listed) {
    std::vector<Listed*> unread;
    for (Listed& file : listed) {
        if (!file.found) continue;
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

    std::vector<Listed> listed;
    for (const Table digest : *list) {
        Listed& file = listed.emplace_back(
            Listed{.name = digest.key(), .path = files::fullPath(digest.key()), .expected = digest.asString()});
        file.found = !file.path.empty() || files::exists(file.name);
    }
    digestAll(listed);
    for (const Listed& file : listed) {
        if (!file.found) continue;
        if (!file.stored.empty && file.stored.digest != file.expected) showFailure();
        if (!file.stored.scrambled) return showFailure();
    }
}

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "Layer/common/TipsLayer.h"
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
    bool found = false;
    std::string bytes;
    std::string expected;
    std::string digest;
};

/// The files are read in the list's order on this thread; their digests, which take the most of the title's entrance,
/// are made by a few workers at once, each over every few files, and all are done when this returns.
void digestAll(std::vector<Listed>& listed) {
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> threads;
    for (std::size_t first = 0; first < workers; ++first) {
        threads.emplace_back([&listed, first, workers] {
            for (std::size_t at = first; at < listed.size(); at += workers)
                if (!listed[at].bytes.empty()) listed[at].digest = TOLM::MD5(listed[at].bytes).toString();
        });
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace

void MainScene::checkPlistLegality() {
    if (!files::isScrambled(files::read(kDigestList).value_or(""))) return showFailure();

    std::vector<Listed> listed;
    for (const Table digest : Table::loadOptional(kDigestList)) {
        Listed& file = listed.emplace_back(Listed{.found = files::exists(digest.key()), .expected = digest.asString()});
        if (file.found) file.bytes = files::read(digest.key()).value_or("");
    }
    digestAll(listed);
    for (const Listed& file : listed) {
        if (!file.found) continue;
        if (!file.bytes.empty() && file.digest != file.expected) showFailure();
        if (!files::isScrambled(file.bytes)) return showFailure();
    }
}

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

}  // namespace

void MainScene::checkPlistLegality() {
    if (!files::isScrambled(files::read(kDigestList).value_or(""))) return showFailure();

    for (const Table digest : Table::loadOptional(kDigestList)) {
        if (!files::exists(digest.key())) continue;
        const std::string bytes = files::read(digest.key()).value_or("");
        if (!bytes.empty() && TOLM::MD5(bytes).toString() != digest.asString()) showFailure();
        if (!files::isScrambled(bytes)) return showFailure();
    }
}

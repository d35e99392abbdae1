/*
 * Keeps the developers' settings and draws debug lines at the top of a chosen node. The single
 * instance loads a property list when it is made and then offers itself to the map code as the
 * source of floor cheats. Texts, visibility and parent are kept apart, and a change to one of them
 * leads to a fresh layout from all three.
 */
#include "debug/TestHelper.h"

#include <cmath>

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "net/GamePlayer.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr float kFontSize = 13;
constexpr int kLabelZOrder = 99999;

std::vector<std::string> accountLines() {
    const GamePlayer* cloudUser = ZkCloudManagerC::getInstance()->currentPlayer;
    return {"NickName:" + DataController::getKTPlayUserNickName() + " KT ID:" + DataController::getKTPlayUserID(),
            "KTPlay:" + DataController::getKTPlayGameUserID(),
            "LeanCloud:" + (cloudUser ? cloudUser->getUsername() : std::string()),
            "Channel:" + ZkCloudManagerC::getChannelAccount()};
}

}  // namespace

TestHelper* TestHelper::getInstance() {
    return soleInstance<TestHelper>([](void* at) { new (at) TestHelper; });
}

TestHelper::TestHelper() {
    setUpTestConfigValueMap();
    serveFloorCheats(this);
}

// The name follows the scene at the moment of the call. Values already loaded stay those of the
// earlier scene until setUpTestConfigValueMap runs again.
std::string TestHelper::getConfigName() {
    const bool inDungeon = GameController::getInstance()->currentScene == GameScene::Dungeon;
    return inDungeon ? "TestConfig_Tolm.plist" : "TestConfig_Town.plist";
}

std::string TestHelper::getConfigSavePath() { return files::getWritablePath() + "/" + getConfigName(); }

void TestHelper::setUpTestConfigValueMap() {
    configValues_ = files::readPropertyList(files::exists(getConfigSavePath()) ? getConfigSavePath() : getConfigName());
}

Value TestHelper::getPropertyValue(const std::string& key) const {
    const Value* value = configValues_.find(key);
    return value ? *value : Value();
}

void TestHelper::setDebugTexts(std::vector<std::string> texts) {
    debugTexts_ = std::move(texts);
    // The labels must leave their parent before the list is cleared, or the old lines would stay
    // on screen with nothing here to remove them.
    for (Label* label : debugLabels_) label->removeFromParent();
    debugLabels_.clear();
    for (const std::string& text : debugTexts_)
        debugLabels_.emplace_back(Label::createWithSystemFont(text, "Helvetica", kFontSize));
    updateDebugTexts();
}

void TestHelper::setDebugTextVisible(bool visible) {
    debugTextsVisible_ = visible;
    updateDebugTexts();
}

void TestHelper::updateDebugTexts() {
    // Taking the labels off first lets them move to another parent. The list's own references keep
    // them alive meanwhile.
    for (Label* label : debugLabels_) label->removeFromParent();
    // The parent is held weakly, so this also covers a node that has since been destroyed.
    if (!debugTextsVisible_ || !debugParent_) return;

    float top = windowSize().height;
    for (Label* label : debugLabels_) {
        debugParent_->addChild(label, kLabelZOrder);
        label->setAnchorPoint(anchor::kTop);
        label->setPosition(windowCentre().x, std::trunc(top));
        top -= label->getBoundingBox().size.height;
    }
}

void TestHelper::showAccountStats(Node* parent) {
    // The parent must be set first, because the next call already lays out the labels on it.
    debugParent_ = parent;
    setDebugTextVisible(parent != nullptr);
    // Account lines are made only while no texts are set, so later calls show the same lines
    // again.
    if (parent && debugTexts_.empty()) setDebugTexts(accountLines());
}

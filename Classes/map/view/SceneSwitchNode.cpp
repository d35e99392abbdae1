#include "map/view/SceneSwitchNode.h"

#include "engine/core/Log.h"
#include "foundation/SoundController.h"
#include "managers/run/GameLogic.h"
#include "map/view/MapBackgroundLayer.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kCurtainHeight = 1136;
constexpr int kNextFloorSound = 129;

void showBackground(bool shown) {
    if (Node* background = floorView().backgroundLayer()) background->setVisible(shown);
}

}  // namespace

SceneSwitchNode* SceneSwitchNode::create() { return make<SceneSwitchNode>(); }

SceneSwitchNode::~SceneSwitchNode() { logInfo("destruction of SceneSwitchNode"); }

void SceneSwitchNode::playCurtain(std::string_view clip, std::function<void()> onEnd) {
    discard(curtain_);
    curtain_ = playingSkeleton("fx_switch", clip);
    curtain_->setScaleY(windowSize().height / kCurtainHeight);
    curtain_->setCompleteListener([onEnd = std::move(onEnd)](const ClipEvent&) { onEnd(); });
    addChild(curtain_);
    curtain_->update(0);
}

void SceneSwitchNode::start() {
    playCurtain("start", [this] { switchFloor(); });
    showBackground(false);
}

void SceneSwitchNode::switchFloor() {
    SoundController::PlaySoundWithType(kNextFloorSound);
    floorView().stopCamera();
    GameLogic::getInstance()->enterNextLevel();
    showBackground(true);
    // A frame later, so that the time spent on building the floor is not taken out of the second half.
    scheduleOnce("EnterNextLevel", 0, [this] { uncover(); });
}

void SceneSwitchNode::uncover() {
    playCurtain("end", [this] {
        if (Hero* hero = GameLogic::getInstance()->getHero()) hero->switchScenceEnd(true);
        discard(curtain_);
    });
}

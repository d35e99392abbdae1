#include "map/view/SceneSwitchNode.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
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
/// How long a frame behind the curtain may spend on decoding pictures, beyond the first of them.
constexpr auto kPreparingBudget = std::chrono::milliseconds(6);

void showBackground(bool shown) {
    if (Node* background = floorView().backgroundLayer()) background->setVisible(shown);
}

void showMap(bool shown) {
    if (Node* map = floorView().mapNode()) map->setVisible(shown);
}

}  // namespace

SceneSwitchNode* SceneSwitchNode::create() { return make<SceneSwitchNode>(); }

SceneSwitchNode::~SceneSwitchNode() {
    // Taken away half way, it leaves the floor saved all the same.
    GameLogic::getInstance()->finishNextLevel();
    logInfo("destruction of SceneSwitchNode");
}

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
    floorChanged_ = GameLogic::getInstance()->beginNextLevel();
    // Building the floor sets its controls up; they stay shut until the hero is released on it.
    floorView().closeControls();
    // The frames behind the curtain first save the new floor and commit the run, one step a frame, so that no frame
    // both builds the floor and writes it. The floor is drawn only once its pictures are on the card, which the
    // next frames do a few at a time, so that no frame decodes them all; the first of them also finds which. The
    // uncovering starts a frame later at the soonest, so that the time spent on building the floor is not taken out
    // of its second half.
    unprepared_.reset();
    showMap(false);
    schedule("PreparePictures", 0, [this](float) { preparePictures(); });
}

std::vector<RefPtr<Texture>> SceneSwitchNode::picturesToPrepare() {
    std::vector<RefPtr<Texture>> pictures;
    for (Node* layer : {floorView().mapNode(), static_cast<Node*>(floorView().backgroundLayer())}) {
        if (!layer) continue;
        for (Texture* picture : picturesUnder(*layer)) {
            if (!picture->isUploaded()) pictures.emplace_back(picture);
        }
    }
    return pictures;
}

void SceneSwitchNode::preparePictures() {
    if (GameLogic::getInstance()->continueNextLevel()) return;
    const auto start = std::chrono::steady_clock::now();
    if (!unprepared_) unprepared_ = picturesToPrepare();
    std::vector<RefPtr<Texture>>& unprepared = *unprepared_;
    while (!unprepared.empty() && (std::chrono::steady_clock::now() - start < kPreparingBudget)) {
        unprepared.back()->prepare();
        unprepared.pop_back();
    }
    if (!unprepared.empty()) return;
    unschedule("PreparePictures");
    showMap(true);
    showBackground(true);
    uncover();
}

void SceneSwitchNode::uncover() {
    playCurtain("end", [this] {
        if (Hero* hero = GameLogic::getInstance()->getHero())
            floorChanged_ ? hero->switchScenceEnd(true) : hero->stayOnRefusedFloor();
        discard(curtain_);
    });
}

/*
 * Puts the summary's paper, rewards, share button and return button over a dimmed scene and
 * swallows the touches below. init records the layer in current_ and keeps item_, which
 * returnToTown hands to GameLogic; once that succeeds, the layer is removed and current_ cleared.
 */
#include "Layer/summary/TotalLayer.h"

#include "Layer/common/RewardLayer.h"
#include "Layer/common/ShareLayer.h"
#include "data/ItemData.h"
#include "foundation/DesignSize.h"
#include "foundation/SoundController.h"
#include "managers/run/GameLogic.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFanfare = 137;

}  // namespace

bool TotalLayer::init(ItemData* item) {
    loadSheets({"game_ui_package.plist", "game_ui_package_reward_btn.plist", "game_ui_package_reward.plist"});
    if (!BaseLayer::init()) return false;
    _LAYER_ID = "TotalLayer";
    item_ = item;
    current_ = this;

    const float stretch = windowSize().height / kDesignHeight;
    place(this, dimmer(), {});
    Sprite* paper = place(this, sprite("ui_reward_bg_reward.png"), {windowCentre().x, 553 * stretch});
    // The wanted height divided by the picture's own: a window of the design height with no inset
    // gives a paper 960 high.
    paper->setScaleY((windowSize().height - topInset()) * 960 / kDesignHeight / heightOf(paper));
    place(this, RewardLayer::create(REWARD_TYPE::Summary), {});
    place(this, ShareLayer::create(), {0, 243 * stretch});
    place(this, pictureButton("ui_reward_btn_taptoreturn.png", withTapSound([this] { returnToTown(); })),
          {windowCentre().x, 144 * stretch});
    swallowTouches(this);

    SoundController::StopBGM();
    SoundController::PlaySoundWithType(kFanfare);
    return true;
}

void TotalLayer::returnToTown() {
    // A tap that arrives when this is no longer the current layer is ignored, so a completed
    // return is not run again.
    if (getInstanse() != this) return;
    // While another program holds the save the player has been told, and the summary stands to be tapped again.
    if (!GameLogic::getInstance()->returnHomeWith(item_)) return;
    removeFromParent();
    current_.reset();
}

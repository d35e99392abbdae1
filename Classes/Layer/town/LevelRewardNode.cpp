/*
 * Shows the level reward of the chosen difficulty as a chest and pays it out on a tap. The chest's
 * clips drive the node: each stage plays on its own track, and onClipComplete reads the track
 * number to choose the next step. A collected chest opens, the winnings are shown, and closing
 * them calls updateReward, which makes the old chest vanish and the next one appear.
 * collectableShown keeps taps out while this runs.
 */
#include "Layer/town/LevelRewardNode.h"

#include "Layer/common/TipsLayer.h"
#include "foundation/CommonSounds.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/tasks/LevelRewardManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The numbers mark the stage of the chest, not layers to be mixed. The two idle tracks match no
// branch in onClipComplete, so their completions change nothing.
enum ChestTrack { kOutOfReachTrack = 0, kCollectableTrack = 1, kOpenTrack = 2, kGoneTrack = 3, kBackTrack = 4 };
constexpr int kBagFullTitle = 700068;

}  // namespace

LevelRewardNode* LevelRewardNode::create() { return makeWithInit<LevelRewardNode>(); }

bool LevelRewardNode::init() {
    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) {
        // The bounding box is in the parent's coordinates, so the touch is converted into the
        // parent's space and not the node's own.
        return getParent() && getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location));
    };
    listener->ended = [this](const Touch& touch) { onTapped(touch); };
    setContentSize({108, 96});
    chest = place(this, Skeleton::create("treasure_clearancebox.json", "treasure_clearancebox.atlas", 1), {54, 48});
    chest->setCompleteListener([this](const ClipEvent& event) { onClipComplete(event); });
    caption = place(this, titleLabel("", 0.7f, Color{229, 221, 186}, {.align = HAlign::Center}), {54, 72});
    caption->setRotation(-8);
    updateReward(true);
    return true;
}

void LevelRewardNode::play(int track, const char* clip, bool loop) {
    // Clears the earlier clip, which would otherwise go on playing on its own track beside the new
    // one.
    chest->clearTracks();
    chest->setAnimation(track, clip, loop);
}

// On the first call the chest is set straight into its resting state. Later calls play
// "disappear", and its completion brings in the chest for the reward read here.
void LevelRewardNode::updateReward(bool first) {
    reward = LevelRewardManager::getInstance()->getData(game().getChooseDifficulty(TOLM_MODE_NORMAL));
    if (!reward) {
        if (first) {
            caption->setVisible(false);
            chest->setVisible(false);
        } else {
            // With no reward left, onClipComplete plays nothing after this clip, and the chest
            // stays gone.
            play(kGoneTrack, "disappear", false);
        }
        return;
    }
    if (reward->canReceive()) {
        caption->setVisible(false);
        if (first) {
            collectableShown = true;
            play(kCollectableTrack, "idle2", true);
        } else {
            play(kGoneTrack, "disappear", false);
        }
        return;
    }
    caption->setText(localText(reward->desc, reward->targetLevel));
    if (first) {
        caption->setVisible(true);
        collectableShown = false;
        play(kOutOfReachTrack, "idle1", true);
    } else {
        caption->setVisible(false);
        play(kGoneTrack, "disappear", false);
    }
}

void LevelRewardNode::onClipComplete(const ClipEvent& event) {
    if (event.track == kGoneTrack) {
        if (reward) play(kBackTrack, reward->canReceive() ? "appear2" : "appear1", false);
    } else if (event.track == kBackTrack) {
        if (!reward) return;
        caption->setVisible(true);
        chest->clearTracks();
        // Set when the chest has fully appeared, so a tap during "appear2" collects nothing.
        collectableShown = reward->canReceive();
        if (collectableShown)
            chest->setAnimation(kCollectableTrack, "idle2", true);
        else
            chest->setAnimation(kOutOfReachTrack, "idle1", false);
    } else if (event.track == kOpenTrack) {
        if (wonGold <= 0 && wonDiamonds <= 0 && wonGoods.empty()) return;
        // The tip may be closed after this node has gone, so the callback is tied to the node's
        // life.
        TipsLayer::createProductShotNotFull(wonGoods, wonGold, wonDiamonds,
                                            whileAlive(this, [this] { updateReward(false); }))
            ->show();
    }
}

void LevelRewardNode::onTapped(const Touch& touch) {
    if (!reward || !reward->canReceive() || !collectableShown) return;
    // Tested again on release, so a finger that slides off the chest before lifting collects
    // nothing.
    if (!getParent() || !getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location))) return;
    getReward();
}

void LevelRewardNode::getReward() {
    // The winnings are noted before collecting, because they are shown later: at once if the bag
    // is full, or else when the opening clip has ended.
    LevelRewardManager::Won won = LevelRewardManager::rewardsOf(*reward);
    wonGold = won.gold;
    wonDiamonds = won.diamonds;
    wonGoods = std::move(won.goods);
    switch (LevelRewardManager::getInstance()->collect(*reward)) {
        case LevelRewardManager::Collection::Collected: break;
        // Returns before the chest opens. It stays collectable, so the player can make room and
        // tap again.
        case LevelRewardManager::Collection::BagFull: {
            TipsLayer* full = TipsLayer::createProductShotFull(wonGoods, wonGold, wonDiamonds, {}, {});
            full->setBtVisible(TipsLayer::kOkButton);
            full->switchBtImage(TipsLayer::enumBtImage::OkCancel);
            full->setTitle(localText(kBagFullTitle));
            full->show();
            return;
        }
        case LevelRewardManager::Collection::NotSaved: tellNotSaved(); return;
        case LevelRewardManager::Collection::Held: tellSaveHeld(); return;
        case LevelRewardManager::Collection::NotReached:
        // These two end without a message, and the chest stays as it is.
        case LevelRewardManager::Collection::Unreadable: return;
    }
    play(kOpenTrack, "trigger1", false);
    caption->setVisible(false);
    // Blocks further taps while the chest opens, so the same reward is not collected twice.
    collectableShown = false;
    SoundController::PlaySoundWithType(kRewardSound);
}

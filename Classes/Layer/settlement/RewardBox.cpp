/*
 * Plays a box's clips one after another: appearing, idling at random, and disappearing once
 * opened.
 */
#include "Layer/settlement/RewardBox.h"

#include "foundation/XqUtils.h"

using namespace engine;

namespace {

enum Track { kAppearTrack, kIdleTrack, kDisappearTrack };
constexpr Vec2 kHitAreaCorner{-75, -25};

}  // namespace

RewardBox* RewardBox::create(const std::string& stem) { return make<RewardBox>(stem); }

RewardBox::RewardBox(const std::string& stem) : Skeleton(loadData(stem + ".json", stem + ".atlas")) {
    setAnimation(kAppearTrack, "appear", false);
    setCompleteListener([this](const ClipEvent& event) { onClipComplete(event.track); });
}

bool RewardBox::opensAt(Vec2 world) const {
    // The touch is converted to the box's own space, so the area follows the box wherever it is
    // placed.
    return !opened_ && Rect(kHitAreaCorner, getBox("bound_01").size).contains(convertToNodeSpace(world));
}

void RewardBox::open(std::function<void()> onGone) {
    opened_ = true;
    onGone_ = std::move(onGone);
    // Stops the running clip, whose completion would otherwise start another idle over the
    // disappearance.
    clearTracks();
    setAnimation(kDisappearTrack, "disappear", false);
}

void RewardBox::onClipComplete(int track) {
    if (track == kDisappearTrack) {
        if (onGone_) onGone_();
        return;
    }
    clearTrack(track);
    // The first idle after appearing is idle1; later ones are drawn evenly from the two.
    const bool firstIdle = track == kAppearTrack || XqUtils::getRandomInt(0, 1) == 0;
    setAnimation(kIdleTrack, firstIdle ? "idle1" : "idle2", false);
}

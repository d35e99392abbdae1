/*
 * Shows a story page on an animated paper, driven by the skeleton's "trigger" clip. onEnter starts
 * the clip; its "showpaper" event moves the paper to target_, "showtext" puts the page into the
 * paper's slot, and its end sets ready_, after which a tap beside the page closes the layer.
 * setFlight must come before "showpaper", when target_ is read. Back closes at any time.
 */
#include "Layer/story/DramaContentLayer.h"

#include "Layer/story/DramaContentNode.h"
#include "engine/core/Log.h"
#include "foundation/SoundController.h"
#include "roles/FloorView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kOpeningTrack = 1;
constexpr int kUnfoldSound = 127;

}  // namespace

bool DramaContentLayer::init(const std::string& title, const std::string& content) {
    title_ = title;
    content_ = content;
    listenToTouches(true);
    paper_ = place(this, Skeleton::create(kStoryPaper), {}, 999);
    paper_->setEventListener([this](const SkeletonEvent& event) { onPaperEvent(event); });
    // Or-ing keeps ready_ set when a clip on another track ends later.
    paper_->setCompleteListener([this](const ClipEvent& clip) { ready_ |= clip.track == kOpeningTrack; });
    return BaseLayer::init();
}

DramaContentLayer::~DramaContentLayer() { logInfo("destruction of DramaContentLayer"); }

void DramaContentLayer::setFlight(Vec2 start, Vec2 target) {
    paper_->setPosition(start);
    target_ = target;
}

void DramaContentLayer::onEnter() {
    BaseLayer::onEnter();
    // Entering the scene again must not replay the clip, whose "showtext" event would build a
    // second page.
    if (std::exchange(hasEntered_, true)) return;
    floorView().closeControls();
    paper_->clearTrack(kOpeningTrack);
    paper_->setAnimation(kOpeningTrack, "trigger", false);
}

void DramaContentLayer::onExit() {
    floorView().openControls();
    BaseLayer::onExit();
}

void DramaContentLayer::onPaperEvent(const SkeletonEvent& event) {
    if (event.track != kOpeningTrack) return;
    if (event.text == "showpaper") {
        paper_->runAction(act::moveTo(0.5f, target_));
    } else if (event.text == "showtext") {
        SoundController::PlaySoundWithType(kUnfoldSound);
        text_ = DramaContentNode::create(title_, content_);
        // text_ holds its own reference, so the page stays valid even if the skeleton has no such
        // slot.
        if (Node* slot = paper_->getSlotNode("text")) place(slot, text_.get(), {}, anchor::kCentre);
    }
}

bool DramaContentLayer::isBesideOpenPage(Vec2 point) const {
    return ready_ && text_ && !text_->containsWorldPoint(point);
}

bool DramaContentLayer::onTouchBegan(const Touch& touch) {
    touchBeganOutside_ = isBesideOpenPage(touch.location);
    return true;
}

void DramaContentLayer::onTouchEnded(const Touch& touch) {
    // Both ends of the touch must lie beside the page, so a scroll that starts on the text and
    // slips off it does not close the layer. A touch begun before the page was ready does not
    // count either.
    if (touchBeganOutside_ && isBesideOpenPage(touch.location)) close();
}

void DramaContentLayer::onKeyReleased(Key key) {
    if (key == Key::Back) close();
}

void DramaContentLayer::close() {
    if (closeCallback_) closeCallback_();
    removeFromParent();
}

/*
 * Slides a track under a stencil mask and flips it when a touch that began on the switch also ends
 * on it. The track carries both grounds, the labels and the thumb, so setOn has a single node to
 * move. The touch handler runs the callback itself, after setOn.
 */
#include "engine/ui/ControlSwitch.h"

#include "engine/render/Clipping.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

/// Mask pixels with less alpha than this hide the track.
constexpr float kMaskThreshold = 0.05f;

}  // namespace

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel,
                                     Label* offLabel) {
    return make<ControlSwitch>(mask, on, off, thumb, onLabel, offLabel);
}

// The track's origin is the thumb's centre: the "on" ground ends there and the "off" ground starts there.
ControlSwitch::ControlSwitch(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel, Label* offLabel)
    : track_(Node::create()), thumbWidth_(thumb->getContentSize().width) {
    const Size size = mask->getContentSize();
    setContentSize(size);
    setAnchorPoint(anchor::kCentre);
    mask->setAnchorPoint(anchor::kBottomLeft);

    // Half the ground left visible beside the thumb. With a mask 100 wide and a thumb of 30 it is
    // 35, which puts the labels 50 to either side of the thumb's centre.
    const float half = (size.width - thumbWidth_) / 2;
    on->setAnchorPoint(anchor::kRight);
    off->setAnchorPoint(anchor::kLeft);
    track_->addChild(on);
    track_->addChild(off);
    if (onLabel) {
        onLabel->setPosition(-thumbWidth_ / 2 - half, 0);
        track_->addChild(onLabel);
    }
    if (offLabel) {
        offLabel->setPosition(thumbWidth_ / 2 + half, 0);
        track_->addChild(offLabel);
    }
    track_->addChild(thumb);

    StencilClip* clip = StencilClip::create(mask);
    clip->setAlphaThreshold(kMaskThreshold);
    clip->addChild(track_);
    addChild(clip);
    // Needs the content size set above, as it also puts the track in its starting place.
    setOn(false);

    TouchListener* listener = addTouchListener(true);
    listener->began = [this](const Touch& touch) {
        return enabled_ && isShown() && containsWorldPoint(touch.location);
    };
    listener->ended = [this](const Touch& touch) {
        if (!containsWorldPoint(touch.location)) return;
        setOn(!on_);
        if (onValueChanged_) onValueChanged_(on_);
    };
}

void ControlSwitch::setOn(bool on) {
    on_ = on;
    const Size size = getContentSize();
    // With those widths the thumb's centre stands at 85 when on and at 15 when off.
    track_->setPosition(on ? size.width - thumbWidth_ / 2 : thumbWidth_ / 2, size.height / 2);
}

}  // namespace engine

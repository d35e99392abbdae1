/*
 * Builds an icon sized by its frame, with the picture centred in it and the number drawn on top
 * for counts above zero.
 */
#include "Layer/settlement/DreamScoreIconNode.h"

#include "widgets/Builders.h"

using namespace engine;

DreamScoreIconNode* DreamScoreIconNode::create(int count) { return make<DreamScoreIconNode>(count); }

DreamScoreIconNode::DreamScoreIconNode(int count) {
    Sprite* frame = sprite("box_quality_3.png");
    setContentSize(frame->getContentSize());
    setAnchorPoint(anchor::kCentre);
    setCascadeOpacity(true);
    placeCentred(this, frame);
    placeCentred(this, sprite("icon_0001_refreshpotion.png"));
    if (count > 0) place(this, bitmapLabel(kItemNumberFont, std::to_string(count)), {66, 24});
}

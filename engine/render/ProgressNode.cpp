/*
 * Draws the part of a sprite's frame that a percentage uncovers, as one quad for a bar or as a fan
 * of triangles for a sweep. The shapes are worked out in a unit square with y pointing up, then
 * mapped both to node space and to texels. The sprite lends its frame and colour, while position
 * and size come from this node.
 */
#include "engine/render/ProgressNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// A point of the unit square, in a frame's node space and among its texels.
Vec2 pointOf(const SpriteFrame& frame, Vec2 unit) {
    return {unit.x * frame.getSize().width, unit.y * frame.getSize().height};
}
Vec2 texelOf(const SpriteFrame& frame, Vec2 unit) {
    // Texel rows count down from the top, so y 1 in the unit square is the frame's first row.
    return frame.getRect().origin + pointOf(frame, {unit.x, 1 - unit.y});
}

/// Where a span of `length` centred on `middle` starts, once pushed inside 0 to 1.
float spanStart(float middle, float length) { return std::clamp(middle - length / 2, 0.0f, 1 - length); }

/// Where a ray from `centre`, `angle` clockwise from straight up, leaves the unit square.
Vec2 edgePoint(Vec2 centre, float angle) {
    const Vec2 ray(std::sin(angle), std::cos(angle));
    // How far along the ray the wall it heads for lies: the one at 1 for a positive step, at 0 for
    // a negative one. A ray parallel to a pair of walls never meets them, so infinity leaves the
    // choice to the other axis.
    const auto reach = [](float from, float step) { return step == 0 ? INFINITY : ((step > 0) - from) / step; };
    return centre + ray * std::min(reach(centre.x, ray.x), reach(centre.y, ray.y));
}

}  // namespace

ProgressNode* ProgressNode::createRadial(Sprite* sprite) { return make<ProgressNode>(sprite, Type::Radial); }

ProgressNode* ProgressNode::createBar(Sprite* sprite, Vec2 midpoint, Vec2 changeRate) {
    auto* bar = make<ProgressNode>(sprite, Type::Bar);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(changeRate);
    return bar;
}

ProgressNode::ProgressNode(Sprite* sprite, Type type) : sprite_(sprite), type_(type) {
    setAnchorPoint(anchor::kCentre);
    setContentSize(sprite->getContentSize());
}

// A NaN fails the comparison and so becomes 0.
void ProgressNode::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0; }

Action ProgressNode::progress(float seconds, float from, float to) {
    // The action holds a bare pointer to this node and must not run after the node is gone.
    return act::tween(seconds, from, to, [this](float percentage) { setPercentage(percentage); });
}

void ProgressNode::draw(Renderer& renderer, const Affine& toWorld) {
    if (!sprite_->getFrame() || percentage_ == 0) return;
    const Color tint = getDisplayedColor() * sprite_->getDisplayedColor();
    type_ == Type::Bar ? drawBar(renderer, toWorld, tint) : drawSweep(renderer, toWorld, tint);
}

std::string ProgressNode::describe() const { return sprite_->describe(); }

void ProgressNode::drawBar(Renderer& renderer, const Affine& toWorld, Color tint) const {
    const SpriteFrame& frame = *sprite_->getFrame();
    const float missing = 1 - percentage_ / 100;
    // At 25 percent with a change rate of (1, 0), 0.75 is missing and the extent is (0.25, 1). A
    // midpoint x of 0 then keeps the span at the left edge.
    const Vec2 extent(std::clamp(1 - changeRate_.x * missing, 0.0f, 1.0f),
                      std::clamp(1 - changeRate_.y * missing, 0.0f, 1.0f));
    const Vec2 start(spanStart(midpoint_.x, extent.x), spanStart(midpoint_.y, extent.y));
    const Size size(pointOf(frame, extent).x, pointOf(frame, extent).y);
    // The texel rectangle begins at the span's upper edge, the node rectangle at its lower one.
    renderer.drawQuad(frame.getTexture(), {texelOf(frame, {start.x, start.y + extent.y}), size},
                      {pointOf(frame, start), size}, toWorld, tint);
}

void ProgressNode::drawSweep(Renderer& renderer, const Affine& toWorld, Color tint) const {
    const SpriteFrame& frame = *sprite_->getFrame();
    // A reversed sweep is computed clockwise about a mirrored centre, and its points are mirrored
    // back on output; the centre thus returns to the midpoint.
    const auto mirrored = [this](Vec2 unit) { return reversed_ ? Vec2(1 - unit.x, unit.y) : unit; };
    const Vec2 centre = mirrored(midpoint_);
    Vec2 last(centre.x, 1);
    const auto sweepTo = [&](Vec2 next) {
        const Vec2 a = mirrored(centre), b = mirrored(std::exchange(last, next)), c = mirrored(next);
        const Vec2 texels[] = {texelOf(frame, a), texelOf(frame, b), texelOf(frame, c)};
        const Vec2 corners[] = {pointOf(frame, a), pointOf(frame, b), pointOf(frame, c)};
        renderer.drawTriangle(frame.getTexture(), texels, corners, toWorld, tint);
    };

    const float swept = kFullTurn * percentage_ / 100;
    // At 30 percent the sweep covers 108 degrees. From the middle of a square the corners lie at
    // 45, 135, 225 and 315, so one triangle reaches the top right corner and a last one ends on
    // the right edge.
    for (const Vec2 corner : {anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft, anchor::kTopLeft}) {
        const float angle = std::atan2(corner.x - centre.x, corner.y - centre.y);
        // `atan2` gives negative angles left of the centre; a full turn added puts the corners in
        // clockwise order from 0.
        if ((angle < 0 ? angle + kFullTurn : angle) >= swept) break;
        sweepTo(corner);
    }
    sweepTo(edgePoint(centre, swept));
}

}  // namespace engine

/*
 * Keeps a node's placement and colour and draws its subtree. Placement setters store their value
 * and mark the local matrix stale; getNodeToParent rebuilds it on the next read, so many changes
 * cost one rebuild. World matrices are not cached: getNodeToWorld multiplies up the parents on
 * each call, while visit hands the product down.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/NodeActivity.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    removeAllListeners();
    // A child that someone else still holds outlives this node, so its raw parent pointer must not
    // dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) { Node::setPosition(position.x, position.y); }

void Node::setPosition(float x, float y) {
    position_ = {x, y};
    transformStale_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scale_ = {scaleX, scaleY};
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setIgnoreAnchor(bool ignore) {
    ignoresAnchor_ = ignore;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

const Affine& Node::getNodeToParent() const {
    if (std::exchange(transformStale_, false)) {
        const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
        // The right factor acts first and moves the pivot to the origin. With size 100 by 50,
        // anchor (0.5, 0.5), position (10, 20) and the anchor ignored, the pivot lands on (60,
        // 45).
        toParent_ = Affine::of(ignoresAnchor_ ? position_ + pivot : position_, rotation_, scale_) * Affine::of(-pivot);
    }
    return toParent_;
}

Affine Node::getNodeToWorld() const {
    return parent_ ? parent_->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}
Rect Node::getBoundingBox() const { return getNodeToParent().apply(Rect({}, getContentSize())); }
Rect Node::getWorldBoundingBox() const {
    return parent_ ? parent_->getNodeToWorld().apply(getBoundingBox()) : getBoundingBox();
}
bool Node::containsWorldPoint(Vec2 world) const {
    return Rect({}, getContentSize()).contains(convertToNodeSpace(world));
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
void Node::setOpacity(int opacity) { color_ = color_.withAlpha(std::clamp(opacity, 0, 255)); }
void Node::setColor(Color color) { color_ = color.withAlpha(color_.a); }

Color Node::getDisplayedColor() const {
    // A parent that passes down neither colour nor opacity cuts this node off from everything
    // further up.
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) return color_;
    const Color above = parent_->getDisplayedColor();
    return color_ *
           (parent_->cascadesColor_ ? above : colors::kWhite).withAlpha(parent_->cascadesOpacity_ ? above.a : 255);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine toWorld = parentToWorld * getNodeToParent();
    const auto& children = getChildren();
    std::size_t i = 0;
    // Relies on children sorted by z-order: for -1, 0 and 2 this loop stops at index 1, the node
    // draws itself, and the second loop goes on from there.
    for (; i < children.size() && children[i]->zOrder_ < 0; ++i) children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i) children[i]->visit(renderer, toWorld);
}

}  // namespace engine

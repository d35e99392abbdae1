/*
 * Keeps the tree of nodes: children sit in one list, sorted by zOrder and then by arrival, and the
 * lifecycle hooks run down through it. Attaching and detaching each go through one method, which
 * also fires the hooks that a running child needs. Sorting is lazy: changes only mark the list
 * stale, and getChildren puts it right when asked. Since hooks may change the tree during a walk,
 * walks that call them go over a copy and check the parent again before each call.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

namespace engine {

void Node::addChild(Node* child) {
    if (child) attachChild(child);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, zOrder);
}

void Node::attachChild(Node* child) {
    static std::uint64_t arrivals = 0;
    if (child->parent_) return logError("a node that already has a parent was added again: '{}'", child->describe());
    child->parent_ = this;
    child->arrival_ = ++arrivals;
    // Looking at the last child is enough, as the list is either in order already or marked stale.
    // An equal zOrder needs no sort, because the newcomer has the higher arrival number.
    if (!children_.empty() && children_.back()->zOrder_ > child->zOrder_) orderStale_ = true;
    children_.emplace_back(child);
    if (!running_) return;

    // Holds the child through its own hooks, which may remove it, because its flags are read
    // between them.
    const RefPtr<Node> keepChild = child;
    child->onEnter();
    // A parent that is still in transition passes this hook on later, from its own call.
    if (entered_ && child->running_ && !child->entered_) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (child && child->parent_ == this) detach(*child, cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) detach(*child, cleanUp);
    }
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::replaceChild(Node* old, Node* fresh) {
    if (!old || !fresh || old->parent_ != this) return;
    const int zOrder = old->zOrder_;
    const std::uint64_t arrival = old->arrival_;
    detach(*old, true);
    addChild(fresh, zOrder);
    // The newcomer may have been refused for having another parent, or a hook may have taken it
    // out again.
    if (fresh->parent_ != this) return;
    // With the old arrival number the newcomer stands where the old node stood among siblings of
    // equal zOrder. It was appended at the end, so the list needs sorting.
    fresh->arrival_ = arrival;
    orderStale_ = true;
}

void Node::detach(Node& child, bool cleanUp) {
    // A handler may remove the very screen that called it, so nothing is destroyed before the frame ends.
    child.retain();
    pool::adopt(&child);
    if (child.running_) {
        child.onExitTransitionDidStart();
        child.onExit();
    }
    if (cleanUp) child.cleanup();
    // An exit hook or the cleanup may have removed the child already. Its entry would then be
    // gone, and erase would be given end().
    if (child.parent_ != this) return;
    child.parent_ = nullptr;
    children_.erase(std::ranges::find(children_, &child, &RefPtr<Node>::get));
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    if (!std::exchange(orderStale_, false)) return children_;
    const auto drawsBefore = [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    };
    // An insertion sort, because from frame to frame only a node or two is out of place.
    for (auto next = children_.begin() + !children_.empty(); next != children_.end(); ++next) {
        // With zOrders 0, 2, 3, 1 the last one is out of place: upper_bound stops at the 2, and
        // the rotation gives 0, 1, 2, 3.
        if (!drawsBefore(*next, next[-1])) continue;
        std::rotate(std::upper_bound(children_.begin(), next, *next, drawsBefore), next, next + 1);
    }
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Searches the list as it stands, without sorting it, so among equal tags the first one stored
    // wins.
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Scene* Node::getScene() const {
    // Starts at the parent, so a node without one gets null, even if it is a scene itself.
    Node* root = parent_;
    while (root && root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(root);
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) parent_->orderStale_ = true;
}

void Node::forEachChild(void (Node::*hook)(), bool (*isDue)(const Node&)) {
    if (children_.empty()) return;
    for (const auto& child : std::vector(getChildren())) {
        if (child->parent_ == this && isDue(*child)) (child.get()->*hook)();
    }
}

void Node::onEnter() {
    // Set before the children are visited: a child that a hook adds meanwhile is entered by
    // attachChild, and the test below skips it. The test of the parent's flag ends the round once
    // a hook has made this node leave.
    running_ = true;
    resume();
    forEachChild(&Node::onEnter, [](const Node& child) { return child.parent_->running_ && !child.running_; });
}

void Node::onEnterTransitionDidFinish() {
    entered_ = running_;
    forEachChild(&Node::onEnterTransitionDidFinish,
                 [](const Node& child) { return child.running_ && !child.entered_; });
}

void Node::onExitTransitionDidStart() {
    forEachChild(&Node::onExitTransitionDidStart, [](const Node& child) { return child.running_; });
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit hook is not entered.
    running_ = entered_ = false;
    pause();
    forEachChild(&Node::onExit, [](const Node& child) { return child.running_; });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(&Node::cleanup, [](const Node&) { return true; });
}

}  // namespace engine

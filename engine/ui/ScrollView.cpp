/*
 * Scrolls a container inside a fixed window by moving the container's position. Touch handlers
 * turn finger moves into offsets and a velocity, and a scheduled `move` then carries the content
 * on, glides it or springs it back until nothing is left to do. Scrolling passes through
 * `moveContainer`, which applies the limits when bouncing is off and then calls `didScroll`.
 * Drawing takes a path of its own that skips rows far from the window.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <typeinfo>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr char kMoveKey[] = "scroll view movement";

/// How far a finger may wander and still be a tap.
constexpr float kDragThreshold = 8;
/// The part of a finger's move that the content follows beyond its limits.
constexpr float kOverscrollDrag = 0.35f;
/// The part of its speed that the content keeps each frame: running on, beyond its limits, and under a resting finger.
constexpr float kRunOnFriction = 0.95f, kOverscrollFriction = 0.5f, kRestingFriction = 0.7f;
constexpr float kStopSpeed = 1;
constexpr float kSpringBackSeconds = 0.15f;

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) { return make<ScrollView>(viewSize, container); }

// The view size is set first and through `Layer`, because this class's own `setContentSize` goes
// to the container, which does not exist yet. The listener's lambdas call virtual handlers, so a
// subclass can override them.
ScrollView::ScrollView(Size viewSize, Node* container) : listener_(addTouchListener(false)) {
    setViewSize(viewSize);
    setContainer(container ? container : Layer::create());
    container_->setPosition(Vec2());
    listener_->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener_->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener_->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listener_->cancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    Layer::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) Layer::removeChild(container_);
    // Stored before `addChild`, because `attachChild` compares the child with `container_` to tell
    // the container from content. In the other order the new container would be put inside the old
    // one, or through a null pointer the first time.
    container_ = container;
    container->setIgnoreAnchor(false);
    container->setAnchorPoint(anchor::kBottomLeft);
    addChild(container);
}

void ScrollView::setContentSize(Size size) { container_->setContentSize(size); }
Size ScrollView::getContentSize() const { return container_->getContentSize(); }

void ScrollView::attachChild(Node* child) {
    child == container_ ? Layer::attachChild(child) : container_->addChild(child);
}

void ScrollView::removeChild(Node* child, bool cleanUp) {
    child == container_ ? Layer::removeChild(child, cleanUp) : container_->removeChild(child, cleanUp);
}

// Ends a glide but leaves a run-on and its velocity alone, unlike the timed form, which stops
// both.
void ScrollView::setContentOffset(Vec2 offset) {
    glide_.reset();
    moveContainer(offset);
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
    stopScrolling();
    // A zero duration must not reach `move`, which divides by it.
    if (seconds <= 0) return moveContainer(offset);
    glide_ = {getContentOffset(), offset, seconds};
    startMoving();
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// A view 300 high over content 1000 high gives -700. Content 200 high gives +100, so the minimum
// can lie above the maximum of 0; `clampOffset` deals with that case.
Vec2 ScrollView::getMinOffset() const {
    const Size content = container_->getContentSize();
    return {viewSize_.width - content.width * container_->getScaleX(),
            viewSize_.height - content.height * container_->getScaleY()};
}

void ScrollView::stopScrolling() {
    glide_.reset();
    runningOn_ = false;
    velocity_ = {};
}

void ScrollView::setZoomScale(float scale) {
    scale = std::max(minZoom_, std::min(scale, maxZoom_));
    if (scale == getZoomScale()) return;
    const Vec2 centre = viewSize_.centre();
    // Keeps the content point at the view's centre where it is. With the centre at 100, an offset
    // of -50 and a zoom from 1 to 2, the new offset is 100 - 150 * 2 = -200, and content point 150
    // stays in the middle. It has to be worked out before `setScale`, while the old scale can
    // still be read, and applied afterwards, so that clamping uses the new limits.
    const Vec2 offset = centre - (centre - getContentOffset()) * (scale / getZoomScale());
    container_->setScale(scale);
    if (delegate_) delegate_->scrollViewDidZoom(this);
    setContentOffset(offset);
}

float ScrollView::getZoomScale() const { return container_->getScale(); }

void ScrollView::setZoomLimits(float min, float max) {
    minZoom_ = min;
    maxZoom_ = max;
    setZoomScale(getZoomScale());
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) ScrollView::onTouchCancelled({});
}

Rect ScrollView::getViewRect() const { return getNodeToWorld().apply(Rect({}, viewSize_)); }

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled_ || !isShown() || !getViewRect().contains(touch.location)) return false;
    // A touch catches content that is gliding or running on. The scheduled `move` is needed during
    // the drag too, to wear down the velocity under a resting finger.
    stopScrolling();
    startMoving();
    dragging_ = true;
    touchMoved_ = false;
    touchPoint_ = convertToNodeSpace(touch.location);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    const Vec2 point = convertToNodeSpace(touch.location);
    Vec2 move = alongDirection(point - touchPoint_);
    // `touchPoint_` stays put until the threshold is passed, so small steps add up: three moves of
    // 3 make 9, which starts the drag, and the content then moves by all 9. Movement across the
    // scroll direction does not count.
    if (!touchMoved_ && move.length() < kDragThreshold) return;
    touchMoved_ = true;
    touchPoint_ = point;

    // Damping is decided for each axis by where the content was before this move. Beyond a limit,
    // a finger move of 20 shifts the content by 7, and that smaller value also becomes the
    // velocity.
    const Vec2 offset = getContentOffset(), inside = clampOffset(offset);
    if (offset.x != inside.x) move.x *= kOverscrollDrag;
    if (offset.y != inside.y) move.y *= kOverscrollDrag;
    velocity_ = move;
    moveContainer(offset + move);
}

void ScrollView::onTouchEnded(const Touch&) {
    if (!std::exchange(dragging_, false)) return;
    runningOn_ = std::exchange(touchMoved_, false);
    // A tap may have caught the content beyond its limits, so it still has to spring back. After a
    // drag, `runOn` does this once the speed has died down.
    if (!runningOn_) springBack();
}

void ScrollView::onTouchCancelled(const Touch&) {
    touchMoved_ = false;
    if (std::exchange(dragging_, false)) springBack();
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!clipping_ || !isVisible()) return Layer::visit(renderer, parentToWorld);
    const Affine toWorld = parentToWorld * getNodeToParent();
    renderer.clipToRect({{}, viewSize_}, toWorld, [&](Renderer&) {
        for (const RefPtr<Node>& child : getChildren()) {
            if (child == container_)
                visitInView(renderer, toWorld);
            else
                child->visit(renderer, toWorld);
        }
    });
}

// A long list would otherwise visit, and lay out the letters of, every one of its rows each frame.
void ScrollView::visitInView(Renderer& renderer, const Affine& viewToWorld) {
    // The container's own `visit` is bypassed, so its visibility has to be checked here.
    if (!container_->isVisible()) return;
    // Rows are passed over only when their box lies half a view away, so that what hangs over a row's edge shows.
    const Rect nearView(-viewSize_.width / 2, -viewSize_.height / 2, 2 * viewSize_.width, 2 * viewSize_.height);
    const Affine& containerToView = container_->getNodeToParent();
    visitNear(renderer, *container_, viewToWorld * containerToView, containerToView, nearView);
}

// Carries two transforms down the tree: one to world space for drawing, and one to view space for
// the test against `nearView`. The exact type check matters, since a subclass may draw something
// itself and is therefore tested as one row. A node without a size gives no clue to where it
// draws, so it is visited regardless.
void ScrollView::visitNear(Renderer& renderer, const Node& holder, const Affine& holderToWorld,
                           const Affine& holderToView, const Rect& nearView) {
    for (const RefPtr<Node>& held : holder.getChildren()) {
        const Node& row = *held;
        const Rect box = row.getBoundingBox();
        if (typeid(row) == typeid(Node) || typeid(row) == typeid(Layer)) {
            // A plain node or layer draws nothing of its own and only holds rows, which may hang outside its size.
            if (!row.isVisible()) continue;
            const Affine& rowToHolder = row.getNodeToParent();
            visitNear(renderer, row, holderToWorld * rowToHolder, holderToView * rowToHolder, nearView);
        } else if (box.size.width > 0 && box.size.height > 0) {
            if (holderToView.apply(box).intersects(nearView)) held->visit(renderer, holderToWorld);
        } else {
            held->visit(renderer, holderToWorld);
        }
    }
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// Content smaller than the view keeps to its top left corner.
Vec2 ScrollView::clampOffset(Vec2 offset) const {
    // The order of min and max differs between the axes on purpose. For content 100 smaller than
    // the view the minimum is +100: x ends at 0, the left edge, while y ends at 100, the top.
    const Vec2 min = getMinOffset();
    return {std::min(std::max(offset.x, min.x), 0.0f), std::max(std::min(offset.y, 0.0f), min.y)};
}

Vec2 ScrollView::alongDirection(Vec2 move) const {
    return {direction_ == Direction::Vertical ? 0 : move.x, direction_ == Direction::Horizontal ? 0 : move.y};
}

void ScrollView::moveContainer(Vec2 offset) {
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    didScroll();
}

void ScrollView::startMoving() {
    schedule(kMoveKey, 0, [this](float seconds) { move(seconds); });
}

void ScrollView::move(float seconds) {
    if (glide_) {
        const float done = (glide_->elapsed += seconds) / glide_->seconds;
        const Vec2 offset = done >= 1 ? glide_->to : glide_->from + (glide_->to - glide_->from) * done;
        // The glide is cleared before the container moves, so that a new glide started from
        // `didScroll` is not wiped out. The last step uses `to` itself and so lands exactly on the
        // target.
        if (done >= 1) glide_.reset();
        moveContainer(offset);
    } else if (runningOn_) {
        runOn();
    } else if (dragging_) {
        // A finger that rests before lifting should not fling the content: a velocity of 10 falls
        // below the stop speed after seven frames.
        velocity_ = velocity_ * kRestingFriction;
    } else {
        unschedule(kMoveKey);
    }
}

void ScrollView::runOn() {
    if (velocity_.length() < kStopSpeed) return springBack();
    const Vec2 offset = getContentOffset() + velocity_, inside = clampOffset(offset);
    // From a speed of 20 the content runs on for 59 frames within its limits, but for only 5
    // beyond them. The velocity is updated before the move, so a `stopScrolling` called from
    // `didScroll` keeps its effect.
    velocity_.x *= offset.x == inside.x ? kRunOnFriction : kOverscrollFriction;
    velocity_.y *= offset.y == inside.y ? kRunOnFriction : kOverscrollFriction;
    moveContainer(offset);
}

void ScrollView::springBack() {
    runningOn_ = false;
    const Vec2 offset = getContentOffset(), inside = clampOffset(offset);
    // The axis that does not scroll keeps its offset, even one outside the limits.
    const Vec2 rest(direction_ == Direction::Vertical ? offset.x : inside.x,
                    direction_ == Direction::Horizontal ? offset.y : inside.y);
    if (rest != offset) setContentOffset(rest, kSpringBackSeconds);
}

}  // namespace engine

#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    /// After every change of the offset, by finger or by code.
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

/// A clipping window on one inner container, which holds whatever is added to the view.
/// The content size is the container's and the offset is its position: from (view height - content height) with the top
/// showing to 0 with the bottom showing. Like any layer the view ignores its anchor. It does not swallow touches.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// Without a container the view makes a plain layer.
    static ScrollView* create(Size viewSize, Node* container = nullptr);

    explicit ScrollView(Size viewSize, Node* container = nullptr);

    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    /// Replaces the container and all it holds.
    void setContainer(Node* container);
    Node* getContainer() const { return container_.get(); }
    void setContentSize(Size size) override;
    Size getContentSize() const override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    /// On at first. Without bounce every offset is kept between the limits.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool isClipping() const { return clipping_; }

    void setContentOffset(Vec2 offset);
    /// Glides there.
    void setContentOffset(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 getMinOffset() const;
    Vec2 getMaxOffset() const { return {0, 0}; }
    void scrollToTop() { setContentOffset({getContentOffset().x, getMinOffset().y}); }
    /// Ends a glide and the run-on after a swipe.
    void stopScrolling();

    /// Scales the container about the view's centre, within the limits (1 to 1 at first).
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setZoomLimits(float min, float max);

    /// Switching off also drops the touch in progress.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow) { listener_->swallows = swallow; }
    bool isDragging() const { return dragging_; }
    /// Whether the touch in progress has scrolled the view.
    bool isTouchMoved() const { return touchMoved_; }
    /// The upright box around the view, in world space.
    Rect getViewRect() const;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    void removeChild(Node* child, bool cleanUp = true) override;
    void removeAllChildren(bool cleanUp = true) override { container_->removeAllChildren(cleanUp); }
    Rect getBoundingBox() const override { return getNodeToParent().apply(Rect({}, viewSize_)); }
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    void attachChild(Node* child) override;
    /// Tells the delegate.
    virtual void didScroll();
    /// The nearest offset within the limits.
    Vec2 clampOffset(Vec2 offset) const;

private:
    struct Glide {
        Vec2 from, to;
        float seconds;
        float elapsed = 0;
    };

    /// Visits the rows of the container that lie near the view, and passes over the others.
    void visitInView(Renderer& renderer, const Affine& viewToWorld);
    /// Visits the rows of `holder` that lie near the view, going into the plain nodes that only hold rows.
    void visitNear(Renderer& renderer, const Node& holder, const Affine& holderToWorld, const Affine& holderToView,
                   const Rect& nearView);
    Vec2 alongDirection(Vec2 move) const;
    void moveContainer(Vec2 offset);
    void startMoving();
    void move(float seconds);
    void runOn();
    void springBack();

    RefPtr<Node> container_;
    RefPtr<TouchListener> listener_;
    ScrollViewDelegate* delegate_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    float minZoom_ = 1;
    float maxZoom_ = 1;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 touchPoint_;
    /// Points a frame.
    Vec2 velocity_;
    bool runningOn_ = false;
    std::optional<Glide> glide_;
};

}  // namespace engine

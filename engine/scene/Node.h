#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Events.h"

namespace engine {

class Renderer;
class Scene;

/// An element of the scene graph. y points up, rotation is clockwise in degrees, and a parent owns its children.
/// Its actions, schedules and listeners run only between `onEnter` and `onExit`.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    static Node* create() { return make<Node>(); }

    // Placement. The two position setters do not call each other, so that each can be overridden alone.
    virtual void setPosition(Vec2 position);
    virtual void setPosition(float x, float y);
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, scale_.y); }
    void setScaleY(float scale) { setScale(scale_.x, scale); }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    /// The position is then that of the bottom left corner; scaling and turning still happen about the anchor.
    void setIgnoreAnchor(bool ignore);
    bool ignoresAnchor() const { return ignoresAnchor_; }
    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize_; }

    // Spaces.
    const Affine& getNodeToParent() const;
    Affine getNodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorld().inverse().apply(world); }
    /// In the parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    /// Whether a world point lies on the content rectangle.
    bool containsWorldPoint(Vec2 world) const;

    // Looks.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    virtual void setOpacity(int opacity);
    int getOpacity() const { return color_.a; }
    /// Leaves the opacity as it is.
    virtual void setColor(Color color);
    Color getColor() const { return color_.withAlpha(255); }
    void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadesColor_ = cascade; }
    /// Colour and opacity after what the ancestors pass down.
    Color getDisplayedColor() const;

    // Family. A child with a negative z-order is drawn behind its parent; equals keep the order they came in.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, std::string name);
    /// Clean-up stops the subtree's actions and schedules. The child stays valid until the end of the frame.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    virtual void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    /// `fresh` takes the place of the child `old`, cleaned up and removed: its z-order and its turn among equals.
    void replaceChild(Node* old, Node* fresh);
    /// In drawing order. Copy it before a loop that adds or removes children.
    const std::vector<RefPtr<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    Node* getParent() const { return parent_; }
    Scene* getScene() const;

    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // Life in a scene. Overrides call the base. Exit pauses the subtree and enter resumes it, any number of times.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the subtree's actions and schedules.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    /// Holds this node's own actions, schedules and listeners.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Actions.
    void runAction(const Action& action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int getActionCount() const;

    // Schedules. A key that is pending is not added twice.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}
    /// `interval` 0 is every frame.
    void schedule(std::string key, float interval, Tick tick);
    void schedule(std::string key, Timing timing, Tick tick);
    void scheduleOnce(std::string key, float delay, Tick tick);
    void scheduleOnce(float delay, Tick tick) { scheduleOnce({}, delay, std::move(tick)); }
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll();

    // Listeners, owned by this node.
    TouchListener* addTouchListener(bool swallows);
    Listener* addKeyListener(std::function<void(Key)> handler);
    Listener* listen(std::string eventName, EventHandler handler);
    void removeAllListeners();
    const std::vector<RefPtr<Listener>>& getListeners() const;

    // Drawing.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    /// What a person would call this node by: its picture or its text.
    virtual std::string describe() const { return {}; }

protected:
    /// Every form of `addChild` ends here.
    virtual void attachChild(Node* child);

private:
    friend class ActionRunner;
    friend class Dispatcher;
    struct Activity;

    Activity& activity();
    void detach(Node& child, bool cleanUp);
    void forEachChild(void (Node::*hook)(), bool (*isDue)(const Node&));

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    Color color_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::uint64_t arrival_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable Affine toParent_;
    /// Made on first use: most nodes never act, tick or listen.
    std::unique_ptr<Activity> activity_;

    mutable bool transformStale_ = false;
    mutable bool orderStale_ = false;
    bool visible_ = true;
    bool ignoresAnchor_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool entered_ = false;
    bool paused_ = true;
};

}  // namespace engine

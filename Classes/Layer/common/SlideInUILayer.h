#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "Layer/common/BaseLayer.h"
#include "map/objects/ServicePanel.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

/// The edge of the window that a panel lies at.
enum class UIDirection { Top = 0, Left = 1, Bottom = 2, Right = 3 };

/// The base of the service screens, whose panels slide in from the edges over a darkening backdrop.
class SlideInUILayer : public BaseLayer, public ServicePanel {
public:
    using Handler = ServicePanel::Handler;

    /// The order in which panels are made and moved.
    static constexpr std::array totalUIDirections{UIDirection::Top, UIDirection::Left, UIDirection::Right,
                                                  UIDirection::Bottom};
    /// The lowest place for a right-hand panel.
    static constexpr float rightNodeMinY = 330;

    SlideInUILayer();
    ~SlideInUILayer() override;

    /// Asks `createNodeAtDirection` for the panels.
    bool init();
    void onEnter() override;
    void onKeyReleased(engine::Key key) override;

    virtual void show();
    virtual void hide();
    /// Slides out and tells the opener that the player dismissed the screen.
    void cancel();
    void setRemoveAfterHide(bool remove) { removeAfterHide = remove; }
    engine::Node* panelNode() override { return this; }
    void setConfirmHandler(Handler handler) override { confirmHandler = std::move(handler); }
    void setCancelHandler(Handler handler) override { cancelHandler = std::move(handler); }
    void setDidShowHandler(Handler handler) { didShowHandler = std::move(handler); }    ///< The game never calls it.
    void setWillHideHandler(Handler handler) { willHideHandler = std::move(handler); }  ///< The game never calls it.

    /// The owner offers the service and the visitor uses it; both are let go when the screen hides.
    void setOwner(engine::Node* owner) override { owner_ = owner; }
    engine::Node* getOwner() const { return owner_; }
    void setVisiter(engine::Node* visitor) override { visitor_ = visitor; }
    engine::Node* getVisiter() const { return visitor_; }
    void clearIndicatorNodes();
    /// On while goods are dragged and their drop targets are marked.
    virtual void setIndicatorVisible(bool visible) { indicatorVisible = visible; }
    bool getIndicatorVisible() const { return indicatorVisible; }  ///< The game never calls it.

    virtual void showSelectSpine(engine::Vec2 point);
    void dismissSelectSpine();
    bool isPointInUIs(engine::Vec2 point) const;
    void bringNodeToFront(UIDirection direction);
    /// Nothing happens when that step of the novice guide is finished.
    void showGuide(int step, engine::Vec2 point);

    bool showOnEnter = true;
    bool removeAfterHide = false;
    /// From the end of the slide in to the start of the slide out.
    bool isShown = false;

protected:
    /// The panel of an edge, already placed along that edge; null for none.
    virtual engine::Node* createNodeAtDirection(UIDirection) { return nullptr; }
    /// Added to a panel's resting place. Most screens move their top panel by the safe area here.
    virtual engine::Vec2 restShift(UIDirection) const { return {}; }
    /// Puts the panel at the start of its way and answers the movement; nothing when the edge has no panel.
    virtual std::optional<engine::Action> createUIActionAtDirection(UIDirection direction, bool showing);

    virtual void nodeWillShow() {}
    virtual void nodeDidShow() {}
    virtual void nodeWillHide() {}
    virtual void nodeDidHide() {}

    engine::Node* panelAt(UIDirection direction) const;
    /// An empty panel for `createNodeAtDirection` to fill.
    static engine::Node* edgePanel(engine::Size size, engine::Vec2 position, engine::Vec2 anchor);
    /// Whether the touch began, and now is, on none of the panels.
    bool isOutsidePanels(const engine::Touch& touch) const;

    Handler confirmHandler;
    Handler cancelHandler;
    Handler didShowHandler;
    Handler willHideHandler;
    bool indicatorVisible = false;
    int dragSource = -1;
    int dragIndex = -1;
    std::map<UIDirection, float> bounceDistances;
    std::map<UIDirection, engine::Vec2> restOffsets;
    std::map<UIDirection, engine::Node*> panels;
    engine::Sprite* backdrop = nullptr;
    engine::Skeleton* selectSpine = nullptr;

private:
    engine::Vec2 restingPlace(UIDirection direction, const engine::Node& panel) const;
    void slidePanels(bool showing, Handler onEnd);

    engine::RefPtr<engine::Node> owner_;
    engine::RefPtr<engine::Node> visitor_;
};

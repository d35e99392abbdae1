/*
 * Runs a screen of up to four edge panels over a fading backdrop. Subclasses supply the panels
 * during init, and entering the scene starts the first slide in. Showing and hiding each run one
 * sequence on the layer, which moves the panels together and then calls the did-show or did-hide
 * hook, while the will hooks run before the movement. The shown flag gates the Back key and a
 * repeated show. Movement, hit tests and stacking all work from the same panel map.
 */
#include "Layer/common/SlideInUILayer.h"

#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "ui_function_common.plist";
constexpr int kSlideInSound = 138;
constexpr int kSlideOutSound = 139;
constexpr float kTravelSeconds = 0.3f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kEaseRate = 1.2f;
constexpr float kBounce = 10;

/// From the middle of the window towards an edge.
Vec2 outwards(UIDirection direction) {
    // Indexed by the enum's number, so the rows must stay in the order Top, Left, Bottom, Right.
    constexpr Vec2 kByDirection[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    return kByDirection[static_cast<int>(direction)];
}

}  // namespace

SlideInUILayer::SlideInUILayer() : restOffsets{{UIDirection::Top, {0, 10}}, {UIDirection::Bottom, {0, -50}}} {
    for (const UIDirection direction : totalUIDirections) {
        bounceDistances[direction] = kBounce;
        // Adds a zero offset for the edges not listed above and leaves Top and Bottom as they are,
        // so the later `at` finds an entry for each edge.
        restOffsets.try_emplace(direction);
    }
    loadSheets({kSheet});
}

SlideInUILayer::~SlideInUILayer() { unloadSheets({kSheet}); }

bool SlideInUILayer::init() {
    if (!BaseLayer::init()) return false;
    backdrop =
        place(this, sprite("ui_function_blackback.png"), {windowCentre().x, windowSize().height}, anchor::kTop, -1);
    backdrop->setOpacity(0);
    for (const UIDirection direction : totalUIDirections) {
        if (Node* panel = createNodeAtDirection(direction)) {
            addChild(panel, 0);
            panels[direction] = panel;
        }
    }
    return true;
}

void SlideInUILayer::onEnter() {
    BaseLayer::onEnter();
    // The flag is cleared as it is read, so coming back on screen later does not slide the panels
    // in again.
    if (std::exchange(showOnEnter, false)) show();
}

void SlideInUILayer::onKeyReleased(Key key) {
    if (key == Key::Back && isShown) cancel();
}

void SlideInUILayer::cancel() {
    // This only starts the slide out, so the cancel handler runs while the panels are still
    // moving.
    hide();
    if (cancelHandler) cancelHandler();
}

void SlideInUILayer::show() {
    if (isShown) return;
    nodeWillShow();
    backdrop->runAction(act::fadeIn(kTravelSeconds));
    slidePanels(true, [this] {
        isShown = true;
        if (didShowHandler) didShowHandler();
        nodeDidShow();
    });
    SoundController::PlaySoundWithType(kSlideInSound);
}

void SlideInUILayer::hide() {
    backdrop->runAction(act::fadeOut(kTravelSeconds));
    clearIndicatorNodes();
    // Dropped before the panels move, so that the Back key cannot cancel the screen a second time
    // during the slide out.
    isShown = false;
    if (willHideHandler) willHideHandler();
    nodeWillHide();
    slidePanels(false, [this] {
        nodeDidHide();
        // Stays last, since leaving the parent may destroy this layer.
        if (removeAfterHide) removeFromParent();
    });
    SoundController::PlaySoundWithType(kSlideOutSound);
}

void SlideInUILayer::slidePanels(bool showing, Handler onEnd) {
    Action together;
    for (const UIDirection direction : totalUIDirections) {
        if (const auto movement = createUIActionAtDirection(direction, showing))
            together = act::spawn({together, *movement});
    }
    runAction(act::sequence({together, act::call(std::move(onEnd))}));
}

// Works out the panel's position when it lies flush with its edge, then adds the offsets. The
// coordinate along the edge is kept from where the panel stands now. A right-hand panel 100 wide
// with anchor x 0.5, in a window 640 wide, gets a box origin of 540 and so a position of 590.
Vec2 SlideInUILayer::restingPlace(UIDirection direction, const Node& panel) const {
    Rect box = panel.getBoundingBox();
    switch (direction) {
        case UIDirection::Top: box.origin.y = windowSize().height - box.size.height; break;
        case UIDirection::Left: box.origin.x = 0; break;
        case UIDirection::Bottom: box.origin.y = 0; break;
        case UIDirection::Right: box.origin.x = windowSize().width - box.size.width; break;
    }
    const Vec2 anchor = panel.getAnchorPoint();
    const Vec2 toAnchor{anchor.x * box.size.width, anchor.y * box.size.height};
    return box.origin + toAnchor + restOffsets.at(direction) + restShift(direction);
}

std::optional<Action> SlideInUILayer::createUIActionAtDirection(UIDirection direction, bool showing) {
    Node* panel = panelAt(direction);
    if (!panel) return std::nullopt;

    const Size size = panel->getBoundingBox().size;
    const Vec2 away = outwards(direction);
    const Vec2 rest = restingPlace(direction, *panel);
    const Vec2 outside = rest + Vec2{away.x * size.width, away.y * size.height};
    // The bounce goes past the resting place, towards the middle. A right-hand panel 200 wide that
    // rests at x 500 comes in from 700 to 490 in 0.3 s and settles at 500 in 0.1 s; going out it
    // takes the same points in reverse.
    const Vec2 overshoot = rest - away * bounceDistances.at(direction);

    panel->setPosition(showing ? outside : rest);
    const Action first = act::moveTo(showing ? kTravelSeconds : kSettleSeconds, overshoot);
    const Action second = act::moveTo(showing ? kSettleSeconds : kTravelSeconds, showing ? rest : outside);
    // Bound to the panel because the layer itself runs the sequence, which lets one end handler
    // wait for all the panels.
    return act::targeted(panel, act::sequence({act::easeIn(first, kEaseRate), act::easeOut(second, kEaseRate)}));
}

Node* SlideInUILayer::panelAt(UIDirection direction) const {
    const auto found = panels.find(direction);
    return found == panels.end() ? nullptr : found->second;
}

Node* SlideInUILayer::edgePanel(Size size, Vec2 position, Vec2 anchor) {
    Node* panel = Node::create();
    panel->setContentSize(size);
    panel->setAnchorPoint(anchor);
    panel->setPosition(position);
    return panel;
}

bool SlideInUILayer::isOutsidePanels(const Touch& touch) const {
    return !isPointInUIs(touch.start) && !isPointInUIs(touch.location);
}

void SlideInUILayer::clearIndicatorNodes() {
    setOwner(nullptr);
    setVisiter(nullptr);
}

void SlideInUILayer::showSelectSpine(Vec2 point) {
    dismissSelectSpine();
    // The marker takes the scale of the panel under the point, or 1 outside them. Where panels
    // overlap, the first in the order Top, Left, Bottom, Right counts.
    const auto under = std::find_if(panels.begin(), panels.end(), [point](const auto& panel) {
        return panel.second->getBoundingBox().contains(point);
    });
    const float scale = under == panels.end() ? 1 : under->second->getScale();
    selectSpine = place(this, playingSkeleton("fx_itemlist_itemselect", "equipmentchange", scale), point, 999);
}

void SlideInUILayer::dismissSelectSpine() { discard(selectSpine); }

bool SlideInUILayer::isPointInUIs(Vec2 point) const {
    return std::any_of(panels.begin(), panels.end(),
                       [point](const auto& panel) { return panel.second->getBoundingBox().contains(point); });
}

void SlideInUILayer::bringNodeToFront(UIDirection direction) {
    for (const auto& [edge, panel] : panels) panel->setZOrder(edge == direction ? 1 : 0);
}

void SlideInUILayer::showGuide(int step, Vec2 point) {
    if (!DataController::getIsFinishGuide(step)) screens().showGuide(step, point);
}

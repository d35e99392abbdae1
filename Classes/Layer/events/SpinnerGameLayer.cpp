/*
 * Lets the player turn a wheel by dragging and starts a long spin when it is flung fast enough.
 * The rules draw the sector first, and spin works out an end angle that brings it under the
 * pointer, so the motion has no part in the prize. The touch handlers share drag_ and leave the
 * wheel alone while spinning_ is set. The spin's end clears that flag, settles the prize and
 * removes the layer.
 */
#include "Layer/events/SpinnerGameLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kSectors = 10;
constexpr int kFullTurn = 360;
constexpr int kSectorAngle = kFullTurn / kSectors;
// Less than half a sector, 18, so the wheel stops at least 2 degrees inside the drawn one.
constexpr int kWidestMiss = 16;  ///< of the sector's middle line
constexpr float kSlowestFling = 6;
/// A larger move is a small one across the line where angles start again.
constexpr float kLargestMove = 300;
constexpr float kSpinSeconds = 6;
constexpr float kTickAngle = 54;
constexpr int kTickSound = 147;

/// Around the middle of the window, from the right; the middle itself has none.
std::optional<float> getAngle(Vec2 point) {
    const Vec2 centre = windowCentre();
    if (point == centre) return std::nullopt;
    const float angle =
        std::acos(std::clamp((point.x - centre.x) / point.distance(centre), -1.0f, 1.0f)) * 180 / 3.14159f;
    // acos covers only half a turn, so points above the centre are mirrored: straight below is 90,
    // straight above 360 - 90 = 270.
    return point.y > centre.y ? kFullTurn - angle : angle;
}

}  // namespace

SpinnerGameLayer::SpinnerGameLayer() : EventGameLayer("ui_turn_table.plist") {
    loadSheets({"general_icon_item.plist"});
}

bool SpinnerGameLayer::init() {
    if (!EventGameLayer::init()) return false;
    createView();
    schedule("updateRotationSound", 0, [this](float) { updateRotationSound(); });
    return true;
}

void SpinnerGameLayer::createView() {
    const Vec2 centre = windowCentre();
    housing_ = place(this, sprite("ui_minigame_turntable_wall.png"), centre);
    wheel_ = place(this, named(Node::create(), "wheel"), centre);
    disc_ = place(wheel_, sprite("ui_minigame_turntable_circular3.png"), {});
    const engine::Table icons = rules_.table()["icon_pool"];
    for (int i = 0; i < std::min(kSectors, icons.size()); ++i) {
        Node* sector = place(wheel_, Node::create(), {});
        // The icon stands above the centre of its own node, so turning the node carries it round
        // the wheel: sector 3 lies at 108 degrees, sector 0 at the top under the pointer.
        sector->setRotation(static_cast<float>(kSectorAngle * i));
        place(sector, sprite(icons[i].asString()), {0, widthOf(disc_) / 4 - 20}, anchor::kBottom);
    }
    place(this, sprite("ui_minigame_turntable_pointer.png"), centre + Vec2{0, heightOf(housing_) / 2}, anchor::kTop,
          999);
    Node* hub = place(this, sprite("ui_minigame_turntable_circular2.png"), centre, 1000);
    placeCentred(hub, sprite("ui_minigame_turntable_circular1.png"));
}

// Input

void SpinnerGameLayer::onKeyReleased(Key key) {
    spinning_ ? logKeyReleased("BaseLayer", key) : BaseLayer::onKeyReleased(key);
}

bool SpinnerGameLayer::onTouchBegan(const Touch&) {
    if (!spinning_) drag_ = {.startRotation = wheel_->getRotation()};
    return true;
}

void SpinnerGameLayer::onTouchMoved(const Touch& touch) {
    if (spinning_ || touch.start.distance(windowCentre()) > heightOf(disc_) / 2) return;
    const std::optional<float> from = getAngle(touch.start), to = getAngle(touch.location);
    if (!from || !to) return;

    const float step = *to - *from;
    wheel_->setRotation(std::fmod(drag_.startRotation + step, static_cast<float>(kFullTurn)));

    // The first move has no step before it and counts as 0. From 358 to 3 degrees the move is
    // -355, a crossing: the speed is 360 - 355 = 5 and the direction clockwise.
    const float move = step - std::exchange(drag_.previousStep, step).value_or(step);
    const bool crossed = std::abs(move) > kLargestMove;
    drag_.speed = crossed ? std::abs(kFullTurn - std::abs(move)) : std::abs(move);
    // A move of 0 keeps the direction but has set the speed to 0, so letting go then does not
    // spin.
    if (move != 0) drag_.direction = (move > 0) != crossed ? 1 : -1;
}

void SpinnerGameLayer::onTouchEnded(const Touch& touch) {
    if (spinning_) return;
    if (!hasStrayed(touch) && !housing_->containsWorldPoint(touch.location))
        askToLeave([this] { finish(rules_.table()["result"].asInt()); });
    else if (drag_.direction != 0 && drag_.speed > kSlowestFling)
        spin();
}

// Spinning

int SpinnerGameLayer::getResult() { return rules_.spin(); }

void SpinnerGameLayer::spin() {
    spinning_ = true;
    const int drawnSector = getResult();
    const float speedFactor = std::clamp(drag_.speed / 1.5f, 14.0f, 23.0f);
    // The factor runs from 14 to 23, which gives 4 turns, or 5 from a speed of 30 upwards.
    const int turns = 3 + static_cast<int>(speedFactor / 10);
    // Sector n lies 36 * n clockwise, so the wheel is turned back by as much. Sector 3 with a miss
    // of 5 and 4 clockwise turns ends at 5 - 108 + 360 + 1440 = 1697, which puts the sector 5
    // degrees past the pointer. The added turn keeps the subtraction from shortening a clockwise
    // spin.
    const int target =
        random::between(-kWidestMiss, kWidestMiss) - kSectorAngle * drawnSector + (drag_.direction > 0 ? kFullTurn : 0);
    const auto stop = [this] {
        spinning_ = false;
        getReward();
    };
    const Action turning =
        act::rotateTo(kSpinSeconds, static_cast<float>(target + turns * kFullTurn * drag_.direction));
    wheel_->runAction(act::sequence({act::easeExponentialOut(turning), act::call(stop)}));
}

void SpinnerGameLayer::updateRotationSound() {
    // However far the wheel has come since the last tick, one check gives one sound.
    if (std::abs(wheel_->getRotation() - lastTickAngle_) <= kTickAngle) return;
    lastTickAngle_ = wheel_->getRotation();
    SoundController::PlaySoundWithType(kTickSound);
}

void SpinnerGameLayer::getReward() {
    // One that the save did not keep is told; the game closes all the same.
    TolmEventManager::tellNotKept(rules_.settle());
    removeFromParent();
}

/*
 * Lays out four arrow skeletons 80 units from the centre and animates them as the player steers.
 * directionOf() turns an offset into a direction, activate() and releaseArrow() keep activeArrow
 * as the record of the active arrow, and spread() and refreshFade() run actions on the arrows.
 */
#include "Layer/dungeon/Rocker.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "map/model/Direction.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFadeAction = 1000000;
constexpr float kArrowDistance = 80;
constexpr float kDegreesPerRadian = 57.29578f;

Vec2 restOf(Direction direction) { return neighbourCell({}, direction) * kArrowDistance; }

/// The arrow is drawn pointing up.
float rotationOf(Direction direction) {
    // Indexed by the value of Direction, so the order must follow that enum.
    constexpr float kDegrees[] = {0, 180, 90, 270};
    return kDegrees[static_cast<int>(direction)];
}

}  // namespace

Rocker::Rocker(bool confused) {
    setContentSize({2 * kReach, 2 * kReach});
    for (const Direction direction : kDirections) {
        Skeleton* picture = place(this, Skeleton::create("fx_controlpad"), restOf(direction));
        // Confusion turns only the picture; the position and the slot still belong to the
        // direction pushed.
        picture->setRotation(rotationOf(confused ? opposite(direction) : direction));
        rockerArrows[static_cast<int>(direction)] = picture;
    }
}

Direction Rocker::directionOf(Vec2 offset) {
    const Vec2 unit = offset.normalized();
    const float angle = std::atan2(unit.y, unit.x) * kDegreesPerRadian;
    // An offset of (-3, 1) gives about 162 degrees and so Left; (1, 3) gives about 72 and so Up.
    // The bounds are strict: exactly 45 counts as Right.
    if (angle > 135 || angle < -135) return Direction::Left;
    if (angle > 45) return Direction::Up;
    if (angle > -45) return Direction::Right;
    return angle < -45 ? Direction::Down : Direction::None;
}

void Rocker::activate(Direction direction, bool animated) {
    if (direction == activeArrow) return;
    if (animated) {
        // This reads the old activeArrow, so it must come before the new one is recorded.
        releaseArrow();
        arrow(direction)->setAnimation(0, "start", false);
        arrow(direction)->addAnimation(0, "loop", true);
    }
    activeArrow = direction;
}

void Rocker::releaseArrow() {
    if (activeArrow != Direction::None) arrow(activeArrow)->setAnimation(0, "end", false);
    activeArrow = Direction::None;
}

void Rocker::resetArrowScales() {
    for (Skeleton* picture : rockerArrows) picture->setScale(1);
}

void Rocker::spread() {
    const Action greet = act::call([this] {
        for (Skeleton* picture : rockerArrows) picture->addAnimation(0, "showup", false);
    });
    for (const Direction direction : kDirections) {
        Skeleton* picture = arrow(direction);
        // This also stops a fade that refreshFade() started, with its pending hide.
        picture->stopAllActions();
        picture->setPosition(Vec2{});
        picture->runAction(act::sequence({act::scaleTo(0.0001f, 0.2f),
                                          act::spawn({act::moveTo(0.2f, restOf(direction)), act::scaleTo(0.2f, 1)}),
                                          direction == Direction::Right ? greet : Action()}));
    }
}

void Rocker::refreshFade(bool thenVanish) {
    const Action vanish = act::sequence({act::delay(4), act::fadeOut(1)});
    const Action hide = act::call([this] { setVisible(false); });
    for (const Direction direction : kDirections) {
        std::vector<Action> steps{act::fadeTo(0.25f, 255)};
        if (thenVanish) steps.push_back(vanish);
        if (thenVanish && direction == Direction::Up) steps.push_back(hide);
        // Stopping the earlier fade cancels its pending hide, so each call restarts the wait of
        // 0.25 + 4 + 1 = 5.25 seconds or, without `thenVanish`, calls it off.
        arrow(direction)->stopActionByTag(kFadeAction);
        arrow(direction)->runAction(act::sequence(std::move(steps)), kFadeAction);
    }
}

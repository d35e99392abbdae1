/*
 * Turns the ring on which the town's buildings stand. A drag sets the ring's angle directly; on
 * release rotaionTo picks the target, and updateBounce pulls the ring there like a spring until it
 * settles. atRest_ links the two: it falls with the first movement and rises when the spring is
 * nearly still, and no new touch begins before that. ringAngle_ is where the ring should be, which
 * the walkers follow, while the node's rotation is where it is.
 */
#include <cmath>

#include "Layer/common/HeroUserNode.h"
#include "Layer/town/RingRules.h"
#include "Layer/town/TownsBaseLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/DataController.h"
#include "managers/run/GameLogic.h"
#include "managers/town/TownsNPCManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// A drag over 640 points turns the ring by 60 degrees, so the five degrees below are about 53
// points.
constexpr float kDegreesPerPoint = 0.09375f;
/// A drag of fewer degrees leaves the building in front as it is.
constexpr float kShakeDegrees = 5;

constexpr char kSpringKey[] = "updateBounce";
constexpr float kStiffness = 5, kDamping = 0.35f, kTopSpeed = 30000;
/// Within the first a new touch may begin; within the second the spring stops.
constexpr float kRestingDegrees = 0.05f, kSettledDegrees = 0.01f;

}  // namespace

// Touches

void TownsRootLayer::onEnter() {
    BaseLayer::onEnter();
    // A guide step that opens during a drag takes the end of that touch away, and the ring would never come to rest.
    if (!atRest_ && !isScheduled(kSpringKey)) rotaionTo(currentBuilding_);
}

// A touch is refused while the lock is held or the ring still swings. The touch's clock and
// buildingChanged_ are reset even if the swing is the reason.
bool TownsRootLayer::onTouchBegan(const Touch& touch) {
    if (touchLock_ != TouchLock::Free) return false;
    buildingChanged_ = false;
    touchTime_ = 0;
    if (!atRest_) return false;

    startRotation_ = ring_->getRotation();
    dragAngle_ = 0;
    // Taken as a flick until gestureSelector finds that the touch has lasted too long.
    flick_ = true;
    unschedule(kSpringKey);
    mailTapped_ = isOnMailNotice(touch.location);
    return true;
}

void TownsRootLayer::onTouchMoved(const Touch& touch) {
    if (touchLock_ != TouchLock::Free) return;
    const float travel = touch.location.x - touch.start.x;
    idleTime_ = 0;
    // Worked out from the start of the touch rather than added up move by move, so no error builds
    // up.
    dragAngle_ = travel * kDegreesPerPoint;
    ringAngle_ = ring::wrapped(startRotation_ + dragAngle_);
    atRest_ = false;
    ring_->setRotation(ringAngle_);
    // Once the finger has gone further than a tap may, the notice no longer opens, even if the
    // finger comes back.
    if (std::abs(travel) > kTapSlop) mailTapped_ = false;
}

void TownsRootLayer::onTouchEnded(const Touch&) {
    if (touchLock_ != TouchLock::Free) return;
    // In this mode each release brings the ring back to the gate.
    const bool dreaming = GameController::getInstance()->getChooseTolmMode() == TOLM_MODE_DREAM;
    rotaionTo(dreaming ? TOWNS_BUILDING::Gate
                       : ring::buildingOnRelease(currentBuilding_, ring_->getRotation(), dragAngle_, flick_));
    events::post(kTaskGuidepostEvent);
    if (mailTapped_ && mailNotice_) openNoticedMail();
}

void TownsRootLayer::releaseTouchLock() {
    touchLock_ = TouchLock::Free;
    atRest_ = true;
}

void TownsRootLayer::cancelAllClick() {
    // Places without a building hold null.
    for (TownsBaseLayer* building : buildings_) {
        if (building) building->cancelTap();
    }
    for (HeroUserNode* avatar : GameLogic::getInstance()->getTownHeros()) avatar->cancelTap();
}

// Turning

void TownsRootLayer::rotaionTo(TOWNS_BUILDING building) {
    previousBuilding_ = std::exchange(currentBuilding_, building);
    buildingChanged_ = building != previousBuilding_;
    // A new building shakes the way of the drag, while one that springs back shakes against it:
    // dragging right without a change gives a shake to the left.
    shakeRight_ = buildingChanged_ == (dragAngle_ > 0);
    if (buildingChanged_ && slideGuide_) {
        discard(slideGuide_);
        DataController::setIsDoneTheSlideGuide(true);
    }

    // Stays false until updateBounce comes close to the target, which keeps touches out meanwhile.
    atRest_ = false;
    ringAngle_ = ring::springTarget(building, previousBuilding_, ring_->getRotation());
    changeSky(building);
    if (std::abs(dragAngle_) > kShakeDegrees) doBounce(true);
    schedule(kSpringKey, 0, [this](float seconds) { updateBounce(seconds); });
}

// One step of the spring. From rest with a gap of 60 degrees the force is 300 and so is the
// velocity, which turns the ring by 5 degrees in a sixtieth of a second; the damping then takes 35
// percent of the velocity at each step.
void TownsRootLayer::updateBounce(float seconds) {
    if (std::abs(springVelocity_) < kTopSpeed) springForce_ = (ringAngle_ - ring_->getRotation()) * kStiffness;
    springVelocity_ += springForce_ - springVelocity_ * kDamping;
    ring_->setRotation(ring_->getRotation() + springVelocity_ * seconds);

    const float gap = std::abs(ringAngle_ - ring_->getRotation());
    if (gap <= kRestingDegrees) atRest_ = true;
    if (gap > kSettledDegrees) return;
    // Both angles are wrapped only here, since a jump by a full turn on the way would throw the
    // spring off.
    ringAngle_ = ring::wrapped(ringAngle_);
    ring_->setRotation(ringAngle_);
    unschedule(kSpringKey);
}

// The front building shakes even if it was in front before, but buildings are brought in and sent
// away only after a change.
void TownsRootLayer::doBounce(bool shake) {
    if (isOverlay_) return;
    TownsBaseLayer* front = getBuilding(currentBuilding_);
    if (shake) front->shakeToLeftOrRight(shakeRight_);
    if (!buildingChanged_) return;
    front->animDefault();
    front->animBeginDuring();
    for (TownsBaseLayer* building : buildings_) {
        if (building != front) building->leaveTheScene();
    }
}

// Jumps to a building without the spring. The buildings are kStep apart, so turning the ring back
// by that many steps brings the wanted one to the front.
void TownsRootLayer::scrollTo(TOWNS_BUILDING building) {
    currentBuilding_ = previousBuilding_ = building;
    changeSky(building);
    ringAngle_ = static_cast<float>(-ring::kStep * static_cast<int>(building));
    ring_->setRotation(ringAngle_);
    // The walkers turn against the ring, so that they stay in front.
    standWalkers(-ringAngle_);
    doBounce(false);
}

// Close-ups

void TownsRootLayer::closeUp(float seconds, Vec2 offset, float scale) {
    closedUp_ = true;
    updateGuidepost();
    // The ring goes back to its home and plain size first, so one close-up after another does not
    // add up.
    ring_->stopAllActions();
    ring_->setPosition(ring::home());
    ring_->setScale(1);
    ring_->runAction(act::spawn({act::moveTo(seconds, ring::home() + offset), act::scaleTo(seconds, scale)}));
}

void TownsRootLayer::enterNPCView(float seconds) { closeUp(seconds, {-60, 150}, 1.2f); }

void TownsRootLayer::enterEventView(float seconds, float dx, float dy, float scale) {
    closeUp(seconds, {-60 + dx, 100 + dy}, scale);
}

// Unlike closeUp, this starts from where the ring is now, so leaving halfway does not make it
// jump.
void TownsRootLayer::exitEventView(float seconds) {
    closedUp_ = false;
    updateGuidepost();
    ring_->stopAllActions();
    ring_->runAction(act::spawn({act::moveTo(seconds, ring::home()), act::scaleTo(seconds, 1)}));
}

// The layer must stand at its proper place when this is called, as that is where it returns. Each
// move takes 0.04 seconds, so three rounds and the way back last 0.52.
void TownsRootLayer::shakeEffect(int count, float amplitude) {
    const auto moveOff = [rest = getPosition()](float dx, float dy) { return act::moveTo(0.04f, rest + Vec2{dx, dy}); };
    const Action round =
        act::sequence({moveOff(amplitude, 0), moveOff(0, amplitude), moveOff(-amplitude, 0), moveOff(0, -amplitude)});
    runAction(act::sequence({act::repeat(round, count), moveOff(0, 0)}));
}

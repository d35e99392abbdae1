// Turning and walking from cell to cell.

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "map/model/MapManager.h"
#include "map/model/TileData.h"
#include "roles/FloorView.h"
#include "roles/RoleViews.h"
#include "roles/hero/HeroSupport.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace hero_support;
using enum HERO_STATUS;

namespace {

constexpr float kFeetBelowCentre = 20;

// Each part of the trail has its own track, which is how the completion listener tells the closing
// clip from the others.
enum TrailTrack { kTrailStart = 1, kTrailEnd = 2, kTrailLoop = 3 };

std::string trailClip(Direction direction) {
    switch (direction) {
        case Direction::Up: return "up";
        case Direction::Down: return "down";
        case Direction::Left: return "left";
        default: return "right";
    }
}

}  // namespace

Vec2 Hero::convertCoordToPosition(Vec2 cell) {
    // Walking and the portal both place the hero through this method. A position taken straight
    // from the map would make him jump by the offset.
    return MapManager::getInstance()->convertCoordToPosition(cell) - Vec2(0, kFeetBelowCentre);
}

// The cell changes at once and the picture follows over the duration, so code that reads cell_
// during a step already sees the destination. A call for the cell he is on does nothing, not even
// turn him.
void Hero::moveTo(Direction direction, Vec2 cell, float duration) {
    if (cell == cell_) return;
    cell_ = cell;
    moveToDirection(direction);
    // Two flags describe a walk: movementHeld_ says that it should go on after this step,
    // stepInProgress_ that a step is still under way.
    movementHeld_ = stepInProgress_ = true;

    const Vec2 target = convertCoordToPosition(cell);
    const auto arrive = [this, target] {
        // Sets the exact target, so that no rounding from the animation adds up over many steps.
        setPosition(target);
        // While movement is held, the walking clip runs on into the next step. It ends here only
        // if stopMoving was called on the way.
        if (!movementHeld_) endWalk();
        stepInProgress_ = false;
    };
    // Only one step may drive the position. Stopping the old action also drops its arrival
    // callback, which would otherwise pull him back to the earlier cell.
    stopActionByTag(kMoveActionTag);
    runAction(act::sequence({act::moveTo(duration, target), act::call(arrive)}), kMoveActionTag);
}

void Hero::backMove() {
    // Read before moveTo, which turns him and so overwrites facing_.
    const Direction back = opposite(facing_);
    moveTo(back, neighbourCell(cell_, back), kLungeTime);
    // Releases the movement straight away, so that the retreat is a single step and arrival ends
    // the walk.
    stopMoving();
    // Waits as long as the step takes. The callback reads cell_ when it runs, which by then is the
    // cell he retreated to, and sets him free before handling what lies there.
    runAction(act::after(kLungeTime, [this] {
        setHeroStatus(Free);
        refreshItemPlus();
        handleTriggerObject(cell_, false);
        MapManager::getInstance()->setHeroCoord(cell_);
        floorView().showRocker();
        refreshItemBar();
    }));
    scrollToHero();
}

void Hero::setTouchMoving(bool held) {
    if (held)
        movementHeld_ = stepInProgress_ = true;
    else
        stopMoving();
}

void Hero::stopMoving() {
    movementHeld_ = false;
    // During a step the walk isn't cut short here; the arrival callback sees that movement is no
    // longer held and ends it.
    if (!stepInProgress_ && status_ == Moving) endWalk();
    stepInProgress_ = false;
}

void Hero::endWalk() {
    runIdle();
    // The idle clip plays in any case, but the status becomes Free only if judgeChangeToIdle
    // allows it. standStill sets it without asking.
    if (judgeChangeToIdle()) setHeroStatus(Free);
}

void Hero::standStill() {
    runIdle();
    setHeroStatus(Free);
}

// Collects the neighbours that exist on the map and aren't obstructed, then draws one. With only
// Left and Right open, the index is 0 or 1; with nothing open the result is None, which callers
// must handle.
Direction Hero::clickRandownDirection() {
    std::vector<Direction> open;
    for (const Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(neighbourCell(cell_, direction));
        if (tile && !tile->isObstruct()) open.push_back(direction);
    }
    return open.empty() ? Direction::None : open[random::between(0, static_cast<int>(open.size()) - 1)];
}

// Facing and gait

void Hero::showFacing(Direction direction) {
    if (direction == Direction::None) return;
    if (direction == Direction::Up) return refreshShow(back_);
    if (direction == Direction::Down) return refreshShow(front_);
    refreshShow(side_);
    // The side view is drawn facing left.
    if (side_) side_->setScaleX(std::abs(side_->getScaleX()) * (direction == Direction::Right ? -1.0f : 1.0f));
}

void Hero::changeDirection(Direction direction) {
    facing_ = direction;
    showFacing(direction);
    if (RolePet* pet = followingPet(); pet && status_ != Moving) pet->changeDirection(direction);
}

void Hero::moveToDirection(Direction direction) {
    // Compared before changeDirection overwrites facing_; afterwards the two would always be
    // equal.
    const bool turns = direction != facing_;
    changeDirection(direction);
    if (judgeMove() && (turns || track_ != kMoveTrack)) {
        // A turn may bring up another view that isn't playing the walk yet. Forgetting the track
        // makes runMove start the clip instead of returning early.
        track_ = kNoTrack;
        runMove(1.0f);
    }
    // While he walks, the pet follows his trail instead.
    if (RolePet* pet = followingPet(); pet && status_ != Moving) pet->moveToDirection(direction);
}

void Hero::runMove(float timeScale) {
    if (!shown_) return;
    // Set before the track check, so a change of speed reaches a walk that is already playing
    // without restarting its clip.
    shown_->setTimeScale(timeScale);
    if (track_ == kMoveTrack) return;
    logInfo("Hero::runMove timeScale: {:f}", timeScale);
    playAlone(shown_, kMoveTrack, "move", true);
    if (RolePet* pet = followingPet()) pet->runMove(timeScale);
}

void Hero::runIdle() {
    if (!shown_ || track_ == kIdleTrack) return;
    playAlone(shown_, kIdleTrack, "idle", true);
    if (RolePet* pet = leadsPet_ ? awakePet() : nullptr) pet->runIdle();
}

void Hero::runIdle2() {
    if (track_ != kAlertTrack) playAlone(shown_, kAlertTrack, "idle2", true);
}

// The trail behind a hastened hero

void Hero::isAccelerateEffectAndCreate(Direction direction) {
    const float step = stepTime();
    // Only a step shorter than the plain one leaves a trail. When the haste is over, the next call
    // clears it away.
    if (step >= kPlainStepSeconds) return removeAccelerateEffect();
    trailDirection_ = direction;
    if (!speedTrail_) {
        speedTrail_ = place(this, ownEffect("event_move_speed_up"), {});
        speedTrail_->setCompleteListener([this](const ClipEvent& clip) {
            // Start and loop clips complete as well, so only the closing track may remove the
            // trail.
            if (clip.track == kTrailEnd) removeAccelerateEffect();
        });
    }
    Skeleton* trail = speedTrail_;
    // The same skeleton serves each direction, so what the last clip left behind is reset first.
    trail->setToSetupPose();
    // The trail speeds up as the step gets shorter: a step of half the plain time plays it at
    // double speed.
    trail->setTimeScale(kPlainStepSeconds / step);
    trail->clearTracks();
    // Walking up, he has his back to the viewer and the trail lies between them, so it is drawn
    // higher.
    trail->setZOrder(direction == Direction::Up ? 2 : 0);

    const std::string clip = trailClip(direction);
    // While he is moving the trail opens and loops. In any other state this call plays the closing
    // clip, whose completion discards the trail.
    if (status_ == Moving) {
        trail->setAnimation(kTrailStart, clip + "_start", false);
        trail->addAnimation(kTrailLoop, clip, true);
    } else {
        trail->setAnimation(kTrailEnd, clip + "_end", false);
    }
}

void Hero::removeAccelerateEffect() { discard(speedTrail_); }

// Items that carry him to another cell

void Hero::handleSkillEffect(Vec2 cell, ItemSkillUsageType usage) {
    // Both usages travel to the cell that is passed in, so for a random move the caller has to
    // draw it beforehand.
    if (usage != ItemSkillUsageType::MoveToCell && usage != ItemSkillUsageType::RandomMove) return;
    toWaiting();
    const char* stem = usage == ItemSkillUsageType::MoveToCell ? "effect_imove_2023" : "effect_freemove_2024";
    Skeleton* portal = place(this, Skeleton::create(stem), {}, 100);
    // The clip's own events set the moments at which he vanishes and reappears, so they stay in
    // time with the picture.
    portal->setEventListener([this](const SkeletonEvent& event) {
        if (event.name == "hero_disappear") disAppear();
        if (event.name == "hero_appear") appear();
    });

    const auto close = [this, portal] {
        portal->removeFromParent();
        exitWaiting();
    };
    const auto carry = [this, portal, cell, close] {
        // The order is first clip, carry, second clip, close. The timers run on the portal itself,
        // and exitWaiting in the last step undoes toWaiting above.
        portal->runAction(act::after(portal->setAnimation(1, "trigger2", false), close));
        handleTriggerObject(cell, true);
        cell_ = cell;
        setPosition(convertCoordToPosition(cell));
        arriveAt(cell);
        scrollToHero();
    };
    portal->runAction(act::after(portal->setAnimation(0, "trigger", false), carry));
}

// A pet's turns, the trail it walks behind the hero, and its ways out of a floor.

#include <cmath>

#include "data/PetData.h"
#include "map/model/MapManager.h"
#include "roles/hero/Hero.h"
#include "roles/pets/Pet.h"
#include "roles/pets/PetSupport.h"

using namespace engine;
using namespace pet_support;

namespace {

constexpr int kEffectZ = 100;
constexpr float kHomeFadeSeconds = 0.15f;
// These match the numeric values of `PET_STATUS`, which the tests below compare as plain numbers.
constexpr int kStatusMoving = 2;
constexpr int kStatusSkill = 6;

}  // namespace

// Turning and walking

void Pet::changeDirection(Direction direction) {
    // Without a view the direction is not stored either, so the same call still counts as a turn
    // once a view is shown.
    if (!current_ || direction == direction_) return;
    direction_ = direction;
    switch (direction) {
        case Direction::Up: refreshShow(back_); break;
        case Direction::Down: refreshShow(front_); break;
        case Direction::Right:
            refreshShow(side_);
            // The side skeleton faces left at a positive scale, so right mirrors it. Taking the
            // absolute value first keeps the size: 0.8 becomes -0.8 for right and 0.8 again for
            // left.
            if (side_) side_->setScaleX(-std::abs(side_->getScaleX()));
            break;
        case Direction::Left:
            refreshShow(side_);
            if (side_) side_->setScaleX(std::abs(side_->getScaleX()));
            break;
        default: break;
    }
}

void Pet::startWalk() {
    // `runMove` leaves a walk that is already playing alone, so the track is forgotten first to
    // make the clip start afresh.
    track_ = kNoTrack;
    runMove(1.0f);
}

void Pet::moveToDirection(Direction direction) {
    lastRunDirection_ = direction;
    const Skeleton* before = current_.get();
    // Has to be read before `changeDirection`, which overwrites `direction_`.
    const bool turned = direction != direction_;
    changeDirection(direction);
    // The walk restarts on a turn, on a change of skeleton or when another clip is playing. A pet
    // already walking the same way keeps its stride.
    if (judgeMove() && (turned || current_ != before || track_ != kMoveTrack)) startWalk();
}

// Statuses 1 and 3 to 6 hold the pet in what it is doing; the rest, 2 and 7 among them, may give
// way to idling.
bool Pet::judgeChangeToIdle() const {
    const int status = static_cast<int>(status_);
    return status == kStatusMoving || status < 1 || status > 6;
}

// Stricter than the idle test about 7 but looser about 6: a pet in status 6 may walk, while 1, 3,
// 4, 5 and 7 refuse.
bool Pet::judgeMove() const {
    const int status = static_cast<int>(status_);
    return status == kStatusMoving || status == kStatusSkill || status < 1 || status > 7;
}

// The pet replays the hero's own positions with a delay. The first `kTrailLength` calls just
// record; from then on each call adds one entry and uses up the oldest, so the gap stays constant.
void Pet::followHero(Hero* hero) {
    if (!record_ || record_->now_act_status != PetState::kAtWar || !hero) return;
    trail_.push_back({hero->getPositionX(), hero->getPositionY(), hero->getLastRunDirection()});
    if (trail_.size() <= kTrailLength) return;
    const MovePath oldest = trail_.front();
    trail_.pop_front();
    setPosition(oldest.x, oldest.y);
    changeDirection(oldest.direction);
}

Vec2 Pet::convertCoordToPosition(Vec2 cell) const {
    return MapManager::getInstance()->convertCoordToPosition(cell) - Vec2{0, kFootOffset};
}

void Pet::moveTo(Direction direction, Vec2 cell, float duration) {
    if (cell == cell_) return;
    // The cell is claimed as the step begins, so a second order to the same cell is ignored while
    // the pet is still under way.
    cell_ = cell;
    moveToDirection(direction);
    stepping_ = touchMoving_ = true;
    const Vec2 target = convertCoordToPosition(cell);
    // A step that has not ended is dropped, or two moves would pull at the position together.
    stopActionByTag(kStepActionTag);
    runAction(act::sequence({act::moveTo(duration, target), act::call([this, target] {
                                 setPosition(target);
                                 const int status = static_cast<int>(status_);
                                 // While the touch is held the walk goes on into the next cell.
                                 // After a release the pet settles here, unless its status binds
                                 // it to something else.
                                 if (!touchMoving_ && (status < 1 || status == 2 || status > 6)) {
                                     runIdle();
                                     status_ = PET_STATUS::Free;
                                 }
                                 stepping_ = false;
                             })}),
              kStepActionTag);
}

void Pet::setTouchMoving(bool moving) {
    touchMoving_ = moving;
    // A pet between steps goes idle at once; one in the middle of a step is left to the callback
    // in `moveTo`.
    if (!moving && !stepping_ && static_cast<int>(status_) == kStatusMoving) {
        runIdle();
        status_ = PET_STATUS::Free;
    }
    stepping_ = moving;
}

void Pet::stopMoving() {
    setTouchMoving(false);
    stepping_ = false;
}

// Leaving and teleports

void Pet::backTown() {
    auto* effect = Skeleton::create("effect_imove_2023");
    const float length = effect->setAnimation(0, "trigger", false);
    addChild(effect, kEffectZ);
    // Whatever event the clip sends starts the fade, as its name is not looked at.
    effect->setEventListener([this](const SkeletonEvent&) { runAction(act::fadeOut(kHomeFadeSeconds)); });
    effect->runAction(act::sequence({act::delay(length), act::removeSelf()}));
}

void Pet::handleSkillEffect(Vec2 cell, ItemSkillUsageType usage) {
    const char* stem = usage == ItemSkillUsageType::MoveToCell   ? "effect_imove_2023"
                       : usage == ItemSkillUsageType::RandomMove ? "effect_freemove_2024"
                                                                 : nullptr;
    // Other usages have no effect here and leave the pet in its cell.
    if (!stem) return;
    auto* effect = Skeleton::create(stem);
    effect->setAnimation(0, "trigger", false);
    addChild(effect, kEffectZ);
    effect->setEventListener([this](const SkeletonEvent& event) {
        if (event.name == "hero_disappear") runAction(act::fadeOut(kFadeSeconds));
        if (event.name == "hero_appear") runAction(act::fadeIn(kFadeSeconds));
    });
    // The teleport has two clips, told apart by their track. When "trigger" ends on track 0 the
    // pet is put in its new cell and "trigger2" starts on track 1; when that ends, the effect
    // removes itself.
    effect->setCompleteListener([this, effect, cell, usage](const ClipEvent& clip) {
        if (clip.track == 1) {
            effect->removeFromParent();
            return;
        }
        if (clip.track != 0) return;
        effect->clearTracks();
        effect->setAnimation(1, "trigger2", false);
        cell_ = cell;
        setPosition(MapManager::getInstance()->convertCoordToPosition(cell) - Vec2{kFootOffset, kFootOffset});
        if (usage == ItemSkillUsageType::MoveToCell) clearFollowData();
    });
}

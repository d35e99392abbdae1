/*
 * Keeps the hero and the pet walking in place while the ring turns beneath them, and takes the
 * hero to the fish pond and back. Each walker stands in a holder at the ring's centre, so turning
 * the holder moves the walker along the street. gestureSelector turns the hero's holder against
 * the ring and lets the pet trail behind; selectorHeroIdle ends the walk when nothing has moved
 * for a while. During the trip to the pond touchLock_ goes from Free through Walking to AtPond and
 * back, and this keeps the ring from being dragged.
 */
#include <cmath>

#include "Layer/common/HeroUserNode.h"
#include "Layer/town/FishFarmingLakeLayer.h"
#include "Layer/town/RingRules.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/Screens.h"
#include "managers/pets/PetManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/hero/Hero.h"
#include "roles/pets/Pet.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Places in a walker's holder, whose origin is the ring's centre.
constexpr Vec2 kOnStreet{0, 600}, kAtPond{0, 400};
constexpr float kPondWalkSeconds = 0.5f;
constexpr int kPondWalkTag = 400;

constexpr float kFlickSeconds = 0.18f;
constexpr float kIdleAfterSeconds = 0.3f;
constexpr float kPetWaitsSeconds = 0.4f;
constexpr float kPetTrailsDegrees = 5;
constexpr int kLargePet = 101;

/// Lower figures are drawn in front.
int depthAt(float y) { return 999 - static_cast<int>(y); }

/// Turns a holder by one frame's step towards an angle; `stride` is told the way and the speed of a step taken.
ring::Heading stepTowards(Node& holder, float target, const std::function<void(Direction, float)>& stride) {
    float angle = holder.getRotation();
    // The speed drives the walking animation, and half of it is the turn in degrees: a speed of 4
    // turns the holder by 2.
    const float speed = ring::getRunTimeScale(angle, target, 6);
    const ring::Heading heading = ring::compareDegree(angle, target);
    if (heading == ring::Heading::Arrived) {
        // Set exactly, because walkHero compares the angles for equality.
        angle = target;
    } else {
        const bool rightwards = heading == ring::Heading::Right;
        stride(rightwards ? Direction::Right : Direction::Left, speed);
        angle += speed * (rightwards ? 0.5f : -0.5f);
    }
    holder.setRotation(std::abs(angle) >= 360 ? ring::wrapped(std::trunc(angle)) : angle);
    return heading;
}

}  // namespace

void TownsRootLayer::createHero() {
    Hero* hero = Hero::create(1.2f, MammoxBarManager::getInstance()->getSetOffRace());
    // Bound first, since later steps and other methods reach the hero through currentHero.
    GameLogic::getInstance()->bindHero(hero);
    hero->initSide(false, true);
    hero->initData();
    hero->townHeroIdle();
    hero->refreshItemPlus();
    hero->setPosition(kOnStreet);
    hero->refreshAttrData();
    hero->refreshWornEquipShow();
    hero->refreshStoredModel();

    heroHolder_ = Node::create();
    heroHolder_->addChild(hero);
    // Needs heroHolder_ for its angle and the hero for his position, so both must exist by now.
    initPetNode();
    ring_->addChild(heroHolder_, depthAt(kOnStreet.y));
    schedule("selectorHeroIdle", 0, [this](float seconds) { selectorHeroIdle(seconds); });
}

// May run again, as it does when the pet is unlocked: the holder is made once and the pet is moved
// into it. Without a chosen pet nothing is placed.
void TownsRootLayer::initPetNode() {
    if (isOverlay_) return;
    PetManager& pets = *PetManager::getInstance();
    pets.setFollow(true);
    Pet* pet = pets.getGotoWarPet();
    if (!pet) return;
    pet->initData();
    pet->initShow();
    pets.setUIShowPetId(pet->getPetId());

    pet->setPosition(currentHero() ? currentHero()->getPosition() : kOnStreet);
    // The pet belongs to the manager and may still hang under another node, which it must leave
    // before it gets a new parent.
    pet->removeFromParent();
    pet->setScale(pet->getPetId() == kLargePet ? 0.5f : 0.65f);
    if (!petHolder_) petHolder_ = place(ring_, Node::create(), {});
    petHolder_->setZOrder(depthAt(pet->getPositionY()));
    petHolder_->addChild(pet);
    // A new holder has an angle of 0 and is brought to the hero; a holder that was already turned
    // stays where it is.
    if (petHolder_->getRotation() == 0) standWalkers(heroHolder_->getRotation());
}

void TownsRootLayer::standWalkers(float heroRotation) {
    // scrollTo can call this before there is a hero.
    if (!heroHolder_) return;
    heroHolder_->setRotation(heroRotation);
    if (petHolder_) petHolder_->setRotation(heroRotation - kPetTrailsDegrees);
}

void TownsRootLayer::selEnterLayerComplete() {
    for (HeroUserNode* avatar : GameLogic::getInstance()->getTownHeros()) {
        // Avatars that already have a parent are skipped, so a second call adds nobody twice.
        if (!avatar->getParent()) ring_->addChild(avatar, depthAt(avatar->getFigureY()));
    }
}

// Keeping up with the ring

void TownsRootLayer::gestureSelector(float seconds) {
    touchTime_ += seconds;
    // From now on the release of this touch no longer counts as a flick.
    if (touchTime_ > kFlickSeconds) flick_ = false;
    if (currentHero()) walkPet(walkHero());
}

// Turns the hero opposite to the ring's target, so that he ends upright in front. Returns 1 when
// he goes right, -1 left and 0 on arrival, from which walkPet knows which side is behind him.
int TownsRootLayer::walkHero() {
    Hero* hero = currentHero();
    if (heroHolder_->getRotation() != -ringAngle_) {
        hero->townHeroMove(1);
        idleTime_ = 0;
    }
    const ring::Heading heading = stepTowards(*heroHolder_, -ringAngle_, [hero](Direction way, float speed) {
        hero->changeDirection(way);
        hero->townHeroMove(speed);
    });
    if (heading == ring::Heading::Arrived) return 0;
    return heading == ring::Heading::Right ? 1 : -1;
}

void TownsRootLayer::walkPet(int heroWay) {
    Pet* pet = PetManager::getInstance()->getGotoWarPet();
    // The pet sets off a little after the touch began, which lets the hero get ahead.
    if (!pet || !petHolder_ || touchTime_ <= kPetWaitsSeconds) return;
    // Close enough to the hero's goal, the pet stops instead of walking into him.
    if (std::abs(ringAngle_ + petHolder_->getRotation()) < kPetTrailsDegrees) return;

    // With ringAngle_ at -60 the hero walks right towards 60 and the pet aims for 55. Once he has
    // arrived the way is 0 and the pet closes up.
    const float target = -ringAngle_ - static_cast<float>(heroWay) * kPetTrailsDegrees;
    if (petHolder_->getRotation() != target) currentHero()->townHeroMove(1);
    stepTowards(*petHolder_, target, [pet](Direction way, float speed) {
        pet->changeDirection(way);
        pet->townPetMove(speed * 0.8f);
    });
}

void TownsRootLayer::selectorHeroIdle(float seconds) {
    idleTime_ += seconds;
    if (idleTime_ <= kIdleAfterSeconds) return fishMenuOutSide();
    // Only while the lock is free, or the idle pose would replace the walk to the pond and the
    // fishing.
    if (currentHero() && touchLock_ == TouchLock::Free) currentHero()->townHeroIdle();
    fishMenuInSide();
}

// The fish pond

void TownsRootLayer::moveToFishPond() {
    if (isOverlay_) return;
    Hero* hero = currentHero();
    hero->setHeroStatus(HERO_STATUS::Fishing);
    // Taken before anything moves, so neither a drag nor a second press can start during the walk.
    touchLock_ = TouchLock::Walking;
    if (fishMenu_) {
        fishMenu_->setEnabled(false);
        fishMenu_->runAction(act::sequence({act::fadeTo(kPondWalkSeconds, 0), act::hide()}));
    }

    hero->townHeroMove(1);
    ring_->setScale(1);
    ring_->runAction(act::sequence({
        act::spawn({act::scaleTo(kPondWalkSeconds, 1.2f), act::moveTo(kPondWalkSeconds, ring::home() + Vec2{0, 350})}),
        act::call([this] {
            touchLock_ = TouchLock::AtPond;
            currentHero()->townHeroFishIdle();
        }),
    }));
    PetManager::getInstance()->clearFollowData();
    // The tag lets exitFishPond stop this walk alone.
    hero->runAction(act::moveTo(kPondWalkSeconds, kAtPond), kPondWalkTag);

    screens().openScreen(ScreenKind::FishPond, zorder::kScreen, this);
    // Used without a check, so lake_ must be set once the screen has been opened.
    lake_->refresh();
    if (slideGuide_) slideGuide_->setVisible(false);
}

void TownsRootLayer::exitFishPond() {
    if (isOverlay_) return;
    Hero* hero = currentHero();
    touchLock_ = TouchLock::Walking;
    hero->setHeroStatus(HERO_STATUS::Free);
    hero->townHeroMove(1);

    // Also stops the ring's sequence from moveToFishPond, so that it cannot set AtPond afterwards.
    exitEventView(kPondWalkSeconds);
    runAction(act::after(kPondWalkSeconds, [this] {
        // The lock opens only when the ring is back, as a drag before that would turn it while it
        // still moves.
        touchLock_ = TouchLock::Free;
        if (!fishMenu_) return;
        fishMenu_->setVisible(true);
        fishMenu_->setEnabled(true);
        fishMenu_->runAction(act::fadeTo(kPondWalkSeconds, 255));
        // The catches may have changed at the pond.
        showFishingHint();
    }));

    // Runs when the hero has reached the street, so the pet comes after him.
    const auto petFollows = [] {
        if (Pet* pet = PetManager::getInstance()->getGotoWarPet()) pet->runAction(act::moveTo(0.2f, kOnStreet));
    };
    hero->stopActionByTag(kPondWalkTag);
    hero->runAction(act::sequence({act::moveTo(kPondWalkSeconds, kOnStreet), act::call(petFollows)}), kPondWalkTag);
    if (slideGuide_) slideGuide_->setVisible(true);
}

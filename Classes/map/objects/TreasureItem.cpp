/*
 * Shows a chest, bag or pickup on the floor, plays its opening and sends its contents flying to
 * the hero. The kind and picture id select a table row that gives the skeleton, sound and
 * achievement. initShow must run first, because the opening clips need the skeleton it makes, and
 * for pickups the cover it lays at the hero's depth. showingIcon then lifts an icon above the item
 * and schedules the flight, which chases the hero until it lands.
 */
#include "map/objects/TreasureItem.h"

#include <cmath>

#include "foundation/MyUtil.h"
#include "foundation/SoundController.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

struct Look {
    OccupyType kind;
    int pictureId;  ///< only chests have one
    const char* stem;
    int sound;
    void (AchievementManager::*achievement)() = nullptr;
};

constexpr int kBonePicture = 2;
// Both the kind and the picture id must match, so a chest with an id outside 1 to 7 has no look,
// sound or achievement. Rows without an achievement still have a sound.
constexpr Look kLooks[] = {
    {OccupyType::Chest, 1, "treasure_jar", 125, &AchievementManager::doAchieveOpenItemBox},
    {OccupyType::Chest, kBonePicture, "treasure_bone", 126, &AchievementManager::doAchieveOpenMaterialBox},
    {OccupyType::Chest, 3, "treasure_woodbox", 124, &AchievementManager::doAchieveOpenWoodenBox},
    {OccupyType::Chest, 4, "treasure_goldbox", 124, &AchievementManager::doAchieveOpenGoldenBox},
    {OccupyType::Chest, 5, "treasure_crystalbox", 124},
    {OccupyType::Chest, 6, "treasure_crystalbox", 124},
    {OccupyType::Chest, 7, "treasure_petgoldbox", 124},
    {OccupyType::Gold, 0, "treasure_bag", 128, &AchievementManager::doAchieveOpenCoinBag},
    {OccupyType::Crystal, 0, "fx_rune", 123, &AchievementManager::doAchieveGetRune},
    {OccupyType::DreamEssence, 0, "fx_rune2", 123},
};

constexpr int kCrystalIdBase = 4000;
constexpr int kEssenceIdBase = 4100;
constexpr const char* kCrystalSkins[] = {"rune-life", "rune-mp", "rune-atk", "rune-def", "rune-int"};

constexpr int kIconZOrder = 100000;
constexpr float kFlightAcceleration = 0.4f;
constexpr float kArrivalDistance = 10;

const Look* lookOf(OccupyType kind, int pictureId) {
    for (const Look& look : kLooks)
        if (look.kind == kind && look.pictureId == pictureId) return &look;
    return nullptr;
}

std::string pickupSkin(OccupyType kind, int type) {
    // Types count from 1 and the array from 0. Crystal 4003 has type 3 and gets "rune-atk", and
    // essence 4102 gets "2". A type outside 1 to 5 falls back to "rune-atk" or "1" instead of
    // reading past the array.
    const bool known = type >= 1 && type <= std::ssize(kCrystalSkins);
    if (kind == OccupyType::Crystal) return known ? kCrystalSkins[type - 1] : "rune-atk";
    return std::to_string(known ? type : 1);
}

}  // namespace

TreasureItem* TreasureItem::create() { return make<TreasureItem>(); }

int TreasureItem::pickupType() const {
    return objectID - (kind == OccupyType::Crystal ? kCrystalIdBase : kEssenceIdBase);
}

void TreasureItem::initShow(bool opened) {
    opened_ = opened;
    const Look* look = lookOf(kind, pictureId_);
    // Without a matching row there is no skeleton, and the later animation calls do nothing.
    if (!look) return;
    skeleton_ = place(this, loopingSkeleton(look->stem, "idle"), {});

    if (kind == OccupyType::Crystal || kind == OccupyType::DreamEssence) {
        const std::string skin = pickupSkin(kind, pickupType());
        skeleton_->setSkin(skin);
        addCover(look->stem, skin);
    } else if (pictureId_ == kBonePicture) {
        skeleton_->setSkin(GameController::getIsInspection() ? "2" : "1");
    }
    if (opened) openAnim();
}

void TreasureItem::addCover(const char* stem, const std::string& skin) {
    // The cover hangs from the hero's parent, so there is none when the hero is missing or not yet
    // on the floor.
    const Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero || !hero->getParent()) return;
    Skeleton* cover = place(hero->getParent(), hidden(Skeleton::create(stem)), {}, hero->getZOrder());
    cover->setSkin(skin);
    // The cover removes itself after its single clip. The listener captures the cover and not the
    // item, so it does not depend on the item still existing.
    cover->setCompleteListener([cover](const ClipEvent&) { cover->removeFromParent(); });
    cover_ = cover;
}

void TreasureItem::playOpening(const char* clip) {
    if (skeleton_) skeleton_->setAnimation(0, clip, false);
    if (!cover_) return;
    // The cover is not a child of the item, so it is moved to the item's place just before it is
    // shown.
    cover_->setPosition(getPosition());
    cover_->setAnimation(0, "open_cover", false);
    cover_->setVisible(true);
}

void TreasureItem::openAnim() {
    if (!skeleton_) return;
    skeleton_->setAnimation(0, "open", false);
    skeleton_->setAnimation(0, "open1", false);
}

void TreasureItem::announceOpening(bool counted) const {
    const Look* look = lookOf(kind, pictureId_);
    if (!look) return;
    // Opening without counting still plays the sound.
    if (counted) countOpening();
    SoundController::PlaySoundWithType(look->sound);
}

void TreasureItem::countOpening() const {
    const Look* look = lookOf(kind, pictureId_);
    if (look && look->achievement) (AchievementManager::getInstance()->*look->achievement)();
}

void TreasureItem::setColor(Color color) {
    if (skeleton_) skeleton_->setColor(color);
}

void TreasureItem::animateSkeletons(bool animating) {
    FloorFigure::animateSkeletons(animating);
    // The cover hangs from another parent, so it has to be paused and resumed separately.
    setAnimating(cover_, animating);
}

void TreasureItem::showingIcon(Sprite* icon, float seconds) {
    if (!getParent()) return;
    // The icon joins the item's parent, so its position and the hero's can be compared directly
    // during the flight.
    flyingIcon_ = place(getParent(), scaled(icon, 0.62f), getPosition() + Vec2{0, 50}, kIconZOrder);
    const auto takeOff = [this] { schedule("flight", 0, [this](float elapsed) { threadFlyToPocket(elapsed); }); };
    // The icon rises from 50 to 80 above the item in the given time, and just then does the flight
    // begin. The guard drops the take-off if the item is gone by that point.
    icon->runAction(
        act::sequence({act::moveTo(seconds, getPosition() + Vec2{0, 80}), act::call(whileAlive(this, takeOff))}));
}

void TreasureItem::threadFlyToPocket(float) {
    const Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero || !flyingIcon_) return;
    const Vec2 from = flyingIcon_->getPosition();
    // The target is read again at each step, so the icon follows a hero who keeps walking.
    const Vec2 pocket = hero->getPosition() + Vec2{0, 30};
    // The speed grows per step and not by elapsed time: after ten steps it has gained 4.
    flightSpeed_ += kFlightAcceleration;
    const Vec2 next = MyUtil::trackingMath(from, pocket, flightSpeed_);

    const bool isNear =
        std::abs(next.x - pocket.x) < kArrivalDistance && std::abs(next.y - pocket.y) < kArrivalDistance;
    // The flight ends within 10 units on both axes, or once a step would be as long as the
    // distance left. At speed 12 with 11 to go it stops here instead of overshooting and circling
    // the hero.
    if (!isNear && flightSpeed_ < from.distance(pocket)) return flyingIcon_->setPosition(next);

    // Must come before the closing action, or the next step would start the shrinking a second
    // time.
    unscheduleAll();
    const auto land = [this] {
        discard(flyingIcon_);
        // Monster drops and wall loot disappear together with their icon, while an item of another
        // kind stays on the floor.
        if (kind == kMonsterDrop || kind == kWallLoot) removeFromParent();
    };
    flyingIcon_->runAction(act::sequence({act::scaleTo(0.1f, 0.1f), act::call(whileAlive(this, land))}));
}

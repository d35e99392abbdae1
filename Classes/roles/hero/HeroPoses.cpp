// The clips played outside a fight: in town, at the ponds, in the tavern, the bag and the workshops.

#include "roles/hero/HeroPoses.h"

#include "foundation/Percent.h"
#include "foundation/XqUtils.h"
#include "roles/RoleViews.h"
#include "roles/hero/HeroSupport.h"

using namespace engine;
using namespace hero_support;

/// A clip that loops, or that plays once and is followed by `next`.
struct HeroPoses::Pose {
    enum View { Side, Shown };

    // Side picks the side view whichever way he faces; Shown picks the view on display at that
    // moment.
    View view;
    // Also identifies the pose: strikePose compares it with the hero's current track, so two
    // different poses must not share a number.
    int track;
    std::string clip;
    // Null makes the clip loop. Otherwise it plays once and this method is called when its length
    // has passed.
    void (HeroPoses::*next)() = nullptr;
};

namespace {

constexpr int kLoopsBetweenVariations = 5;
constexpr int kVariationChance = 30;
constexpr int kDrinkChance = 49;

// Draws one of two bites: the prefix "tolm_" gives "tolm_fish_took_1" or "tolm_fish_took_2".
std::string biteClip(const char* prefix) { return fmt::format("{}fish_took_{}", prefix, XqUtils::getRandomInt(1, 2)); }

/// A variation for the idle of a track, and the idle that it returns to.
std::pair<std::string, const char*> idleVariation(int track) {
    // The draw starts at 2 because number 1 is the idle itself, to which the variation returns.
    if (track == kBagIdleTrack) return {fmt::format("idle{}_bag", random::between(2, 3)), "idle1_bag"};
    if (track == kVisitorIdleTrack) return {fmt::format("idle1_0{}_town", random::between(2, 4)), "idle1_01_town"};
    return {"idle2_town", "idle1_town"};
}

}  // namespace

// The cast is valid only while each HeroPoses object is the base part of a Hero; nothing else may
// derive from or create one.
Hero& HeroPoses::hero() { return static_cast<Hero&>(*this); }

/// False when the pose is being held already. Any later pose cancels a pending `next`.
bool HeroPoses::strikePose(const Pose& pose) {
    Hero& self = hero();
    if (self.track_ == pose.track) return false;
    Skeleton* view = pose.view == Pose::Side ? self.side_.get() : self.shown_;
    // A pose without a follow-up loops. The clip's length is kept to time the follow-up below.
    const float length = self.playAlone(view, pose.track, pose.clip, !pose.next);
    // Without a view the pose still counts as struck, but there is nothing to run the timer, so
    // its follow-up isn't called.
    if (!view) return true;
    // Undoes a speed left on the view, such as the one townHeroMove sets.
    view->setTimeScale(1);
    // The follow-up is copied into the callback, because the pose is often a temporary that is
    // gone when the timer fires.
    if (pose.next) view->runAction(act::after(length, [this, next = pose.next] { (this->*next)(); }));
    return true;
}

// Four calls in a row only count. The fifth resets the counter and plays a variation with a 30
// percent chance; if the roll fails, five more loops must pass. The caller must have a side view,
// and the counter is shared by the idles of all tracks.
void HeroPoses::varyIdle(int track) {
    if (++idleLoops_ < kLoopsBetweenVariations) return;
    idleLoops_ = 0;
    if (!rollPercent(kVariationChance)) return;
    const auto [variation, idle] = idleVariation(track);
    Skeleton& side = *hero().side_;
    side.clearTracks();
    // The inner call runs first and starts the variation. Its length becomes the delay after which
    // the idle loops again on the same track.
    side.addAnimation(track, idle, true, side.setAnimation(track, variation, false));
}

// The player's hero in town

void HeroPoses::townHeroMove(float timeScale) {
    Hero& self = hero();
    // Speed is set before the track check, so it can change during a walk. strikePose isn't used
    // here because it would put the speed back to 1.
    if (self.side_) self.side_->setTimeScale(timeScale);
    if (self.track_ == kTownMoveTrack) return;
    if (self.side_) self.playAlone(self.side_, kTownMoveTrack, "move1_town", true);
    if (RolePet* pet = self.followingPet()) pet->townPetMove(timeScale);
}

void HeroPoses::townHeroIdle() {
    // The pet is told only when the pose is newly struck, so calling this repeatedly doesn't
    // restart its idle.
    if (strikePose({Pose::Side, kTownIdleTrack, "idle1_town"}) && hero().followingPet())
        hero().followingPet()->townPetIdle();
}

// At the town's pond

void HeroPoses::townHeroFishIdle() {
    if (strikePose({Pose::Side, 103, "cast_idle"}) && hero().followingPet()) hero().followingPet()->townPetIdle();
}

// The cast is a chain: drawing back plays once and then holds in its idle until
// townHeroForwardCast, which in turn leads to the fishing idle.
void HeroPoses::townHeroCastBack() { strikePose({Pose::Side, 104, "cast_back", &HeroPoses::townHeroCastBackIdle}); }
void HeroPoses::townHeroCastBackIdle() { strikePose({Pose::Side, 113, "cast_back_idle"}); }
void HeroPoses::townHeroForwardCast() {
    strikePose({Pose::Side, 105, "cast_forward", &HeroPoses::townHeroFishingIdle});
}
void HeroPoses::townHeroFishingIdle() { strikePose({Pose::Side, 108, "fishing_idle"}); }
// No follow-up, so the clip loops until another pose is struck, such as the catch or the loss.
void HeroPoses::townHeroFishTook() { strikePose({Pose::Side, 114, "fish_took"}); }
void HeroPoses::townHeroLoseFish() { strikePose({Pose::Side, 109, "fish_lost", &HeroPoses::townHeroFishIdle}); }
void HeroPoses::townHeroFishCatch() { strikePose({Pose::Side, 111, "fish_catch", &HeroPoses::townHeroFishIdle}); }

std::string HeroPoses::townHeroFishing() {
    // The clip is drawn up front so that its name can be returned. If a bite is already playing,
    // the draw is dropped and the name is empty.
    const Pose bite{Pose::Side, 107, biteClip(""), &HeroPoses::townHeroFishingIdle};
    return strikePose(bite) ? bite.clip : "";
}

// At a dungeon's pond

void HeroPoses::tolmHeroFishIdle() { strikePose({Pose::Shown, 122, "tolm_cast_idle"}); }
void HeroPoses::tolmHeroCastBack() {
    strikePose({Pose::Shown, 123, "tolm_cast_back", &HeroPoses::tolmHeroCastBackIdle});
}
void HeroPoses::tolmHeroCastBackIdle() { strikePose({Pose::Shown, 129, "tolm_cast_back_idle"}); }
void HeroPoses::tolmHeroForwardCast() {
    strikePose({Pose::Shown, 124, "tolm_cast_forward", &HeroPoses::tolmHeroFishingIdle});
}
void HeroPoses::tolmHeroFishingIdle() { strikePose({Pose::Shown, 126, "tolm_fishing_idle"}); }
void HeroPoses::tolmHeroFishTook() { strikePose({Pose::Shown, 130, "tolm_fish_took"}); }
void HeroPoses::tolmHeroLoseFish() {
    // After a loss or a catch the dungeon's poses go back to the fishing idle, while the town's go
    // back to the idle before a cast.
    strikePose({Pose::Shown, 127, "tolm_fish_lost", &HeroPoses::tolmHeroFishingIdle});
}
void HeroPoses::tolmHeroFishCatch() {
    strikePose({Pose::Shown, 128, "tolm_fish_catch", &HeroPoses::tolmHeroFishingIdle});
}

std::string HeroPoses::tolmHeroFishing() {
    const Pose bite{Pose::Shown, 125, biteClip("tolm_"), &HeroPoses::tolmHeroFishingIdle};
    return strikePose(bite) ? bite.clip : "";
}

Vec2 HeroPoses::getHeroSideBoneNameByPosForWorld(const std::string& bone) {
    Skeleton* side = hero().side_.get();
    if (!side) return {};
    // A step of zero seconds brings the bones up to date without moving the clip forward, so the
    // position read next fits the current pose.
    side->update(0);
    return side->convertToWorldSpace(side->getBonePosition(bone));
}

// Other players' heroes in town

void HeroPoses::townNpcMove(NPC_MOVE_TYPE type) {
    // The type minus one indexes the gaits below, so other values must leave here. The list has to
    // keep the enum's order, from Fast to Slow.
    if (type < NPC_MOVE_TYPE::Fast || type > NPC_MOVE_TYPE::Slow) return;
    constexpr const char* kGaits[] = {"move1_03_town", "move1_02_town", "move1_01_town"};
    // Each call starts the walk over; actions running on the view are left to run.
    hero().track_ = kVisitorMoveTrack;
    Skeleton* side = hero().side_.get();
    if (!side) return;
    side->setTimeScale(1);
    side->clearTracks();
    side->setAnimation(kVisitorMoveTrack, kGaits[static_cast<int>(type) - 1], true);
}

void HeroPoses::townNpcIdle() { strikePose({Pose::Side, kVisitorIdleTrack, "idle1_01_town"}); }
void HeroPoses::townNpcSleep() { strikePose({Pose::Side, kVisitorSleepTrack, "sleep_town"}); }

// On other screens

void HeroPoses::bagHeroIdle() { strikePose({Pose::Side, kBagIdleTrack, "idle1_bag"}); }

void HeroPoses::drinkIdle() {
    Skeleton* view = hero().shown_;
    // The second test also stops a repeated call from adding another drinking timer to a hero who
    // is already sitting.
    if (!view || !strikePose({Pose::Shown, kSitTrack, "sit_idle"})) return;
    // The pause is drawn once, not for each round: a draw of 7 means a 49 percent chance of a sip
    // every 7 seconds.
    view->runAction(act::repeatForever(act::after(static_cast<float>(random::between(5, 10)), [view] {
        if (!rollPercent(kDrinkChance)) return;
        view->clearTracks();
        view->setAnimation(kDrinkTrack, "sit_drink", false);
    })));
    // The sip plays once on its own track, so its end can be told from a loop of the sitting idle,
    // which is then started again.
    view->setCompleteListener([view](const ClipEvent& clip) {
        if (clip.track == kDrinkTrack) view->setAnimation(kSitTrack, "sit_idle", true);
    });
}

void HeroPoses::beginDraggingAnim() {
    // Plays on a separate track without touching track_, so the pose guard still knows the pose
    // beneath.
    if (Skeleton* view = hero().shown_) view->setAnimation(kDraggingTrack, "touchable", true);
}

void HeroPoses::stopDraggingAnim() {
    if (Skeleton* view = hero().shown_) view->setAnimation(kDraggingTrack, "touchable_end", true);
}

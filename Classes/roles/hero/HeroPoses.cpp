// The clips played outside a fight: in town, at the ponds, in the tavern, the bag and the workshops.

#include "foundation/Percent.h"
#include "foundation/XqUtils.h"
#include "roles/hero/HeroSupport.h"
#include "roles/pets/Pet.h"

using namespace engine;
using namespace hero_support;

/// A clip that loops, or that plays once and is followed by `next`.
struct Hero::Pose {
    enum View { Side, Shown };

    View view;
    int track;
    std::string clip;
    void (Hero::*next)() = nullptr;
};

namespace {

constexpr int kLoopsBetweenVariations = 5;
constexpr int kVariationChance = 30;
constexpr int kDrinkChance = 49;

std::string biteClip(const char* prefix) { return fmt::format("{}fish_took_{}", prefix, XqUtils::getRandomInt(1, 2)); }

/// A variation for the idle of a track, and the idle that it returns to.
std::pair<std::string, const char*> idleVariation(int track) {
    if (track == kBagIdleTrack) return {fmt::format("idle{}_bag", random::between(2, 3)), "idle1_bag"};
    if (track == kVisitorIdleTrack) return {fmt::format("idle1_0{}_town", random::between(2, 4)), "idle1_01_town"};
    return {"idle2_town", "idle1_town"};
}

}  // namespace

/// False when the pose is being held already. Any later pose cancels a pending `next`.
bool Hero::strikePose(const Pose& pose) {
    if (track_ == pose.track) return false;
    Skeleton* view = pose.view == Pose::Side ? side_.get() : shown_;
    const float length = playAlone(view, pose.track, pose.clip, !pose.next);
    if (!view) return true;
    view->setTimeScale(1);
    if (pose.next) view->runAction(act::after(length, [this, next = pose.next] { (this->*next)(); }));
    return true;
}

void Hero::varyIdle(int track) {
    if (++idleLoops_ < kLoopsBetweenVariations) return;
    idleLoops_ = 0;
    if (!rollPercent(kVariationChance)) return;
    const auto [variation, idle] = idleVariation(track);
    side_->clearTracks();
    side_->addAnimation(track, idle, true, side_->setAnimation(track, variation, false));
}

// The player's hero in town

void Hero::townHeroMove(float timeScale) {
    if (side_) side_->setTimeScale(timeScale);
    if (track_ == kTownMoveTrack) return;
    if (side_) playAlone(side_, kTownMoveTrack, "move1_town", true);
    if (Pet* pet = followingPet()) pet->townPetMove(timeScale);
}

void Hero::townHeroIdle() {
    if (strikePose({Pose::Side, kTownIdleTrack, "idle1_town"}) && followingPet()) followingPet()->townPetIdle();
}

// At the town's pond

void Hero::townHeroFishIdle() {
    if (strikePose({Pose::Side, 103, "cast_idle"}) && followingPet()) followingPet()->townPetIdle();
}

void Hero::townHeroCastBack() { strikePose({Pose::Side, 104, "cast_back", &Hero::townHeroCastBackIdle}); }
void Hero::townHeroCastBackIdle() { strikePose({Pose::Side, 113, "cast_back_idle"}); }
void Hero::townHeroForwardCast() { strikePose({Pose::Side, 105, "cast_forward", &Hero::townHeroFishingIdle}); }
void Hero::townHeroFishingIdle() { strikePose({Pose::Side, 108, "fishing_idle"}); }
void Hero::townHeroFishTook() { strikePose({Pose::Side, 114, "fish_took"}); }
void Hero::townHeroLoseFish() { strikePose({Pose::Side, 109, "fish_lost", &Hero::townHeroFishIdle}); }
void Hero::townHeroFishCatch() { strikePose({Pose::Side, 111, "fish_catch", &Hero::townHeroFishIdle}); }

std::string Hero::townHeroFishing() {
    const Pose bite{Pose::Side, 107, biteClip(""), &Hero::townHeroFishingIdle};
    return strikePose(bite) ? bite.clip : "";
}

// At a dungeon's pond

void Hero::tolmHeroFishIdle() { strikePose({Pose::Shown, 122, "tolm_cast_idle"}); }
void Hero::tolmHeroCastBack() { strikePose({Pose::Shown, 123, "tolm_cast_back", &Hero::tolmHeroCastBackIdle}); }
void Hero::tolmHeroCastBackIdle() { strikePose({Pose::Shown, 129, "tolm_cast_back_idle"}); }
void Hero::tolmHeroForwardCast() { strikePose({Pose::Shown, 124, "tolm_cast_forward", &Hero::tolmHeroFishingIdle}); }
void Hero::tolmHeroFishingIdle() { strikePose({Pose::Shown, 126, "tolm_fishing_idle"}); }
void Hero::tolmHeroFishTook() { strikePose({Pose::Shown, 130, "tolm_fish_took"}); }
void Hero::tolmHeroLoseFish() { strikePose({Pose::Shown, 127, "tolm_fish_lost", &Hero::tolmHeroFishingIdle}); }
void Hero::tolmHeroFishCatch() { strikePose({Pose::Shown, 128, "tolm_fish_catch", &Hero::tolmHeroFishingIdle}); }

std::string Hero::tolmHeroFishing() {
    const Pose bite{Pose::Shown, 125, biteClip("tolm_"), &Hero::tolmHeroFishingIdle};
    return strikePose(bite) ? bite.clip : "";
}

Vec2 Hero::getHeroSideBoneNameByPosForWorld(const std::string& bone) {
    if (!side_) return {};
    side_->update(0);
    return side_->convertToWorldSpace(side_->getBonePosition(bone));
}

// Other players' heroes in town

void Hero::townNpcMove(NPC_MOVE_TYPE type) {
    if (type < NPC_MOVE_TYPE::Fast || type > NPC_MOVE_TYPE::Slow) return;
    constexpr const char* kGaits[] = {"move1_03_town", "move1_02_town", "move1_01_town"};
    // Each call starts the walk over; actions running on the view are left to run.
    track_ = kVisitorMoveTrack;
    if (!side_) return;
    side_->setTimeScale(1);
    side_->clearTracks();
    side_->setAnimation(kVisitorMoveTrack, kGaits[static_cast<int>(type) - 1], true);
}

void Hero::townNpcIdle() { strikePose({Pose::Side, kVisitorIdleTrack, "idle1_01_town"}); }
void Hero::townNpcSleep() { strikePose({Pose::Side, kVisitorSleepTrack, "sleep_town"}); }

// On other screens

void Hero::bagHeroIdle() { strikePose({Pose::Side, kBagIdleTrack, "idle1_bag"}); }

void Hero::drinkIdle() {
    Skeleton* view = shown_;
    if (!view || !strikePose({Pose::Shown, kSitTrack, "sit_idle"})) return;
    view->runAction(act::repeatForever(act::after(static_cast<float>(random::between(5, 10)), [view] {
        if (!rollPercent(kDrinkChance)) return;
        view->clearTracks();
        view->setAnimation(kDrinkTrack, "sit_drink", false);
    })));
    view->setCompleteListener([view](const ClipEvent& clip) {
        if (clip.track == kDrinkTrack) view->setAnimation(kSitTrack, "sit_idle", true);
    });
}

void Hero::beginDraggingAnim() {
    if (shown_) shown_->setAnimation(kDraggingTrack, "touchable", true);
}

void Hero::stopDraggingAnim() {
    if (shown_) shown_->setAnimation(kDraggingTrack, "touchable_end", true);
}

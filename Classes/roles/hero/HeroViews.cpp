// The three skeletons that draw the hero, what their clips report, and the change into the wolf.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Answers.h"
#include "foundation/SoundController.h"
#include "roles/HeroSkills.h"
#include "roles/RoleRun.h"
#include "roles/hero/HeroSupport.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace hero_support;
using enum HERO_STATUS;

namespace {

constexpr int kLeftStepSound = 9;
constexpr int kRightStepSound = 88;
constexpr int kSwingSounds[] = {87, 86};
constexpr int kHowlSound = 1162;

/// The views are rebuilt this long before the "transform" clip ends, and the fight goes on this long after.
constexpr float kRebuildLead = 0.05f;

// Ties an event of the side clips to the number of the weapon's attack clip and the slot that
// carries it. "attack2_event_fx" plays the clip "fx_<weaponEffect_>_attack2".
struct WeaponFlash {
    const char* event;
    int attack;
    const char* slot;
};

constexpr WeaponFlash kWeaponFlashes[] = {
    {"attack1_event_fx", 1, kMountFx1}, {"attack2_event_fx", 2, kMountFx1}, {"attack3_event_fx", 3, kMountFx2}};

void playFootstep(const SkeletonEvent& event) {
    // The walking views and the side view both report steps here, and they sound only in the
    // dungeon.
    if (!inDungeon()) return;
    if (event.name == "hero_move_left") SoundController::PlaySoundWithType(kLeftStepSound);
    if (event.name == "hero_move_right") SoundController::PlaySoundWithType(kRightStepSound);
}

void logSideEvent(const SkeletonEvent& event, const char* phase) {
    logInfo("initSide {} event: {}, {}, {:f}, {}   {}", event.track, event.name, event.intValue, event.floatValue,
            event.text, phase);
}

bool isNight() { return roleRun().isNight(); }

}  // namespace

// Building

void Hero::initShow() {
    setCascadeOpacity(true);
    discard(bloodFader_);
    bloodFader_ = place(this, Node::create(), {});
    initBack(true);
    initFront(true);
    // The side view comes last and shows itself, so it is the visible one after a build, whatever
    // was shown before. Callers that want another facing must set it afterwards.
    initSide(false, true);
    refreshWornEquipShow();
    refreshStoredModel();
}

std::string Hero::viewFileStem(std::string_view view, bool werewolfAllowed) {
    // Besides naming the file, this records which shape the views are built for;
    // checkHeroTransform compares it with the time of day.
    werewolfShown_ = isWerewolfRace() && isNight();
    // The wolf goes before the race's own figure, and "hero" is for a hero without a race, as in
    // "wolf_side" or "hero_back".
    const std::string figure = werewolfShown_ && werewolfAllowed ? "wolf"
                               : race_                           ? roleRun().raceSkeleton(race_)
                                                                 : "hero";
    return fmt::format("{}_{}", figure, view);
}

void Hero::adoptView(RefPtr<Skeleton>& slot, Skeleton* view) {
    // shown_ must let go before the old view is discarded, or it would point at a skeleton that is
    // no longer in use.
    if (shown_ == slot) shown_ = nullptr;
    discard(slot);
    slot = view;
    view->setCascadeOpacity(true);
    addChild(view, 1);
    // A new view stands still until refreshShow makes it the shown one and schedules its updates.
    view->unscheduleUpdate();
}

Hero::Skeleton* Hero::buildWalkingView(std::string_view view, bool werewolfAllowed) {
    Skeleton* skeleton = Skeleton::create(viewFileStem(view, werewolfAllowed), skeletonScale_);
    skeleton->setStartListener([this](const ClipEvent& clip) { track_ = clip.track; });
    skeleton->setEventListener(playFootstep);
    return skeleton;
}

void Hero::initBack(bool werewolfAllowed) { adoptView(back_, buildWalkingView("back", werewolfAllowed)); }

void Hero::initFront(bool werewolfAllowed) {
    adoptView(front_, buildWalkingView("front", werewolfAllowed));
    // Starting the idle clip can call the start listener, which writes track_. The front view is
    // not shown yet, so the old value is put back.
    const int trackBefore = track_;
    front_->addAnimation(kIdleTrack, "idle", true);
    track_ = trackBefore;
}

void Hero::initSide(bool withoutListeners, bool werewolfAllowed) {
    // Without a race the stem goes unused, but the call still updates werewolfShown_.
    const std::string stem = viewFileStem("side", werewolfAllowed);
    Skeleton* view = race_ ? Skeleton::create(stem) : Skeleton::create(stored().getSideSkeletonData(nullptr));
    adoptView(side_, scaled(view, skeletonScale_));
    // Shown before the clip starts, because a change of view resets track_ to kNoTrack. playAlone
    // then sets it to the idle track.
    refreshShow(view);
    playAlone(view, kIdleTrack, "idle", true);
    if (withoutListeners) return;
    view->setStartListener([this](const ClipEvent& clip) { track_ = clip.track; });
    view->setEventListener([this](const SkeletonEvent& event) {
        logSideEvent(event, "start");
        onSideEvent(event);
        logSideEvent(event, "end");
    });
    view->setCompleteListener([this](const ClipEvent& clip) { onSideClipComplete(clip.track); });
}

void Hero::removeViews() {
    for (ShieldBubble& bubble : bubbles_) discard(bubble.effect);
    for (RefPtr<Skeleton>* view : {&back_, &front_, &side_}) discard(*view);
    shown_ = nullptr;
}

void Hero::changeRace(int raceId) {
    // The race comes first because initShow takes the file names from it, and the face comes last
    // because it needs the new views. The facing is applied again since initShow leaves the side
    // view showing.
    race_ = roleRun().raceById(raceId);
    removeViews();
    discard(ghost_);
    initShow();
    initData();
    changeDirection(facing_);
    // The tavern stores the standard face with the race.
    refreshModelForCreate(kStandardFace.eye, kStandardFace.mouth, kStandardFace.helm);
}

// Showing

void Hero::forEachView(const std::function<void(Skeleton&, std::string_view)>& action) {
    // Views that are not built are skipped, so this can run in the middle of a rebuild.
    if (back_) action(*back_, "back");
    if (front_) action(*front_, "front");
    if (side_) action(*side_, "side");
}

void Hero::refreshShow(Skeleton* view) {
    Skeleton* before = shown_;
    // Null keeps the current view and only applies visibility and updates again.
    if (view) shown_ = view;
    forEachView([this](Skeleton& each, std::string_view) {
        each.setVisible(&each == shown_);
        &each == shown_ ? each.scheduleUpdate() : each.unscheduleUpdate();
    });
    // Showing the same view again must not cut off its clip. On a real change the old view's
    // tracks are cleared and track_ becomes kNoTrack, so the caller has to start a clip on the new
    // one.
    if (shown_ == before) return;
    if (before) before->clearTracks();
    track_ = kNoTrack;
    refreshTopBuff();
    refreshEffect();
}

float Hero::playAlone(Skeleton* view, int track, std::string_view clip, bool loop) {
    // Set even when there is no view, so track_ names the requested clip while the returned length
    // is 0.
    track_ = track;
    if (!view) return 0;
    view->stopAllActions();
    view->clearTracks();
    return view->setAnimation(track, clip, loop);
}

// What the side view reports

void Hero::onSideEvent(const SkeletonEvent& event) {
    static constexpr std::pair<std::string_view, void (Hero::*)()> kHandlers[] = {
        {"attack_event_hurt", &Hero::triggerOneHurt},      {"attack_event_skill_fx", &Hero::eventWeaponFx},
        {"attack_event_skill_fx2", &Hero::eventWeaponFx2}, {"attack_event_skill_fx_monster", &Hero::eventMonsterFx},
        {"dead_event_ghost", &Hero::runDieBuff},
    };
    // A handler in the table or a weapon flash ends the search; only events that match neither
    // reach the sounds and the expression below.
    for (const auto& [name, handler] : kHandlers)
        if (event.name == name) return (this->*handler)();
    for (const WeaponFlash& flash : kWeaponFlashes)
        if (event.name == flash.event)
            return playOnce(createWeaponSkeleton(), side_->getSlotNode(flash.slot), 1,
                            fmt::format("fx_{}_attack{}", weaponEffect_, flash.attack));
    if (event.name == "hero_attack_sound") SoundController::PlaySoundWithType(kSwingSounds[random::between(0, 1)]);
    if (event.name == "change_expression") changeExpression(event.track);
    playFootstep(event);
}

void Hero::onSideClipComplete(int track) {
    switch (track) {
        case kReviveTrack: standUp(); break;
        case kSkillTrack:
            // With this rune a counter still waiting when its clip ends strikes without having
            // been provoked.
            if (awaitsCounter() && RuneEffects::ofSkill(kSkillCounter).has(RuneEffect::kCounterUnprovoked))
                playCounterStrike();
            break;
        case kTownIdleTrack:
        case kBagIdleTrack:
        case kVisitorIdleTrack: varyIdle(track); break;
        default: break;
    }
}

void Hero::changeExpression(int track) {
    if (track != kIdleTrack && track != kReviveTrack) return;
    const bool closed = track == kIdleTrack;
    // The idle track puts the closed-eye picture in "eye" and hides "hero-eye"; the revive track
    // swaps the two opacities back. Other tracks leave the face alone.
    if (closed) side_->setAttachment("eye", fmt::format("race-side{}-eye2", raceSuffix()));
    side_->setSlotOpacity("eye", closed ? 255 : 0);
    side_->setSlotOpacity("hero-eye", closed ? 0 : 255);
}

// The werewolf

bool Hero::isWerewolfRace() const { return race_ && roleRun().raceLooks(race_) == RaceLooks::Werewolf; }

// Tells what the buffs say, which can differ from werewolfShown_, the shape the views were built
// in.
bool Hero::isWolf() const { return isWerewolfRace() && buffs().werewolfFlag; }

void Hero::checkHeroTransform() {
    // Fishing is ruled out here because transform itself does not refuse it.
    if (status_ == Fishing || !isWerewolfRace()) return;
    // The views lag behind the buff when a death or the end of a fight has cut a change short.
    if (isNight() != isWolf() || isNight() != werewolfShown_) transform(isNight());
}

void Hero::transformIntoWerewolf() { transform(true); }

void Hero::transformIntoHero() { transform(false); }

void Hero::transform(bool intoWolf) {
    // Refusing while Transforming also protects statusBeforeTransformation_, which a second start
    // would overwrite with Transforming itself.
    if (!isWerewolfRace() || isAnyOf({Fleeing, Held, Dead, Returning, Transforming})) return;
    // In a run the buffs wait in memory for the run's commit.
    notActedOn(intoWolf ? buffs().refreshRaceBuff() : buffs().removeRaceBuff(), "memory");
    // The length is 0 when the clip was already on its track. The timer then keeps its old value,
    // or 0.1 s if it had run out.
    const float length = intoWolf ? runTransformWereWolf() : runTransformHero();
    statusBeforeTransformation_ = std::exchange(status_, Transforming);
    if (length > 0) attackTimer_ = length;
    if (attackTimer_ <= 0) attackTimer_ = 0.1f;
    // A clip of 1.2 s has its views rebuilt after 1.15 s. The facing is captured now, so the hero
    // comes out of the change looking the way he went in.
    runAction(act::after(attackTimer_ - kRebuildLead, [this, facing = facing_] { finishTransformation(facing); }));
}

float Hero::runTransformWereWolf() {
    // The howl is skipped when the change is already playing, just as playTransformation then
    // starts nothing.
    if (track_ != kIntoWolfTrack) SoundController::PlaySoundWithType(kHowlSound);
    return playTransformation(kIntoWolfTrack);
}

float Hero::runTransformHero() { return playTransformation(kIntoHeroTrack); }

float Hero::playTransformation(int track) {
    if (track_ == track) return 0;
    playOnce(Skeleton::create("fx_transform"), this, 0, "transform", 9999);
    return playAlone(shown_, track, "transform", false);
}

void Hero::finishTransformation(Direction facing) {
    // A status set in the meantime, such as a death, is kept; only an undisturbed change goes back
    // to what the hero was doing.
    if (status_ == Transforming) status_ = statusBeforeTransformation_;
    removeViews();
    // The shape follows the time of day at this moment, not the direction in which the change was
    // started.
    initShow();
    // Attack events are heard from the side view, so a hero who was fighting while facing up or
    // down is turned to the right.
    if (statusBeforeTransformation_ == Fighting && (facing == Direction::Up || facing == Direction::Down))
        showFacing(Direction::Right);
    else
        changeDirection(facing);
    runIdle();
    // Covers the rest of the clip's time that the early rebuild cut off.
    attackTimer_ = kRebuildLead;
    // A walk that was let go meanwhile could not end then.
    if (status_ == Moving && !movementHeld_) endWalk();
}

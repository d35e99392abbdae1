/*
 * Builds a monster's skeletons and effects and plays the clips of its states. initShow comes
 * first: it loads the figures, connects the listeners and starts the opening clip. From then on
 * the track that a clip plays on decides what follows, because completeListener picks the next
 * step by track and not by clip name. A clip moved to another track therefore changes the
 * monster's behaviour as well as its looks.
 */
#include <utility>

#include "engine/core/Random.h"
#include "foundation/SoundController.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/monsters/BossScript.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr char kEliteEffect[] = "effect_elitemonster";
// The boss's room lies one step below the branch skeletons, and bossFx1 is drawn at the depth that
// the damage numbers use too.
constexpr int kRoomDepth = 10;
constexpr int kBranchDepth = 11;
constexpr int kAboveEveryRole = depthOnMap(0);

// Without a map the node gets its position but no parent, and so is not drawn.
void putOnMap(Node* node, Vec2 position, int zOrder) {
    node->setPosition(position);
    if (Node* map = floorView().mapNode()) map->addChild(node, zOrder);
}

bool coinToss() { return random::between(0, 1) == 1; }

}  // namespace

Skeleton* MonsterBase::loadSkeleton(const std::string& variant) const {
    return Skeleton::create(formatText(skeleJsonFileName, variant), formatText(skeleAltaFileName, variant),
                            skeletonScale);
}

// Can be called again, as the old skeletons are discarded first. The listeners are connected
// before the opening clip starts, so that its events are heard.
void MonsterBase::initShow(bool inBook) {
    discard(skeleton);
    discard(branchSkeleton);
    skeleton = loadSkeleton("");
    if (script()) script()->dress(*this);
    if (MonsterManager::isBranchMonster(monsterId)) branchSkeleton = loadSkeleton("_branch");
    if (!isBoss && coinToss()) setMonsterDirection(false);

    // In the book the branch is a child, added before the main skeleton and so drawn behind it. On
    // a floor it is a node of the map and stays in place when the monster moves or shakes.
    if (branchSkeleton && inBook) addChild(branchSkeleton);
    if (branchSkeleton && !inBook) putOnMap(branchSkeleton, getPosition(), kBranchDepth);
    addChild(skeleton);
    skeleton->setEventListener(whileAlive(this, [this](const SkeletonEvent& event) { eventListener(event); }));
    skeleton->setCompleteListener(whileAlive(this, [this](const ClipEvent& event) { completeListener(event); }));

    if (isBoss) {
        if (!inBook) initBossEffect();
        script() ? script()->appear(*this) : beginBossBattle1();
    } else if (!inBook && MonsterManager::isTriggerMonster(monsterId)) {
        actHide();
    } else {
        actIdle();
        if (eliteLevel > 0) showEliteEffect();
    }
}

void MonsterBase::initBossEffect() {
    discard(bossFx2);
    if (bossFx2JsonFileName.empty()) return;
    bossFx2 = Skeleton::create(bossFx2JsonFileName, bossFx2AltaFileName);
    // Two tracks run at once, the room itself on 0 and its objects on 1, so beginBossBattle2 can
    // change the room while the objects keep moving.
    bossFx2->setAnimation(0, "idle1", true);
    bossFx2->setAnimation(1, "obj_idle", true);
    if (floorView().mapNode())
        putOnMap(bossFx2, MapManager::getInstance()->convertCoordToPosition(coordinate), kRoomDepth);
}

void MonsterBase::bossEffectFx1() {
    discard(bossFx1);
    if (bossFx1JsonFileName.empty() || bossFx1AltaFileName.empty()) return;
    bossFx1 = Skeleton::create(bossFx1JsonFileName, bossFx1AltaFileName);
    bossFx1->setAnimation(0, "fx_1", false);
    // Falls back to the map's origin when the boss has no room effect to take the position from.
    putOnMap(bossFx1, bossFx2 ? bossFx2->getPosition() : Vec2{}, kAboveEveryRole);
}

void MonsterBase::showEliteEffect() {
    discard(eliteBackFx);
    discard(eliteFrontFx);
    // The figure is a child at depth 0, so -1 and 1 put one half of the glow behind it and the
    // other in front.
    eliteBackFx = place(this, loopingSkeleton(kEliteEffect, "idle2"), {}, -1);
    eliteFrontFx = place(this, loopingSkeleton(kEliteEffect, "idle1"), {}, 1);
}

// The strike runs when the clip raises attack_event_hurt, not when it starts or ends. Without a
// centre slot nothing is played and the strike never comes, so callers must not count on it.
void MonsterBase::playStrikingEffect(const std::string& effect, std::function<void()> strike) {
    Node* body = getNodeForSlot(kMountCenter);
    if (!body) return;
    place(body, passingEffect(effect, "trigger"), {})
        ->setEventListener(whileAlive(this, [strike = std::move(strike)](const SkeletonEvent& event) {
            if (event.name == "attack_event_hurt") strike();
        }));
}

void MonsterBase::setMonsterDirection(bool faceRight) {
    for (Skeleton* figure : {skeleton.get(), branchSkeleton.get()}) {
        if (figure) figure->setScaleX(faceRight ? 1 : -1);
    }
}

void MonsterBase::scheduleAllAnimationUpdate() { setAnimationsRunning(true); }

void MonsterBase::unscheduleAllAnimationUpdate() { setAnimationsRunning(false); }

void MonsterBase::setAnimationsRunning(bool running) {
    for (Skeleton* figure : {skeleton.get(), branchSkeleton.get(), eliteBackFx.get(), eliteFrontFx.get()}) {
        // Only direct children are paused or resumed. A branch skeleton on the map has another
        // parent and keeps moving.
        if (figure && figure->getParent() == this) running ? figure->scheduleUpdate() : figure->unscheduleUpdate();
    }
}

// Clearing the tracks first matters, as clips on other tracks would otherwise play on and mix with
// the new one.
void MonsterBase::playAlone(Track track, const std::string& clip, bool loop) {
    if (!skeleton) return;
    skeleton->clearTracks();
    skeleton->setAnimation(track, clip, loop);
}

// Gives the variant only under inspection and only if the skeleton has such a clip, so the result
// can be played wherever the plain clip can.
std::string MonsterBase::regionalClip(const std::string& clip) const {
    const std::string variant = clip + "_harmonious";
    return GameController::getIsInspection() && skeleton && skeleton->hasAnimation(variant) ? variant : clip;
}

void MonsterBase::actIdle() {
    state = MonsterState::Waiting;
    playAlone(idleTrack, monsterId == kBossNobody && secondPhase ? "idle4" : "idle1", true);
    if (branchSkeleton) branchSkeleton->setAnimation(0, "idle1", true);
}

void MonsterBase::actHide() {
    state = MonsterState::Hidden;
    playAlone(baseTrack, "hide", true);
}

void MonsterBase::actTrigger() {
    state = MonsterState::Waiting;
    playAlone(triggerTrack, "trigger");
    if (eliteLevel > 0) showEliteEffect();
}

// Leaves the state alone; beginFight sets it to Fighting.
void MonsterBase::actAttackIdle() {
    playAlone(baseTrack, "idle3", true);
    if (branchSkeleton) branchSkeleton->setAnimation(0, "idle3", false);
}

// Plays on baseTrack, which completeListener has no case for, so nothing follows by itself. begin2
// in beginBossBattle3 plays on beginTrack and leads to actIdle when it ends.
void MonsterBase::beginBossBattle1() { playAlone(baseTrack, "begin1"); }

void MonsterBase::beginBossBattle2() {
    if (!bossFx2) return;
    bossFx2->setAnimation(0, "trigger", false);
    bossFx2->addAnimation(0, "idle2", true);
}

void MonsterBase::beginBossBattle3() {
    playAlone(beginTrack, "begin2");
    bossEffectFx1();
    if (script() && script()->profile.entrySound != 0) SoundController::PlaySoundWithType(script()->profile.entrySound);
}

void MonsterBase::completeListener(const ClipEvent& event) {
    const BossScript* boss = script();
    switch (event.track) {
        case attackTrack:
            if (boss) boss->onAttackComplete(*this);
            isAttacking = false;
            break;
        case beginTrack:
        case triggerTrack:
        case backTrack: actIdle(); break;
        case idleTrack: maybeFidget(event.loopCount); break;
        case deadTrack:
            if (boss) boss->onDeathComplete(*this);
            break;
        // The end of a phase change resumes the attacks; until then phaseChanging stays set.
        case changeTrack:
            startAttackLoop();
            phaseChanging = false;
            break;
        case redTrack:
            if (boss) boss->onRedComplete(*this);
            break;
        default: break;
    }
}

// Runs at the end of every idle round. One toss picks every third or fourth round, another decides
// whether to fidget at all: round 12 suits both and gives a chance of one half, round 3 or 4 one
// quarter, round 5 none.
void MonsterBase::maybeFidget(int loopCount) {
    const int everyNthRound = coinToss() ? 4 : 3;
    if (!coinToss() || loopCount % everyNthRound != 0 || state == MonsterState::Fighting) return;
    playAlone(idleTrack, regionalClip("idle2"));
    // Queued behind the fidget on the same track, so the monster returns to its idle loop without
    // a new call.
    skeleton->addAnimation(idleTrack, "idle1", true);
    if (branchSkeleton) {
        branchSkeleton->setAnimation(0, "idle2", false);
        branchSkeleton->addAnimation(0, "idle1", true);
    }
}

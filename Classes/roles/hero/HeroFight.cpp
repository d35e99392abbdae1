// The course of a fight: its start, the attack timer, casting, and its ends.

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "map/model/MapManager.h"
#include "map/model/TileData.h"
#include "roles/FloorView.h"
#include "roles/Foe.h"
#include "roles/HeroSkills.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/SuitKind.h"
#include "roles/hero/HeroSupport.h"
#include "roles/skills/SkillManager.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace hero_support;
using enum HERO_STATUS;

namespace {

// Runs a fight from the lunge to the win or the flight. handleAttack places the hero, resets the
// counters and sets attackTimer_; tickAttack then counts that timer down and picks the next blow,
// and triggerAttack fits its clip to the time allowed. Skills pass through useSkill, which sets
// currentSkill_ before the clip starts, since the clip's timing depends on it. Through all this
// cell_ stays the cell he came from and fightCell_ the one attacked; a win or a flight first
// copies fightCell_ to cell_ and then moves him on or back.
struct SkillShow {
    int skillId;
    const char* clip;
    int sound;
    bool dimsScreen;
    bool readyEffect;
};

// The table is also a gate: useSkill refuses an id that has no row here.
constexpr SkillShow kSkillShows[] = {
    {kSkillDrain, "attack2001", 89, true, true},      {kSkillHeal, "attack2002", 90, false, false},
    {kSkillCounter, "attack2005_1", 91, true, false}, {kSkillCombo, "attack2006", 92, true, false},
    {kSkillSacrifice, "attack2009", 93, true, true},  {kSkillEnergyBall, "attack2010", 94, true, false},
    {kSkillRage, "attack2013", 95, true, false},      {kSkillBlast, "attack2014", 96, true, false},
    {kSkillPrecision, "attack2017", 97, true, false}, {kSkillShield, "attack2018", 98, true, false},
};

constexpr float kForcedCastSpeed = 3.5f;
constexpr int kSpotlightOpacity = 90;

constexpr int kLowHpGuideStep = 1000024;
constexpr int kQuickKillAttacks = 4;
constexpr int kQuickKillAchievement = 203001;
constexpr int kCleanKillPoison = 299;
constexpr int kCleanKillAchievement = 203002;
constexpr float kEndsEveryCoolDown = 9999;

Hero::Skills skillsWith(const std::function<bool(const SkillData*)>& test) {
    Hero::Skills found;
    std::ranges::copy_if(SkillManager::getInstance()->skillVec, std::back_inserter(found), test);
    return found;
}

}  // namespace

// Starting

void Hero::handleAttack(Vec2 cell, Direction direction, Foe* monster) {
    if (!monster) return;
    floorView().hideAtlasMap();
    // Worked out before the lunge starts, because sideways attacks measure from where he stands
    // now.
    standPosition_ = standPositionAgainst(cell, direction, *monster);
    endSkill();
    setHeroStatus(Fighting);
    fightCell_ = cell;
    moveToDirection(direction);
    runMove(1.0f);
    runAction(act::moveTo(kLungeTime, standPosition_));
    startFight();

    setAttackMonster(monster, direction);
    monster->setAttackHero(this);
    monster->meetFirstTime(chosenMode(), chosenDifficulty());
    if (damageLayer_) damageLayer_->setScaleX(shown_->getScaleX());
    refreshSuitData();
    // These counts belong to one fight; rewardKill reads attacksStarted_ and dotDamageTaken for
    // its achievements.
    normalAttacks_ = attacksStarted_ = hitsDealt_ = damageTaken_ = dotDamageTaken = 0;
    // The first blow waits until the lunge has brought him to standPosition_.
    attackTimer_ = kLungeTime;

    floorView().openBattlePanel(monster->monsterBase());
    floorView().fadeRocker();
    if (RolePet* pet = warPet()) pet->handleAttack(cell, standPosition_, direction, monster);
}

Vec2 Hero::standPositionAgainst(Vec2 cell, Direction direction, const Foe& monster) const {
    const Vec2 centre = MapManager::getInstance()->convertCoordToPosition(cell);
    switch (direction) {
        // Above and below, the place is measured from the monster's cell; left and right, from the
        // hero's own position.
        case Direction::Up: return centre + Vec2(-kStandOffset, -30);
        case Direction::Down: return centre + Vec2(-kStandOffset, 13);
        case Direction::Left: return getPosition() + Vec2(-kStandOffset, 0);
        case Direction::Right: {
            // Against a boss he stands 45 higher when he bumped the boss's own coordinate, and 25
            // lower when he bumped another of its cells.
            const int towardsBoss = cell == monster.coordinate ? 45 : -25;
            return getPosition() + Vec2(kStandOffset, monster.isBoss ? towardsBoss : 0);
        }
        default: logError("handleAttack  direction err"); return getPosition();
    }
}

void Hero::setAttackMonster(Foe* monster, Direction direction) {
    // Only the view turns: stepping back still needs the way he came.
    showFacing(direction == Direction::Left ? Direction::Left : Direction::Right);
    refreshTopBuff();
    refreshEffect();
    monster_ = monster;
    setHeroStatus(Fighting);
    showPetMenu(false);
}

void Hero::startFight() {
    queuedSkill_ = 0;
    floorView().fightStarted();
}

// Attacking

void Hero::tickAttack(float dt) {
    if (!monster_) return;
    // Checked before the timer, so a monster killed between blows is dealt with on the next tick.
    // handleMonsterDead clears monster_, which keeps the reward from being given twice.
    if (!monster_->judgeAlive()) return handleMonsterDead();
    attackTimer_ -= dt;
    if (attackTimer_ > 0) return;

    // A queued skill goes first, then one that repeats, then a normal attack. The queue is emptied
    // before the cast, so a refused cast is not tried again.
    if (queuedSkill_ != 0) {
        useSkill(std::exchange(queuedSkill_, 0), true, true);
    } else if (const SkillData* again = getContinueSkill()) {
        useSkill(again->skill_id, false, false);
    } else {
        // Set before the attack, which takes it as the time allowed for the clip.
        attackTimer_ = calculationAtkSpeed(attributes().speed);
        const int count = normalAttacks_++;
        // The clips run attack1, attack3, attack2, attack3, attack2 and so on; attack1 opens the
        // fight and does not return in it.
        triggerAttack(kAttackTrack, count == 0 ? "attack1" : count % 2 == 1 ? "attack3" : "attack2", attackTimer_, 0);
    }
}

void Hero::triggerAttack(int track, const std::string& clip, float interval, float extra) {
    refreshShow(side_);
    Skeleton* view = shown_;
    view->setTimeScale(1);
    // Drops what the previous clip had scheduled for its end; left running, it could reset the
    // speed, clear the timer or end the new skill halfway.
    view->stopAllActions();
    ++attacksStarted_;
    // Leaves before endSkill, which would forget the skill that useSkill has just set.
    if (track == kSkillTrack) return playSkillClip(clip, extra);

    endSkill();
    const float length = playAlone(view, track, clip, false);
    const float allowed = interval + extra;
    // A clip shorter than its time plays at normal speed and idles for the rest. A longer one is
    // sped up: 1 s of clip in 0.5 s runs at double speed. An allowance of 0 or less takes the
    // first way, so it is not divided by.
    if (length < allowed || allowed <= 0) {
        view->runAction(act::after(length, [view, track] { view->setAnimation(track, "idle2", true); }));
    } else {
        view->setTimeScale(length / allowed);
        view->runAction(act::after(length, [view] { view->setTimeScale(1); }));
    }
}

void Hero::playSkillClip(const std::string& clip, float extraSpeed) {
    // Copied for the callback below, since currentSkill_ may be cleared or replaced by then.
    const int skillId = currentSkill_ ? currentSkill_->skill_id : 0;
    // The share of the clip's length that the cast takes. With an addition of 0.5 and a forced 3.5
    // it is 1 / 5, so a clip of 1 s takes 0.2 s at a time scale of 5.
    float factor = 1 / (buffs().castSpeedAddition + extraSpeed + 1);
    if (skillId == kSkillEnergyBall) factor /= 1 + RuneEffects::ofSkill(skillId).sum(RuneEffect::kCastSpeed);

    attackTimer_ = factor * shown_->setAnimation(kSkillTrack, clip, false);
    shown_->setTimeScale(1 / factor);
    shown_->runAction(act::after(attackTimer_, [this, skillId] {
        // The counter keeps its timer, as playCounterStrike may have set it to the length of the
        // strike. After other skills it drops to 0, and the next tick attacks at once.
        if (skillId == kSkillCounter) {
            shown_->setTimeScale(1);
            if (Node* mount = shown_->getSlotNode(kMountFx2)) mount->removeAllChildren();
        } else {
            attackTimer_ = 0;
        }
        endSkill();
    }));
}

void Hero::endSkill() { currentSkill_.reset(); }

// Casting

bool Hero::useSkill(int skillId, bool pay, bool forced) {
    const auto show = std::ranges::find(kSkillShows, skillId, &SkillShow::skillId);
    if (!judgeInBattle() || show == std::end(kSkillShows)) return false;
    // A forced cast creates its skill, so the hero need not have learned it.
    SkillData* skill = forced ? SkillManager::getInstance()->createSkill(skillId) : learnedSkill(skillId);
    // Forced casts count as free: with pay set they skip the mana check and go through
    // freeMagicUseSkill, yet still reach useSkillTrigger.
    const bool free = forced || judgeFreeMagic();
    if (!skill || (pay && !free && getMp() < skill->skill_attr.now_mpcost)) return false;

    // Starts the count for this cast; awaitsCounter reads it to allow one strike.
    skill->use_count = 0;
    currentSkill_ = skill;
    if (!RuneEffects::ofSkill(kSkillShield).has(RuneEffect::kBuffId)) {
        if (show->dimsScreen) spotlight();
        if (show->readyEffect)
            playOnce(Skeleton::create("effect_skillready"), getNodeForSlot(kMountBottom), 0, "trigger");
    }
    std::string clip = show->clip;
    // A combo of 3 hits plays attack2006_3batter if such a clip exists, otherwise plain
    // attack2006. Other skills pass 0 hits.
    if (const int hits = skillId == kSkillCombo ? comboCount() : 0; hasOwnComboClip(hits))
        clip += fmt::format("_{}batter", hits);
    triggerAttack(kSkillTrack, clip, 0, forced ? kForcedCastSpeed : 0);
    SoundController::PlaySoundWithType(show->sound);

    if (pay) {
        payForSkill(skill, free);
        useSkillTrigger(skill);
    }
    // Covers forced casts that do not come from tickAttack, which has already emptied the queue.
    if (forced) queuedSkill_ = 0;
    buffs().triggerPetMusicianSkillOne();
    return true;
}

void Hero::payForSkill(SkillData* skill, bool free) {
    if (free) return freeMagicUseSkill();
    const int cost = skill->skill_attr.now_mpcost;
    addMp(-cost, false);
    buffs().addLoseMp(cost);
    for (const EquipmentSuitData* suit : suitsOfKind(SuitKind::BuffOnMpSpent)) {
        // Spent mana adds up over casts. With a threshold of 50 and casts of 20, the third reaches
        // 60 and grants the buff; the sum then returns to 0, the extra 10 is not carried over, and
        // later suits in this loop compare against 0.
        if (getMaxMp() <= 0 || buffs().loseMp < suit->Value1 || suit->buffid == 0) continue;
        buffs().addBuff(BuffData::create(suit->buffid, {.value = suit->Value2, .stackingTime = suit->Value3}));
        buffs().loseMp = 0;
    }
}

void Hero::spotlight() {
    Node* map = getParent();
    if (!map) return;
    // The shade is a child of the map, so the screen's origin is converted to the map's space to
    // cover the screen wherever the map has scrolled.
    Node* shadow = place(map, dimmer(kSpotlightOpacity), map->convertToNodeSpace({}), depthOnMap(0));
    // Lifts the hero just above the shade; the action below puts him back at the depth of his
    // position after about 0.55 s.
    setZOrder(depthOnMap(0) + 1);
    shadow->runAction(act::sequence({
        act::fadeOut(0.001f),
        act::fadeTo(0.05f, kSpotlightOpacity),
        act::delay(0.35f),
        act::fadeTo(0.15f, 0),
        act::call(whileAlive(this, [this] { setZOrder(depthOnMap(getPositionY())); })),
        act::removeSelf(),
    }));
}

int Hero::comboCount() const {
    int hits = kPlainComboHits;
    for (const RuneEffect& effect : RuneEffects::ofSkill(kSkillCombo)) {
        // Sets the count rather than lowering it, so the order of the runes matters: single then
        // one more gives 2, one more then single gives 1. Each suit with an extra combo is added
        // afterwards.
        if (effect.code == RuneEffect::kSingleCombo) hits = 1;
        if (effect.code == RuneEffect::kOneMoreCombo) ++hits;
    }
    return hits + static_cast<int>(suitsOfKind(SuitKind::ExtraCombo).size());
}

bool Hero::awaitsCounter() const {
    return currentSkill_ && currentSkill_->skill_id == kSkillCounter && currentSkill_->use_count < 1;
}

void Hero::playCounterStrike() {
    // Call this only while awaitsCounter holds, because currentSkill_ is used unchecked. Raising
    // the count makes awaitsCounter false, so a cast strikes back once.
    ++currentSkill_->use_count;
    shown_->setTimeScale(1);
    attackTimer_ = playAlone(shown_, kSkillTrack, "attack2005_2", false);
}

Hero::Skills Hero::getActiveSkill() {
    return skillsWith(
        [](const SkillData* skill) { return skill->type == SKILL_TYPE::RedActive && skill->skill_level > 0; });
}

Hero::Skills Hero::getAssistSkill() {
    return skillsWith([](const SkillData* skill) { return SkillManager::getInstance()->judegeAssetSkill(skill); });
}

// Winning

void Hero::handleMonsterDead() {
    if (!monster_ || monster_->judgeAlive()) return;
    removeDreamEssence();
    // Needs monster_ for its achievements, so it comes before the reset, as does the reading of
    // the tile below.
    rewardKill();

    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(monster_->coordinate);
    monster_.reset();
    // The pet is kept from following while cell_ jumps to the fight cell, and is let go again once
    // it has been told of the death.
    roleRun().setPetFollows(false);
    // Must come before leaveFightCell, whose walk is itself an action of the hero.
    stopAllActions();
    cell_ = fightCell_;
    if (RolePet* pet = warPet()) pet->handleMonsterDead();
    roleRun().setPetFollows(true);
    scrollToHero();
    handleTriggerObject(cell_, true);
    handleTriggerObjectOneStep();
    // A trap on the cell may have killed him; walking on would free a dead hero.
    if (judgeAlive()) leaveFightCell(tile && tile->needBack, tile && tile->isElite);

    if (tile && tile->transmitNPCObject != 0)
        MapManager::getInstance()->makeEventMonsterTransmitNPCObject(tile->coord(), tile->transmitNPCObject);
    else if (tile && tile->transmitEventObject != 0)
        MapManager::getInstance()->makeEventMonsterTransmitEventObject(tile->coord(), tile->transmitEventObject);
}

void Hero::rewardKill() {
    // attacksStarted_ includes skills as well as normal blows, since triggerAttack raises it for
    // both.
    if (monster_->monsterId == kBossIdolum && attacksStarted_ <= kQuickKillAttacks)
        roleRun().count(Feat::SpecialBossKill, kQuickKillAchievement);
    // Damage of exactly 299 still earns the achievement; 300 does not.
    if (monster_->monsterId == kBossGiantWorm && dotDamageTaken <= kCleanKillPoison)
        roleRun().count(Feat::SpecialBossKill, kCleanKillAchievement);

    // Raised before refreshBlood, which turns the streak into the stain level and caps it.
    ++killStreak_;
    // Comes before the healing below, so the low-health guide judges the health with which he won.
    endFight();
    floorView().showRocker();
    refreshBlood(true);
    clearFightEffects(SKILL_STATUS_TYPE::FightEnd);
    if (getHp() < getMaxHp()) addHp(static_cast<float>(buffs().replyHpAddition + attributes().reply_hp), false);
    if (getMp() < getMaxMp()) addMp(buffs().replyMpAddition + attributes().reply_mp, false);
}

void Hero::leaveFightCell(bool stepsBack, bool looksBack) {
    // Lets a skill's clip finish before he walks; after a normal attack he leaves at once.
    const float skillTimeLeft = currentSkill_ ? std::max(attackTimer_, 0.0f) : 0;
    if (!stepsBack) {
        runAction(act::sequence({
            act::after(skillTimeLeft, [this] { runMove(1.0f); }),
            act::moveTo(kLungeTime, convertCoordToPosition(fightCell_)),
            act::call([this] {
                standStill();
                // The win ends on the monster's cell as a step would, with its guide and events
                // and the new coordinate on the map.
                arriveAt(fightCell_);
            }),
        }));
        return;
    }
    runAction(act::after(skillTimeLeft, [this] { backMove(); }));
    if (!looksBack) return;
    // He turns round 0.2 s after stepping back begins, and idles only if he is free by then.
    runAction(act::after(skillTimeLeft + 0.2f, [this] {
        changeDirection(facing_ == Direction::None ? Direction::Right : opposite(facing_));
        if (status_ == Free) runIdle();
    }));
}

void Hero::endFight() {
    queuedSkill_ = 0;
    // With a maximum of 100, 24 health shows the guide and 25 does not. Zero is left out because
    // toDie also ends the fight through here.
    if (getHp() > 0 && getHp() < getMaxHp() * 0.25 && !DataController::getIsFinishGuide(kLowHpGuideStep)) {
        showGuideSoon(this, "Hero_enfight_", kLowHpGuideStep, [] { return floorView().hpBarPosition(); });
    }
    buffs().updateBuffCD(kEndsEveryCoolDown);
    // For this one boss the floor view is not told that the fight has ended.
    if (monster_ && monster_->monsterId == kBossNobody) return;
    floorView().fightEnded();
}

void Hero::clearFightEffects(SKILL_STATUS_TYPE which) {
    clearSkillStatus(which);
    clearSuitStatus(which);
}

// Fleeing

bool Hero::escapeStart() {
    if (!judgeInBattle() || !monster_ || !monster_->judgeAlive()) return false;
    clearFightEffects(SKILL_STATUS_TYPE::Own);
    monster_->clearSkillStatus(SKILL_STATUS_TYPE::FightEnd);
    monster_->clearSuitStatus(SKILL_STATUS_TYPE::FightEnd);
    buffs().clearMonsterAllBuffData();
    removeAllEffectShow();

    // Stops the end-of-clip callbacks, which could otherwise change the attack timer or the view's
    // speed during the flight.
    shown_->stopAllActions();
    shown_->clearTrack(0);
    endSkill();
    // Turns only the view; facing_ keeps the way he came.
    showFacing(opposite(facing_));
    runMove(1.0f);
    setHeroStatus(Fleeing);
    return true;
}

void Hero::escapeSuccess() {
    // The clean-up down to the status check runs even if the monster has died in the meantime.
    endFight();
    clearFightEffects(SKILL_STATUS_TYPE::All);
    showPetMenu(true);
    buffs().updateBuffDatas(BuffData::kBattles);
    refreshAttrData();
    // A monster that died meanwhile has already sent him on his way.
    if (status_ != Fleeing || !monster_) return;

    if (RolePet* pet = warPet()) pet->escapeSuccess();
    // As after a win, he is set on the fight cell before backMove takes him off it.
    cell_ = fightCell_;
    MapManager::getInstance()->setHeroCoord(cell_);
    backMove();
    removeDreamEssence();
    abandonMonster();
    clearFightEffects(SKILL_STATUS_TYPE::Own);
    buffs().triggerPetMusicianForSkillFive();
}

void Hero::abandonMonster() {
    if (!monster_) return;
    UMengUtil::failKillMonster(std::to_string(monster_->monsterId), chosenDifficulty());
    // Clears monster_ before the call, so that anything reaching back into the hero from
    // cancelAttack finds no fight going on.
    std::exchange(monster_, nullptr)->cancelAttack();
}

// The pet at war in a fight: its lunge, its own attack timer and its blows. Every truncation here is part of the
// game's balance.

#include <algorithm>
#include <cmath>

#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "roles/ElementFields.h"
#include "roles/RoleBag.h"
#include "roles/RoleRules.h"
#include "roles/RoleRun.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroSupport.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/pets/Pet.h"
#include "roles/pets/PetFightRules.h"
#include "roles/pets/PetSupport.h"
#include "state/CurrentGame.h"

using namespace engine;
using namespace pet_support;

namespace {

// Carries the pet through a fight, from the lunge beside the hero to the monster's death or an
// escape. While the status is Fighting, act counts attackTimer_ down and starts a clip. Damage
// isn't dealt there: the clip's hurt event comes back through onSideEvent to triggerOneHurt, which
// works out the blow and lets deliver scale it and hand it to the monster. busy_ and skillInUse_
// tell that event whether it belongs to a skill or a plain blow, so they must stay set until the
// skill clip is over.
constexpr float kLungeSeconds = 0.2f;
constexpr int kDepthBase = 100000;
constexpr int kSwingSounds[] = {86, 87};

/// Their normal blows show an effect of their own on the monster.
struct BlowEffect {
    int petId;
    const char* effect;
};
constexpr BlowEffect kBlowEffects[] = {{102, "effect_ice_spirit_attack_pugong"},
                                       {104, "effect_arson_candle_attack_pugong"},
                                       {105, "effect_diamond_apostle_attack_pugong"}};

/// Where the pet stands beside the point that the hero lunges to.
Vec2 lungeOffset(Direction direction) {
    switch (direction) {
        case Direction::Up: return {-20, 70};
        case Direction::Down:
        case Direction::Right: return {-20, -28};
        case Direction::Left: return {20, -28};
        default: logError("handleAttack  direction err"); return {-20, -28};
    }
}

Hero* theHero() { return roleRun().hero(); }

void logEvent(const Pet& pet, const SkeletonEvent& event, bool start) {
    if (start) {
        logInfo("Pet initSide {} event: {}, {}, {:f}, {}   start", pet.getPetId(), event.name, event.intValue,
                event.floatValue, event.text);
    } else {
        logInfo("initSide {} event: {}, {}, {:f}, {}   end", pet.getPetId(), event.name, event.intValue,
                event.floatValue, event.text);
    }
}

}  // namespace

// Null without a hero, without a target, or when the target has no monster behind it, so callers
// check the result.
MonsterBase* pet_support::heroMonster() {
    Foe* monster = theHero() ? theHero()->getAttackMonster() : nullptr;
    return monster ? monster->monsterBase() : nullptr;
}

// The per-frame step

void Pet::act(float dt) {
    Hero* hero = theHero();
    if (!record_ || record_->now_act_status != PetState::kAtWar || !hero) return;
    if (!inDungeon() && !roleRun().inTavern()) return;

    // Counted down before the monster checks below, so the time also runs out between fights. The
    // bonus and the mode end together.
    if (skill1033Timer_ > 0) {
        skill1033Timer_ -= dt;
        if (skill1033Timer_ <= 0) {
            fireBonus_ = 0;
            skill1033Mode_ = false;
        }
    }
    MonsterBase* monster = heroMonster();
    if (monster && monster->getReferenceCount() == 0) return;
    const bool fighting = judgeInBattle();
    // Runs on every frame without a fight and a living monster, not just once when a fight ends.
    if (!fighting && (!monster || !monster->judgeAlive())) {
        clearSkillStatus(SKILL_STATUS_TYPE::FightEnd);
        clearSuitStatus(SKILL_STATUS_TYPE::FightEnd);
    }
    RoleBase::act(dt);
    // A higher position gives a lower depth. The larger y of the two counts, so a pet at 250
    // beside a hero at 300 gets 99700, not 99750. During a skill in a fight the depth is left as
    // it is.
    if (!(fighting && busy_)) setZOrder(kDepthBase - static_cast<int>(std::max(getPositionY(), hero->getPositionY())));

    // The status is asked again because it may have changed during the base step above.
    if (!judgeInBattle() || !monster || !monster->judgeAlive()) return;
    attackTimer_ -= dt;
    if (attackTimer_ > 0) return;
    // Set before the attack starts, since a clip on the skill track overwrites it with its own
    // length. The overshoot is dropped: with a speed of 1.5, a timer that reached -0.02 restarts
    // at 1.5, not 1.48.
    attackTimer_ = record_->speed;
    if (skill1033Mode_) {
        useSkill(pet_rules::kFireMarkSkill, true);
        return;
    }
    triggerAttack(kAttackTrack, Value("attack"), record_->speed);
    for (const auto& [petId, effect] : kBlowEffects)
        if (petId == getPetId()) hitEffectOnMonster(monster, effect, record_->speed);
}

void Pet::hitEffectOnMonster(MonsterBase* monster, const std::string& name, float interval) {
    Node* mount = monster->getNodeForSlot("mount_center");
    auto* effect = Skeleton::create(name);
    const float length = effect->setAnimation(0, "begin", false);
    // An interval of zero would divide by zero and a length of zero would freeze the effect, so
    // both keep the normal speed.
    if (interval > 0 && length > 0) effect->setTimeScale(length / interval);
    (mount ? mount : monster)->addChild(effect);
    effect->runAction(act::sequence({act::delay(length), act::removeSelf()}));
}

// Joining and leaving a fight

void Pet::handleAttack(Vec2 heroCell, Vec2 heroAttackPosition, Direction direction, MonsterBase* monster) {
    if (!monster) return;
    const Vec2 target = heroAttackPosition + lungeOffset(direction);
    // Kept until handleMonsterDead makes it the pet's cell.
    returnCell_ = heroCell;
    moveToDirection(direction);
    setPetStatus(PET_STATUS::Fighting);
    refreshSuitData();
    hitCount_ = skill1012Hits_ = 0;
    // The status is already Fighting here, so act counts this down during the lunge and the first
    // blow waits until the pet has arrived.
    attackTimer_ = kLungeSeconds;
    // The reference keeps the monster alive until the lunge is over. Ending the fight stops this
    // action, and with it the call that would set Fighting again.
    runAction(act::sequence(
        {act::moveTo(kLungeSeconds, target), act::call([this, foe = RefPtr<MonsterBase>(monster), direction] {
             setAttackMonster(foe.get(), direction);
         })}));
}

void Pet::setAttackMonster(MonsterBase*, Direction direction) {
    direction_ = Direction::None;
    refreshShow(side_);
    refreshTopBuff();
    if (side_) {
        // The absolute value makes repeated calls harmless: a scale of 0.8 gives 0.8 for a fight
        // to the left and -0.8 for the other directions, whichever way the view faced before.
        const float scale = std::abs(side_->getScaleX());
        side_->setScaleX(direction == Direction::Left ? scale : -scale);
    }
    setPetStatus(PET_STATUS::Fighting);
}

void Pet::setPetStatus(PET_STATUS status) {
    const PET_STATUS before = status_;
    status_ = status;
    const bool entersFight = status == PET_STATUS::Fighting;
    // Compared as numbers because the numbering is the hero's, and 4 has no name in the pet's
    // enum. Setting Free on a pet that is already Free refreshes nothing.
    const bool leaves = before != status && (static_cast<int>(before) == 3 || static_cast<int>(before) == 4);
    if (entersFight || leaves) hero_support::refreshItemBar();
    if (!entersFight) return;

    // Reached on every call with Fighting, not just on a change of status, so the passive is read
    // afresh. A value1 of 25 gives a bonus of 0.25, which deliver turns into a factor of 1.25.
    const PetSkillData* burning = getSkillDataById(pet_rules::kFireDotSkill);
    skill1035_ = burning && burning->skill_level > 0;
    fireDotBonus_ = skill1035_ ? static_cast<float>(burning->skill_attr.value1) / 100 : 0;
    if (skill1035_ && heroMonster() && burning->skill_attr.buffid_1)
        pet_rules::grantHeroBuff(burning->skill_attr.buffid_1, {.value = burning->skill_attr.value1});
}

void Pet::handleMonsterDead() {
    clearSkillStatus(SKILL_STATUS_TYPE::FightEnd);
    clearSuitStatus(SKILL_STATUS_TYPE::FightEnd);
    // Cancels a lunge still under way; its final call would otherwise put the pet back into the
    // fight after the status is set to Free.
    stopAllActions();
    cell_ = returnCell_;
    trail_.clear();
    setPetStatus(PET_STATUS::Free);
}

// Unlike handleMonsterDead, this clears the Own statuses, leaves cell_ alone and lets the pet
// follow again. The old trail is dropped so that the pet doesn't walk steps from before the fight.
void Pet::escapeSuccess() {
    clearSkillStatus(SKILL_STATUS_TYPE::Own);
    clearSuitStatus(SKILL_STATUS_TYPE::Own);
    stopAllActions();
    trail_.clear();
    roleRun().setPetFollows(true);
    setPetStatus(PET_STATUS::Free);
}

// Playing a blow

void Pet::triggerAttack(int track, const Value& animation, float interval) {
    // Must come before the view changes: a timed call left from the last clip could clear busy_ or
    // reset the speed in the middle of the new one.
    if (current_) current_->stopAllActions();
    direction_ = Direction::None;
    refreshShow(side_);
    if (!current_) return;
    Skeleton* view = current_.get();
    view->setTimeScale(1);
    const std::string name = animation.asString();
    if (track == kSkillTrack) {
        view->clearTracks();
        const float length = view->setAnimation(kSkillTrack, name, false);
        // Holds back the next plain blow for the length of the skill clip. The call at its end
        // sets the timer to zero, so act can attack on its next step.
        attackTimer_ = length;
        view->runAction(act::after(length, [this] {
            attackTimer_ = 0;
            busy_ = false;
            skillInUse_ = nullptr;
        }));
        return;
    }
    // A plain blow drops any skill still marked as in use, so that its hurt event isn't counted as
    // that skill's.
    busy_ = false;
    skillInUse_ = nullptr;
    view->clearTracks();
    view->setToSetupPose();
    const float length = view->setAnimation(track, name, false);
    // A clip shorter than the interval plays at normal speed and idles for the rest. A longer one
    // is sped up to fit: 0.9 seconds in an interval of 0.6 gives a scale of 1.5, reset once the
    // interval is over.
    if (interval > length) {
        view->addAnimation(track, "idle1", true);
    } else if (interval > 0 && length > 0) {
        view->setTimeScale(length / interval);
        view->runAction(act::after(interval, [view] { view->setTimeScale(1); }));
    }
}

void Pet::onSideEvent(const SkeletonEvent& heard) {
    // The blow may end the fight, and the end of the fight may take this skeleton apart.
    const SkeletonEvent event = heard;
    // Keeps the pet itself alive through the blow, because the closing log line still reads it.
    const RefPtr<Pet> keep = this;
    logEvent(*this, event, true);
    if (event.name == "attack_event_hurt") {
        triggerOneHurt();
    } else if (event.name == "pet_attack_sound") {
        SoundController::PlaySoundWithType(kSwingSounds[random::next() % 2]);
    } else if (event.name == "pet_attack1_sound" || event.name == "pet_attack2_sound" ||
               event.name == "pet_attack3_sound") {
        if (skillInUse_ && skillInUse_->skill_attr.sound > 0)
            SoundController::PlaySoundWithType(skillInUse_->skill_attr.sound);
    }
    logEvent(*this, event, false);
}

// The blow

bool Pet::judgeCritical() {
    // A crit of 30 succeeds on rolls 0 to 29. Only a failed roll asks judgeCrit, which sees the
    // number of earlier blows in this fight, 0 for the first, as the count rises afterwards.
    const bool critical = static_cast<int>(random::next() % 100) < record_->crit ||
                          judgeCrit(hitCount_, static_cast<int>(record_->now_hp), record_->hp);
    ++hitCount_;
    return critical;
}

void Pet::triggerOneHurt() {
    // Holds its own reference, since the blow may end the fight and clear skillInUse_ before the
    // skill has been used up here.
    const RefPtr<PetSkillData> skill = busy_ ? skillInUse_ : nullptr;
    const RefPtr<MonsterBase> monster = heroMonster();
    if (!record_ || !monster || !monster->judgeAlive()) return;
    Hit hit;
    hit.critical = judgeCritical();
    const bool sealed = judgeSealMagic(false);
    hit.magic = sealed ? kNoDamage : 0;
    const int attack = getAttr(ATTR_TYPE::Attack);

    if (skill) {
        hit.type = ATTACK_TYPE::Skill;
        castSkillHit(*skill, *monster, hit.critical, attack, hit);
    } else {
        hit.type = ATTACK_TYPE::Normal;
        // The fraction is cut off, but a plain blow does at least 1: 12.9 becomes 12 and 0.4
        // becomes 1.
        hit.physical = std::max(
            static_cast<int>(criticalFactor(hit.critical) * calculationPhysicalReduce() * static_cast<float>(attack)),
            1);
        if (!sealed) hit.magic = calculationMagicAtk(hit.physical);
        // Comes before deliver, which looks at the monster's buffs when it scales the damage.
        applyNormalHitPassives();
        attackTrigger(hit.physical, monster.get(), monster->coin, monster->isBoss);
    }
    deliver(*monster, hit);
    stealLife();
}

void Pet::applyNormalHitPassives() {
    const bool werewolf = pet_rules::heroIsWerewolf();
    for (const PetSkillData* skill : record_->skills) {
        const PetSkillAttr& k = skill->skill_attr;
        if (!k.buffid_1) continue;
        switch (skill->skill_id) {
            case pet_rules::kRallySkill:
                if (pet_rules::chance(k.value1))
                    pet_rules::grantHeroBuff(k.buffid_1, {.value = k.value2, .stackingTime = k.value3});
                break;
            case pet_rules::kCurseSkill:
                if (pet_rules::chance(k.value1)) pet_rules::grantMonsterBuff(k.buffid_1, {});
                break;
            case pet_rules::kMarkSkill: pet_rules::grantMonsterBuff(k.buffid_1, {}); break;
            case pet_rules::kGoreSkill:
                if (skill->skill_level > 0 && pet_rules::chance(k.value1)) {
                    BuffOverrides overrides;
                    // For other races the stacking override stays unset.
                    if (werewolf) overrides.stackingTime = k.value2;
                    pet_rules::grantMonsterBuff(k.buffid_1, overrides);
                }
                break;
            default: break;
        }
    }
}

// Changes the hit in place: first the frostbite factor, then the burn factor with
// calculationEndAtk. Each step ends in a whole number, so swapping them can change the result.
// With a value1 of 25, a chilled monster takes 50 instead of 40.
void Pet::deliver(MonsterBase& monster, Hit& hit) {
    if (hit.magic < 1) hit.magic = kNoDamage;
    const PetSkillData* frost = getSkillDataById(pet_rules::kFrostbiteSkill);
    if (frost && pet_rules::monsterCarriesCode(pet_rules::kChilledCode)) {
        const float factor = 1 + static_cast<float>(frost->skill_attr.value1) / 100;
        for (int* part : {&hit.physical, &hit.magic}) {
            // kNoDamage is a marker, not an amount, and must not be scaled.
            if (*part == kNoDamage) continue;
            *part = whole::of(static_cast<float>(*part) * factor);
            if (*part < 1) *part = kNoDamage;
        }
    }
    const bool burning = skill1035_ && TolmBuffManager::getInstance()->getMonsterFireDotNumber() > 0;
    const float factor = burning ? 1 + fireDotBonus_ : 1;
    for (int* part : {&hit.physical, &hit.magic}) {
        if (*part == kNoDamage) continue;
        *part = whole::of(factor * calculationEndAtk(&monster, static_cast<float>(*part)));
        if (*part < 1) *part = kNoDamage;
    }
    monster.beAttack(hit.physical, hit.magic, hit.type, ATTACK_TYPE_LITTLE::None, hit.critical);
}

void Pet::stealLife() {
    int stolen = 0;
    // A fixed sum for each blow, whatever damage it did. Negative values count as 0, so pieces
    // with 5, -2 and 3 heal 8.
    for (const GoodsData* piece : roleBag().wornBy(getPetId())) stolen += std::max(piece->steal_hp, 0);
    if (Hero* hero = theHero(); hero && stolen != 0) hero->addHp(static_cast<float>(stolen), false);
}

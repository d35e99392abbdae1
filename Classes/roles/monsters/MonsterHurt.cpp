/*
 * Turns one attack on a monster into lost life, on-screen numbers and a result for the attacker.
 * beAttack is the entry: it gathers the damage into a Hit, lets the hero's buffs and suits change
 * it or react to it, applies the debug switches and the soul shield, and passes what is left to
 * doHurt, which alone subtracts life here. Follow-up hits start as effects and come back later
 * through strike, marked FollowUp so that they start no further ones. Since heals and buffs on the
 * way can change who is alive, life is checked again between the steps.
 */
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/UMengUtil.h"
#include "foundation/WholeRange.h"
#include "roles/RoleRules.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/SuitKind.h"
#include "roles/buffs/BuffRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/BossScript.h"
#include "roles/monsters/MonsterBase.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Goes into both parts of a hit, so doHurt totals 199999998, which still fits a 32-bit int.
constexpr int kCheatDamage = 99999999;

}  // namespace

// The damage of one attack while it is being worked out. A part equal to kNoDamage means that the
// attack has no such part, which differs from a part of 0: doHurt shows a number for 0 but none
// for kNoDamage. The methods here therefore test for the marker before they calculate.
struct MonsterBase::Hit {
    int physical;
    int magic;
    bool critical;

    // Each part becomes a whole number again after every call, so two scalings in a row round
    // twice and their order can matter.
    void scale(float factor) {
        for (int* part : {&physical, &magic}) {
            if (*part != kNoDamage) *part = whole::of(static_cast<float>(*part) * factor);
        }
    }

    void liftNegativeParts() {
        for (int* part : {&physical, &magic}) {
            if (*part != kNoDamage) *part = std::max(*part, 0);
        }
    }

    int total() const { return whole::sum(physical != kNoDamage ? physical : 0, magic != kNoDamage ? magic : 0); }
};

HurtResult MonsterBase::beAttack(int physical, int magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little, bool critical) {
    // Holds a reference for the whole call, because the heals, buffs and death handling below may
    // lead to the monster being released while its members are still in use.
    const RefPtr<MonsterBase> keptAlive = this;
    Hero* hero = getHero();
    if (!hero) return judgeAlive() ? HurtResult::Ignored : HurtResult::AlreadyDead;
    // Zero means that the clock has not started, so only the first hit of a timed fight sets it.
    if (script() && script()->profile.fightIsTimed && firstHitTime == 0) {
        firstHitTime = clock::nowSeconds();
        logInfo("CurrentTime MillSecond {}", firstHitTime);
    }

    TolmBuffManager* store = TolmBuffManager::getInstance();
    const bool mayFollowUp = little != ATTACK_TYPE_LITTLE::FollowUp;
    Hit hit{physical, magic, critical};
    // Comes before the follow-ups and rewards, because it may roll a critical for damage over
    // time, and they depend on that flag.
    if (type == ATTACK_TYPE::OverTime) strengthenDamageOverTime(hit);
    if (mayFollowUp) startFollowUpHit("effect_suit_firesword", store->immortalBirdsSuit(), true);
    if (!judgeAlive()) return HurtResult::AlreadyDead;

    if (hit.critical && mayFollowUp) startFollowUpHit("effect_suit_poisonburst", store->numberPoisonHurt(), false);
    if (hit.critical) rewardCriticalHit(hit.physical);
    // Counts the damage before the debug switches and the soul shield replace it, so a hit that
    // ends up as 0 still counts in full. Negative parts count as 0.
    rolePet().countBombDamage(whole::sum(std::max(hit.physical, 0), std::max(hit.magic, 0)));
    // When both switches are on, the maximum attack wins over the invincible monster.
    if (DataController::getHeroATKMax()) {
        hit.physical = hit.magic = kCheatDamage;
    } else if (DataController::getMonsterInvincible()) {
        hit.physical = hit.magic = 0;
    }
    // The heals above may have been turned into damage, and that damage struck back.
    if (!judgeAlive()) return HurtResult::AlreadyDead;
    if (!hero->judgeAlive()) return HurtResult::Ignored;

    beHurtShakeAnim();
    if (state != MonsterState::Fighting) beginFight();
    // Stands after the debug switches, so a shielded hit does 0 even with maximum attack. The hit
    // still goes on to doHurt and still uses up one of soulHitsLeft.
    if (attackKind == kSoulAttack && soulHitsLeft > 0) {
        --soulHitsLeft;
        hit.physical = hit.magic = 0;
    }
    hit.liftNegativeParts();
    return doHurt(hit.physical, hit.magic, type, hit.critical);
}

// The bonus comes first and the critical factor second, and the life stolen is a share of the
// result. With an addition of 0.2, a part of 100 becomes 120 before any critical; dotStealHp of
// 0.1 then heals 12.
void MonsterBase::strengthenDamageOverTime(Hit& hit) {
    const TolmBuffManager* store = TolmBuffManager::getInstance();
    if (store->dotCanCrit) hit.critical = rollPercent(getHero()->getCritical());
    if (store->dotDamageAddition > kBuffEpsilon) hit.scale(1 + store->dotDamageAddition);
    if (hit.critical) hit.scale(kCriticalFactor);
    if (store->dotStealHp > kBuffEpsilon) {
        const int stolen = whole::of(store->dotStealHp * static_cast<float>(hit.total()));
        if (stolen > 0) getHero()->addHp(static_cast<float>(stolen), false);
    }
}

// The damage is not dealt here but when the effect raises its hurt event, so the hero, the enemy
// and the critical are looked up at that moment and not at the time of the call. A share of about
// zero means that the hero lacks the bonus, and nothing is played.
void MonsterBase::startFollowUpHit(const std::string& effect, float share, bool needsEnemy) {
    if (share <= kBuffEpsilon) return;
    playStrikingEffect(effect, [=, this] {
        Hero* hero = getHero();
        if (!hero || (needsEnemy && !hero->getAttackMonster())) return;
        const bool critical = rollPercent(hero->getCritical());
        const auto damage = static_cast<float>(hero->calculationAtk(critical, share));
        const HurtResult result =
            strike(this, damage, kNoDamage, ATTACK_TYPE::Normal, ATTACK_TYPE_LITTLE::FollowUp, critical);
        // AlreadyDead is reported to the hero too, as this hit lands outside the attack that
        // started it and no other caller sees its result.
        if (result != HurtResult::Ignored) hero->handleMonsterDead();
    });
}

// Heals use the physical part only, as it was before the debug switches: 10 percent of 200 heals
// 20. Suits react even when there is no physical part.
void MonsterBase::rewardCriticalHit(int physical) {
    TolmBuffManager* store = TolmBuffManager::getInstance();
    Hero* hero = getHero();
    for (const HeldTarget& healing : store->heroTargets(BuffData::kHealOnCrit)) {
        if (physical == kNoDamage || !buffs::holds(store->heroBuffs, healing.buff)) continue;
        hero->addHp(static_cast<float>(percentOf(physical, healing.value)), false);
    }

    // Walks a copy, so that a buff added in the loop may change the hero's suits without upsetting
    // the iteration.
    for (const auto& suit : SuitList(hero->activeSuits)) {
        if (suit->buffid == 0) continue;
        if (kindOf(suit) == SuitKind::BuffOnCrit) {
            store->addBuff(BuffData::create(suit->buffid, {.value = suit->Value1, .stackingTime = suit->Value2}));
        } else if (kindOf(suit) == SuitKind::HasteOnCrit) {
            // Each attack speed target of the buff rolls its own chance, value2 in percent, so one
            // suit can add its buff more than once.
            for (const HeldTarget& haste : targetsOf({BuffData::create(suit->buffid)}, BuffData::kAttackSpeed)) {
                if (rollPercent(haste.value2)) store->addBuff(suit->buffid);
            }
        }
    }
}

// Called on the first hit that finds the monster in any state but Fighting, so waiting and hidden
// monsters both start to fight when struck.
void MonsterBase::beginFight() {
    const GameController* game = GameController::getInstance();
    actAttackIdle();
    state = MonsterState::Fighting;
    UMengUtil::startKillMonster(std::to_string(monsterId), game->getChooseDifficulty(game->getChooseTolmMode()));
    startAttackLoop();
}

void MonsterBase::beHurtShakeAnim() {
    if (!attackHero) return;  // It has no place in a fight yet.
    const float recoil = skeleton && skeleton->getScaleX() < 0 ? -10 : 10;
    // A hit may land during the last shake. Stopping that one and going back to battlePosition
    // keeps the offsets of 10 from adding up and moving the monster away.
    stopAllActions();
    setPosition(battlePosition);
    runAction(
        engine::act::sequence({engine::act::moveBy(0.05f, {recoil, 0}), engine::act::moveBy(0.1f, {-recoil, 0})}));
}

// Expects parts that are not negative, or kNoDamage. A monster with 50 life that takes 30 physical
// and 20 magic ends at 0, which counts as lethal.
HurtResult MonsterBase::doHurt(int physical, int magic, ATTACK_TYPE type, bool critical) {
    currentHp = whole::difference(currentHp, Hit{physical, magic, critical}.total());

    const auto numberKind = [=](DAMAGE_TYPE usual) {
        return type == ATTACK_TYPE::Effect ? DAMAGE_TYPE::Effect : usual;
    };
    if (physical != kNoDamage) {
        showNumber(physical, critical ? DAMAGE_TYPE::MonsterCritical : numberKind(DAMAGE_TYPE::MonsterHit));
    }
    if (magic != kNoDamage) showNumber(magic, numberKind(DAMAGE_TYPE::MonsterElement));

    const BossScript* boss = skeleton ? script() : nullptr;
    if (currentHp > 0) {
        if (boss) boss->onSurvivedHit(*this);
        return HurtResult::Hurt;
    }
    // A scripted boss decides for itself what a lethal hit means, so the result need not be Killed
    // and actDead is not called here.
    if (isBoss && boss) return boss->onLethalHit(*this);
    actDead();
    return HurtResult::Killed;
}

// The layer is made on the first number and hangs on the monster's parent, so it neither shakes
// nor moves with the monster. After a move, placeDamageLayer has to be called to bring it along.
void MonsterBase::showNumber(int amount, DAMAGE_TYPE kind) {
    if (!skeleton || !getParent()) return;
    if (!damageLayer) {
        DamageNumbers* numbers = roleViews().makeDamageNumbers();
        if (!numbers) return;
        damageLayer = place(getParent(), numbers, {}, depthOnMap(0));
        damageLayer->setScaleX(skeleton->getScaleX());
        placeDamageLayer();
    }
    damageLayer->showDamage(kind, amount);
}

void MonsterBase::placeDamageLayer() {
    if (!damageLayer || !skeleton) return;
    damageLayer->setPosition(getPosition() + Vec2{0, skeleton->getBoundingBox().size.height / 3});
}

void MonsterBase::removeDamageLayer() { discard(damageLayer); }

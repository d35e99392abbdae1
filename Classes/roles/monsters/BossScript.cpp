/*
 * Supplies the default answers of a boss script and the helpers that its subclasses share. `of`
 * picks the script by id, and the defaults hand the boss on to its ordinary appearing, dying and
 * idling. The helpers keep no state of their own.
 */
#include "roles/monsters/BossScript.h"

#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "roles/RoleRun.h"
#include "roles/monsters/MonsterBase.h"

const BossScript* BossScript::of(int monsterId) {
    return monsterId < kBossChimera ? earlyBossScript(monsterId) : lateBossScript(monsterId);
}

void BossScript::appear(MonsterBase& boss) const { boss.beginBossBattle1(); }

HurtResult BossScript::onLethalHit(MonsterBase& boss) const {
    boss.actDead();
    return HurtResult::Killed;
}

void BossScript::standDown(MonsterBase& boss) const { boss.actIdle(); }

void BossScript::attack(MonsterBase& boss, const std::string& clip, int kind) {
    boss.attackKind = kind;
    boss.skeleton->addAnimation(MonsterBase::attackTrack, clip, false);
}

void BossScript::changeForm(MonsterBase& boss, const std::string& clip) {
    boss.phaseChanging = true;
    boss.stopAttackLoop();
    boss.playAlone(MonsterBase::changeTrack, clip);
}

float BossScript::healthRatio(const MonsterBase& boss) {
    // Cast before dividing, since whole division would give 0 for a wounded boss.
    return static_cast<float>(boss.currentHp) / static_cast<float>(boss.maxHp);
}

long long BossScript::secondsSinceFirstHit(const MonsterBase& boss) {
    return std::llabs(engine::clock::nowSeconds() - boss.firstHitTime);
}

void BossScript::grantAchievement(int id) { roleRun().count(Feat::SpecialBossKill, id); }

// Both ends are included, so `draw(2)` gives 0 or 1; `count` must be at least 1.
int BossScript::draw(int count) { return engine::random::between(0, count - 1); }

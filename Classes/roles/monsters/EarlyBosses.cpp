/*
 * Chooses the attacks and changes of form of the five early bosses. A script picks a clip and a
 * kind, by `attackCount`, the boss's condition or at random, and `strikeAsBoss` looks the kind up
 * to deal its effects. The scripts are shared constant objects, so what a fight changes is kept on
 * the `MonsterBase`, as in `secondPhase` and `phaseChanging`. Two bosses have a second form: one
 * is turned by its attack count, the other by its first lethal hit, which leads through
 * `bossSecondFight`.
 */
#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/BossEndings.h"
#include "roles/monsters/BossHits.h"
#include "roles/monsters/BossScript.h"
#include "roles/monsters/MonsterBase.h"

namespace {

constexpr int kOrdinary = MonsterBase::kOrdinaryAttack;

/// Every fourth blow is half as hard again.
class Idolum : public BossScript {
public:
    Idolum() : BossScript({.entrySound = 61, .deathSound = 64}) {}

    void chooseAttack(MonsterBase& boss) const override {
        // Counts 4, 8 and 12 bring the heavy blow. The raised rate lasts until the steps of kind 1
        // set it back to 1.
        if (boss.attackCount % 4 != 0) return attack(boss, "attack", kOrdinary);
        boss.skillDamageRate = 1.5f;
        attack(boss, "skill1", 1);
    }
};

/// Opens with its poison, and renews it every fourth attack.
class GiantWorm : public BossScript {
public:
    GiantWorm() : BossScript({.entrySound = 65, .deathSound = 68, .skillShakesCamera = false}) {}

    void chooseAttack(MonsterBase& boss) const override {
        // Counts 1, 5 and 9 bring the poison.
        if (boss.attackCount % 4 == 1) return attack(boss, "skill1", 1);
        attack(boss, "attack", kOrdinary);
    }
};

/// Turns red after nine attacks, and then goes wild.
class Kraken : public BossScript {
public:
    Kraken() : BossScript({.entrySound = 69, .deathSound = 73}) {}

    void dress(MonsterBase& boss) const override { boss.skeleton->setSkin("a"); }

    void chooseAttack(MonsterBase& boss) const override {
        if (draw(2) == 0) return attack(boss, "attack", kOrdinary);
        boss.skillDamageRate = 1.2f;
        attack(boss, "skill1", 1);
    }

    void onAttackComplete(MonsterBase& boss) const override {
        // Equality starts the change as the count reaches nine; with `>=` it would start again
        // after every later attack.
        if (boss.attackCount == kCalmAttacks) boss.skeleton->setAnimation(MonsterBase::redTrack, "red", false);
    }

    void onRedComplete(MonsterBase& boss) const override {
        boss.secondPhase = true;
        boss.isAttacking = true;
        boss.skeleton->setSkin("b");
        boss.skeleton->addAnimation(MonsterBase::attackTrack, "wild", false);
        SoundController::PlaySoundWithType(72);
        if (Hero* hero = boss.getHero(); hero && hero->judgeAlive()) {
            ++boss.attackCount;
            boss.actAttack();
        }
    }

    void onEvent(MonsterBase& boss, const std::string& name) const override {
        if (name == "attack_event_boss_skill_fx2") boss.skeleton->setTimeScale(3);
    }

    int deathAchievement(const MonsterBase& boss) const override { return boss.secondPhase ? 203003 : 0; }

    void standDown(MonsterBase& boss) const override {
        // `onRedComplete` changed the skin, so the calm one goes back on before the boss idles.
        dress(boss);
        boss.actIdle();
    }

private:
    static constexpr int kCalmAttacks = 9;
};

/// Keeps one curse on the hero, and heals itself when it is nearly dead.
class Satan : public BossScript {
public:
    Satan() : BossScript({.entrySound = 74, .deathSound = 79, .skillShakesCamera = false, .skillStirsRoom = false}) {}

    void chooseAttack(MonsterBase& boss) const override {
        // Nearly dead, it heals without a draw. Otherwise `drawMove` looks at the hero, so there
        // must be one when this runs.
        switch (isNearlyDead(boss) ? kHeal : drawMove(*boss.getHero())) {
            case kDarkBolt: return attack(boss, "skill1", 1);
            case kHeal: return attack(boss, "skill3", 3);
            case kClaw: return attack(boss, "attack", kOrdinary);
            case kCurse:
                attack(boss, "skill2", 2);
                SoundController::PlaySoundWithType(77);
                // The curse falls when the move is chosen, not when the clip strikes: kind 2 has
                // no row in the table of `BossHits.cpp`.
                curseHero(boss, kCurses[draw(std::size(kCurses))]);
        }
    }

    int deathAchievement(const MonsterBase& boss) const override { return boss.lowHpHealed ? 0 : 203004; }

private:
    // `drawMove` casts a draw from 0 to 3 to this type, so the values must stay without gaps and
    // their count in step with `draw(4)`.
    enum Move { kDarkBolt, kCurse, kHeal, kClaw };
    static constexpr int kCurses[] = {30003, 30004, 30005, 30006};

    static Move drawMove(Hero& hero) {
        constexpr Move kAgainstTheCursed[] = {kDarkBolt, kHeal, kClaw};
        // One running curse of the four is enough to rule out another; each remaining move then
        // has one chance in three instead of one in four.
        const bool cursed = std::ranges::any_of(kCurses, [&](int curse) { return hero.judgeHaveSuit(curse); });
        return cursed ? kAgainstTheCursed[draw(3)] : static_cast<Move>(draw(4));
    }
};

/// Casts the five elements until it falls, then rises again three times as tough.
class Nobody : public BossScript {
public:
    Nobody() : BossScript({.deathSound = 85, .fightIsTimed = true}) {}

    void appear(MonsterBase& boss) const override { boss.actIdle(); }

    void chooseAttack(MonsterBase& boss) const override {
        // The first form takes kinds 1 to 5 at even odds. The second takes 6, except that counts
        // 3, 6 and 9 bring 7 or 8. The number also names the clip, so kind 7 plays "skill7".
        int kind = 6;
        if (!boss.secondPhase) {
            kind = 1 + draw(5);
        } else if (boss.attackCount % 3 == 0) {
            kind = draw(2) == 1 ? 7 : 8;
            SoundController::PlaySoundWithType(84);
        }
        attack(boss, "skill" + std::to_string(kind), kind);
    }

    HurtResult onLethalHit(MonsterBase& boss) const override {
        // The first lethal hit only ends the first form and reports `Hurt`, so the fight goes on.
        if (!boss.secondPhase) return loseFirstForm(boss);
        boss.getHero()->toWaiting();
        floorView().fightStarted();
        boss.actDead();
        floorView().showBlackBars();
        return HurtResult::Killed;
    }

    void onDeathComplete(MonsterBase&) const override { playEnding(kBossNobody); }

    void standDown(MonsterBase& boss) const override {
        if (!boss.secondPhase) return boss.actIdle();
        boss.playAlone(MonsterBase::backTrack, "back");
        if (!boss.bossFx2) return;
        boss.bossFx2->clearTracks();
        boss.bossFx2->setAnimation(0, "back", false);
    }

private:
    static constexpr int kQuickKillSeconds = 16;

    static HurtResult loseFirstForm(MonsterBase& boss) {
        boss.currentHp = 0;
        // Further lethal hits during the change stop here, so they neither grant the achievement
        // again nor open a second interlude. In the test below, 15 seconds still count as quick
        // and 16 do not.
        if (boss.phaseChanging) return HurtResult::Hurt;
        if (secondsSinceFirstHit(boss) < kQuickKillSeconds) grantAchievement(203005);
        boss.phaseChanging = true;
        boss.stopAttackLoop();
        boss.bossSecondFight(0);
        return HurtResult::Hurt;
    }
};

}  // namespace

const BossScript* earlyBossScript(int monsterId) {
    switch (monsterId) {
        case kBossIdolum: return &theScript<Idolum>;
        case kBossGiantWorm: return &theScript<GiantWorm>;
        case kBossKraken: return &theScript<Kraken>;
        case kBossSatan: return &theScript<Satan>;
        case kBossNobody: return &theScript<Nobody>;
        default: return nullptr;
    }
}

void MonsterBase::bossSecondFight(float) {
    SoundController::setEffectVolume(0);
    showInterlude(521042, 521021, 3, engine::whileAlive(this, [this] {
                      // Comes before the early return, so the sound is back even when the fight
                      // was given up during the interlude.
                      SoundController::setEffectVolume(1);
                      if (!phaseChanging || !skeleton) return;  // The fight was given up meanwhile.
                      secondPhase = true;
                      isAttacking = false;  // An attack that is cut short here never completes.
                      skeleton->setTimeScale(1);
                      playAlone(changeTrack, "change");
                      SoundController::PlaySoundWithType(80);
                      if (bossFx2) {
                          bossFx2->setAnimation(0, "change1", false);
                          bossFx2->addAnimation(0, "change2", true);
                      }
                      // The tripled total becomes the new ceiling, and the boss is then filled up
                      // to it: 100000 turns into 300000 of 300000.
                      hp = whole::product(hp, 3);
                      currentHp = hp;
                  }));
}

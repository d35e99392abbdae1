/*
 * Decides how five late bosses choose their attacks, answer hits and die. The scripts hold no
 * fight data of their own; it all lives in the `MonsterBase` passed to them.
 * `MonsterBase::actAttack` calls `chooseAttack`, and events of the running clip come back through
 * `onEvent`. `onSurvivedHit` mostly records what is due, and the change follows when the attack
 * completes or the next one is chosen. `MonsterBase::reset` calls `rewind` to prepare another
 * attempt.
 */
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "engine/core/Random.h"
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

/// Its three heads take turns.
class Chimera : public BossScript {
public:
    Chimera() : BossScript({.entrySound = 149, .deathSound = 153, .fightIsTimed = true}) {}

    // `attackCount` is raised before this call, so the first attack sees 1. Attacks 1 to 4 play
    // skill1, skill2, skill3 and skill3 again, because remainders 3 and 0 both reach the default.
    void chooseAttack(MonsterBase& boss) const override {
        switch (boss.attackCount % 4) {
            case 1: return attack(boss, boss.regionalClip("skill1"), 1);
            case 2: return attack(boss, "skill2", 2);
            default: return attack(boss, "skill3", 3);
        }
    }

    HurtResult onLethalHit(MonsterBase& boss) const override {
        if (secondsSinceFirstHit(boss) >= kLongFightSeconds) grantAchievement(203006);
        return BossScript::onLethalHit(boss);
    }

private:
    static constexpr int kLongFightSeconds = 120;
};

/// Takes on another element with every fifth of its hit points.
class ElementMaster : public BossScript {
public:
    ElementMaster() : BossScript({.entrySound = 160, .deathSound = 166}) {}

    void dress(MonsterBase& boss) const override { boss.initBossElementSkins(); }

    void chooseAttack(MonsterBase& boss) const override {
        attack(boss, "skill" + std::to_string(boss.currentElementSkin), boss.currentElementSkin);
    }

    // Works the phase out afresh from the hit points, so one heavy hit can skip phases. A ratio of
    // 0.55 lies below 0.8 and 0.6, which gives phase 1 + 2 = 3. The result stays within 1 to 5, as
    // the index in `onEvent` requires.
    void onSurvivedHit(MonsterBase& boss) const override {
        constexpr float kPhaseFloors[] = {0.8f, 0.6f, 0.4f, 0.2f};
        const float ratio = healthRatio(boss);
        boss.nextElementPhase =
            1 + static_cast<int>(std::ranges::count_if(kPhaseFloors, [=](float floor) { return ratio < floor; }));
    }

    // A new phase waits for the end of the attack. `skillCount` starts again with it, so
    // `deathAchievement` judges the last phase and not the whole fight.
    void onAttackComplete(MonsterBase& boss) const override {
        if (boss.nextElementPhase == boss.elementPhase || boss.phaseChanging) return;
        boss.elementPhase = boss.nextElementPhase;
        boss.skillCount = 0;
        changeForm(boss, "change");
    }

    // The skin changes at this event, later than the phase. With the shuffled order 3, 1, 5, 2, 4,
    // phase 3 brings skin 5, and `chooseAttack` then plays skill5.
    void onEvent(MonsterBase& boss, const std::string& name) const override {
        if (name != "attack_event_boss_skill_fx3") return;
        boss.currentElementSkin = boss.elementSkins.at(boss.elementPhase - 1);
        boss.skeleton->setSkin(std::to_string(boss.currentElementSkin));
    }

    int deathAchievement(const MonsterBase& boss) const override { return boss.skillCount < 16 ? 203007 : 0; }

    void rewind(MonsterBase& boss) const override {
        boss.initBossElementSkins();
        boss.skillCount = 0;
    }
};

/// Goes wild below a quarter of its hit points, and from then on only cleaves.
class Awar : public BossScript {
public:
    Awar() : BossScript({.entrySound = 169, .deathSound = 173}) {}

    // `attackKind` doubles as the mark of the wild state, so it is tested before the count.
    // Otherwise attack 1 cleaves and attack 2 is hellfire. At 3, a draw of 0 raises the count to 4
    // and cleaves, leaving 5 for hellfire; any other draw keeps 3 as hellfire and lets 4 cleave.
    void chooseAttack(MonsterBase& boss) const override {
        if (boss.attackKind == kWildCleave) {
            // Set with every wild attack, since `selectorFrozen` puts the speed back to 1. It also
            // replaces the haste that `actAttack` has just applied.
            boss.skeleton->setTimeScale(1.4f);
            return attack(boss, "skill1", kWildCleave);
        }
        // A cleave that comes early stands for the next round's.
        if (boss.attackCount % 3 == 0 && draw(2) == 0) ++boss.attackCount;
        if (boss.attackCount % 3 == 1) return attack(boss, "skill1", kCleave);
        attack(boss, "skill2", kHellfire);
    }

    void onSurvivedHit(MonsterBase& boss) const override {
        if (boss.wildShown || healthRatio(boss) >= 0.25f) return;
        boss.wildShown = true;
        boss.attackKind = kWildCleave;
        boss.skeleton->setAnimation(MonsterBase::changeTrack, "wild", false);
        SoundController::PlaySoundWithType(172);
    }

    int deathAchievement(const MonsterBase& boss) const override { return boss.skillNeverHurt ? 203008 : 0; }

    void rewind(MonsterBase& boss) const override {
        boss.wildShown = false;
        boss.attackKind = kCleave;
    }

private:
    // Numbered from 1, because `eventListener` takes an `attackKind` of 0 for the ordinary hit and
    // would not pass it to `strikeAsBoss`.
    enum Kind { kCleave = 1, kHellfire = 2, kWildCleave = 3 };
};

/// Hammer and lightning by turns, with a thunderclap at the start and now and then.
class Thor : public BossScript {
public:
    Thor() : BossScript({.entrySound = 176, .deathSound = 180}) {}

    // The thunderclap comes on top of the regular attack and uses up no turn: attack 1 claps and
    // then plays attack1, attack 2 plays skill1.
    void chooseAttack(MonsterBase& boss) const override {
        if (boss.attackCount == 1 || draw(10) == 0) {
            SoundController::PlaySoundWithType(179);
            ++boss.skillCount;
            curseHero(boss, 40010);
            // The curse can end the fight, and then no further attack may start.
            if (boss.state != MonsterState::Fighting) return;
        }
        if (boss.attackCount % 2 == 0) return attack(boss, "skill1", 2);
        attack(boss, "attack1", 1);
    }
};

/// Greets the hero, fights three stages with the hero's own skills, and only then shows itself.
class Azathoth : public BossScript {
public:
    Azathoth() : BossScript({.entrySound = 183, .deathSound = 190}) {}

    // In the true form, the soul and the finishing blow ordered by `onSurvivedHit` go ahead of the
    // regular round. That round plays skill2 at count 1, attack1 at 2 to 4 and skill1 at 5. Count
    // 1 also has remainder 1, so its own test must come first.
    void chooseAttack(MonsterBase& boss) const override {
        if (boss.bossStage == kGreeting) return attack(boss, "skill1", boss.attackKind);
        if (boss.bossStage != kTrueForm) return mimicHero(boss);
        if (boss.attackKind == kSoul) return channelSoul(boss);
        if (boss.attackKind == kFinishingBlow) {
            boss.loopSoundId = SoundController::PlaySoundWithType(189);
            playInRoom(boss, "skill4");
            return attack(boss, "skill4", kBlow);
        }
        if (boss.attackCount == 1) {
            boss.skeleton->clearTracks();
            return attack(boss, "skill2", kDoom);
        }
        if (boss.attackCount % 4 == 1) return attack(boss, "skill1", kBlackFlame);
        attack(boss, "attack1", kBlow);
    }

    // The greeting ends here with its attack, while later stages end by a lethal hit that may fall
    // in the middle of one. Both set `stageChanged`, so the new form waits for this point.
    // `bossStage` is already raised: the greeting leads to "change1".
    void onAttackComplete(MonsterBase& boss) const override {
        if (boss.bossStage == kGreeting) enterNextStage(boss);
        if (boss.stageChanged) {
            SoundController::PlaySoundWithType(184);
            changeForm(boss, "change" + std::to_string(boss.bossStage));
        }
        boss.stageChanged = false;
        boss.placeDamageLayer();
    }

    void onSurvivedHit(MonsterBase& boss) const override {
        if (boss.bossStage != kTrueForm) return;
        // Each soul answers a hit that lands within its own band of hit points.
        constexpr float kBandLimits[] = {0.7f, 0.5f, 0.3f, 0.1f};
        // A ratio of 0.65 gives band 1, which matches the first `soulStep`. The step then becomes
        // 2, so more hits in that band call no second soul. Below 0.1 the band is 4, and the
        // finishing blow waits until `soulReady` tells that the last soul is broken.
        const float ratio = healthRatio(boss);
        const auto band = std::ranges::count_if(kBandLimits, [=](float limit) { return ratio < limit; });
        if (band == std::ssize(kBandLimits)) {
            if (boss.soulReady) boss.attackKind = kFinishingBlow;
        } else if (band == boss.soulStep) {
            boss.attackKind = kSoul;
            boss.soulStart = true;
            boss.soulHitsLeft = kHitsToBreakASoul;
            ++boss.soulStep;
        }
    }

    // Only the true form dies. In the three stages before it, a lethal hit refills the hit points
    // through `enterNextStage`; during the greeting it changes nothing, as that stage ends with
    // its attack.
    HurtResult onLethalHit(MonsterBase& boss) const override {
        if (boss.bossStage == kTrueForm) {
            SoundController::StopSoundWithSoundId(boss.loopSoundId);
            boss.getHero()->toWaiting();
            grantAchievement(202015);
            boss.actDead();
            floorView().showBlackBars();
        } else if (boss.bossStage != kGreeting) {
            enterNextStage(boss);
        }
        return HurtResult::Killed;
    }

    int deathAchievement(const MonsterBase& boss) const override { return boss.fightDamageTaken < 100000 ? 203010 : 0; }

    void onDeathComplete(MonsterBase&) const override { playEnding(kBossAzathoth); }

    void rewind(MonsterBase& boss) const override {
        if (boss.bossFx2) {
            boss.bossFx2->clearTracks();
            boss.bossFx2->setToSetupPose();
        }
        // Must come before `attackKind` is overwritten, because the kind tells whether the soul's
        // looping sound is running.
        if (boss.attackKind == kSoul) SoundController::StopSoundWithSoundId(boss.loopSoundId);
        boss.attackKind = kBlow;
        boss.bossStage = kGreeting;
        boss.fightDamageTaken = 0;
        boss.soulHitsLeft = 0;
        // Band 0, from a ratio of 0.7 upwards, has no soul, so the steps start at 1.
        boss.soulStep = 1;
        boss.soulStart = false;
    }

private:
    enum Stage { kGreeting = 0, kTrueForm = 4 };
    // Kinds 6 to 12 belong to the stolen skills in `mimicHero`, so a new kind needs a number
    // outside that range.
    enum Kind { kBlow = 1, kBlackFlame = 2, kDoom = 3, kSoul = BossState::kSoulAttack, kFinishingBlow = 5 };
    static constexpr int kHitsToBreakASoul = 20;
    static constexpr int fx2SkillTrack = 11;

    struct StolenSkill {
        const char* clip;
        int kind;
        int sound = 0;
    };

    // Never call it in the true form: `bossStage` indexes the shares before it is raised, and
    // there is none for 4. With `maxHp` at 1000 the stages get 250, 300, 350 and 1000. Zeroing
    // `attackCount` makes the true form open with its attack number 1.
    static void enterNextStage(MonsterBase& boss) {
        constexpr double kShareOfHp[] = {0.25, 0.3, 0.35, 1};
        boss.hp = boss.currentHp = whole::of(kShareOfHp[boss.bossStage] * boss.maxHp);
        boss.stageChanged = true;
        if (++boss.bossStage == kTrueForm) boss.attackCount = 0;
    }

    // Draws of 3 and more give the stage's plain blow, lower ones a stolen skill. The rows differ
    // in length, so the second draw is limited by the row's size. They are static because the
    // constexpr spans point to them.
    static void mimicHero(MonsterBase& boss) {
        static constexpr const char* kBlows[] = {"attack_a", "attack_b", "attack_c"};
        static constexpr StolenSkill kFirst[] = {{"attack2002", 6}, {"attack2006", 7, 92}};
        static constexpr StolenSkill kSecond[] = {{"attack2001", 10, 89}, {"attack2009", 8, 93}, {"attack2013", 9, 95}};
        static constexpr StolenSkill kThird[] = {{"attack2002_2", 6}, {"attack2014", 11}, {"attack2015", 12}};
        static constexpr std::span<const StolenSkill> kSkills[] = {kFirst, kSecond, kThird};

        const int stage = boss.bossStage - 1;
        if (draw(10) >= 3) return attack(boss, kBlows[stage], kBlow);
        const StolenSkill& skill = kSkills[stage][draw(static_cast<int>(kSkills[stage].size()))];
        attack(boss, boss.regionalClip(skill.clip), skill.kind);
        if (skill.sound != 0) SoundController::PlaySoundWithType(skill.sound);
    }

    static void playInRoom(MonsterBase& boss, const std::string& clip) {
        if (!boss.bossFx2) return;
        boss.bossFx2->clearTracks();
        boss.bossFx2->setAnimation(fx2SkillTrack, clip, false);
    }

    /// The soul rises, strikes with every attack while it soaks up the hero's hits, and sinks once it is broken.
    static void channelSoul(MonsterBase& boss) {
        // Soul 3 rises with "skill3_3_01", strikes with "skill3_3_02" and sinks with
        // "skill3_3_03". The index is drawn only at the start, so later attacks stay with the same
        // soul.
        const auto clip = [&](int part) { return fmt::format("skill3_{}_0{}", boss.soulIndex, part); };
        const auto playOnBoth = [&](int part) {
            boss.skeleton->setAnimation(MonsterBase::attackTrack, clip(part), false);
            playInRoom(boss, clip(part));
        };
        if (boss.soulStart) {
            boss.soulIndex = 1 + draw(5);
            playOnBoth(1);
            boss.loopSoundId = SoundController::PlaySoundWithTypeLoop(188);
            boss.soulStart = boss.soulReady = false;
        }

        attack(boss, clip(2), kSoul);
        // Added, not set, so that in the room the strike follows the rise instead of replacing it.
        if (boss.bossFx2) boss.bossFx2->addAnimation(fx2SkillTrack, clip(2), false);
        boss.callSoul();
        if (boss.state != MonsterState::Fighting || boss.soulHitsLeft != 0) return;

        playOnBoth(3);
        SoundController::StopSoundWithSoundId(boss.loopSoundId);
        boss.soulReady = true;
        boss.attackKind = kBlow;
    }
};

}  // namespace

const BossScript* lateBossScript(int monsterId) {
    switch (monsterId) {
        case kBossChimera: return &theScript<Chimera>;
        case kBossElementMaster: return &theScript<ElementMaster>;
        case kBossAwar: return &theScript<Awar>;
        case kBossThor: return &theScript<Thor>;
        case kBossAzathoth: return &theScript<Azathoth>;
        default: return nullptr;
    }
}

// A shuffle instead of separate draws gives each element exactly one phase. Without a skeleton the
// order is still set and only the skin is left out.
void MonsterBase::initBossElementSkins() {
    elementSkins = {1, 2, 3, 4, 5};
    engine::random::shuffle(elementSkins);
    currentElementSkin = elementSkins.front();
    elementPhase = nextElementPhase = 1;
    if (skeleton) skeleton->setSkin(std::to_string(currentElementSkin));
}

#pragma once

#include <functional>
#include <string>
#include <utility>

#include "roles/Foe.h"

namespace engine {
class Skeleton;
struct ClipEvent;
struct SkeletonEvent;
}  // namespace engine
class BossScript;
class DamageNumbers;
class Hero;
enum class DAMAGE_TYPE;

/// A monster on a floor or on a page of the monster book. It has no attack timer: it strikes on the hurt event of
/// its attack animation and starts the next one when that completes. What only bosses do is in their `BossScript`.
class MonsterBase : public Foe {
public:
    /// The tracks of the monster's own skeleton; the completion of a clip is told apart by its track.
    enum Track : int {
        baseTrack = 0,
        attackTrack = 1,
        idleTrack = 2,
        triggerTrack = 4,
        beginTrack = 5,
        deadTrack = 6,
        changeTrack = 10,
        redTrack = 11,
        backTrack = 12,
    };
    /// The `attackKind` of the ordinary hit; bosses number their other attacks from 1.
    static constexpr int kOrdinaryAttack = 0;

    static MonsterBase* create();

    // The node (MonsterBase.cpp).

    using RoleBase::setPosition;
    /// Also sets the depth, and the home when it is the first. The vector form does neither.
    void setPosition(float x, float y) override;
    void setVisible(bool visible) override;
    void onEnter() override;
    void act(float dt) override;

    // What others ask of it (MonsterBase.cpp).

    MonsterBase* monsterBase() override { return this; }
    bool judgeAlive() override { return state != MonsterState::Dead; }
    int getAttr(ATTR_TYPE type) const override;
    int getElementDefence(MAGIC_ATTR_TYPE element) override;
    int plainDefence(MAGIC_ATTR_TYPE element) override;
    /// The hero's damage bonus.
    float damageTakenFactor() override;
    int getDefFire() { return getElementDefence(MAGIC_ATTR_TYPE::Fire); }
    int getDefWater() { return getElementDefence(MAGIC_ATTR_TYPE::Water); }  ///< The game never calls it.
    int getDefWood() { return getElementDefence(MAGIC_ATTR_TYPE::Wood); }    ///< The game never calls it.
    int getDefLight() { return getElementDefence(MAGIC_ATTR_TYPE::Light); }  ///< The game never calls it.
    int getDefDark() { return getElementDefence(MAGIC_ATTR_TYPE::Dark); }    ///< The game never calls it.
    engine::Node* getNodeForSlot(const std::string& slot) override;
    /// The battle panel's row, while there is a panel.
    BuffRow* getBuffLayer() override;

    const std::string& getMonsterName() const { return monsterName; }
    void setMonsterName(std::string text) { monsterName = std::move(text); }
    const std::string& getMonsterIcon() const { return monsterIcon; }
    void setMonsterIcon(std::string frame) { monsterIcon = std::move(frame); }
    const std::string& getMonsterDes1() const { return monsterDes1; }
    void setMonsterDes1(std::string text) { monsterDes1 = std::move(text); }

    // Its files. A "%s" in the skeleton's names stands for nothing, or for "_branch" in a second skeleton's.

    const std::string& getSkeleJsonFileName() const { return skeleJsonFileName; }  ///< The game never calls it.
    void setSkeleJsonFileName(std::string file) { skeleJsonFileName = std::move(file); }
    const std::string& getSkeleAltaFileName() const { return skeleAltaFileName; }  ///< The game never calls it.
    void setSkeleAltaFileName(std::string file) { skeleAltaFileName = std::move(file); }
    const std::string& getBossFx1JsonFileName() const { return bossFx1JsonFileName; }  ///< The game never calls it.
    void setBossFx1JsonFileName(std::string file) { bossFx1JsonFileName = std::move(file); }
    const std::string& getBossFx1AltaFileName() const { return bossFx1AltaFileName; }  ///< The game never calls it.
    void setBossFx1AltaFileName(std::string file) { bossFx1AltaFileName = std::move(file); }
    const std::string& getBossFx2JsonFileName() const { return bossFx2JsonFileName; }  ///< The game never calls it.
    void setBossFx2JsonFileName(std::string file) { bossFx2JsonFileName = std::move(file); }
    const std::string& getBossFx2AltaFileName() const { return bossFx2AltaFileName; }  ///< The game never calls it.
    void setBossFx2AltaFileName(std::string file) { bossFx2AltaFileName = std::move(file); }

    // Looks and animations (LateBosses.cpp, MonsterLooks.cpp).

    /// Builds the look and starts the first animation.
    void initShow(bool inBook);
    void initBossEffect();
    void initBossElementSkins();
    void showEliteEffect();
    void setMonsterDirection(bool faceRight);
    void actIdle();
    void actHide();
    /// Wakes a hidden monster.
    void actTrigger();
    void actAttackIdle();
    void beginBossBattle1();
    void beginBossBattle2();
    void beginBossBattle3();
    void bossEffectFx1();
    void scheduleAllAnimationUpdate();  ///< The game never calls it.
    void unscheduleAllAnimationUpdate();
    /// Clears every track and plays one clip.
    void playAlone(Track track, const std::string& clip, bool loop = false);
    /// The clip's tamer variant where the player's region asks for one and the skeleton has it.
    std::string regionalClip(const std::string& clip) const;
    /// Plays an effect on its body, which runs `strike` at its hurt event.
    void playStrikingEffect(const std::string& effect, std::function<void()> strike) override;

    // Attacking (BossHits.cpp, EarlyBosses.cpp, MonsterAttack.cpp, MonsterBase.cpp).

    void setAttackHero(Hero* hero) override;
    void meetFirstTime(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) override;
    /// The hero that it fights, or else the run's.
    Hero* getHero() const;
    void startAttackLoop();
    void stopAttackLoop();
    void actAttackTriger(float dt);
    void actAttack();
    void trigerOneAttack();
    /// A draw from the attack range.
    int rollAttack() const;
    /// What is left of a roll after the hero's defence and the rates of this fight.
    int physicalDamage(int roll) const;
    static void doSoundAttack(int id);
    void showAttackFx(const std::string& name);
    void reduceAtk(SkillData* skill) override;
    void frozen(float seconds) override;
    void selectorFrozen(float dt);
    void cancelAttack() override { reset(); }
    void reset();
    void bossSecondFight(float seconds);
    void callSoul();

    // Being hit (MonsterDeath.cpp, MonsterHurt.cpp).

    HurtResult beAttack(int physical, int magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little, bool critical) override;
    void beHurtShakeAnim();
    HurtResult doHurt(int physical, int magic, ATTACK_TYPE type, bool critical);
    void showNumber(int amount, DAMAGE_TYPE kind);
    void placeDamageLayer();
    void actDead();
    void checkRewards();
    void removeItSelf(float dt = 0);

    float skeletonScale = 1;

    engine::RefPtr<engine::Skeleton> skeleton;
    engine::RefPtr<engine::Skeleton> branchSkeleton;
    engine::RefPtr<engine::Skeleton> bossFx1;  ///< Falling rocks.
    engine::RefPtr<engine::Skeleton> bossFx2;  ///< The boss's room.

    bool isAttacking = false;
    int attackCount = 0;
    int attackKind = kOrdinaryAttack;  ///< What the running attack does at its hurt event.
    float skillDamageRate = 1;
    float attackReduceRate = 1;
    int attackReduceStacks = 0;
    engine::Vec2 homePosition = kNoHome;
    engine::Vec2 battlePosition;

protected:
    /// Only while the hero lives.
    bool acceptsEffects() override;

private:
    struct Hit;
    static constexpr engine::Vec2 kNoHome{-1, -1};
    static constexpr float defenceCurveLinear = 10;
    static constexpr float defenceCurveConstant = 20;

    /// Null for a monster that is none of the ten bosses.
    const BossScript* script() const;
    engine::Skeleton* loadSkeleton(const std::string& variant) const;
    void setAnimationsRunning(bool running);
    void completeListener(const engine::ClipEvent& event);
    void eventListener(const engine::SkeletonEvent& event);
    void maybeFidget(int loopCount);

    void strengthenDamageOverTime(Hit& hit);
    void startFollowUpHit(const std::string& effect, float share, bool needsEnemy);
    void rewardCriticalHit(int physical);
    void beginFight();
    void removeDamageLayer();

    void reportKill();
    void endBossFight();
    void refreshAfterKill();
    void payKillReward();
    void playDeath();
    void makeWayForTransmittedObject();
    void dropCard();

    std::string monsterName;
    std::string monsterIcon;
    std::string monsterDes1;
    std::string skeleJsonFileName;
    std::string skeleAltaFileName;
    std::string bossFx1JsonFileName;
    std::string bossFx1AltaFileName;
    std::string bossFx2JsonFileName;
    std::string bossFx2AltaFileName;

    engine::WeakRef<Hero> attackHero;
    engine::WeakRef<engine::Skeleton> eliteBackFx;
    engine::WeakRef<engine::Skeleton> eliteFrontFx;
    engine::WeakRef<DamageNumbers> damageLayer;
};

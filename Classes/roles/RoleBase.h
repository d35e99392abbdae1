#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "roles/RoleTypes.h"

class BuffRow;
class EquipmentSuitData;
class Skill;
class SkillData;
class SkillEffect;
class SkillEffectData;
class TriggerObjectData;
enum class SuitKind;

using SkillList = std::vector<engine::RefPtr<Skill>>;
using SuitList = std::vector<engine::RefPtr<EquipmentSuitData>>;

/// What hero, pets and monsters share: running effects with their visuals, suit bonuses, and the rules of both.
class RoleBase : public engine::Node {
public:
    RoleBase();
    ~RoleBase() override;

    void onEnter() override;
    void onExit() override;

    // How the rules reach the concrete role (RoleBase.cpp).
    virtual void act(float dt);
    virtual void triggerOneObjectHurt(TriggerObjectData*) {}
    virtual void destoryEquipment(EquipmentSuitData*) {}
    virtual void seckill(bool, EquipmentSuitData*) {}
    virtual void dropOutCoin(int) {}  ///< The game never calls it.
    virtual void replyMp(int) {}
    virtual void replyHp(int) {}
    virtual void frozen(float /*seconds*/) {}
    virtual bool judgeAlive() { return true; }
    /// Asked of the hero: the factor on every damage that a monster takes.
    virtual float calculationDamageBonus() { return 1.0f; }
    /// The factor on every damage that this role takes.
    virtual float damageTakenFactor() { return 1.0f; }
    /// A werewolf whose wolf form is in force.
    virtual bool isWolf() const { return false; }
    /// The defence of an element without buffs, the physical one for none.
    virtual int plainDefence(MAGIC_ATTR_TYPE /*element*/) { return 0; }
    /// Plays an effect on its body, which runs `strike` at its hurt event; a role without one shows nothing.
    virtual void playStrikingEffect(const std::string& /*effect*/, std::function<void()> /*strike*/) {}
    virtual int calculationMagicBuffAtk(int /*base*/, MAGIC_ATTR_TYPE, int /*value*/) { return 0; }
    virtual HurtResult beAttack(int /*physical*/, int /*magic*/, ATTACK_TYPE, ATTACK_TYPE_LITTLE, bool /*critical*/) {
        return HurtResult::Ignored;
    }
    virtual void handleEnemyDie() {}
    virtual void againstDeath(EquipmentSuitData*) {}
    virtual engine::Node* getNodeForSlot(const std::string&) { return nullptr; }
    virtual BuffRow* getBuffLayer() { return nullptr; }
    void refreshTop() {}                         ///< The game never calls it.
    void createTestLabel(EquipmentSuitData*) {}  ///< The game never calls it.

    // Running effects (RoleAddSkill.cpp, RoleBase.cpp).
    void addSkill(Skill* skill);
    void addSkillToEnemy(Skill* skill, RoleBase* target);
    /// Marks effects to be taken off at the end of the frame.
    void addRemoveSkill(const SkillList& skills);
    /// Retires effects: they stop acting at once and leave when their visuals have ended.
    void prepareRemoveSkill(const SkillList& skills);
    void triggerHandleRemove();
    void removeAllSkill();
    /// Detaches an effect's visuals; the effect stays listed.
    void removeSkill(Skill* skill);
    /// The first active effect with that skill id, trap type, suit kind or item type.
    Skill* getSkill(SKILL_EFFECT_TYPE type, int key);
    /// Uses up a pending second cast and answers the skill to cast again.
    SkillData* getContinueSkill();
    void recoverSkill(const SkillList& saved);
    void shieldEnd();
    void freeMagicUseSkill();
    void clearSuitStatus(SKILL_STATUS_TYPE which);
    void clearSkillStatus(SKILL_STATUS_TYPE which);
    void clearItemPlusStatus();
    void clearAllStatus();
    void clearMapStatus();

    // Their visuals (RoleBase.cpp).
    void addOneSkillEffect(Skill* skill, SkillEffectData* record);
    void addOneEffect(SkillEffect* effect);
    /// Moves the attached visuals onto the slots of the skeleton now shown.
    void refreshTopBuff();

    // Moments of a fight at which suit bonuses act (RoleHooks.cpp).
    void attackTrigger(int damage, RoleBase* target, int targetValue, bool blocked);
    void beAttackTrigger(int damage, RoleBase* attacker, int hpBase, int mpBase);
    void dodgeTrigger();
    void dieTrigger(int maxHp, int maxMp);
    void useSkillTrigger(SkillData* skill);
    /// False when the heal was turned into damage.
    bool triggerReplyHp(float heal);

    // Ticks, traps and confusion (RoleTicks.cpp).
    void handleTriggerObjectContance(float dt);
    void handleTriggerObjectOneStep();
    /// The role has arrived on a cell; instant traps hit only with `hurtNow`.
    void handleTriggerObject(engine::Vec2 cell, bool hurtNow);
    void useOneConfuse(engine::Vec2 cell);
    bool judgeConfuse();
    bool judgeShowBackRoom();

    // The share of suits and running effects in fighting values (RoleFormulas.cpp).
    bool judgeCrit(int hitCount, int hp, int maxHp);
    bool judgeFreeMagic();
    bool judgeSealMagic(bool immune);
    bool judgeMagicToWeakness();
    bool judgeHaveSuit(int suitId);
    int calculationAttrAdd(ATTR_TYPE type, int base, int hp, int maxHp, int extra);
    float calculationAtkSpeed(float interval);
    int calculationAttackReduce(int physical, int magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little);
    int calculationMagicAtkReduce(int magic);
    int calculationDodgeAdd(int base);
    float calculationCoinPurseAdd();
    int calculationReduceMp();
    /// The damage a victim really takes: monsters take it times the hero's damage bonus.
    static float calculationEndAtk(RoleBase* victim, float damage);
    int attrPlus(int value, MAGIC_ATTR_TYPE element, RoleBase* target);

    SkillList runningSkills;
    SuitList activeSuits;
    /// Poison damage taken in the current fight.
    int dotDamageTaken = 0;

protected:
    /// Whether running effects may join it now.
    virtual bool acceptsEffects();
    /// The suit bonuses in force of one kind, in order.
    SuitList suitsOfKind(SuitKind kind) const;
    /// Hits `victim`, with both parts passed through `calculationEndAtk`.
    static HurtResult strike(RoleBase* victim, float physical, float magic, ATTACK_TYPE type,
                             ATTACK_TYPE_LITTLE little = ATTACK_TYPE_LITTLE::None, bool critical = false);

private:
    using EffectList = std::vector<engine::RefPtr<SkillEffect>>;
    struct CellArrival;
    static constexpr float kFreezeSeconds = 1.0f;

    SkillList skillsWhere(const std::function<bool(Skill&)>& test) const;
    SkillList effectsOf(SKILL_EFFECT_TYPE source, int key) const;
    SkillList suitEffects(SuitKind kind) const;
    SkillList activeSuitEffects() const;
    Skill* activeSuitEffect(SuitKind kind);

    /// These answer whether the effect joins the list, rather than being refused or stacked onto another.
    bool admitHeroSkill(Skill* skill);
    bool admitSuitEffect(Skill* skill);
    void showRecord(Skill* skill, int recordId);
    void showTrapVisual(Skill* skill);
    void attachVisual(Skill* skill, SkillEffectData* record, EFFECT_TYPE where);
    EffectList& effectsAt(EFFECT_TYPE where);
    void clearStatus(SKILL_EFFECT_TYPE source, SKILL_STATUS_TYPE which);
    void dropAtOnce(Skill* skill);
    void unlist(Skill* skill);

    void applyOnHit(EquipmentSuitData* suit, int damage, RoleBase* target, int targetValue, bool blocked);
    void startDamageOverTime(EquipmentSuitData* suit, int damage, RoleBase* target);
    /// These answer whether the attacker died of it.
    bool strikeBack(RoleBase* attacker, float damage);
    bool applyOnHurt(EquipmentSuitData* suit, int damage, RoleBase* attacker, int hpBase, int mpBase);
    int attackShare(int base, int hp, int maxHp, int extra);

    void tickOpenWound(Skill* wound);
    /// True when the effect has run out.
    bool tickSuitEffect(Skill* effect);
    void meetTrap(TriggerObjectData* trap, CellArrival& arrival);
    void meetStandingTrap(TriggerObjectData* trap, CellArrival& arrival);

    int trapStepCount = 0;
    EffectList bottomEffects;
    EffectList centerEffects;
    EffectList iconEffects;
    EffectList buffRowEffects;
    SkillList skillsToRemove;
};

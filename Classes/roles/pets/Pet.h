#pragma once

#include <vector>

#include "roles/Direction.h"
#include "roles/RoleBase.h"

class Hero;
class MonsterBase;
class PetData;
class PetSkillData;
enum class ItemSkillUsageType;

/// Numbered like the hero's status, though a pet only ever enters these two.
enum class PET_STATUS { Free = 0, Fighting = 3 };

/// A pet as it follows the hero and fights beside them.
class Pet : public RoleBase {
public:
    // The record

    PetData* getPetData() const;
    int getPetId() const;
    void initData();
    void refreshAttrData();
    int getAttr(ATTR_TYPE type);
    void addExp(int exp);

    // Looks and movement

    void initShow();
    void changeDirection(Direction direction);
    void moveToDirection(Direction direction);
    void followHero(Hero* hero);
    void runMove(float timeScale);
    void runIdle();
    void runHappy();
    void townPetMove(float timeScale);
    void townPetIdle();
    void toDie();
    void revive(bool unused = false);
    void backTown();
    void handleSkillEffect(engine::Vec2 cell, ItemSkillUsageType usage);

    // Fighting

    PET_STATUS getPetStatus() const;
    bool judgeInBattle() const;
    void handleAttack(engine::Vec2 heroCell, engine::Vec2 heroAttackPosition, Direction direction,
                      MonsterBase* monster);
    void handleMonsterDead();
    void escapeSuccess();
    /// The active skills that the pet has learnt.
    std::vector<PetSkillData*> getActiveSkill() const;
    PetSkillData* getSkillDataById(int skillId) const;
    /// True when the attack was started; a free one costs no skill beans.
    bool useSkill(int skillId, bool free);
    void addSkillBean(int beans);

    /// While a bomb is pending, monsters add the damage that they take to its sum.
    bool bombPending = false;
    int bombDamageSum = 0;
};

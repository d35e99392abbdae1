#pragma once

#include "engine/core/Geometry.h"
#include "foundation/GameModes.h"
#include "roles/BossState.h"
#include "roles/MonsterRecord.h"
#include "roles/RoleBase.h"

class Hero;
class MonsterBase;
class SkillData;

enum class MonsterState { Hidden = 0, Waiting = 1, Fighting = 2, Dead = 3 };

/// A monster as the hero sees it across a fight: a role with the numbers it fights with, its cell and its state, and
/// what the hero asks of it. Every foe is a `MonsterBase`, which does the rest.
class Foe : public RoleBase, public MonsterRecord, public BossState {
public:
    /// This same monster, for those who need the whole of it.
    virtual MonsterBase* monsterBase() = 0;

    /// Answers only the defence; every other type is 0.
    virtual int getAttr(ATTR_TYPE type) const = 0;
    /// With the monster's buffs; may be negative.
    virtual int getElementDefence(MAGIC_ATTR_TYPE element) = 0;

    /// The hero has bumped into it: it turns and steps up to him.
    virtual void setAttackHero(Hero* hero) = 0;
    /// Counts the fight toward the monster book.
    virtual void meetFirstTime(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) = 0;
    /// The hero has dodged, with a skill that may weaken the attacker.
    virtual void reduceAtk(SkillData* skill) = 0;
    /// The hero has died or fled.
    virtual void cancelAttack() = 0;

    engine::Vec2 coordinate;  ///< Its cell on the floor.
    MonsterState state = MonsterState::Hidden;
};

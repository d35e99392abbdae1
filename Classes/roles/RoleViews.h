#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "foundation/Served.h"
#include "map/model/MapTypes.h"
#include "roles/RoleTypes.h"

class BuffData;
class EquipmentSuitData;
class Foe;
class Hero;
class HeroData;
class PetData;
class PetSkillData;
class RoleBase;
class SkillEffect;

using BuffPtr = std::shared_ptr<BuffData>;
using SuitList = std::vector<engine::RefPtr<EquipmentSuitData>>;

/// How a number over a role looks.
enum class DAMAGE_TYPE {
    MonsterHit = 0,
    MonsterCritical = 1,
    MonsterElement = 2,
    HpGain = 3,
    MpGain = 4,
    HeroHit = 5,
    HeroElement = 6,
    Miss = 7,
    Effect = 8,
};

/// From which side the icons of a buff row fill their lines.
enum class BUFF_TYPE { FromLeft = 1, FromRight = 2 };

/// The numbers that jump or rise from a role, one after another. The dungeon screen draws them.
class DamageNumbers : public engine::Node {
public:
    virtual void showDamage(DAMAGE_TYPE kind, int value) = 0;
};

/// The icon rows of a role's buffs and debuffs. The dungeon screen draws them.
class BuffRow : public engine::Layer {
public:
    virtual void addSkillEffect(SkillEffect* effect) = 0;
    virtual void removeSkillEffect(SkillEffect* effect) = 0;
    virtual void addEventEffect(BuffData* buff) = 0;
    virtual void removeEventEffect(int buffId) = 0;
    virtual void refreshEventBuffStackingNumber(BuffData* buff) = 0;
    /// Rebuilds the rows from the buffs the hero holds.
    virtual void initEventBuff() = 0;
    virtual void clearAllEffect() = 0;
};

/// Makes the views that roles carry. The screens serve them from the launch on; without them a role shows nothing.
class RoleViews {
public:
    virtual ~RoleViews() = default;
    virtual DamageNumbers* makeDamageNumbers() { return nullptr; }
    virtual BuffRow* makeBuffRow(engine::Size, BUFF_TYPE) { return nullptr; }
};

inline RoleViews& roleViews() { return Served<RoleViews>::get(); }
/// The screens register their views here; null goes back to none.
inline void serveRoleViews(RoleViews* views) { Served<RoleViews>::serve(views); }

/// What the roles ask of the buff store: the totals that their fighting values read, and the buffs that suits, traps
/// and skills grant the hero. The buff store serves it from the start; without it no buff is held.
class RoleBuffs {
public:
    virtual ~RoleBuffs() = default;

    virtual float hurtReturnRate() const { return 0; }
    virtual float atkSpeedAddition() const { return 0; }
    virtual int getSplittingSuperpositionNumber() const { return 0; }
    /// Grants the record, or without one the table's row of that id.
    virtual void addBuff(int /*id*/, BuffPtr /*record*/ = nullptr) {}
    virtual void updateBuffAttribute(bool /*refillShields*/) {}
    virtual void updateReverseData(bool /*clear*/) {}
};

inline RoleBuffs& roleBuffs() { return Served<RoleBuffs>::get(); }
inline void serveRoleBuffs(RoleBuffs* view) { Served<RoleBuffs>::serve(view); }

/// What the roles below the hero ask of him and of his store: the buffs that act on him, the skills that he casts and
/// the suits of both. The hero's store serves it from the start; without it nobody is on the floor and the stored
/// values are those of a fresh record.
class RoleHero {
public:
    virtual ~RoleHero() = default;

    // The hero on the floor and the monster that he fights; null for none.
    virtual RoleBase* hero() const { return nullptr; }
    virtual RoleBase* foe() const { return nullptr; }

    // What the hero on the floor answers and does; without him nothing happens.
    virtual int getHp() const { return 0; }
    virtual int getMp() const { return 0; }
    virtual int getAttr(ATTR_TYPE) const { return 0; }
    /// What is left of the shield raised by his own shield skill.
    virtual int getShield() const { return 0; }
    /// Neither busy nor fighting, so that he may cast.
    virtual bool freeToCast() const { return false; }
    virtual bool addHp(float /*amount*/, bool /*happy*/) { return false; }
    virtual bool addMp(int /*amount*/, bool /*happy*/) { return false; }
    virtual void refreshAttrData() {}
    virtual void addBuffEffectOffData(BuffData*) {}
    virtual void removeBuffEffectOffData(BuffData*) {}
    /// Shows or ends the bubbles of his three kinds of shield.
    virtual void showShields(bool /*plain*/, bool /*flat*/, bool /*flatTwo*/) {}

    // His stored values, which hold without him.
    /// The computed record, without buffs; null until it was first computed.
    virtual HeroData* getAttrData() const { return nullptr; }
    virtual int nowHp() const { return 0; }
    virtual int nowLevel() const { return 1; }
    virtual SuitList getTriggerSuitVec() const { return {}; }
    /// With `adjust`, HP and MP follow the new maxima.
    virtual void refreshStoredAttrData(bool /*adjust*/) {}
};

inline RoleHero& roleHero() { return Served<RoleHero>::get(); }
inline void serveRoleHero(RoleHero* view) { Served<RoleHero>::serve(view); }

/// What the roles below the pets ask of the pet at war: the buffs that read it, the hero whom it follows into a fight
/// and the monsters that feed it. The pets serve it from the start; without it no pet is at war and nothing happens.
class RolePet {
public:
    virtual ~RolePet() = default;

    virtual bool atWar() const { return false; }
    virtual int getAttr(ATTR_TYPE) const { return 0; }
    virtual PetData* getPetData() const { return nullptr; }
    virtual PetSkillData* getSkillDataById(int /*skillId*/) const { return nullptr; }

    // Following the hero.
    virtual void followHero(Hero*) {}
    virtual void changeDirection(Direction) {}
    virtual void moveToDirection(Direction) {}
    virtual void runMove(float /*timeScale*/) {}
    virtual void runIdle() {}
    virtual void runHappy() {}
    virtual void townPetMove(float /*timeScale*/) {}
    virtual void townPetIdle() {}
    virtual void toDie() {}
    virtual void revive(bool /*unused*/) {}
    virtual void backTown() {}
    virtual bool addExp(int /*exp*/) { return false; }

    // The fight.
    virtual void handleAttack(engine::Vec2 /*heroCell*/, engine::Vec2 /*heroAttackPosition*/, Direction, Foe*) {}
    virtual void handleMonsterDead() {}
    virtual void escapeSuccess() {}
    virtual void addSkillBean(int /*beans*/) {}
    /// While its bomb is pending, the pet counts the damage that each hit deals.
    virtual void countBombDamage(int /*damage*/) {}
};

inline RolePet& rolePet() { return Served<RolePet>::get(); }
inline void serveRolePet(RolePet* view) { Served<RolePet>::serve(view); }

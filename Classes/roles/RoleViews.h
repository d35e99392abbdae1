#pragma once

#include "engine/scene/Layer.h"
#include "foundation/Served.h"

class BuffData;
class SkillEffect;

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

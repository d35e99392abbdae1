#pragma once

#include <array>
#include <vector>

#include "roles/BuffData.h"
#include "roles/RoleTypes.h"

/// What the hero's held buffs add up to. Rebuilt by every re-sum; readers never cache these.
struct HeroBuffTotals {
    float moveTime = 0;  ///< Seconds a step; 0 while no buff changes the speed.

    int atkMinAddition = 0;
    int atkMaxAddition = 0;
    int defenceAddition = 0;
    int mageAddition = 0;
    int hpAddition = 0;
    int mpAddition = 0;
    float expPercent = 0;
    float coinPercent = 0;
    int luckAddition = 0;
    int critAddition = 0;
    int dodgeAddition = 0;
    int penetrateAddition = 0;
    int replyHpAddition = 0;
    int replyMpAddition = 0;

    int atkFireAddition = 0;
    int atkWaterAddition = 0;
    int atkWoodAddition = 0;
    int atkLightAddition = 0;
    int atkDarkAddition = 0;
    int defFireAddition = 0;
    int defWaterAddition = 0;
    int defWoodAddition = 0;
    int defLightAddition = 0;
    int defDarkAddition = 0;
    float elementDefenceIgnore = 0;
    bool elementRestrainAlways = false;  ///< Every element hits the weakness.
    bool singleElementRestrain = false;  ///< The strongest does, while three or more are empty.
    float elementHitAddition = 0;        ///< On ordinary hits.
    float elementDamageAddition = 0;     ///< On every hit.

    float damageAddition = 0;
    float skillDamageAddition = 0;
    float skillEffectAddition = 0;
    float atkSpeedAddition = 0;
    float castSpeedAddition = 0;
    float healAddition = 0;
    int goldPerAttack = 0;
    float skillShieldAddition = 0;
    float skillShieldExtra = 0;

    float dotDamageAddition = 0;
    bool dotCanCrit = false;
    float dotStealHp = 0;
    float dotHurtReduce = 0;
    float hurtReturnRate = 0;
    bool hurtImmune = false;

    bool expToCoin = false;
    bool coinToExp = false;
    bool suitPieceBonus = false;
    bool secondEquipFlag = false;
    float secondEquipRate = 0;
    bool smellFlag = false;
    bool werewolfFlag = false;
    std::vector<int> extraRuneIds;  ///< Runes that take effect without being chosen.

    bool skillThreeArmed = false;
    bool skillFiveArmed = false;
    int skillThreeLock = 0;

    int& elementAtkAddition(MAGIC_ATTR_TYPE element) { return this->*kAttacks.at(static_cast<int>(element) - 1); }
    int& elementDefAddition(MAGIC_ATTR_TYPE element) { return this->*kDefences.at(static_cast<int>(element) - 1); }

private:
    using T = HeroBuffTotals;
    static constexpr std::array kAttacks{&T::atkFireAddition, &T::atkWaterAddition, &T::atkWoodAddition,
                                         &T::atkLightAddition, &T::atkDarkAddition};
    static constexpr std::array kDefences{&T::defFireAddition, &T::defWaterAddition, &T::defWoodAddition,
                                          &T::defLightAddition, &T::defDarkAddition};
};

/// What is used up or gathered in one battle, and cleared at its end.
struct BattleCounters {
    int defenceShield = 0;
    int hpShield = 0;
    int flatShield = 0;
    int flatShieldTwo = 0;
    int hpShieldTwo = 0;
    int loseMp = 0;
};

/// A pool that absorbs damage: filled by its target code, and tied to the buff that goes when it breaks.
struct ShieldPool {
    enum class Amount { PercentOfDefence, PercentOfMaxHp, Flat };

    int BattleCounters::*pool;
    BuffData::TolmBuffType code;
    int buffId;
    Amount amount;
};

/// In the order in which they absorb a hit.
inline constexpr ShieldPool kShieldPools[] = {
    {&BattleCounters::defenceShield, BuffData::kDefenceShield, 5080027, ShieldPool::Amount::PercentOfDefence},
    {&BattleCounters::hpShield, BuffData::kHpShield, 5080058, ShieldPool::Amount::PercentOfMaxHp},
    {&BattleCounters::flatShield, BuffData::kFlatShield, 5910062, ShieldPool::Amount::Flat},
    {&BattleCounters::flatShieldTwo, BuffData::kFlatShieldTwo, 5910063, ShieldPool::Amount::Flat},
    {&BattleCounters::hpShieldTwo, BuffData::kHpShieldTwo, 5910065, ShieldPool::Amount::PercentOfMaxHp},
};

/// What the buffs on the monster in battle add up to.
struct MonsterBuffTotals {
    int monsterDefenceAddition = 0;
    int monsterDefFireAddition = 0;
    int monsterDefWaterAddition = 0;
    int monsterDefWoodAddition = 0;
    int monsterDefLightAddition = 0;
    int monsterDefDarkAddition = 0;
    float monsterAttackSpeedAddition = 0;
    float monsterDamageAddition = 0;
    bool monsterFireWeak = false;
    bool monsterLightWeak = false;
    float monsterSecondClock = 0;

    int& monsterElementDefAddition(MAGIC_ATTR_TYPE element) {
        return this->*kDefences.at(static_cast<int>(element) - 1);
    }

private:
    using T = MonsterBuffTotals;
    static constexpr std::array kDefences{&T::monsterDefFireAddition, &T::monsterDefWaterAddition,
                                          &T::monsterDefWoodAddition, &T::monsterDefLightAddition,
                                          &T::monsterDefDarkAddition};
};

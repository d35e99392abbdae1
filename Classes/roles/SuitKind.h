#pragma once

#include "data/EquipmentSuitData.h"
#include "roles/RoleTypes.h"

/// The "type" of a suit bonus, which selects its rule. Only the kinds that roles act on are named.
enum class SuitKind {
    SelfHarm = 1,
    LifeSteal = 2,
    // 3 to 7 add to one element's attack; see `elementBonusKind`.
    Freeze = 8,
    Poison = 9,
    Burn = 10,
    Bleed = 11,
    FirstHitCritical = 12,
    FreeCast = 13,
    Haste = 14,
    ManaDrain = 15,
    SealMagic = 16,
    CastAgain = 17,
    AttackPerCast = 18,
    Retaliate = 21,
    ManaWhenHit = 22,
    HealWhenHit = 23,
    KillOnDodge = 24,
    CriticalWhenLow = 25,
    AgainstDeath = 26,
    AttackFromWounds = 27,
    MagicReduce = 28,
    DodgeWhenHit = 29,
    HitWeakness = 30,
    CoinPurse = 31,

    Attack = 101,
    Mage = 102,
    Hp = 103,
    Defence = 104,
    Dodge = 105,
    Penetrate = 106,
    Luck = 107,

    // Given by monsters.
    AttackDown = 201,
    DefenceDown = 202,
    FireDefenceDown = 203,
    DarkDefenceDown = 204,
    StackingPoison = 205,
    StackingBleed = 206,
    StackingBurn = 207,
    StackingCorrosion = 208,  ///< lowers attack and every element defence
    StackingWeakness = 209,   ///< lowers attack

    ShowBackRoom = 401,
    AttackAfterCast = 402,
    BleedReduce = 403,
    PoisonReduce = 404,
    MpCostReduce = 405,
    WeaknessResist = 406,
    ShareOfHp = 407,
    HealReversal = 410,

    // These grant their "buffid".
    BuffGrantedFirst = 503,
    BuffAfterBattle = 505,
    ValuedBuffOnHit = 518,
    BuffOnHit = 522,
    StackingBuffOnCounter = 525,
    ShieldOnCounter = 527,
    BuffOnShield = 529,
    BuffOnMpSpent = 532,
    BuffWithStackLimit = 533,
    BuffOnCrit = 538,
    BuffOnShieldSkill = 541,
    ElementSurge = 544,
    BuffOnDodge = 548,
    ExtraCombo = 551,
    BuffOnSelfCost = 552,
    ShieldAgainstElite = 558,
    BuffOnChest = 569,
    BuffWhileShielded = 577,
    HasteOnCrit = 578,
};

inline SuitKind kindOf(const EquipmentSuitData* suit) { return static_cast<SuitKind>(suit->type); }

constexpr SuitKind elementBonusKind(MAGIC_ATTR_TYPE element) {
    return static_cast<SuitKind>(static_cast<int>(element) + 2);
}

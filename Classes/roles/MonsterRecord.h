#pragma once

#include <array>

#include "roles/RoleTypes.h"

/// Who a monster is and the numbers it fights with, as the factory fills them.
struct MonsterRecord {
    int monsterId = 0;
    int eliteLevel = 0;   ///< 0 for an ordinary monster.
    bool isBoss = false;  ///< Set by whoever places it on a boss cell, which the tasks count as a trigger cell.
    int level = 0;
    int hp = 0;  ///< The ceiling of the current phase of the fight.
    int maxHp = 0;
    int currentHp = 0;
    int atkMin = 0;
    int atkMax = 0;
    int currentAtkMin = 0;
    int currentAtkMax = 0;
    int defence = 0;
    int exp = 0;
    int coin = 0;
    int atkFire = 0;
    int atkWater = 0;
    int atkWood = 0;
    int atkLight = 0;
    int atkDark = 0;
    int defFire = 0;
    int defWater = 0;
    int defWood = 0;
    int defLight = 0;
    int defDark = 0;
    float speed = 0;    ///< Only shown: the attack animation sets the rhythm.
    int weakpoint = 0;  ///< The element it is weak to, or 0.
    int award = 0;      ///< The treasure of an event monster; 0 for the ordinary reward.

    /// Without buffs.
    int& elementAttack(MAGIC_ATTR_TYPE element) { return this->*kAttacks.at(static_cast<int>(element) - 1); }
    int& elementDefence(MAGIC_ATTR_TYPE element) { return this->*kDefences.at(static_cast<int>(element) - 1); }

    /// Full hit points and the table's attack range.
    void restoreFightValues() {
        hp = currentHp = maxHp;
        currentAtkMin = atkMin;
        currentAtkMax = atkMax;
    }

private:
    using R = MonsterRecord;
    static constexpr std::array kAttacks{&R::atkFire, &R::atkWater, &R::atkWood, &R::atkLight, &R::atkDark};
    static constexpr std::array kDefences{&R::defFire, &R::defWater, &R::defWood, &R::defLight, &R::defDark};
};

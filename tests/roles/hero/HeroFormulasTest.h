#pragma once

#include "map/model/TriggerObjectData.h"
#include "tests/roles/HeroTest.h"

/// In a fight that stands still, with an attack of exactly 100 and every chance failing.
class HeroFormulas : public HeroTest {
protected:
    AsInARun inARun;

    HeroFormulas() {
        gear->atk_min = 92;
        gear->atk_max = 88;
        hero->refreshAttrData();
        fight(100000);
        alwaysRoll(99);
    }

    int damageOfOneHit() {
        const int before = opponent->currentHp;
        hero->triggerOneHurt();
        return before - opponent->currentHp;
    }

    EquipmentData* gear = wear(nullptr, EquipSlot::Gloves);
};
